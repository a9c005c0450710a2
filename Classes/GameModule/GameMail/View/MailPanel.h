#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILPANEL_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The mail window. Its lists and rewards come with the mail feature; until then it opens as an empty
// module window.
class MailPanel : public FramePanel
{
public:
    // Opens on the box of the entry type; the boxes come with the mail feature.
    void openMailBoardWithType(int nEntryType)
    {
        m_nEntryType = nEntryType;
        pushUIBoard(true, nullptr, true, true);
    }
    int getEntryType() const { return m_nEntryType; }
    // Opens the writing board addressed to the friend; until it comes with the mail feature, the window on
    // its private box.
    void openWriteBoardByFriendId(long long llFriendId)
    {
        m_llWriteTo = llFriendId;
        openMailBoardWithType(kPrivateBox);
    }
    long long getWriteTo() const { return m_llWriteTo; }

private:
    static const int kPrivateBox = 2;
    int m_nEntryType = 0;
    long long m_llWriteTo = 0;
};

#endif

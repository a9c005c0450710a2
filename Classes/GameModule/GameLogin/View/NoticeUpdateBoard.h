#ifndef GAMEMODULE_GAMELOGIN_VIEW_NOTICEUPDATEBOARD_H
#define GAMEMODULE_GAMELOGIN_VIEW_NOTICEUPDATEBOARD_H

#include "GameUI/CommonUI/FloatTouchBoard.h"

class AutoSizeNodeWithButton;
class NoticeElement;

// The pop-up of the server's update notices before the login, one at a time: the notice's title and
// text in a frame with a confirm button. Only the button closes it; confirming drops the notice and
// asks the notice module for the next one.
class NoticeUpdateBoard : public FloatTouchBoard
{
public:
    // The sheet of the pop-up's frames, under the UI folder.
    static const char* const kFramesSheet;

    ~NoticeUpdateBoard() override;

    bool init() override;
    // Not kept: the notice module owns it.
    void setNoticeContent(NoticeElement* pNotice);
    void onCheckUpdateNotice();
    void onClose() override;
    // A touch outside the frame leaves the pop-up open.
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    AutoSizeNodeWithButton* getContent() const { return m_pContent; }
    NoticeElement* getCurrentNotice() const { return m_pNotice; }

private:
    AutoSizeNodeWithButton* m_pContent = nullptr;
    NoticeElement* m_pNotice = nullptr;
};

#endif

#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITY_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITY_H

#include "GameUI/CommonUI/FramePanel.h"

// The activity centre. Its tabs and activities come with the activity screens; until then it opens as an
// empty module window on the tab it was given.
class Activity : public FramePanel
{
public:
    using UIBoard::pushUIBoard;
    // Shown on top of the boards below, after its load.
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading)
    {
        UIBoard::pushUIBoard(bHideBelow, pCallFunc, bShowLoading, true);
    }
    // The tab shown when it opens.
    virtual int getSelectTab() const { return m_nSelectTab; }
    virtual void setSelectTab(int nTab) { m_nSelectTab = nTab; }

private:
    int m_nSelectTab = 0;
};

#endif

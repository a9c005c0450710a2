#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITY_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITY_H

#include "GameUI/CommonUI/FramePanel.h"

class ActivityMainBorad;

// The activity centre's window: the sign-in and the activity notices. Its board lives while the main
// scene is loaded; a tab set before it opens is selected on its next enter.
class Activity : public FramePanel
{
public:
    Activity() = default;
    ~Activity() override;

    using UIBoard::pushUIBoard;
    // Shown on top of the boards below, after its load.
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading)
    {
        UIBoard::pushUIBoard(bHideBelow, pCallFunc, bShowLoading, Push::kLoadNextFrame);
    }
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    void onEnter() override;
    void onExit() override;

    // The "ActivityTabConfig" tab selected on the next enter; -1 for none.
    virtual int getSelectTab() const { return m_nSelectTab; }
    virtual void setSelectTab(int nTab) { m_nSelectTab = nTab; }

    ActivityMainBorad* getMainBoard() const { return m_pMainBoard; }

private:
    ActivityMainBorad* m_pMainBoard = nullptr;
    int m_nSelectTab = -1;
};

#endif

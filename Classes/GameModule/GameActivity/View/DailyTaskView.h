#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKVIEW_H

#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/CCTabBar.h"

class CCWidgetBoxSwitch;
class DailyTaskNodeView;
class GameResBar;
class LoopTaskNodeView;
class PanelNpcView;

// The pages of the daily task board.
enum DailyTaskViewTabEnum
{
    kDailyTaskPage = 1,
    kLoopTaskPage = 2,
};

// The daily task board's view: the daily page and the loop page under two tabs with their "new" badges,
// the board's figure and the gold and crystal bar. Entering chooses the daily page while a daily reward
// waits, else the loop page while a loop reward waits, else the page shown last.
class DailyTaskView : public CCAutoUILayer, public ITabBarEvent, public IUpdateTaskServeData, public IUpdateAttribute
{
public:
    CREATE_FUNC(DailyTaskView);
    ~DailyTaskView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void pushTaskUnits() override { refreshBadges(); }
    void backTaskUpdate(int) override { refreshBadges(); }
    void loopTaskUpdate() override { refreshBadges(); }
    void getLoopTaskPhaseReward(int) override { refreshBadges(); }
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    virtual bool getMainViewTouchEnabled() const { return m_bMainTouch; }
    virtual void setMainViewTouchEnabled(bool bOn) { m_bMainTouch = bOn; }
    void updateAttribuite() override {}

    void setSelectTab(DailyTaskViewTabEnum eTab);
    void setDailyTaskViewEnable(bool bOn);
    void setDailyTaskPageState(DailyTaskViewTabEnum ePage);

    DailyTaskViewTabEnum getCurrentPage() const { return m_eCurrentPage; }
    DailyTaskNodeView* getDailyPage() const { return m_pDailyPage; }
    LoopTaskNodeView* getLoopPage() const { return m_pLoopPage; }

private:
    bool findWidgets();
    void buildTabBar();
    void refreshBadges();
    void listen(bool bOn);

    bool m_bListening = false;

    bool m_bMainTouch = true;
    PanelNpcView* m_pNpc = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_NpcWidget = nullptr;
    cocos2d::ui::Widget* m_pResWidget = nullptr;
    DailyTaskNodeView* m_pDailyPage = nullptr;
    LoopTaskNodeView* m_pLoopPage = nullptr;
    CCTabBarAutoAlign* m_pTabBar = nullptr;
    cocos2d::ui::Widget* m_pBoxDailyContainer = nullptr;
    cocos2d::ui::Widget* m_pBoxLoopContainer = nullptr;
    CCWidgetBoxSwitch* m_pPageSwitch = nullptr;
    DailyTaskViewTabEnum m_eCurrentPage = kDailyTaskPage;
    cocos2d::ui::Widget* m_pImgNewFlag = nullptr;
    cocos2d::ui::Widget* m_pImgFlagDaily = nullptr;
};

#endif

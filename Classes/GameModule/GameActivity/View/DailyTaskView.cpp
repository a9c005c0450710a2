/*
 * Holds the two task pages under a tab bar and decides which of them is seen and which takes
 * touches. Choosing a tab arrives in onSelectItem, which switches the visible box and passes the
 * page on to setDailyTaskPageState. Two fields steer touch: a page gets it while it is the current
 * one and the board's own touch flag is on. Task reports from the engine come in beside this and
 * renew the badges.
 */
#include "GameModule/GameActivity/View/DailyTaskView.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameModule/GameActivity/View/DailyTaskNodeView.h"
#include "GameModule/GameActivity/View/LoopTaskNodeView.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/DailyTaskMainView.ExportJson";
}  // namespace GAME_UNITY_ID

const int kBoardNpc = 13;
// The figure fits the strip left of the task rows.
const float kNpcScale = 0.8f;
}  // namespace

// Listening has to end before the tab bar is released, because listen removes this board from the
// tab bar's own event. If init failed before the bar was made, the board was not listening, so
// listen returns before it touches the null pointer.
DailyTaskView::~DailyTaskView()
{
    listen(false);
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pPageSwitch);
}

bool DailyTaskView::init()
{
    if (!CCNode::init() || !initWidgetLayer(GAME_UNITY_ID::kLayout, nullptr, nullptr) || !findWidgets()) return false;
    m_pDailyPage = DailyTaskNodeView::create();
    m_pLoopPage = LoopTaskNodeView::create();
    // Both pages are required, since later methods use them without a check. The figure and the
    // resource bar below are optional: when one cannot be made, the board goes on without it.
    if (!m_pDailyPage || !m_pLoopPage) return false;
    m_pDailyPage->setAnchorPoint(CCPointZero);
    m_pBoxDailyContainer->addNode(m_pDailyPage);
    m_pLoopPage->setAnchorPoint(CCPointZero);
    m_pBoxLoopContainer->addNode(m_pLoopPage);
    m_pNpc = PanelNpcView::create(kBoardNpc);
    if (m_pNpc) {
        m_pNpc->setNpcScale(kNpcScale, 0);
        m_NpcWidget->addNode(m_pNpc);
    }
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (m_pResBar) m_pResWidget->addNode(m_pResBar);
    buildTabBar();
    m_pPageSwitch = CCWidgetBoxSwitch::create();
    // The switch is not added to any node here, so this retain is what keeps it past the current
    // frame; the destructor gives it back.
    m_pPageSwitch->retain();
    m_pPageSwitch->registerUIWidgetByName("box_daily_task", getRootUIWidget());
    m_pPageSwitch->registerUIWidgetByName("box_loop_task", getRootUIWidget());
    // Matches the initial value of m_eCurrentPage.
    m_pPageSwitch->switchToWidgetByName("box_daily_task");
    return true;
}

bool DailyTaskView::findWidgets()
{
    Widget* pRoot = getRootUIWidget();
    return bindWidgets(pRoot, {{"PanelNpc", m_NpcWidget},
                               {"PanelRes", m_pResWidget},
                               {"box_daily_task", m_pBoxDailyContainer},
                               {"box_loop_task", m_pBoxLoopContainer},
                               {"img_new_flag", m_pImgNewFlag},
                               {"img_new_flag_daily", m_pImgFlagDaily}});
}

// The order of the tabs has to agree with DailyTaskViewTabEnum: onSelectItem compares the reported
// index with it, and setSelectPage is given its values. The bar is retained for the board's
// lifetime and released in the destructor.
void DailyTaskView::buildTabBar()
{
    m_pTabBar = CCTabBarAutoAlign::create("", getRootUIWidget(), "tab_daily_task", "tab_loop_task", nullptr);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("lb_tab_daily", "lb_tab_loop", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->showAllTabs();
    m_pTabBar->retain();
    m_pTabBar->update();
}

void DailyTaskView::listen(bool bOn)
{
    // Entered and left once each, whatever order the board and its layers go in.
    if (bOn == m_bListening) return;
    m_bListening = bOn;
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    if (bOn) {
        m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
        pEngine->m_taskListeners.addNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    } else {
        m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
        pEngine->m_taskListeners.removeNotifyInterface(this);
        // Peeked at rather than asked for, so that taking the board down also works when the role
        // manager no longer exists.
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
    }
}

// Listening starts first, so the board is already registered if the tab bar reports the selection
// made below. The daily check comes before the loop check and wins when both pages have a reward
// waiting; with neither, m_eCurrentPage stays as it was.
void DailyTaskView::onEnter()
{
    listen(true);
    CCAutoUILayer::onEnter();
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    if (pEngine->checkDailyRwdOnly()) {
        m_eCurrentPage = kDailyTaskPage;
    } else if (pEngine->checkLoopTaskRwdState()) {
        m_eCurrentPage = kLoopTaskPage;
    }
    m_pTabBar->setSelectPage(m_eCurrentPage);
    refreshBadges();
}

void DailyTaskView::onExit()
{
    listen(false);
    CCAutoUILayer::onExit();
}

// Asks the engine afresh, so the reports that lead here need not pass on what changed. Despite its
// general name, m_pImgNewFlag is the loop page's badge.
void DailyTaskView::refreshBadges()
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    m_pImgNewFlag->setVisible(pEngine->checkLoopTaskRwdState());
    m_pImgFlagDaily->setVisible(pEngine->checkDailyRwdOnly());
}

void DailyTaskView::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    // Index 2 is the loop page; every other index falls back to the daily page.
    const DailyTaskViewTabEnum ePage = nIndex == kLoopTaskPage ? kLoopTaskPage : kDailyTaskPage;
    m_pPageSwitch->switchToWidgetByName(ePage == kLoopTaskPage ? "box_loop_task" : "box_daily_task");
    setDailyTaskPageState(ePage);
}

void DailyTaskView::setSelectTab(DailyTaskViewTabEnum eTab)
{
    m_pTabBar->setSelectPage(eTab);
}

// Both pages lose touch first and then the chosen one gets the board's flag back, so changing tabs
// on a disabled board leaves both pages off. The daily page's table is set apart from its layer,
// while setLoopTouchEnable covers the loop page's layer and table together. The loop page also
// reads its data anew each time it is chosen.
void DailyTaskView::setDailyTaskPageState(DailyTaskViewTabEnum ePage)
{
    m_eCurrentPage = ePage;
    m_pDailyPage->setTouchEnable(false);
    m_pDailyPage->getTable()->setTouchEnabled(false);
    m_pLoopPage->setLoopTouchEnable(false);
    m_pDailyPage->getTable()->reloadData(true);
    if (ePage == kLoopTaskPage) {
        m_pLoopPage->setLoopTouchEnable(m_bMainTouch);
        m_pLoopPage->updateLoopViewDetail();
    } else {
        m_pDailyPage->setTouchEnable(m_bMainTouch);
        m_pDailyPage->getTable()->setTouchEnabled(m_bMainTouch);
        m_pDailyPage->getTable()->reloadData(true);
    }
}

// Stores the flag for later tab changes and applies it at once, unlike setMainViewTouchEnabled,
// which just stores it. With the loop page current, true turns the loop page on and keeps the
// daily page off; false turns off both.
void DailyTaskView::setDailyTaskViewEnable(bool bOn)
{
    m_bMainTouch = bOn;
    setTouchEnable(bOn);
    m_pLoopPage->setLoopTouchEnable(bOn && m_eCurrentPage == kLoopTaskPage);
    const bool bDaily = bOn && m_eCurrentPage == kDailyTaskPage;
    m_pDailyPage->setTouchEnable(bDaily);
    m_pDailyPage->getTable()->setTouchEnabled(bDaily);
    m_pDailyPage->getTable()->reloadData(true);
}

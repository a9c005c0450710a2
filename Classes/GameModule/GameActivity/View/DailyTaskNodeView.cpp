/*
 * Fills the daily page's table and its two totals from the engine's task list. Entering registers
 * the page with four managers, refills it and starts a one-second countdown; leaving takes both
 * back. A reward or update report runs refill, which filters and sorts the engine's tasks into the
 * row source the table reads, then counts the totals over the unfiltered list. The opening of a
 * time window reloads the table over the same rows, so each cell judges the hour anew.
 */
#include "GameModule/GameActivity/View/DailyTaskNodeView.h"

#include <algorithm>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameActivity/View/DailyTaskList.h"
#include "GameModule/GameActivity/View/DialyTaskCell.h"
#include "GameModule/GameActivity/View/TaskRowCell.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UILabel.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/DailyTaskNode.ExportJson";
}  // namespace GAME_UNITY_ID

// The countdown holds seconds and loses one per tick, so this has to stay at one second for the
// reload to come on time.
const float kRefreshInterval = 1.0f;

std::vector<TaskConfig*> engineDailyTasks()
{
    std::vector<TaskConfig*> tasks;
    Singleton<TaskManager>::instance()->getActivityTask(tasks);
    return tasks;
}

// Writes received and total as one text, so 30 of 50 reads "30/50" in the light colour and 50 of
// 50 turns green. With nothing to give, 0 equals 0 and is green as well. A widget that is no Label
// is left as it was.
void showTotal(Widget* pWidget, int nReceived, int nTotal)
{
    Label* pLabel = dynamic_cast<Label*>(pWidget);
    if (!pLabel) return;
    pLabel->setText(std::to_string(nReceived) + "/" + std::to_string(nTotal));
    pLabel->setColor(nReceived == nTotal ? gQualityGreen : gLightColor);
}
}  // namespace

// The row source and the delegate are both part of this object, so the table is cut off from them
// first; a table released later then has nothing of this page to call. The pointer is still null
// when init failed before making the table.
DailyTaskNodeView::~DailyTaskNodeView()
{
    if (m_pTable) {
        m_pTable->setDataSource(nullptr);
        m_pTable->setDelegate(nullptr);
    }
}

// The steps depend on each other: the layout has to be loaded before its widgets can be bound, and
// the table is built in the bound box over a row source that already knows its row size and how to
// fill a cell. A false return makes create() give null.
bool DailyTaskNodeView::init()
{
    if (!CCNode::init()) return false;
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgets(pRoot, {{"box_daily_task", m_pBoxTableView},
                             {"LabelCrystal", m_pLabelCrystal},
                             {"LabelExp", m_pLabelExp},
                             {"Image_Guider", m_pImageGuide}}))
        return false;
    m_rows.setup(TaskRowCell::kRowSize,
                 [](DialyTaskCell* pCell, TaskConfig* pTask, unsigned int) { pCell->setTaskData(pTask); });
    m_pTable = addBoxTable(m_pBoxTableView, &m_rows, this);
    return true;
}

void DailyTaskNodeView::listen(bool bOn)
{
    // Entered and left once each, whatever order the board and its layers go in.
    if (bOn == m_bListening) return;
    m_bListening = bOn;
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    ArenaManager* pArena = Singleton<ArenaManager>::instance();
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    if (bOn) {
        pEngine->m_taskListeners.addNotifyInterface(this);
        pLogin->m_loginEvents.addNotifyInterface(this);
        pArena->getArenaNotify().addNotifyInterface(this);
        pLottery->m_luckDrawEvents.addNotifyInterface(this);
    } else {
        pEngine->m_taskListeners.removeNotifyInterface(this);
        pLogin->m_loginEvents.removeNotifyInterface(this);
        pArena->getArenaNotify().removeNotifyInterface(this);
        pLottery->m_luckDrawEvents.removeNotifyInterface(this);
    }
}

void DailyTaskNodeView::onEnter()
{
    CCWidgetLayer::onEnter();
    listen(true);
    refill();
    // The countdown looks at the whole daily table, not at the rows listed now, so a window whose
    // task is not listed yet counts too. At 11:30:00 with the next start hour 12 it begins at
    // 1801, which is 12:00:01.
    std::vector<TaskConfig*> rows;
    forEachGameRecord<TaskConfig>(DailyTask, [&rows](TaskConfig* pTask) { rows.push_back(pTask); });
    m_nRefreshCountdown = DailyTaskList::refreshCountdown(rows, *Singleton<Clock>::instance()->getServerZoneDateNow());
    schedule(schedule_selector(DailyTaskNodeView::updateRefreshTime), kRefreshInterval);
}

void DailyTaskNodeView::onExit()
{
    listen(false);
    unschedule(schedule_selector(DailyTaskNodeView::updateRefreshTime));
    m_nRefreshCountdown = -1;
    CCWidgetLayer::onExit();
}

// A start value of 3 reloads on the third tick. The -1 that stands for no later window moves on to
// -2 and so misses the zero.
void DailyTaskNodeView::updateRefreshTime(float)
{
    // Fires once at zero and keeps counting below it until the page is entered anew.
    if (--m_nRefreshCountdown == 0) m_pTable->reloadData(true);
}

void DailyTaskNodeView::refill()
{
    setTaskVector(engineDailyTasks());
}

void DailyTaskNodeView::setTaskVector(const std::vector<TaskConfig*>& tasks)
{
    // This is a reference to the row source's own vector, so filling it changes what the table
    // reads; the reload has to follow the sort.
    std::vector<TaskConfig*>& shown = m_rows.getItems();
    shown = DailyTaskList::shownTasks(tasks, DailyTaskList::readNow());
    std::sort(shown.begin(), shown.end(), DailyTaskList::sortTaskConfig);
    if (m_pTable) m_pTable->reloadData(true);
    // The full list goes in here, not the shown one, so tasks the filter left out still count in
    // the totals.
    checkRewardCount(tasks);
}

void DailyTaskNodeView::checkRewardCount(const std::vector<TaskConfig*>& tasks)
{
    const DailyTaskList::Totals totals = DailyTaskList::rewardTotals(tasks);
    showTotal(m_pLabelCrystal, totals.nCrystalReceived, totals.nCrystal);
    showTotal(m_pLabelExp, totals.nExpReceived, totals.nExp);
}

// Tells the guide that a row was touched; which row it was does not matter here.
void DailyTaskNodeView::tableCellTouched(CCTableViewEx*, CCTableViewCell*)
{
    GameNotify::postNotification(GuideEvent::DailyTaskView_tableCellTouched_PressUIButton, nullptr, nullptr);
}

// The rows and totals are renewed first, so the page behind the pop-up already shows the task as
// the engine now has it. The guide hears of it last.
void DailyTaskNodeView::getReward(int)
{
    refill();
    TaskRowCell::popReceivedRewards();
    GameNotify::postNotification(GuideEvent::DailyTaskView_getReward_ButtonGet, nullptr, nullptr);
}

void DailyTaskNodeView::onTimeToReceive()
{
    if (m_pTable) m_pTable->reloadData(true);
}

void DailyTaskNodeView::backTaskUpdate(int)
{
    refill();
}

void DailyTaskNodeView::backArenaMainPage()
{
    BoardRoutes::open(routes::Arena{});
}

void DailyTaskNodeView::backGetLotteryInfo()
{
    // Closing the lottery brings this board back.
    BoardRoutes::open(routes::Lottery{routes::Lottery::kDailyTasks});
}

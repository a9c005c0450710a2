// The day test, the reward tests and the main screen's task dots.
#include "GameModule/GameTask/TaskManager.h"

#include <algorithm>
#include <ctime>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"

namespace {
// The game day turns at 05:00 server time.
const int kDayTurnHour = 5;
// Today's sign-in state; 0 while today's sign-in is not made.
const int kLevelAppointType = 2;

// An empty list gives false, so it can't light a dot. The pointers are followed unchecked, so
// neither overload may be handed a null row.
bool anyDoneNotDrawn(const std::vector<TaskConfig*>& tasks)
{
    return std::any_of(tasks.begin(), tasks.end(), [](TaskConfig* pTask) { return pTask->isDoneNotDrawn(); });
}

bool anyDoneNotDrawn(const TaskManager::TaskTable& tasks)
{
    return std::any_of(tasks.begin(), tasks.end(), [](const TaskManager::TaskTable::value_type& row) {
        return row.second->isDoneNotDrawn();
    });
}

// A calendar day, comparable by year and then day of the year.
long long dayOf(const struct tm& date)
{
    // Day of the year runs from 0 to 365, so the factor 1000 keeps years apart: 31 December 2023
    // gives 123364 and 1 January 2024 gives 124000.
    return static_cast<long long>(date.tm_year) * 1000 + date.tm_yday;
}

void taskManagerBadgesSetTip(int nTip, bool bOn)
{
    Singleton<MainUITipManager>::instance()->changeTipValue(nTip, bOn);
}
}  // namespace

bool TaskManager::checkReqTimeOutofdate()
{
    Clock* pClock = Singleton<Clock>::instance();
    const struct tm now = *pClock->getServerZoneDateNow();
    // Before 05:00 the answer is false however old the units are; the turn is noticed at the first
    // call from 05:00 on.
    if (now.tm_hour < kDayTurnHour) return false;
    // Both moments on the server zone's calendar, so a zone ahead of UTC does not turn the day twice.
    const time_t lastZone =
        static_cast<time_t>(m_account.lastWeekLoginReqTime + pClock->getServerZoneOffset());
    struct tm last;
    gmtime_r(&lastZone, &last);
    // Units that came on Monday at 04:30 are stale on Monday at 05:10, through the second half.
    // Units from Monday 06:00 stay good all Monday and turn stale on Tuesday at 05:00, through the
    // first. A stored time of 0 falls around 1970 and so counts as stale.
    return dayOf(now) > dayOf(last) || (dayOf(now) == dayOf(last) && last.tm_hour < kDayTurnHour);
}

void TaskManager::reReqLoopTaskClientOutOfDate()
{
    // Cleared before the requests go out, so the rows hold no progress of the old day when the new
    // units are merged.
    resetLoopRows();
    sendLoopInfoRequest();
    reqLoopTaskClient();
}

bool TaskManager::checkLoopTaskRwdState() const
{
    // Without a round, rows still marked done don't count as a waiting reward.
    if (m_account.loopRoundTaskIds.empty()) return false;
    if (anyDoneNotDrawn(m_loopTaskList)) return true;
    for (int nPhase = 1; nPhase <= 3; ++nPhase) {
        if (checkLoopPhaseCanDraw(nPhase)) return true;
    }
    return false;
}

bool TaskManager::checkDailyTaskReward()
{
    return checkDailyRwdOnly() || checkLoopTaskRwdState();
}

bool TaskManager::checkTaskReward() const
{
    return anyDoneNotDrawn(m_weekTaskList) || anyDoneNotDrawn(m_storyTaskList);
}

bool TaskManager::checkHasWeekLoginTaskToDraw() const
{
    return anyDoneNotDrawn(m_weekLoginTasks);
}

bool TaskManager::checkAllWeekLoginTaskComplete() const
{
    // An empty table gives true, as all_of does for no rows, so true alone does not prove that the
    // units have come.
    return std::all_of(m_weekLoginTasks.begin(), m_weekLoginTasks.end(),
                       [](const TaskTable::value_type& row) { return row.second->isDrawn(); });
}

void TaskManager::checkTaskNeedHandle()
{
    if (!m_storyTaskList.empty()) {
        taskManagerBadgesSetTip(MainUITipManager::kTipStoryTask, anyDoneNotDrawn(m_storyTaskList));
        return;
    }
    TaskProtocol::SendGetTaskUnitVOs request;
    request.taskType = kTaskStory;
    // The reply goes to mergeStoryUnits, which raises the dot but never clears it; that is why the
    // dot is switched off here.
    request.sendForDisplay(protocol::replyTo(&TaskManager::mergeStoryUnits));
    taskManagerBadgesSetTip(MainUITipManager::kTipStoryTask, false);
}

void TaskManager::mergeStoryUnits(const std::vector<TaskProtocol::TaskUnitVO>& units)
{
    for (const TaskProtocol::TaskUnitVO& unit : units) {
        TaskConfig* pTask = getTaskConfig(kTaskStory, unit.taskId);
        // A unit whose id has no story row is skipped, and the rest are still merged.
        if (!pTask) continue;
        pTask->setDoneNum(unit.doneNum);
        pTask->setState(unit.state);
        // The story list may have filled meanwhile (the main screen and the dot pass both ask).
        if (std::find(m_storyTaskList.begin(), m_storyTaskList.end(), pTask) == m_storyTaskList.end())
            m_storyTaskList.push_back(pTask);
    }
    if (anyDoneNotDrawn(m_storyTaskList)) taskManagerBadgesSetTip(MainUITipManager::kTipStoryTask, true);
}

void TaskManager::checkLevelNeedHandle()
{
    TaskProtocol::SendGetAppointTaskUnitVOs request;
    request.taskType = kTaskWeekLogin;
    request.appointType = kLevelAppointType;
    request.appointIds = {kLevelAppointType};
    // The reply serves only as the moment to look again: its units are not read, and the dot is
    // set from the hero's attributes, so the hero must exist by then.
    request.sendForDisplay(protocol::replyTo(&TaskManager::respLevelGiftUnits));
}

void TaskManager::respLevelGiftUnits(const std::vector<TaskProtocol::TaskUnitVO>& units)
{
    (void)units;
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    taskManagerBadgesSetTip(MainUITipManager::kTipLevelGift, pHero->getIntAttribute(RoleKey::kSignedToday) == 0);
}

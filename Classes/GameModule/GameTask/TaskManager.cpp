/*
 * Keeps the player's task progress and tells the task screens when it changes. startRun maps the
 * table rows by kind and id; server replies and pushes are then merged into those same rows, while
 * the lists per kind hold pointers to the rows the server reported. A reply is accepted only while
 * its kind is waiting, whereas a push needs no request. After a merge the listeners are called and
 * the home tips raised. stopRun leaves the network, forgets the waiting requests and clears the
 * progress.
 */
#include "GameModule/GameTask/TaskManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskMrgEventSkin.h"
#include "SharedModule/RecordLookup.h"

using TaskProtocol::TaskUnitVO;

namespace {
// Daily opening conditions: a VIP level or an arena prestige level the player must have.
const int kOpenVipLevel = 2;
const int kOpenPrestigeLevel = 6;
const std::size_t kOpenWindowParts = 3;
// The loop tasks' system.

const char* tableOfKind(GameTaskType kind)
{
    switch (kind) {
    case kTaskDaily: return DailyTask;
    case kTaskStory: return MissionConfig;
    case kTaskLevelGift: return LevelGiftConfig;
    case kTaskLoop: return LoopTaskConfig;
    default: return nullptr;
    }
}

void taskManagerSetTip(int nTip, bool bOn)
{
    Singleton<MainUITipManager>::instance()->changeTipValue(nTip, bOn);
}

// Writes into the table's own row, so the lists and maps that point to it show the new progress at
// once.
void mergeUnit(TaskConfig* pTask, const TaskUnitVO& unit)
{
    pTask->setDoneNum(unit.doneNum);
    pTask->setState(unit.state);
}

// A pushed row updates the list's row of its id; a list not yet filled stays empty until its kind's
// unit list comes.
void pushTaskToVec(std::vector<TaskConfig*>& tasks, TaskConfig* pTask)
{
    if (tasks.empty()) return;
    for (TaskConfig* pHeld : tasks) {
        if (pHeld->getTaskId() == pTask->getTaskId()) {
            pHeld->setDoneNum(pTask->getDoneNum());
            pHeld->setState(pTask->getState());
            return;
        }
    }
    tasks.push_back(pTask);
}

// What the daily opening conditions compare with, read once per pass over the list.
struct DailyOpenNow
{
    int nVipLevel;
    int nPrestigeLevel;
    int nHour;
};

// The hour is the server zone's, not the device's. Without a prestige table the prestige level
// counts as 0.
DailyOpenNow readDailyOpenNow()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    DailyOpenNow now;
    now.nVipLevel = pHero->getIntAttribute(RoleKey::kVipLevel);
    PrestigeTable* pPrestige = PrestigeTable::sharedTable();
    now.nPrestigeLevel = pPrestige ? pPrestige->getPrestigeLevByValue(pHero->getIntAttribute(RoleKey::kPrestige)) : 0;
    now.nHour = Singleton<Clock>::instance()->getServerZoneDateNow()->tm_hour;
    return now;
}

bool isAvailableAt(TaskConfig* pTask, const DailyOpenNow& now)
{
    Utils::StringDeque parts;
    Utils::split(pTask->getOpenLevel(), "_", parts, true);
    // A task without any condition is open.
    if (parts.empty()) return true;
    const int nKind = Utils::converToInt(parts[0]);
    if (nKind == kOpenVipLevel || nKind == kOpenPrestigeLevel) {
        if (parts.size() < 2) {
            cocos2d::CCLog("%s id = %d: openLevel \"%s\" names no level; the task is not open", DailyTask, pTask->getTaskId(),
                  pTask->getOpenLevel().c_str());
            return false;
        }
        const int nLevel = nKind == kOpenVipLevel ? now.nVipLevel : now.nPrestigeLevel;
        // The level must match exactly: "2_5" is open at VIP 5 and closed at VIP 4 and VIP 6.
        if (Utils::converToInt(parts[1]) != nLevel) return false;
    }
    // Without exactly three parts there is no hour window to test, so "2_5" at VIP 5 is open at
    // any hour.
    if (parts.size() != kOpenWindowParts) return true;
    // The end hour is excluded: "1_12_14" is open at hours 12 and 13 and closed at 14. The start
    // must be below the end for any hour to match.
    return Utils::converToInt(parts[1]) <= now.nHour && now.nHour < Utils::converToInt(parts[2]);
}
}  // namespace

// Ascending id. The comparison must stay strict, because std::sort requires that equal elements
// compare false.
bool sortTask(TaskConfig* pFirst, TaskConfig* pSecond)
{
    return pFirst->getTaskId() < pSecond->getTaskId();
}

// Only leaves the network. Unlike stopRun it does not reset the rows, which belong to the tables.
TaskManager::~TaskManager()
{
    if (m_bListening) TaskProtocol::msgContainer().removeNotifyInterface(&TaskProtocol::taskMrgEventSkin());
    m_netJoin.join(this, false);
}

void TaskManager::startRun()
{
    // For the seven-day kind this only creates an empty map, as tableOfKind names no table for it;
    // the next call fills it.
    for (GameTaskType kind : {kTaskDaily, kTaskStory, kTaskWeekLogin, kTaskLevelGift}) initTaskConfigMap(kind);
    initWeekLoginTaskMap();
    initTaskConfigMap(kTaskLoop);
    setLastWeekLoginReqTime(0);
    setLoopRoundCount(0);
    // The flag keeps a second startRun without a stopRun from adding the event skin twice.
    if (!m_bListening) TaskProtocol::msgContainer().addNotifyInterface(&TaskProtocol::taskMrgEventSkin());
    m_bListening = true;
    m_netJoin.join(this, true);
    setFirstReqStartRunning(true);
}

void TaskManager::stopRun()
{
    if (m_bListening) TaskProtocol::msgContainer().removeNotifyInterface(&TaskProtocol::taskMrgEventSkin());
    m_bListening = false;
    m_netJoin.join(this, false);
    // The waiting requests are forgotten together with the account, so a late reply cannot write
    // the old player's progress into the rows.
    onNetReset();
    forgetAccountTasks();
}

void TaskManager::forgetAccountTasks()
{
    // The rows are the tables' own and outlive the login: their progress goes with the account.
    for (auto& table : m_account.taskTables) {
        for (auto& row : table.second) {
            row.second->setDoneNum(0);
            row.second->setState(0);
        }
    }
    // The rows are reached through these maps, so the reset above has to run before they are
    // replaced.
    m_account = AccountState();
    m_weekLoginTasks.clear();
    for (std::vector<TaskConfig*>* pList : {&m_storyTaskList, &m_weekTaskList, &m_dailyTaskList, &m_loopTaskList})
        pList->clear();
}

// Drops only the record of what is awaited; rows, lists and progress stay as they are.
void TaskManager::onNetReset()
{
    m_pendingUnitKinds.clear();
    m_pendingLastKinds.clear();
    m_pendingRewardIds.clear();
}

void TaskManager::initTaskConfigMap(GameTaskType kind)
{
    // A kind already mapped keeps its rows and their progress, so calling this again does not wipe
    // what the server sent.
    if (m_account.taskTables.count(kind)) return;
    // The entry is created before the table name is looked up, so a kind without a table also
    // counts as mapped.
    TaskTable& table = m_account.taskTables[kind];
    const char* pszTable = tableOfKind(kind);
    if (!pszTable) return;
    forEachGameRecord<TaskConfig>(pszTable, [&table](TaskConfig* pTask) {
        pTask->setDoneNum(0);
        pTask->setState(0);
        table.emplace(pTask->getTaskId(), pTask);
    });
}

// Unlike initTaskConfigMap this has no early return: each call sets the seven-day rows back to no
// progress. The rows go into two maps, one for getTaskConfig and one for the screen's full list.
void TaskManager::initWeekLoginTaskMap()
{
    m_weekLoginTasks.clear();
    TaskTable& weekTable = m_account.taskTables[kTaskWeekLogin];
    forEachGameRecord<TaskConfig>(WeekLoginTaskConfig, [this, &weekTable](TaskConfig* pTask) {
        pTask->setDoneNum(0);
        pTask->setState(0);
        m_weekLoginTasks.emplace(pTask->getTaskId(), pTask);
        weekTable.emplace(pTask->getTaskId(), pTask);
    });
}

// Null for a kind not mapped as well as for an unknown id; callers must test the result.
TaskConfig* TaskManager::getTaskConfig(GameTaskType kind, int nTaskId) const
{
    auto table = m_account.taskTables.find(kind);
    if (table == m_account.taskTables.end()) return nullptr;
    auto row = table->second.find(nTaskId);
    return row == table->second.end() ? nullptr : row->second;
}

// Level gifts have rows but no list, so null is a normal answer here.
std::vector<TaskConfig*>* TaskManager::listOfKind(GameTaskType kind)
{
    switch (kind) {
    case kTaskStory: return &m_storyTaskList;
    case kTaskDaily: return &m_dailyTaskList;
    case kTaskLoop: return &m_loopTaskList;
    case kTaskWeekLogin: return &m_weekTaskList;
    default: return nullptr;
    }
}

void TaskManager::logDroppedReply(const char* pszWhat)
{
    cocos2d::CCLog("TaskManager: a %s reply was dropped", pszWhat);
}

void TaskManager::reqAllTaskUnitVo(GameTaskType kind)
{
    TaskProtocol::SendGetTaskUnitVOs request;
    request.taskType = kind;
    sendWaiting(request, &TaskManager::m_pendingUnitKinds, kind, &TaskManager::repsAllTaskUnitVo, "task unit list");
}

void TaskManager::reqSendGetAppointTaskUnitVOs(GameTaskType kind, int nAppointType, const std::vector<int>& ids)
{
    TaskProtocol::SendGetAppointTaskUnitVOs request;
    request.taskType = kind;
    request.appointType = nAppointType;
    request.appointIds = ids;
    // Shares the waiting kinds and the handler with reqAllTaskUnitVo. The handler clears the
    // kind's list first, so after a named request the list holds only the rows of that reply.
    sendWaiting(request, &TaskManager::m_pendingUnitKinds, kind, &TaskManager::repsAllTaskUnitVo,
                "named task unit list");
}

void TaskManager::reqAchieveTaskClient()
{
    reqSendGetAppointTaskUnitVOs(kTaskWeekLogin, 3, {2});
}

void TaskManager::reqLoopTaskClient()
{
    Singleton<TaskManager>::instance()->reqAllTaskUnitVo(kTaskLoop);
}

void TaskManager::makeReqTimeRecord()
{
    setLastWeekLoginReqTime(Singleton<Clock>::instance()->getServerUtcTimeNow());
}

void TaskManager::repsAllTaskUnitVo(GameTaskType kind, const std::vector<TaskUnitVO>& units)
{
    // A list whose request a reset forgot, or that came again, is left alone.
    if (!takeWaiting(m_pendingUnitKinds, kind)) return;

    std::vector<TaskConfig*>* pList = listOfKind(kind);
    // The list is rebuilt from the reply: a task the server no longer reports leaves it, though
    // its row keeps its last progress.
    if (pList) pList->clear();
    for (const TaskUnitVO& unit : units) {
        TaskConfig* pTask = getTaskConfig(kind, unit.taskId);
        if (!pTask) continue;
        mergeUnit(pTask, unit);
        if (pList) pList->push_back(pTask);
        // Runs per merged row, so a reply with no known task leaves the recorded time unchanged.
        if (kind == kTaskWeekLogin) makeReqTimeRecord();
    }

    switch (kind) {
    case kTaskStory: {
        // The copy keeps the list steady for all listeners, even if one of them causes the member
        // list to change during the calls.
        const std::vector<TaskConfig*> stories = m_storyTaskList;
        m_taskListeners.notifyInterface([&stories](IUpdateTaskServeData* p) { p->backAllTask(stories, kTaskStory); });
        break;
    }
    case kTaskDaily:
        // Sorted before the listeners are told, so they find the tasks in id order.
        std::sort(m_dailyTaskList.begin(), m_dailyTaskList.end(), sortTask);
        m_taskListeners.notifyInterface([](IUpdateTaskServeData* p) { p->backActivityTask(); });
        raiseActivityTip();
        break;
    case kTaskLoop:
        m_taskListeners.notifyInterface([](IUpdateTaskServeData* p) { p->loopTaskUpdate(); });
        raiseActivityTip();
        break;
    case kTaskWeekLogin:
        m_taskListeners.notifyInterface([](IUpdateTaskServeData* p) { p->weekLoginUpdate(); });
        // Set from the check in both directions, so this tip also goes out when nothing is left to
        // draw.
        taskManagerSetTip(MainUITipManager::kTipWeekLogin, checkHasWeekLoginTaskToDraw());
        break;
    default: break;
    }
}

bool TaskManager::hasAcceptedLoopTask() const
{
    for (TaskConfig* pTask : m_loopTaskList) {
        // Compares the whole state, not one flag: 1 counts, while 3, accepted and done, does not.
        if (pTask->getState() == TaskConfig::kStateAccepted) return true;
    }
    return false;
}

// Loop tasks count only while their system is open to the player; daily tasks are checked first
// and suffice alone.
bool TaskManager::activityTaskWaiting()
{
    return checkDailyTaskAccepted() ||
           (ConditionRule::isSystemOpenById(SystemId::kLoopTask) && hasAcceptedLoopTask());
}

// Only turns the tip on. When nothing is waiting, the tip is left as it stands.
void TaskManager::raiseActivityTip()
{
    if (activityTaskWaiting()) taskManagerSetTip(MainUITipManager::kTipDailyTask, true);
}

// Merges into the row only; the lists per kind neither gain nor lose a task.
void TaskManager::repsLastTaskUnitVo(GameTaskType kind, const TaskUnitVO& unit)
{
    if (!takeWaiting(m_pendingLastKinds, kind)) return;
    TaskConfig* pTask = getTaskConfig(kind, unit.taskId);
    if (!pTask) {
        cocos2d::CCLog("TaskManager: the last task %d of kind %d is in no task table; nothing merged", unit.taskId, kind);
        return;
    }
    mergeUnit(pTask, unit);
    m_taskListeners.notifyInterface([pTask](IUpdateTaskServeData* p) { p->backLastTask(pTask); });
}

void TaskManager::pushTaskUnits(const TaskProtocol::TaskUnitsPushVO& push)
{
    // A kind number outside the enum has no map, so its units are logged and skipped below.
    const GameTaskType kind = static_cast<GameTaskType>(push.taskType);
    if (kind == kTaskNone) return;
    for (const TaskUnitVO& unit : push.units) {
        TaskConfig* pTask = getTaskConfig(kind, unit.taskId);
        if (!pTask) {
            // One unknown row must not cost the player the others of the push.
            cocos2d::CCLog("TaskManager: pushed task %d of kind %d is in no task table; skipped", unit.taskId, kind);
            continue;
        }
        mergeUnit(pTask, unit);
        // Tested after the merge, since it reads the row's new state: 3 raises the tip, 7 does
        // not, because the drawn flag is set.
        if (pTask->isDoneNotDrawn())
            taskManagerSetTip(kind == kTaskDaily ? MainUITipManager::kTipDailyTask : MainUITipManager::kTipStoryTask, true);
        switch (kind) {
        case kTaskDaily:
        case kTaskStory:
        case kTaskWeekLogin:
            // listOfKind has a list for these three kinds, so the result can be dereferenced. A
            // kind added to these cases needs one there too.
            pushTaskToVec(*listOfKind(kind), pTask);
            // The listeners are called once per unit, so a push of three known tasks calls them
            // three times.
            m_taskListeners.notifyInterface([kind](IUpdateTaskServeData* p) { p->backTaskUpdate(kind); });
            break;
        case kTaskLoop:
            pushTaskToVec(m_loopTaskList, pTask);
            m_taskListeners.notifyInterface([](IUpdateTaskServeData* p) { p->loopTaskUpdate(); });
            break;
        default: break;
        }
    }
}

bool TaskManager::isDailyTaskAvailable(TaskConfig* pTask)
{
    return isAvailableAt(pTask, readDailyOpenNow());
}

bool TaskManager::checkDailyTaskAccepted()
{
    // Read once before the loop, so all tasks are judged by the same levels and hour.
    const DailyOpenNow now = readDailyOpenNow();
    for (TaskConfig* pTask : m_dailyTaskList) {
        if (pTask->getState() == TaskConfig::kStateAccepted && isAvailableAt(pTask, now)) return true;
    }
    return false;
}

bool TaskManager::checkDailyRwdOnly()
{
    const DailyOpenNow now = readDailyOpenNow();
    for (TaskConfig* pTask : m_dailyTaskList) {
        // Unlike checkDailyTaskAccepted this looks for a reward ready to draw; a finished task
        // outside its opening condition does not count.
        if (pTask->isDoneNotDrawn() && isAvailableAt(pTask, now)) return true;
    }
    return false;
}

void TaskManager::getMisstionTask(std::vector<TaskConfig*>& tasks, StoryTaskType type)
{
    // Sorts the member list itself, so its order changes for later users as well.
    std::sort(m_storyTaskList.begin(), m_storyTaskList.end(), sortTask);
    tasks.clear();
    for (TaskConfig* pTask : m_storyTaskList) {
        if (pTask->getSecondType() == type) tasks.push_back(pTask);
    }
}

// Gives the rows of the seven-day table whether or not the server has reported them; unreported
// ones show no progress.
void TaskManager::getWeekLoginTaskList(std::vector<TaskConfig*>& tasks) const
{
    tasks.clear();
    for (const auto& row : m_weekLoginTasks) tasks.push_back(row.second);
}

void TaskManager::reportHomeDots(MainUITipManager& tips)
{
    checkTaskNeedHandle();
    // Recomputed on each call, so the dot is cleared as well as set.
    tips.changeTipValue(MainUITipManager::kTipWeekLogin, checkHasWeekLoginTaskToDraw());
    checkLevelNeedHandle();
}

#include "GameModule/GameTask/TaskManager.h"

#include "GameData/TableNames.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameTask/TaskConfigModel.h"
#include "GameModule/RecordLookup.h"

namespace {
const int kStateDone = 2;
const int kStateDrawn = 4;
}  // namespace

void TaskManager::startRun()
{
    setFirstReqStartRunning(true);
}

void TaskManager::reqAllTaskUnitVo(int nTaskType)
{
    TaskProtocol::SendGetTaskUnitVOs request;
    request.taskType = nTaskType;
    request.send([nTaskType](const std::vector<TaskProtocol::TaskUnitVO>& units) {
        Singleton<TaskManager>::instance()->repsAllTaskUnitVo(nTaskType, units);
    });
}

void TaskManager::reqSendGetAppointTaskUnitVOs(GameTaskType kind, int nAppointType, const std::vector<int>& ids)
{
    TaskProtocol::SendGetAppointTaskUnitVOs request;
    request.taskType = kind;
    request.appointType = nAppointType;
    request.appointIds = ids;
    request.send([kind](const std::vector<TaskProtocol::TaskUnitVO>& units) {
        Singleton<TaskManager>::instance()->repsAllTaskUnitVo(kind, units);
    });
}

void TaskManager::reqAchieveTaskClient()
{
    reqSendGetAppointTaskUnitVOs(kTaskWeekLogin, 3, {2});
}

void TaskManager::reqLoopTaskClient()
{
    TaskProtocol::SendGetTaskUnitVOs request;
    request.taskType = kLoopTaskType;
    request.send();
}

void TaskManager::reqSendGetLoopTaskInfo()
{
    TaskProtocol::SendGetLoopTaskInfo().send();
}

void TaskManager::reqSendPostSevenLoginTask()
{
    TaskProtocol::SendPostSevenLoginTask().send([](const int&) {});
}

void TaskManager::repsAllTaskUnitVo(int nTaskType, const std::vector<TaskProtocol::TaskUnitVO>& units)
{
    switch (nTaskType) {
    case kTaskStory: {
        std::vector<TaskConfig*> rows;
        for (const TaskProtocol::TaskUnitVO& unit : units) {
            if (TaskConfig* pRow = findGameRecord<TaskConfig>(MissionConfig, unit.taskId)) rows.push_back(pRow);
        }
        m_taskServeEvents.notifyInterface([&rows](IUpdateTaskServeData* p) { p->backAllTask(rows, kTaskStory); });
        break;
    }
    case kTaskDaily:
        keepStates(m_dailyTaskStates, units);
        m_taskServeEvents.notifyInterface([](IUpdateTaskServeData* p) { p->backActivityTask(); });
        break;
    case kTaskWeekLogin:
        keepStates(m_weekTaskStates, units);
        break;
    default:
        break;
    }
}

void TaskManager::checkTaskNeedHandle()
{
    // No story task is held before the task feature keeps them, so none waits for its reward.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipStoryTask, false);
}

void TaskManager::keepStates(TaskStates& states, const std::vector<TaskProtocol::TaskUnitVO>& units)
{
    states.clear();
    for (const TaskProtocol::TaskUnitVO& unit : units) states[unit.taskId] = unit.state;
}

bool TaskManager::hasDoneNotDrawn(const TaskStates& states)
{
    for (const auto& entry : states) {
        if ((entry.second & (kStateDone | kStateDrawn)) == kStateDone) return true;
    }
    return false;
}

bool TaskManager::checkHasWeekLoginTaskToDraw() const
{
    return hasDoneNotDrawn(m_weekTaskStates);
}

bool TaskManager::checkDailyTaskReward() const
{
    return hasDoneNotDrawn(m_dailyTaskStates);
}

bool TaskManager::checkAllWeekLoginTaskComplete() const
{
    if (m_weekTaskStates.empty()) return false;
    for (const auto& entry : m_weekTaskStates) {
        if (!(entry.second & kStateDrawn)) return false;
    }
    return true;
}

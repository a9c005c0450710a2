#include "GameModule/GameTask/TaskManager.h"

#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "GameModule/GameMainUI/MainUITipManager.h"

void TaskManager::reqAllTaskUnitVo(int nTaskType)
{
    TaskProtocol::SendGetTaskUnitVOs request;
    request.taskType = nTaskType;
    request.send([this, nTaskType](const std::vector<TaskProtocol::TaskUnitVO>&) {
        if (nTaskType != kStoryTaskType) return;
        m_taskServeEvents.notifyInterface([](IUpdateTaskServeData* pListener) { pListener->backActivityTask(); });
    });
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

void TaskManager::checkTaskNeedHandle()
{
    // No story task is held before the task feature keeps them, so none waits for its reward.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipStoryTask, false);
}

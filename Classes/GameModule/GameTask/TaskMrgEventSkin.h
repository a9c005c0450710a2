#ifndef GAMEMODULE_GAMETASK_TASKMRGEVENTSKIN_H
#define GAMEMODULE_GAMETASK_TASKMRGEVENTSKIN_H

#include "CoreNetwork/Protocol/TaskProtocol.h"

namespace TaskProtocol {

// The task engine's listener of the task module: replies sent without a callback, and the pushes.
class TaskMrgEventSkin : public IMsgEvent
{
public:
    void msgSendGetTaskUnitVOs(const std::vector<TaskUnitVO>& units) override;
    void msgSendGetLastTaskUnitVO(const TaskUnitVO& unit) override;
    void msgSendAutoAcceptTasks(const int& nResult) override;
    void msgSendReceiveRewards(const int& nResult) override;
    void msgSendReceiveRewardAndAcceptNext(const int& nResult) override;
    void msgSendPushTaskUnits(const TaskUnitsPushVO& push) override;
    void msgSendPushLoopTaskInfo(const LoopTaskInfoVO& info) override;
};

// The one instance the engine adds to the module's listeners while it runs.
TaskMrgEventSkin& taskMrgEventSkin();

}  // namespace TaskProtocol

#endif

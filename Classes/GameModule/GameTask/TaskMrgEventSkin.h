#ifndef GAMEMODULE_GAMETASK_TASKMRGEVENTSKIN_H
#define GAMEMODULE_GAMETASK_TASKMRGEVENTSKIN_H

#include "CoreNetwork/Protocol/TaskProtocol.h"

namespace TaskProtocol {

// The task engine's listener of the task module, for what the server sends unasked: the pushes, and the
// results of methods 5 and 6, which the client never asks for.
class TaskMrgEventSkin : public IMsgEvent
{
public:
    void msgSendAutoAcceptTasks(const int& nResult) override;
    void msgSendReceiveRewards(const int& nResult) override;
    void msgSendPushTaskUnits(const TaskUnitsPushVO& push) override;
    void msgSendPushLoopTaskInfo(const LoopTaskInfoVO& info) override;
};

// The one instance the engine adds to the module's listeners while it runs.
TaskMrgEventSkin& taskMrgEventSkin();

}  // namespace TaskProtocol

#endif

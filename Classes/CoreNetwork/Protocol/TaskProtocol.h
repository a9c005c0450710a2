#pragma once

// Server module 11: the player's tasks. Progress and state of the tasks of one
// kind, the task a chain has reached, a named set of tasks, taking a reward
// (which accepts the next task of the chain), automatic acceptance, the day's
// seven-day login and the loop-task round; pushes of changed tasks and of new
// loop-task information.
//
// A task kind (`taskType`) is the consumer's GameTaskType: 0 daily, 1 story,
// 2 seven-day login, 3 none, 4 level gift, 5 loop. Replies 1, 2 and 8 do not
// repeat the kind of their request; the sender keeps it.

#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace TaskProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Task, "TaskProtocol"};

// The server's state of one task. `state` is a bit set: 1 accepted, 2 goal
// reached, 4 reward taken; `taskId` is a row of the table of the task's kind.
struct TaskUnitVO
{
    PROTOCOL_RECORD((int, doneNum), (signed char, state), (int, taskId))
};

// Tasks of one kind whose progress or state changed.
struct TaskUnitsPushVO
{
    PROTOCOL_RECORD((std::vector<TaskUnitVO>, units), (int, taskType))
};

// The loop-task round: phases whose reward was taken (1 to 3) and the round's
// tasks in the order they are done, five to a phase.
struct LoopTaskInfoVO
{
    PROTOCOL_RECORD((int, roundCount), (std::vector<int>, drawnPhaseIds), (std::vector<int>, taskIds))
};

// Listener of module 11: replies whose request had no callback, and pushes.
// Commands 3, 4 and 6 answer methods the client never sends.
#define TASK_PROTOCOL_MESSAGES(REPLY, MESSAGE)         \
    REPLY(SendGetTaskUnitVOs)                          \
    REPLY(SendGetLastTaskUnitVO)                       \
    MESSAGE(GetAcceptableTaskIds, 3, std::vector<int>) \
    MESSAGE(AcceptTask, 4, int)                        \
    REPLY(SendAutoAcceptTasks)                         \
    MESSAGE(ReceiveRewards, 6, int)                    \
    REPLY(SendReceiveRewardAndAcceptNext)              \
    REPLY(SendGetAppointTaskUnitVOs)                   \
    REPLY(SendPostSevenLoginTask)                      \
    REPLY(SendGetLoopTaskInfo)                         \
    REPLY(SendReceiveLoopRewards)                      \
    MESSAGE(PushTaskUnits, 101, TaskUnitsPushVO)       \
    MESSAGE(PushLoopTaskInfo, 102, LoopTaskInfoVO)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(TaskUnitsPushVO)
PROTOCOL_READER(LoopTaskInfoVO)

// The body of the requests that name a task kind.
struct TaskTypeBody
{
    PROTOCOL_FIELDS((int, taskType))
};

struct SendGetTaskUnitVOs : RequestWithBody<SendGetTaskUnitVOs, 1, std::vector<TaskUnitVO>, TaskTypeBody>
{
};

struct SendGetLastTaskUnitVO : RequestWithBody<SendGetLastTaskUnitVO, 2, TaskUnitVO, TaskTypeBody>
{
};

// Sent with taskType 5 or 2.
struct SendAutoAcceptTasks : RequestWithBody<SendAutoAcceptTasks, 5, int, TaskTypeBody>
{
};

struct SendReceiveRewardAndAcceptNext : Request<SendReceiveRewardAndAcceptNext, 7, int>
{
    PROTOCOL_FIELDS((int, taskId))
};

struct SendGetAppointTaskUnitVOs : Request<SendGetAppointTaskUnitVOs, 8, std::vector<TaskUnitVO>>
{
    PROTOCOL_FIELDS((int, taskType), (int, appointType), (std::vector<int>, appointIds))
};

struct SendPostSevenLoginTask : Request<SendPostSevenLoginTask, 9, int>
{
};

struct SendGetLoopTaskInfo : Request<SendGetLoopTaskInfo, 10, LoopTaskInfoVO>
{
};

// phaseId: the phase (1 to 3) of the current round whose reward is taken.
struct SendReceiveLoopRewards : Request<SendReceiveLoopRewards, 11, int>
{
    PROTOCOL_FIELDS((int, phaseId))
};

PROTOCOL_LISTENER(IMsgEvent, TASK_PROTOCOL_MESSAGES)

}  // namespace TaskProtocol

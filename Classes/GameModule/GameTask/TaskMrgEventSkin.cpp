/*
 * Passes four kinds of server message of the task module straight on to the task engine, with the
 * arguments unchanged. The listener keeps no state of its own, so one static object is enough.
 */
#include "GameModule/GameTask/TaskMrgEventSkin.h"

#include "Common/Singleton.h"
#include "GameModule/GameTask/TaskManager.h"

namespace TaskProtocol {

namespace {
TaskMrgEventSkin s_TaskMrgEventSkin;

// Looked up anew for each message, so no engine pointer is held between messages.
TaskManager* engine()
{
    return Singleton<TaskManager>::instance();
}
}  // namespace

TaskMrgEventSkin& taskMrgEventSkin()
{
    return s_TaskMrgEventSkin;
}

void TaskMrgEventSkin::msgSendAutoAcceptTasks(const int& nResult)
{
    engine()->repsAutoAcceptTasks(nResult);
}

void TaskMrgEventSkin::msgSendReceiveRewards(const int& nResult)
{
    engine()->repsGetAllReward(nResult);
}

void TaskMrgEventSkin::msgSendPushTaskUnits(const TaskUnitsPushVO& push)
{
    engine()->pushTaskUnits(push);
}

void TaskMrgEventSkin::msgSendPushLoopTaskInfo(const LoopTaskInfoVO& info)
{
    engine()->pushLoopTaskInfo(info);
}

}  // namespace TaskProtocol

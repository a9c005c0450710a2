#ifndef GAMEMODULE_GAMETASK_TASKMANAGER_H
#define GAMEMODULE_GAMETASK_TASKMANAGER_H

#include "Common/CommonImp.h"
#include "Common/Notify.h"

// Told when the task lists the module asked for have arrived.
class IUpdateTaskServeData
{
public:
    // The story-task list (kind 1) asked for by reqAllTaskUnitVo arrived.
    virtual void backActivityTask() {}

protected:
    ~IUpdateTaskServeData() = default;
};

// The task engine's module. Its task lists, rewards and red dots come with the tasks feature; for now
// it asks for the loop tasks and holds no task, so its checks find nothing waiting.
class TaskManager : public IModule
{
public:
    // The kind of the loop tasks in the task requests.
    static const int kLoopTaskType = 5;

    std::string getModuleName() override { return "TaskManager"; }

    // The task kinds of the task requests.
    static const int kStoryTaskType = 1;

    // Asks for the tasks of a kind; when the story tasks arrive the IUpdateTaskServeData listeners hear
    // backActivityTask. The task lists themselves are kept once the tasks feature holds them.
    void reqAllTaskUnitVo(int nTaskType);
    // Asks for the loop-task units; the reply reaches the task module's listeners.
    void reqLoopTaskClient();
    // Asks for the loop-task information; the reply reaches the task module's listeners.
    void reqSendGetLoopTaskInfo();

    // Sets red-dot hint 4 from the story tasks held.
    void checkTaskNeedHandle();
    // Whether a seven-day-login reward can be drawn.
    bool checkHasWeekLoginTaskToDraw() const { return false; }
    // Asks again for the level-gift tasks, which set red-dot hint 10 when they arrive.
    void checkLevelNeedHandle() {}

    NotifyContainer<IUpdateTaskServeData> m_taskServeEvents;
};

#endif

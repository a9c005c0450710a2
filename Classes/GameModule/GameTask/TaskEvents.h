#ifndef GAMEMODULE_GAMETASK_TASKEVENTS_H
#define GAMEMODULE_GAMETASK_TASKEVENTS_H

#include <vector>

class TaskConfig;

// The kinds of tasks, as the task module's requests name them.
enum GameTaskType
{
    kTaskDaily = 0,
    kTaskStory = 1,
    kTaskWeekLogin = 2,
    kTaskNone = 3,
    kTaskLevelGift = 4,
    kTaskLoop = 5,
};

// What the task screens hear of the task engine; each overrides what it shows.
class IUpdateTaskServeData
{
public:
    virtual void backLastTask(TaskConfig*) {}
    // The story tasks the server last reported, with their kind.
    virtual void backAllTask(std::vector<TaskConfig*>, GameTaskType) {}
    virtual void pushTaskUnits() {}
    virtual void getReward(int) {}
    // The daily tasks arrived.
    virtual void backActivityTask() {}
    virtual void backTackTip() {}

protected:
    ~IUpdateTaskServeData() = default;
};

#endif

#ifndef GAMEMODULE_GAMETASK_TASKEVENTS_H
#define GAMEMODULE_GAMETASK_TASKEVENTS_H

#include <vector>

class TaskConfig;

// The kinds of tasks, as the task module's requests and pushes name them.
enum GameTaskType : int
{
    kTaskUnknown = -1,
    kTaskDaily = 0,
    kTaskStory = 1,
    kTaskWeekLogin = 2,
    // No tasks: units reported for it change nothing.
    kTaskNone = 3,
    kTaskLevelGift = 4,
    kTaskLoop = 5,
};

// The two lists the story boards split the story tasks into ("secondType").
enum StoryTaskType : int
{
    kStoryTaskMain = 1,
    kStoryTaskElite = 2,
};

// What the task screens hear of the task engine; each overrides what it shows.
class IUpdateTaskServeData
{
public:
    // A last-task reply merged its row.
    virtual void backLastTask(TaskConfig*) {}
    // The story tasks the server last reported, with their kind.
    virtual void backAllTask(std::vector<TaskConfig*>, GameTaskType) {}
    // A daily task's reward was received.
    virtual void pushTaskUnits() {}
    // A task reward was received; the result code.
    virtual void getReward(int) {}
    // The daily tasks arrived.
    virtual void backActivityTask() {}
    virtual void backTackTip() {}
    // A pushed task of that kind (daily, story or seven-day) changed.
    virtual void backTaskUpdate(int) {}
    // The seven-day tasks arrived.
    virtual void weekLoginUpdate() {}
    // The loop tasks or the loop round changed.
    virtual void loopTaskUpdate() {}
    // A loop phase reward was received; the result code.
    virtual void getLoopTaskPhaseReward(int) {}

protected:
    ~IUpdateTaskServeData() = default;
};

#endif

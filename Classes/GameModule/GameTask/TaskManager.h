#ifndef GAMEMODULE_GAMETASK_TASKMANAGER_H
#define GAMEMODULE_GAMETASK_TASKMANAGER_H

#include <map>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "GameModule/GameTask/TaskEvents.h"

// The task engine's module. Its full task tables, rewards and red dots come with the tasks feature; for
// now it asks for task units, hands the story and daily lists to its listeners and keeps the states of
// the daily and seven-day tasks.
class TaskManager : public IModule
{
public:
    // The kind of the loop tasks in the task requests.
    static const int kLoopTaskType = 5;
    // The task kinds of the task requests.
    static const int kStoryTaskType = 1;

    std::string getModuleName() override { return "TaskManager"; }
    void startRun() override;

    // False until the module first runs: the home screen asks for tasks only once it does.
    virtual bool getFirstReqStartRunning() const { return m_bFirstReqStartRunning; }
    virtual void setFirstReqStartRunning(bool bRunning) { m_bFirstReqStartRunning = bRunning; }

    // Asks for the tasks of a kind (a GameTaskType); the reply reaches the listeners.
    void reqAllTaskUnitVo(int nTaskType);
    // Asks for the named task units of a kind; the reply reaches the listeners as a unit list of the kind.
    void reqSendGetAppointTaskUnitVOs(GameTaskType kind, int nAppointType, const std::vector<int>& ids);
    // The seven-day tasks.
    void reqAchieveTaskClient();
    // Asks for the loop-task units; the reply reaches the task module's listeners.
    void reqLoopTaskClient();
    // Asks for the loop-task information; the reply reaches the task module's listeners.
    void reqSendGetLoopTaskInfo();
    void reqSendPostSevenLoginTask();
    // Asks again for the loop tasks after a daily turn.
    void reReqLoopTaskClientOutOfDate() { reqLoopTaskClient(); }
    // Whether a 05:00 turn passed since the tasks were last asked for; no time is kept before the task
    // feature keeps it.
    bool checkReqTimeOutofdate() const { return false; }

    // A unit list of a kind that was asked for: the story list (kind 1) reaches backAllTask, the daily list
    // (kind 0) backActivityTask; the seven-day states are kept.
    void repsAllTaskUnitVo(int nTaskType, const std::vector<TaskProtocol::TaskUnitVO>& units);

    // Sets red-dot hint 4 from the story tasks held.
    void checkTaskNeedHandle();
    // Whether a seven-day-login reward can be drawn.
    bool checkHasWeekLoginTaskToDraw() const;
    // Whether a daily task's reward can be drawn: one of the daily tasks last reported is done and not
    // drawn. The loop tasks and the daily tasks' hours come with the task feature.
    bool checkDailyTaskReward() const;
    // Every seven-day task reported and its reward drawn.
    bool checkAllWeekLoginTaskComplete() const;
    // Asks again for the level-gift tasks, which set red-dot hint 10 when they arrive.
    void checkLevelNeedHandle() {}

    NotifyContainer<IUpdateTaskServeData> m_taskServeEvents;

private:
    // Task id to its state bits (1 accepted, 2 done, 4 drawn).
    using TaskStates = std::map<int, int>;
    static void keepStates(TaskStates& states, const std::vector<TaskProtocol::TaskUnitVO>& units);
    static bool hasDoneNotDrawn(const TaskStates& states);

    bool m_bFirstReqStartRunning = false;
    TaskStates m_weekTaskStates;
    TaskStates m_dailyTaskStates;
};

#endif

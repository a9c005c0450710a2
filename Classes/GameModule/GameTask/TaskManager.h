#ifndef GAMEMODULE_GAMETASK_TASKMANAGER_H
#define GAMEMODULE_GAMETASK_TASKMANAGER_H

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/NetEvent.h"
#include "CoreNetwork/NetEventJoin.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "GameModule/GameTask/TaskEvents.h"

class TaskConfig;

// The one engine behind every task screen: a table of task rows per kind, the units the server reports
// merged into them, one list per kind of the rows last reported, rewards, loop rounds, the seven-day
// tasks, the 05:00 day test and the main screen's task dots. Replies of the task module name no kind:
// each request's reply callback carries the kind or id it asked for, which waits until the reply comes,
// and a reset forgets what waits. Main thread only.
class TaskManager : public IModule, public INetEvent, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    typedef std::map<int, TaskConfig*> TaskTable;

    ~TaskManager() override;

    std::string getModuleName() override { return "TaskManager"; }
    void startRun() override;
    void stopRun() override;

    // False until the module first runs: the home screen asks for tasks only once it does.
    virtual bool getFirstReqStartRunning() const { return m_bFirstReqStartRunning; }
    virtual void setFirstReqStartRunning(bool bRunning) { m_bFirstReqStartRunning = bRunning; }
    // Server UTC seconds when the seven-day units last arrived; 0 before.
    virtual long long getLastWeekLoginReqTime() const { return m_account.lastWeekLoginReqTime; }
    virtual void setLastWeekLoginReqTime(long long llSeconds) { m_account.lastWeekLoginReqTime = llSeconds; }
    virtual int getLastPhaseIdDraw() const { return m_account.nLastPhaseIdDraw; }
    virtual void setLastPhaseIdDraw(int nPhase) { m_account.nLastPhaseIdDraw = nPhase; }
    virtual int getLoopRoundCount() const { return m_account.nLoopRoundCount; }
    virtual void setLoopRoundCount(int nCount) { m_account.nLoopRoundCount = nCount; }

    // Replies that were asked for will not come after a reset or a new login.
    void onNetReset() override;

    // --- Unit lists, pushes and list queries.
    // Asks for the units of a kind; the reply reaches the list of the kind.
    void reqAllTaskUnitVo(GameTaskType kind);
    // Asks for named units of a kind; the reply is matched like a unit list.
    void reqSendGetAppointTaskUnitVOs(GameTaskType kind, int nAppointType, const std::vector<int>& ids);
    // The seven-day tasks.
    void reqAchieveTaskClient();
    // The loop tasks.
    void reqLoopTaskClient();
    void repsAllTaskUnitVo(GameTaskType kind, const std::vector<TaskProtocol::TaskUnitVO>& units);
    void repsLastTaskUnitVo(GameTaskType kind, const TaskProtocol::TaskUnitVO& unit);
    void pushTaskUnits(const TaskProtocol::TaskUnitsPushVO& push);
    void getActivityTask(std::vector<TaskConfig*>& tasks) const { tasks = m_dailyTaskList; }
    // Some daily task is accepted (state exactly 1) and available now.
    bool checkDailyTaskAccepted();
    // Sorts the story list by id, then gives its rows of that story type.
    void getMisstionTask(std::vector<TaskConfig*>& tasks, StoryTaskType type);
    void getWeekLoginTaskList(std::vector<TaskConfig*>& tasks) const;
    // The boards' hand-off of a task's rewards to the reward pop-up; the engine never reads it.
    std::vector<CRewardVo>& getTaskCRewardVo() { return m_account.taskRewards; }
    // The row of a kind's table; null when the kind or the id has none.
    TaskConfig* getTaskConfig(GameTaskType kind, int nTaskId) const;
    // Whether a daily row's opening condition holds now (VIP level, prestige level, hour window).
    static bool isDailyTaskAvailable(TaskConfig* pTask);

    // --- Rewards.
    void reqReceiveReward(int nTaskId);
    void repsReceiveReward(int nTaskId, const int& nResult);
    // The type field of the first kind's row of that id, by ascending kind; -1 when none has it.
    void getTaskTypeById(int nTaskId, GameTaskType& type) const;
    // Reports the crystals a task's reward grants to the analytics service.
    void trackData(int nTaskId, GameTaskType type);
    void repsGetAllReward(const int& nResult);
    void repsAutoAcceptTasks(const int&) {}

    // --- Loop rounds.
    void reqSendGetLoopTaskInfo();
    void respSendGetLoopTaskInfo(const TaskProtocol::LoopTaskInfoVO& info);
    void pushLoopTaskInfo(const TaskProtocol::LoopTaskInfoVO& info);
    void reqReceiveLoopRewards(int nPhase);
    void respReceiveLoopRewards(const int& nResult);
    // The loop phase reward reply could not be read: no phase waits any more.
    void respLoopRewardsDropped();
    bool checkCurRoundLoopTaskCompleted() const;
    bool checkLoopPhaseCanDraw(int nPhase) const;
    bool checkLoopPhaseHasDrawn(int nPhase) const;
    void getLoopReceiveRwdList(std::vector<int>& phases) const { phases = m_account.loopDrawnPhases; }
    // The current task's 0-based place in the round and the round's size.
    void getLoopTaskIndex(int& nIndex, int& nCount) const;
    // The loop rows to show: the accepted and done ones, and the round's next task after the current one.
    void getLoopTaskData(std::vector<TaskConfig*>& tasks) const;
    // The reward text of a task's place in the round; "" outside the round.
    void getLoopTaskRwdId(int nTaskId, std::string& strRewards) const;

    // --- Seven-day login.
    void reqSendPostSevenLoginTask();
    void respSendPostSevenLoginTask(const int& nResult);
    // The 1-based day the seven-day screen opens on: the first undrawn row, at least 1.
    void locateWeekLoginDayIndex(int& nDay) const;

    // --- The day test, reward tests and the main screen's dots.
    // True from 05:00 server time once the game day has turned since the seven-day units last came.
    bool checkReqTimeOutofdate();
    void reReqLoopTaskClientOutOfDate();
    bool checkDailyRwdOnly();
    bool checkDailyTaskReward();
    bool checkLoopTaskRwdState() const;
    bool checkTaskReward() const;
    bool checkHasWeekLoginTaskToDraw() const;
    bool checkAllWeekLoginTaskComplete() const;
    // Sets the story-task dot, asking for the story tasks first when none is held.
    void checkTaskNeedHandle();
    // Sets the sign-in dot once the level-gift units come.
    void checkLevelNeedHandle();

    NotifyContainer<IUpdateTaskServeData> m_taskListeners;

private:
    // Drops the account's progress, lists and rewards; the tables are read again at the next start.
    void forgetAccountTasks();
    void initTaskConfigMap(GameTaskType kind);
    void initWeekLoginTaskMap();
    std::vector<TaskConfig*>* listOfKind(GameTaskType kind);
    void makeReqTimeRecord();
    // An accepted daily task is open now, or the loop tasks are open and one is accepted.
    bool activityTaskWaiting();
    // Raises the activity dot when an accepted daily or loop task waits.
    void raiseActivityTip();
    bool hasAcceptedLoopTask() const;
    // Sends the loop information request with its reply callback.
    void sendLoopInfoRequest();
    // Clears the loop rows' progress and asks for the next round when the round is complete.
    void resetLoopRoundIfCompleted();
    void resetLoopRows();
    // Sends a request whose entry waits among those of its kind until its reply comes; the reply goes to the
    // handler with the entry of this very request, and a reply that cannot be read takes its entry out.
    template <class Request, class Entry, class Reply>
    void sendWaiting(const Request& request, std::deque<Entry> TaskManager::*waiting, Entry entry,
                     void (TaskManager::*onReply)(Entry, const Reply&), const char* pszWhat)
    {
        (this->*waiting).push_back(entry);
        request.send(protocol::replyTo(onReply, entry),
                     protocol::replyTo(&TaskManager::dropWaiting<Entry>, waiting, entry, pszWhat));
    }
    // The reply of a waiting request could not be read: its entry waits no more.
    template <class Entry>
    void dropWaiting(std::deque<Entry> TaskManager::*waiting, Entry entry, const char* pszWhat)
    {
        logDroppedReply(pszWhat);
        takeWaiting(this->*waiting, entry);
    }
    // Takes the entry out of the waiting ones; false when none waits (a reset dropped it, or it was answered).
    template <class Entry>
    static bool takeWaiting(std::deque<Entry>& waiting, Entry entry)
    {
        const auto it = std::find(waiting.begin(), waiting.end(), entry);
        if (it == waiting.end()) return false;
        waiting.erase(it);
        return true;
    }
    static void logDroppedReply(const char* pszWhat);
    void showResultTip(int nResult) const;
    void showSuccessTip() const;
    TaskConfig* findLoopRow(int nTaskId) const;
    void mergeStoryUnits(const std::vector<TaskProtocol::TaskUnitVO>& units);
    // The level gift's units came: its dot follows whether the role signed in today.
    void respLevelGiftUnits(const std::vector<TaskProtocol::TaskUnitVO>& units);

    bool m_bFirstReqStartRunning = false;
    // What the manager holds of the account; forgetAccountTasks drops it whole.
    struct AccountState
    {
        std::map<GameTaskType, TaskTable> taskTables;
        long long lastWeekLoginReqTime = 0;
        std::vector<CRewardVo> taskRewards;
        std::vector<int> loopRoundTaskIds;
        std::vector<int> loopDrawnPhases;
        int nLastPhaseIdDraw = 0;
        int nLoopRoundCount = 0;
    };
    AccountState m_account;
    std::deque<GameTaskType> m_pendingUnitKinds;
    std::deque<GameTaskType> m_pendingLastKinds;
    std::deque<int> m_pendingRewardIds;
    std::vector<TaskConfig*> m_storyTaskList;
    std::vector<TaskConfig*> m_weekTaskList;
    std::vector<TaskConfig*> m_dailyTaskList;
    std::vector<TaskConfig*> m_loopTaskList;
    TaskTable m_weekLoginTasks;
    bool m_bListening = false;
    NetEventJoin m_netJoin;
};

// Orders task rows by ascending id.
bool sortTask(TaskConfig* pFirst, TaskConfig* pSecond);

#endif

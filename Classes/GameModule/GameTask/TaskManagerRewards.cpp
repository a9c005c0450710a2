// Rewards, loop rounds and the seven-day requests of the task engine.
#include "GameModule/GameTask/TaskManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameModule/GameTask/TaskConstants.h"

namespace {
const int kSuccessTipCode = 600;
// Both ends belong to the range, so it covers eight ids.
const int kFirstLevelGift = 2010;
const int kLastLevelGift = 2017;
// Phase n ends at place 5n of the round: places 5, 10 and 15 for the three phases.
const int kTasksPerPhase = 5;
const std::size_t kLoopPhases = 3;
// Rounds below this count take the first rewards of each place.
const int kFirstRewardRounds = 2;

// Kinds without a table here, loop and seven-day tasks among them, give null, and trackData then
// reports nothing for them.
const char* rewardTableOfType(GameTaskType type)
{
    switch (type) {
    case kTaskLevelGift: return LevelGiftConfig;
    case kTaskStory: return MissionConfig;
    case kTaskDaily: return DailyTask;
    default: return nullptr;
    }
}

bool contains(const std::vector<int>& values, int nValue)
{
    return std::find(values.begin(), values.end(), nValue) != values.end();
}
}  // namespace

void TaskManager::showResultTip(int nResult) const
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Task, nResult, -1);
}

void TaskManager::showSuccessTip() const
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Task, kSuccessTipCode, -1);
}

void TaskManager::reqReceiveReward(int nTaskId)
{
    TaskProtocol::SendReceiveRewardAndAcceptNext request;
    request.taskId = nTaskId;
    // The reply holds only a result code, so the id waits with the request; two rewards asked for
    // together are still told apart.
    sendWaiting(request, &TaskManager::m_pendingRewardIds, nTaskId, &TaskManager::repsReceiveReward, "task reward");
}

void TaskManager::repsReceiveReward(int nTaskId, const int& nResult)
{
    // A reply whose request a reset forgot, or that came again, shows its tips and tells, and refreshes nothing.
    const bool bWaiting = takeWaiting(m_pendingRewardIds, nTaskId);
    showResultTip(nResult);
    // A refusal ends here, after its entry has left the waiting ones; otherwise a refused id would
    // stay queued.
    if (nResult != 0) return;
    // Only daily rows are marked on the spot. Story, seven-day and loop tasks get their new state
    // from the requests sent in the switch below.
    if (bWaiting) {
        for (TaskConfig* pTask : m_dailyTaskList) {
            if (pTask->getTaskId() != nTaskId) continue;
            pTask->setState(TaskConstants::kStateRewarded);
            break;
        }
    }
    // Must follow the state change above: the test looks for accepted daily rows, and the task
    // just rewarded would still count as one.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipDailyTask, activityTaskWaiting());
    m_taskListeners.notifyInterface([nResult](IUpdateTaskServeData* p) { p->getReward(nResult); });
    showSuccessTip();
    if (!bWaiting) return;

    GameTaskType type = kTaskUnknown;
    getTaskTypeById(nTaskId, type);
    // The type goes in by value, so the level-gift override inside trackData does not alter the
    // branch chosen below.
    trackData(nTaskId, type);
    switch (type) {
    case kTaskDaily: m_taskListeners.notifyInterface([](IUpdateTaskServeData* p) { p->pushTaskUnits(); }); break;
    case kTaskStory: {
        // The story moves on to another task after a reward, so the latest unit is asked for, with
        // its kind waiting until the reply.
        TaskProtocol::SendGetLastTaskUnitVO request;
        request.taskType = kTaskStory;
        sendWaiting(request, &TaskManager::m_pendingLastKinds, kTaskStory, &TaskManager::repsLastTaskUnitVo,
                    "last task");
        break;
    }
    case kTaskWeekLogin: reqAchieveTaskClient(); break;
    case kTaskLoop:
        reqLoopTaskClient();
        resetLoopRoundIfCompleted();
        break;
    default: break;
    }
}

void TaskManager::getTaskTypeById(int nTaskId, GameTaskType& type) const
{
    for (const auto& table : m_account.taskTables) {
        auto row = table.second.find(nTaskId);
        if (row == table.second.end()) continue;
        // The kind comes from the row's own type field, not from the key of the table it was found
        // in.
        type = static_cast<GameTaskType>(row->second->getType());
        return;
    }
    type = kTaskUnknown;
}

void TaskManager::trackData(int nTaskId, GameTaskType type)
{
    // The id range outranks the type passed in: id 2012 is looked up in the level-gift table even
    // when the caller names another kind.
    if (nTaskId >= kFirstLevelGift && nTaskId <= kLastLevelGift) type = kTaskLevelGift;
    const char* pszTable = rewardTableOfType(type);
    if (!pszTable) return;
    TaskConfig* pTask = findGameRecord<TaskConfig>(pszTable, nTaskId);
    if (!pTask) return;
    Utils::StringDeque drops;
    // The reward text is a list of drop ids joined by "|". Each drop leads to its reward row, and
    // just the crystal ones are reported, one report per drop and not a sum.
    Utils::split(pTask->getRewardId(), "|", drops, true);
    for (const std::string& strDrop : drops) {
        TaskDropConfigVo* pDrop = findGameRecord<TaskDropConfigVo>(TaskDropConfig, Utils::converToInt(strDrop));
        // A drop or reward missing from its table skips that drop alone; the later ones are still
        // reported.
        if (!pDrop) continue;
        RewardNewBaseVo* pReward = findGameRecord<RewardNewBaseVo>(NewRewardConfig, pDrop->getRewardId());
        if (!pReward || pReward->getRewardType() != kRewardCrystal) continue;
        Singleton<DataAnalysisManager>::instance()->trackFreeCrystal(Utils::converToFloat(pDrop->getNum()), " ");
    }
}

void TaskManager::repsGetAllReward(const int& nResult)
{
    showResultTip(nResult);
    // Success shows two tips, the result's own and then the general one; a failure shows the first
    // only.
    if (nResult == 0) showSuccessTip();
}

void TaskManager::sendLoopInfoRequest()
{
    TaskProtocol::SendGetLoopTaskInfo().sendForDisplay(protocol::replyTo(&TaskManager::respSendGetLoopTaskInfo));
}

void TaskManager::reqSendGetLoopTaskInfo()
{
    sendLoopInfoRequest();
}

void TaskManager::respSendGetLoopTaskInfo(const TaskProtocol::LoopTaskInfoVO& info)
{
    if (!info.present) {
        cocos2d::CCLog("TaskManager: the loop information came without its record; the round is kept");
        return;
    }
    setLoopRoundCount(info.roundCount);
    // Both lists are replaced whole, so phases that respReceiveLoopRewards added locally give way
    // to the server's record.
    m_account.loopRoundTaskIds = info.taskIds;
    m_account.loopDrawnPhases = info.drawnPhaseIds;
    m_taskListeners.notifyInterface([](IUpdateTaskServeData* p) { p->loopTaskUpdate(); });
}

void TaskManager::pushLoopTaskInfo(const TaskProtocol::LoopTaskInfoVO& info)
{
    // A push can arrive before the loop rows were ever listed; they are asked for then, since the
    // round itself carries only ids. The push then goes through the reply's handler, so both leave
    // the same state and tell the listeners alike.
    if (m_loopTaskList.empty()) reqLoopTaskClient();
    respSendGetLoopTaskInfo(info);
}

void TaskManager::reqReceiveLoopRewards(int nPhase)
{
    // Kept before sending because the reply names no phase; respReceiveLoopRewards records the
    // phase from this field.
    m_account.nLastPhaseIdDraw = nPhase;
    TaskProtocol::SendReceiveLoopRewards request;
    request.phaseId = nPhase;
    request.send(protocol::replyTo(&TaskManager::respReceiveLoopRewards),
                 protocol::replyTo(&TaskManager::respLoopRewardsDropped));
}

void TaskManager::respLoopRewardsDropped()
{
    cocos2d::CCLog("TaskManager: the loop phase reward reply was dropped");
    setLastPhaseIdDraw(0);
}

void TaskManager::respReceiveLoopRewards(const int& nResult)
{
    showResultTip(nResult);
    if (nResult != 0) return;
    // Added before the round test, which needs all three phases drawn: with phases 1 and 2 held,
    // drawing 3 can complete the round at once.
    m_account.loopDrawnPhases.push_back(m_account.nLastPhaseIdDraw);
    resetLoopRoundIfCompleted();
    m_account.nLastPhaseIdDraw = 0;
    m_taskListeners.notifyInterface([nResult](IUpdateTaskServeData* p) { p->getLoopTaskPhaseReward(nResult); });
    // Comes after the possible reset, so the dot is worked out from the cleared rows.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipDailyTask, activityTaskWaiting());
}

void TaskManager::resetLoopRows()
{
    for (TaskConfig* pTask : m_loopTaskList) {
        pTask->setDoneNum(0);
        pTask->setState(0);
    }
}

// Called after a task reward and after a phase reward, because either can be the last one missing
// from the round.
void TaskManager::resetLoopRoundIfCompleted()
{
    if (!checkCurRoundLoopTaskCompleted()) return;
    resetLoopRows();
    // The old ids and drawn phases stay until the reply replaces them; only the rows' progress is
    // cleared right away.
    sendLoopInfoRequest();
}

TaskConfig* TaskManager::findLoopRow(int nTaskId) const
{
    return getTaskConfig(kTaskLoop, nTaskId);
}

// A round is complete when its last task is drawn, three phases are drawn and no current task
// belongs to it. An empty round is never complete.
bool TaskManager::checkCurRoundLoopTaskCompleted() const
{
    if (m_account.loopRoundTaskIds.empty()) return false;
    for (TaskConfig* pTask : m_loopTaskList) {
        if (pTask->getState() != TaskConfig::kStateAccepted) continue;
        if (contains(m_account.loopRoundTaskIds, pTask->getTaskId())) return false;
        // Only the first accepted row is judged; one from outside the round does not hold the
        // round open.
        break;
    }
    TaskConfig* pLast = findLoopRow(m_account.loopRoundTaskIds.back());
    return pLast && pLast->isDrawn() && m_account.loopDrawnPhases.size() == kLoopPhases;
}

bool TaskManager::checkLoopPhaseCanDraw(int nPhase) const
{
    // This guards the index below: phase 2 needs at least 10 ids, and its last task is at index 9.
    if (nPhase < 1 || m_account.loopRoundTaskIds.size() < static_cast<std::size_t>(kTasksPerPhase * nPhase))
        return false;
    TaskConfig* pLast = findLoopRow(m_account.loopRoundTaskIds[kTasksPerPhase * nPhase - 1]);
    // The phase's last task stands for all five; done is enough, its own reward need not be drawn
    // yet.
    if (!pLast || (pLast->getState() & (TaskConfig::kStateDone | TaskConfig::kStateDrawn)) == 0) return false;
    return !checkLoopPhaseHasDrawn(nPhase);
}

bool TaskManager::checkLoopPhaseHasDrawn(int nPhase) const
{
    return contains(m_account.loopDrawnPhases, nPhase);
}

void TaskManager::getLoopTaskIndex(int& nIndex, int& nCount) const
{
    nCount = static_cast<int>(m_account.loopRoundTaskIds.size());
    for (TaskConfig* pTask : m_loopTaskList) {
        if (pTask->getState() != TaskConfig::kStateAccepted) continue;
        auto place = std::find(m_account.loopRoundTaskIds.begin(), m_account.loopRoundTaskIds.end(),
                               pTask->getTaskId());
        if (place != m_account.loopRoundTaskIds.end())
            nIndex = static_cast<int>(place - m_account.loopRoundTaskIds.begin());
        return;
    }
    // With no accepted row the index equals the count, one past the last place: 15 ids give 15 and
    // 15, an empty round 0 and 0.
    nIndex = nCount;
}

void TaskManager::getLoopTaskData(std::vector<TaskConfig*>& tasks) const
{
    tasks.clear();
    for (TaskConfig* pTask : m_loopTaskList) {
        const int nState = pTask->getState();
        // States are bits: a drawn row is left out whatever else it carries, and so is a row
        // neither accepted nor done.
        if ((nState & TaskConfig::kStateDrawn) || (nState & (TaskConfig::kStateAccepted | TaskConfig::kStateDone)) == 0)
            continue;
        tasks.push_back(pTask);
        // A row that is also done fails this exact comparison, so it is listed without ending the
        // walk; the first row that is accepted and nothing more is the current task.
        if (nState != TaskConfig::kStateAccepted) continue;

        // The current task: the round's next task follows it, not yet begun.
        auto place = std::find(m_account.loopRoundTaskIds.begin(), m_account.loopRoundTaskIds.end(),
                               pTask->getTaskId());
        // The first test must come first, since stepping past the end iterator is not allowed. The
        // round's last task has no follower, so the list ends with it.
        if (place == m_account.loopRoundTaskIds.end() || place + 1 == m_account.loopRoundTaskIds.end())
            return;
        const int nNextId = *(place + 1);
        if (nNextId < 1) return;
        TaskConfig* pNext = findLoopRow(nNextId);
        if (!pNext) {
            cocos2d::CCLog("TaskManager: the next loop task %d is in no loop table; the list ends before it", nNextId);
            return;
        }
        // This writes to the table's row itself, though the method is const: any progress held for
        // the next task is lost.
        pNext->setDoneNum(0);
        pNext->setState(0);
        tasks.push_back(pNext);
        return;
    }
}

void TaskManager::getLoopTaskRwdId(int nTaskId, std::string& strRewards) const
{
    strRewards.clear();
    auto place = std::find(m_account.loopRoundTaskIds.begin(), m_account.loopRoundTaskIds.end(), nTaskId);
    if (place == m_account.loopRoundTaskIds.end()) return;
    // Reward rows are numbered from 1, so the task at index 0 reads row 1.
    const int nPlace = static_cast<int>(place - m_account.loopRoundTaskIds.begin()) + 1;
    LoopTaskRwdConfigVo* pRow = findGameRecord<LoopTaskRwdConfigVo>(LoopTaskRewardsConfig, nPlace);
    if (!pRow) return;
    // Round counts 0 and 1 take the first rewards, 2 and above the others.
    strRewards =
        m_account.nLoopRoundCount < kFirstRewardRounds ? pRow->getFirstRwdId() : pRow->getOtherRwdId();
}

void TaskManager::reqSendPostSevenLoginTask()
{
    TaskProtocol::SendPostSevenLoginTask().sendForDisplay(protocol::replyTo(&TaskManager::respSendPostSevenLoginTask));
}

void TaskManager::respSendPostSevenLoginTask(const int& nResult)
{
    showResultTip(nResult);
    // The units are asked for again only on success; after a failure the rows stay as they were.
    if (nResult == 0) reqAllTaskUnitVo(kTaskWeekLogin);
}

void TaskManager::locateWeekLoginDayIndex(int& nDay) const
{
    int nCount = 0;
    for (const auto& row : m_weekLoginTasks) {
        ++nCount;
        // Leaving after the count includes the undrawn row: with days 1 and 2 drawn the answer is
        // 3. With all seven drawn it is 7, and an empty table gives 1. Days are counted by row
        // order, not read from the ids.
        if (!row.second->isDrawn()) break;
    }
    nDay = std::max(nCount, 1);
}

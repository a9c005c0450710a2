// Rewards, loop rounds and the seven-day tasks.
#include "TaskWorld.h"

#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "support/ShownTip.h"

namespace {

using Events = std::vector<std::string>;
using Requests = std::vector<std::string>;

class TaskRewardsTest : public TaskWorld
{
protected:
    // The loop round: its count, drawn phases and task ids, as the server sends it.
    void loopRound(const std::string& strHex)
    {
        m_pTask->reqSendGetLoopTaskInfo();
        reply(10, "0A 01 " + strHex);
    }
    // Loop rows 50 to 64 as one round of 15, each in the state given (one hex byte per row).
    void fifteenLoopRows(const std::vector<std::string>& states)
    {
        std::string strUnits = "01 0F";
        for (std::size_t i = 0; i < states.size(); ++i)
            strUnits += "  01 00 " + states[i] + " " + testsupport::toHex(testsupport::Bytes{static_cast<unsigned char>(50 + i)});
        m_pTask->reqLoopTaskClient();
        reply(1, strUnits);
        loopRound("01 00 0F 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 40");
    }
};

TEST_F(TaskRewardsTest, OnlyTheAcceptedRewardMarksItsRow)
{
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 02  01 01 02 0A  01 01 02 14");
    takeRequests();
    m_events.m_events.clear();

    m_pTask->reqReceiveReward(10);
    m_pTask->reqReceiveReward(20);
    EXPECT_EQ(takeRequests(), (Requests{"11.7 0A", "11.7 14"}));
    // Each reply goes to its own request (the unit list was the first).
    m_sink.deliverReply(1, testsupport::fromHex("07 05"));
    EXPECT_EQ(testsupport::takeShownTip(), "Not finished yet.");
    EXPECT_TRUE(m_events.m_events.empty());
    m_sink.deliverReply(2, testsupport::fromHex("07 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Tasks up to date.");
    EXPECT_EQ(row(kTaskDaily, 10)->getState(), 2);
    EXPECT_EQ(row(kTaskDaily, 20)->getState(), 7);
    EXPECT_EQ(m_events.m_events, (Events{"getReward:0", "pushTaskUnits"}));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TaskRewardsTest, RewardRefreshesByTheTaskType)
{
    // A story task asks for the next story task; a seven-day task for the seven-day units; a loop task for
    // the loop units; a level gift for nothing.
    const struct
    {
        int m_nTask;
        const char* m_pszRequest;
        Requests m_follow;
    } cases[] = {
        {12, "11.7 0C", {"11.2 01"}},
        {101, "11.7 65", {"11.8 02 03 01 02"}},
        {50, "11.7 32", {"11.1 05"}},
        {2013, "11.7 DD 0F", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nTask);
        takeRequests();
        m_pTask->reqReceiveReward(c.m_nTask);
        reply(7, "07 00");
        Requests expected{c.m_pszRequest};
        expected.insert(expected.end(), c.m_follow.begin(), c.m_follow.end());
        EXPECT_EQ(takeRequests(), expected);
    }
    // A reply with no reward waiting shows its tips and tells, and refreshes nothing.
    m_events.m_events.clear();
    reply(7, "07 00");
    EXPECT_EQ(m_events.m_events, (Events{"getReward:0"}));
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TaskRewardsTest, CrystalsOfARewardAreReported)
{
    // Daily task 10 gives gold, an item and 50 crystals.
    m_pTask->trackData(10, kTaskDaily);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"freeCrystal:50: "}));

    // 2012 is a level gift whatever its row's type says, and is read from the level gifts.
    m_analytics.m_events.clear();
    m_pTask->reqReceiveReward(2012);
    reply(7, "07 00");
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"freeCrystal:50: "}));
    EXPECT_EQ(takeRequests().back(), "11.2 01");

    // Loop tasks are not reported; story tasks are.
    m_analytics.m_events.clear();
    m_pTask->trackData(50, kTaskLoop);
    m_pTask->trackData(12, kTaskStory);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"freeCrystal:50: "}));
}

TEST_F(TaskRewardsTest, PhasesOpenAtEveryFifthTask)
{
    // The 5th and the 10th tasks of the round are done; the others accepted or waiting.
    std::vector<std::string> states(15, "00");
    states[4] = "02";
    states[9] = "06";
    states[10] = "01";
    fifteenLoopRows(states);
    EXPECT_TRUE(m_pTask->checkLoopPhaseCanDraw(1));
    EXPECT_TRUE(m_pTask->checkLoopPhaseCanDraw(2));
    EXPECT_FALSE(m_pTask->checkLoopPhaseCanDraw(3));
    EXPECT_FALSE(m_pTask->checkLoopPhaseCanDraw(0));
    EXPECT_TRUE(m_pTask->checkLoopTaskRwdState());

    m_pTask->reqReceiveLoopRewards(1);
    EXPECT_EQ(takeRequests().back(), "11.11 01");
    EXPECT_EQ(m_pTask->getLastPhaseIdDraw(), 1);
    reply(11, "0B 00");
    EXPECT_FALSE(m_pTask->checkLoopPhaseCanDraw(1));
    EXPECT_TRUE(m_pTask->checkLoopPhaseHasDrawn(1));
    EXPECT_EQ(m_pTask->getLastPhaseIdDraw(), 0);
    EXPECT_EQ(m_events.m_events.back(), "getLoopTaskPhaseReward:0");

    // A refused phase reward changes nothing.
    m_pTask->reqReceiveLoopRewards(2);
    reply(11, "0B 05");
    EXPECT_TRUE(m_pTask->checkLoopPhaseCanDraw(2));

    // The current task is the accepted 11th of 15.
    int nIndex = -1;
    int nCount = 0;
    m_pTask->getLoopTaskIndex(nIndex, nCount);
    EXPECT_EQ(nIndex, 10);
    EXPECT_EQ(nCount, 15);
}

TEST_F(TaskRewardsTest, ShortRoundOpensNoPhase)
{
    m_pTask->reqLoopTaskClient();
    reply(1, "01 04  01 00 02 32  01 00 02 33  01 00 02 34  01 00 02 35");
    loopRound("01 00 04 32 33 34 35");
    for (int nPhase = 1; nPhase <= 3; ++nPhase) EXPECT_FALSE(m_pTask->checkLoopPhaseCanDraw(nPhase)) << nPhase;
    // Done and undrawn loop rows still make a reward wait.
    EXPECT_TRUE(m_pTask->checkLoopTaskRwdState());
    EXPECT_TRUE(m_pTask->checkDailyTaskReward());

    // Without a round nothing waits, whatever the rows say.
    loopRound("00 00 00");
    EXPECT_FALSE(m_pTask->checkLoopTaskRwdState());
    EXPECT_FALSE(m_pTask->checkDailyTaskReward());
}

TEST_F(TaskRewardsTest, LastTaskOfADrawnRoundStartsTheNext)
{
    std::vector<std::string> states(15, "06");
    states[14] = "03";
    fifteenLoopRows(states);
    loopRound("01 03 01 02 03 0F 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 40");
    EXPECT_FALSE(m_pTask->checkCurRoundLoopTaskCompleted());
    takeRequests();

    // The reward of the last task: the loop units again, and the round is over.
    m_pTask->reqReceiveReward(64);
    row(kTaskLoop, 64)->setState(7);
    reply(7, "07 00");
    EXPECT_EQ(takeRequests(), (Requests{"11.7 40", "11.1 05", "11.10"}));
    EXPECT_EQ(row(kTaskLoop, 50)->getState(), 0);
    EXPECT_EQ(row(kTaskLoop, 64)->getDoneNum(), 0);
}

TEST_F(TaskRewardsTest, RoundRewardTextsFollowTheRoundCount)
{
    m_pTask->reqLoopTaskClient();
    reply(1, "01 00");
    loopRound("01 00 04 32 33 34 35");
    std::string strRewards;
    m_pTask->getLoopTaskRwdId(52, strRewards);
    EXPECT_EQ(strRewards, "first-3");
    loopRound("02 00 04 32 33 34 35");
    m_pTask->getLoopTaskRwdId(52, strRewards);
    EXPECT_EQ(strRewards, "other-3");
    m_pTask->getLoopTaskRwdId(60, strRewards);
    EXPECT_EQ(strRewards, "");
}

TEST_F(TaskRewardsTest, LoopListShowsTheNextTaskAfterTheCurrent)
{
    // 50 done, 51 the current one; 52 follows, not begun.
    m_pTask->reqLoopTaskClient();
    reply(1, "01 03  01 01 02 32  01 00 01 33  01 02 05 34");
    loopRound("01 00 03 32 33 34");
    row(kTaskLoop, 52)->setState(4);
    std::vector<TaskConfig*> shown;
    m_pTask->getLoopTaskData(shown);
    EXPECT_EQ(idsOf(shown), "50,51,52");
    EXPECT_EQ(shown[2]->getState(), 0);

    // A next task missing from the loop table ends the list without it.
    loopRound("01 00 03 32 33 63");
    m_pTask->getLoopTaskData(shown);
    EXPECT_EQ(idsOf(shown), "50,51");
    EXPECT_TRUE(logged("next loop task 99"));
}

TEST_F(TaskRewardsTest, RoundPushWithoutLoopRowsAsksForThem)
{
    takeRequests();
    TaskWorld::push("66 01 02 01 01 02 32 33");
    EXPECT_EQ(takeRequests(), (Requests{"11.1 05"}));
    EXPECT_EQ(m_pTask->getLoopRoundCount(), 2);
    EXPECT_TRUE(m_pTask->checkLoopPhaseHasDrawn(1));
    EXPECT_EQ(m_events.m_events.back(), "loopTaskUpdate");
}

TEST_F(TaskRewardsTest, SevenDayScreenOpensOnTheFirstUndrawnDay)
{
    const struct
    {
        int m_nDrawn;
        int m_nDay;
    } cases[] = {{3, 4}, {0, 1}, {7, 7}};
    for (const auto& c : cases) {
        for (int n = 0; n < 7; ++n) row(kTaskWeekLogin, 101 + n)->setState(n < c.m_nDrawn ? 7 : 1);
        int nDay = 0;
        m_pTask->locateWeekLoginDayIndex(nDay);
        EXPECT_EQ(nDay, c.m_nDay) << c.m_nDrawn;
    }
    EXPECT_TRUE(m_pTask->checkAllWeekLoginTaskComplete());
    std::vector<TaskConfig*> week;
    m_pTask->getWeekLoginTaskList(week);
    EXPECT_EQ(idsOf(week), "101,102,103,104,105,106,107");

    // The day's post asks for the seven-day units on success only.
    takeRequests();
    m_pTask->reqSendPostSevenLoginTask();
    reply(9, "09 05");
    m_pTask->reqSendPostSevenLoginTask();
    reply(9, "09 00");
    EXPECT_EQ(takeRequests(), (Requests{"11.9", "11.9", "11.1 02"}));
}

}  // namespace

// Unit lists, last tasks, pushes and the availability of daily tasks.
#include "TaskWorld.h"

#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"

namespace {

using Events = std::vector<std::string>;
using Requests = std::vector<std::string>;

class TaskUnitsTest : public TaskWorld
{
};

TEST_F(TaskUnitsTest, RepliesFollowTheOrderOfTheirRequests)
{
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    m_pTask->reqAllTaskUnitVo(kTaskStory);
    EXPECT_EQ(takeRequests(), (Requests{"11.1 00", "11.1 01"}));

    // Units 30, 10 and 20, accepted; then the story tasks 12 and 11, the first one done.
    m_sink.deliverReply(0, testsupport::fromHex("01 03  01 00 01 1E  01 00 01 0A  01 00 01 14"));
    m_sink.deliverReply(1, testsupport::fromHex("01 02  01 01 02 0C  01 00 01 0B"));
    EXPECT_EQ(m_events.m_events, (Events{"backActivityTask:10,20,30", "backAllTask:12,11:1"}));
    EXPECT_EQ(row(kTaskStory, 12)->getDoneNum(), 1);
    EXPECT_EQ(row(kTaskStory, 12)->getState(), 2);

    // A further reply finds no request waiting: nothing changes.
    m_sink.deliverReply(0, testsupport::fromHex("01 01  01 00 04 0A"));
    EXPECT_EQ(m_events.m_events.size(), 2u);
    EXPECT_EQ(row(kTaskDaily, 10)->getState(), 1);
}

TEST_F(TaskUnitsTest, EachKindFillsItsOwnList)
{
    // Seven-day units: the time of the fetch is kept, and the seven-day dot follows the done rows.
    setServerTime(1700000123);
    m_pTask->reqAchieveTaskClient();
    EXPECT_EQ(takeRequests(), (Requests{"11.8 02 03 01 02"}));
    reply(8, "08 02  01 01 02 65  01 00 05 66");
    EXPECT_EQ(m_pTask->getLastWeekLoginReqTime(), 1700000123);
    EXPECT_TRUE(tip(MainUITipManager::kTipWeekLogin));
    EXPECT_TRUE(m_pTask->checkTaskReward());
    m_pTask->reqAchieveTaskClient();
    reply(8, "08 01  01 01 06 65");
    EXPECT_FALSE(tip(MainUITipManager::kTipWeekLogin));

    // Level gifts update their rows and tell nobody; every unknown id still empties and tells.
    m_pTask->reqAllTaskUnitVo(kTaskLevelGift);
    reply(1, "01 01  01 03 02 DC 0F");
    EXPECT_EQ(row(kTaskLevelGift, 2012)->getDoneNum(), 3);
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 01  01 00 01 0A");
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 01  01 00 01 63");
    EXPECT_EQ(m_events.m_events,
              (Events{"weekLoginUpdate", "weekLoginUpdate", "backActivityTask:10", "backActivityTask:"}));

    // Units of kind 3 change nothing.
    m_pTask->reqAllTaskUnitVo(kTaskNone);
    reply(1, "01 01  01 09 07 0A");
    EXPECT_EQ(row(kTaskDaily, 10)->getState(), 1);
}

TEST_F(TaskUnitsTest, AcceptedDailyAndLoopTasksRaiseTheActivityDot)
{
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 01  01 00 02 0A");
    EXPECT_FALSE(tip(MainUITipManager::kTipDailyTask));

    // An accepted loop task counts only once the loop system is open (level 12).
    testsupport::updateOwnAttributes({{2006, 10}});
    m_pTask->reqLoopTaskClient();
    reply(1, "01 01  01 00 01 32");
    EXPECT_FALSE(tip(MainUITipManager::kTipDailyTask));
    testsupport::updateOwnAttributes({{2006, 12}});
    m_pTask->reqLoopTaskClient();
    reply(1, "01 01  01 00 01 32");
    EXPECT_TRUE(tip(MainUITipManager::kTipDailyTask));
    // Raise only: a list without a waiting task leaves the dot on.
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 00");
    m_pTask->reqLoopTaskClient();
    reply(1, "01 00");
    EXPECT_TRUE(tip(MainUITipManager::kTipDailyTask));
}

TEST_F(TaskUnitsTest, LastTaskMergesOnlyAKnownRow)
{
    m_pTask->reqReceiveReward(12);
    reply(7, "07 00");
    EXPECT_EQ(takeRequests(), (Requests{"11.7 0C", "11.2 01"}));
    m_events.m_events.clear();
    reply(2, "02 01 00 01 0D");
    EXPECT_EQ(m_events.m_events, (Events{"backLastTask:13"}));
    EXPECT_EQ(row(kTaskStory, 13)->getState(), 1);

    // An id no story row has merges and tells nothing; a reply without a request is dropped.
    m_pTask->reqReceiveReward(12);
    reply(7, "07 00");
    m_events.m_events.clear();
    reply(2, "02 01 00 01 63");
    reply(2, "02 01 00 04 0D");
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(row(kTaskStory, 13)->getState(), 1);
    EXPECT_TRUE(logged("last task 99"));
}

TEST_F(TaskUnitsTest, PushMergesEveryKnownUnit)
{
    m_pTask->reqAllTaskUnitVo(kTaskStory);
    reply(1, "01 01  01 00 01 0B");
    m_events.m_events.clear();

    // Kind 1: 12 done, 99 unknown, 13 accepted.
    push("65 01 03  01 01 02 0C  01 00 01 63  01 00 01 0D  01");
    EXPECT_EQ(m_events.m_events, (Events{"backTaskUpdate:1", "backTaskUpdate:1"}));
    std::vector<TaskConfig*> main;
    m_pTask->getMisstionTask(main, kStoryTaskMain);
    EXPECT_EQ(idsOf(main), "11,12");
    std::vector<TaskConfig*> elite;
    m_pTask->getMisstionTask(elite, kStoryTaskElite);
    EXPECT_EQ(idsOf(elite), "13");
    EXPECT_EQ(row(kTaskStory, 12)->getState(), 2);
    EXPECT_TRUE(tip(MainUITipManager::kTipStoryTask));
    EXPECT_TRUE(logged("pushed task 99 of kind 1"));
}

TEST_F(TaskUnitsTest, PushIntoAnEmptyListUpdatesTheRowOnly)
{
    push("65 01 01  01 01 02 14  00");
    EXPECT_EQ(m_events.m_events, (Events{"backTaskUpdate:0"}));
    EXPECT_EQ(row(kTaskDaily, 20)->getState(), 2);
    std::vector<TaskConfig*> daily;
    m_pTask->getActivityTask(daily);
    EXPECT_TRUE(daily.empty());
    EXPECT_TRUE(tip(MainUITipManager::kTipDailyTask));

    // Loop units tell the loop boards; kind 3 and kind 4 tell nobody.
    m_events.m_events.clear();
    push("65 01 01  01 01 01 33  05");
    push("65 01 01  01 01 01 0A  03");
    push("65 01 01  01 05 02 DD 0F  04");
    EXPECT_EQ(m_events.m_events, (Events{"loopTaskUpdate"}));
    EXPECT_EQ(row(kTaskLevelGift, 2013)->getDoneNum(), 5);
    EXPECT_EQ(row(kTaskDaily, 10)->getState(), 0);
}

TEST_F(TaskUnitsTest, DailyRowsOpenByTheirCondition)
{
    // 2023-11-14 is the day; hours are set on the server zone.
    const struct
    {
        int m_nTask;
        int m_nVip;
        int m_nPrestige;
        int m_nHour;
        int m_nMinute;
        bool m_bOpen;
    } cases[] = {
        {10, 0, 0, 9, 0, true},
        {40, 3, 0, 9, 0, true},    {40, 2, 0, 9, 0, false},   {40, 4, 0, 9, 0, false},
        {41, 0, 100, 9, 0, true},  {41, 0, 0, 9, 0, false},   {41, 0, 300, 9, 0, false},
        {42, 0, 0, 12, 0, true},   {42, 0, 0, 13, 59, true},  {42, 0, 0, 11, 59, false}, {42, 0, 0, 14, 0, false},
        {43, 3, 0, 3, 0, true},    {43, 3, 0, 19, 59, true},  {43, 3, 0, 2, 59, false},  {43, 3, 0, 20, 0, false},
        {43, 2, 0, 10, 0, false},
        {44, 0, 0, 10, 0, false},  {45, 0, 0, 10, 0, false},
    };
    const long lDay = 1699920000;  // 2023-11-14 00:00 UTC
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_nTask << " vip " << c.m_nVip << " prestige " << c.m_nPrestige << " at "
                                        << c.m_nHour << ":" << c.m_nMinute);
        testsupport::updateOwnAttributes({{2016, c.m_nVip}, {2023, c.m_nPrestige}});
        setServerTime(lDay + c.m_nHour * 3600 + c.m_nMinute * 60);
        EXPECT_EQ(TaskManager::isDailyTaskAvailable(row(kTaskDaily, c.m_nTask)), c.m_bOpen);
    }
    EXPECT_TRUE(logged("DailyTask id = 44: openLevel \"2\" names no level"));
}

TEST_F(TaskUnitsTest, AcceptedDailyTaskCountsOnlyWhileOpen)
{
    const long lDay = 1699920000;
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 02  01 00 01 2A  01 00 03 0A");
    setServerTime(lDay + 11 * 3600);
    EXPECT_FALSE(m_pTask->checkDailyTaskAccepted());
    setServerTime(lDay + 12 * 3600);
    EXPECT_TRUE(m_pTask->checkDailyTaskAccepted());
}

TEST_F(TaskUnitsTest, StoppingForgetsTheWaitingRequests)
{
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    m_pTask->stopRun();
    m_pTask->startRun();
    m_pTask->reqAllTaskUnitVo(kTaskStory);
    // Both replies are the story request's now; the second finds nothing waiting.
    m_sink.deliverReply(1, testsupport::fromHex("01 01  01 00 01 0B"));
    m_sink.deliverReply(0, testsupport::fromHex("01 01  01 00 01 0A"));
    EXPECT_EQ(m_events.m_events, (Events{"backAllTask:11:1"}));

    // A reset of the connection does the same.
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    m_pTask->onNetReset();
    reply(1, "01 01  01 00 01 0A");
    EXPECT_EQ(m_events.m_events.size(), 1u);
}

TEST_F(TaskUnitsTest, UnreadableReplyGivesUpItsRequest)
{
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    m_pTask->reqAllTaskUnitVo(kTaskStory);
    // The daily reply ends inside its first unit.
    m_sink.deliverReply(0, testsupport::fromHex("01 01  01 00"));
    m_sink.deliverReply(1, testsupport::fromHex("01 01  01 00 01 0B"));
    EXPECT_EQ(m_events.m_events, (Events{"backAllTask:11:1"}));
}

// The task button asks for the seven-day list, then the story list; when the first reply is lost on the
// way, the story list is still taken as the story list and opens the book at once.
TEST_F(TaskUnitsTest, AReplyLostOnTheWayLeavesNoKindForTheNextList)
{
    m_pTask->reqAchieveTaskClient();
    m_pTask->reqAllTaskUnitVo(kTaskStory);
    EXPECT_EQ(takeRequests(), (Requests{"11.8 02 03 01 02", "11.1 01"}));
    m_sink.deliverReply(1, testsupport::fromHex("01 01  01 00 01 0B"));
    EXPECT_EQ(m_events.m_events, (Events{"backAllTask:11:1"}));
    // The lost list's kind waits for its own list only.
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    m_sink.deliverReply(2, testsupport::fromHex("01 01  01 00 01 0A"));
    EXPECT_EQ(m_events.m_events, (Events{"backAllTask:11:1", "backActivityTask:10"}));
}

}  // namespace

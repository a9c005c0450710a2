// The 05:00 day test and the main screen's task dots.
#include "TaskWorld.h"

#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "support/ZoneInstant.h"

namespace {

using Requests = std::vector<std::string>;

// The UTC seconds of a moment on the UTC calendar.
long at(int nYear, int nMonth, int nDay, int nHour, int nMinute)
{
    // A zone of 0 hours leaves the moment unshifted.
    return zoneInstant(0, nYear, nMonth, nDay, nHour, nMinute);
}

class TaskDayTest : public TaskWorld
{
};

// Each case sets the time of the last fetch and the server's clock, then asks whether a 05:00 lies
// between them. Midnight does not count: from 23:00 to 03:00 the date changes but the day has not
// turned, while from 23:00 to 06:00 it has.
TEST_F(TaskDayTest, DayTurnsAtFiveOnTheServerCalendar)
{
    const struct
    {
        // 0 means nothing was fetched yet; such a stamp is out of date from 05:00 on, but not at
        // 04:59.
        long m_lLast;
        long m_lNow;
        bool m_bTurned;
    } cases[] = {
        {at(2026, 3, 10, 4, 30), at(2026, 3, 10, 5, 1), true},
        {at(2026, 3, 10, 4, 30), at(2026, 3, 10, 4, 59), false},
        {at(2026, 3, 9, 23, 0), at(2026, 3, 10, 6, 0), true},
        {at(2026, 3, 9, 23, 0), at(2026, 3, 10, 3, 0), false},
        {at(2025, 12, 31, 6, 0), at(2026, 1, 1, 6, 0), true},
        {at(2026, 3, 10, 6, 0), at(2026, 3, 10, 23, 0), false},
        {0, at(2026, 3, 10, 5, 0), true},
        {0, at(2026, 3, 10, 4, 59), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_lLast << " -> " << c.m_lNow);
        m_pTask->setLastWeekLoginReqTime(c.m_lLast);
        setServerTime(c.m_lNow);
        EXPECT_EQ(m_pTask->checkReqTimeOutofdate(), c.m_bTurned);
    }
}

TEST_F(TaskDayTest, ZoneAheadOfUtcTurnsTheDayOnce)
{
    // Seven-day units fetched at 10:00 zone time (02:00 UTC); half an hour later the day has not turned.
    setServerTime(at(2026, 3, 10, 2, 0), 8);
    m_pTask->reqAchieveTaskClient();
    reply(8, "08 00");
    // An empty list leaves the stamp at 0; the next reply carries one unit, task 101 (hex 65), and
    // sets it to the server's time.
    EXPECT_EQ(m_pTask->getLastWeekLoginReqTime(), 0);
    m_pTask->reqAchieveTaskClient();
    reply(8, "08 01  01 00 01 65");
    EXPECT_EQ(m_pTask->getLastWeekLoginReqTime(), at(2026, 3, 10, 2, 0));
    setServerTime(at(2026, 3, 10, 2, 30), 8);
    EXPECT_FALSE(m_pTask->checkReqTimeOutofdate());
    // 05:00 zone time the next day (21:00 UTC) turns it.
    setServerTime(at(2026, 3, 10, 21, 0), 8);
    EXPECT_TRUE(m_pTask->checkReqTimeOutofdate());
}

// The reply gives loop task 50 (hex 32) a count of 2 and state 3, so the zeros read afterwards can
// only come from the reset. The round is asked for first, then the loop units.
TEST_F(TaskDayTest, NewDayClearsTheLoopRowsAndAsksAgain)
{
    m_pTask->reqLoopTaskClient();
    reply(1, "01 01  01 02 03 32");
    takeRequests();
    m_pTask->reReqLoopTaskClientOutOfDate();
    EXPECT_EQ(row(kTaskLoop, 50)->getState(), 0);
    EXPECT_EQ(row(kTaskLoop, 50)->getDoneNum(), 0);
    EXPECT_EQ(takeRequests(), (Requests{"11.10", "11.1 05"}));
}

// Task 42 (hex 2A) is done but opens only from 12:00 until before 14:00. Hours 12 and 13 therefore
// show the reward, while 11 and 14 do not, the closing hour being outside.
TEST_F(TaskDayTest, DoneDailyTaskWaitsOnlyInItsWindow)
{
    const long lDay = at(2026, 3, 10, 0, 0);
    m_pTask->reqAllTaskUnitVo(kTaskDaily);
    reply(1, "01 01  01 01 02 2A");
    for (int nHour : {11, 14}) {
        setServerTime(lDay + nHour * 3600);
        EXPECT_FALSE(m_pTask->checkDailyRwdOnly()) << nHour;
    }
    for (int nHour : {12, 13}) {
        setServerTime(lDay + nHour * 3600);
        EXPECT_TRUE(m_pTask->checkDailyRwdOnly()) << nHour;
        EXPECT_TRUE(m_pTask->checkDailyTaskReward()) << nHour;
    }
}

TEST_F(TaskDayTest, StoryDotAsksFirstWhenNoStoryIsHeld)
{
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    // Raised beforehand, so that the check below proves the dot is cleared and not merely never
    // set.
    pTips->changeTipValue(MainUITipManager::kTipStoryTask, true);
    takeRequests();
    m_pTask->checkTaskNeedHandle();
    EXPECT_FALSE(tip(MainUITipManager::kTipStoryTask));
    // The main screen and the dot pass both ask while the list is empty.
    m_pTask->checkTaskNeedHandle();
    EXPECT_EQ(takeRequests(), (Requests{"11.1 01", "11.1 01"}));
    // The first argument picks which of the two requests is answered. Both get the same list, with
    // 12 done and 11 accepted, and the done one raises the dot.
    m_sink.deliverReply(0, testsupport::fromHex("01 02  01 01 02 0C  01 00 01 0B"));
    m_sink.deliverReply(1, testsupport::fromHex("01 02  01 01 02 0C  01 00 01 0B"));
    EXPECT_TRUE(tip(MainUITipManager::kTipStoryTask));
    std::vector<TaskConfig*> main;
    m_pTask->getMisstionTask(main, kStoryTaskMain);
    // The list comes out in id order, although the reply names 12 before 11.
    EXPECT_EQ(idsOf(main), "11,12");

    // With stories held the dot follows them and nothing is asked.
    row(kTaskStory, 12)->setState(6);
    m_pTask->checkTaskNeedHandle();
    EXPECT_FALSE(tip(MainUITipManager::kTipStoryTask));
    EXPECT_TRUE(takeRequests().empty());
    // The lists fetched for the dot were merged without telling the task windows.
    EXPECT_TRUE(m_events.m_events.empty());
}

// Both replies are empty, so the dot can only differ through attribute 1021: 0 raises it, 1 clears
// it.
TEST_F(TaskDayTest, SignInDotFollowsTodaysSignIn)
{
    takeRequests();
    testsupport::updateOwnAttributes({{1021, 0}});
    m_pTask->checkLevelNeedHandle();
    EXPECT_EQ(takeRequests(), (Requests{"11.8 02 02 01 02"}));
    reply(8, "08 00");
    EXPECT_TRUE(tip(MainUITipManager::kTipLevelGift));
    testsupport::updateOwnAttributes({{1021, 1}});
    m_pTask->checkLevelNeedHandle();
    reply(8, "08 00");
    EXPECT_FALSE(tip(MainUITipManager::kTipLevelGift));
    // Its units are no seven-day list.
    EXPECT_TRUE(m_events.m_events.empty());
}

// State 3 on a single row is enough for something to draw, while completeness needs all seven
// rows, 101 to 107, in state 7. Once all are drawn, nothing is left to draw.
TEST_F(TaskDayTest, SevenDayTestsOverTheWholeTable)
{
    EXPECT_FALSE(m_pTask->checkHasWeekLoginTaskToDraw());
    EXPECT_FALSE(m_pTask->checkAllWeekLoginTaskComplete());
    row(kTaskWeekLogin, 103)->setState(3);
    EXPECT_TRUE(m_pTask->checkHasWeekLoginTaskToDraw());
    for (int nId = 101; nId <= 107; ++nId) row(kTaskWeekLogin, nId)->setState(7);
    EXPECT_TRUE(m_pTask->checkAllWeekLoginTaskComplete());
    EXPECT_FALSE(m_pTask->checkHasWeekLoginTaskToDraw());

    // An engine without seven-day rows: nothing to draw, all complete, day 1.
    TaskManager empty;
    EXPECT_FALSE(empty.checkHasWeekLoginTaskToDraw());
    EXPECT_TRUE(empty.checkAllWeekLoginTaskComplete());
    // Starts at 0, so the 1 expected below must have been written by the call.
    int nDay = 0;
    empty.locateWeekLoginDayIndex(nDay);
    EXPECT_EQ(nDay, 1);
}

}  // namespace

// What the daily page lists, in which order, the totals and the refresh countdown, on sample-shaped rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "GameData/TableNames.h"
#include "GameModule/GameActivity/View/DailyTaskList.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "support/FeatureWorld.h"
#include "support/ScopedTableRow.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// Builds rows in scoped tables and hands them straight to the static functions of DailyTaskList,
// so neither a board nor a server reply is needed. The time and the levels are passed in, which
// lets a test pick them freely.
class DailyTaskListTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, whatever this list says: harness,
    // world, then the two tables. Moving m_world below the tables would have them copy rows that
    // are not loaded yet.
    DailyTaskListTest() : m_world(m_harness), m_daily(DailyTask), m_drops(TaskDropConfig) {}

    // A daily row with its availability, sort, rewards and state.
    TaskConfig* row(int nId, const std::string& strOpen, int nSort = 1, int nState = 1,
                    const std::string& strRewards = "71001")
    {
        // The arguments are pasted into the JSON text unescaped, so they must hold no quotes or
        // backslashes. The state is no column of the row and is set on the object afterwards.
        TaskConfig* pTask = dynamic_cast<TaskConfig*>(m_daily.setRow(
            nId, "{\"id\": " + std::to_string(nId) + ", \"name\": \"T\", \"story\": \"\", \"describtion\": \"d\", \"sort\": " +
                     std::to_string(nSort) + ", \"openLevel\": \"" + strOpen +
                     "\", \"goto\": 1, \"picture\": \"item/21001\", \"storygroup\": 0, \"type\": 0, \"secondType\": 0, "
                     "\"num\": 1, \"rewardId\": \"" +
                     strRewards + "\", \"dialogueGroup\": \"\"}"));
        EXPECT_NE(pTask, nullptr);
        if (pTask) pTask->setState(static_cast<signed char>(nState));
        return pTask;
    }
    static std::string ids(const std::vector<TaskConfig*>& tasks)
    {
        std::string strIds;
        for (TaskConfig* pTask : tasks) strIds += (strIds.empty() ? "" : ",") + std::to_string(pTask->getTaskId());
        return strIds;
    }
    static DailyTaskList::Now at(int nHour, int nVip = 0, int nPrestige = 0)
    {
        DailyTaskList::Now now;
        now.nHour = nHour;
        now.nVipLevel = nVip;
        now.nPrestigeLevel = nPrestige;
        return now;
    }

    // Started before the scoped tables, which copy rows of the loaded ones.
    struct World
    {
        explicit World(cocos2d::testing::Harness& harness)
        {
            testsupport::startFeatureWorld(harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        }
    };

    cocos2d::testing::Harness m_harness;
    World m_world;
    ScopedTable m_daily;
    ScopedTable m_drops;
};

TEST_F(DailyTaskListTest, VipAndPrestigeTasksShowAtTheirOwnLevelOnly)
{
    const std::vector<TaskConfig*> tasks = {row(1, "2_3"), row(2, "2_4"), row(3, "6_5"), row(4, ""), row(5, "1_12_18")};
    // Levels must match exactly: at VIP 3 the row "2_3" shows and "2_4" does not, and at VIP 4 it
    // is the other way round. The row with an empty openLevel passes both times, and so does
    // "1_12_18", though the hour is 10.
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(10, 3, 0))), "1,4,5");
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(10, 4, 5))), "2,3,4,5");
}

TEST_F(DailyTaskListTest, AnUndrawnTimeWindowHidesTheLaterOnesUntilItIsDrawnAndEndsAtItsEndHour)
{
    const int kAccepted = 1;
    const int kDrawn = 7;
    TaskConfig* pNoon = row(1, "4_12_14", 1, kAccepted);
    TaskConfig* pEvening = row(2, "4_18_20", 2, kAccepted);
    const std::vector<TaskConfig*> tasks = {pNoon, pEvening};
    // At 13 the noon window is open and undrawn, so it alone is listed and the evening one is held
    // back.
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(13))), "1");
    // At 21 both windows are past their end hours, 14 and 20, and neither was drawn, so nothing is
    // left.
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(21))), "");
    pNoon->setState(kDrawn);
    // Once drawn, the noon task stays listed and no longer holds back the evening one, which
    // appears five hours before it opens.
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(13))), "1,2");
    pNoon->setState(kAccepted);
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(14))), "2") << "from its end hour an undrawn window goes";
}

TEST_F(DailyTaskListTest, ARowLackingThePartsItsKindReadsIsLoggedAndNotListed)
{
    // "2" has no level, "4_12" no end hour, and the second part of "6_x" is not a number. The
    // empty openLevel asks for nothing and is the only row to survive.
    const std::vector<TaskConfig*> tasks = {row(1, "2"), row(2, "4_12"), row(3, "6_x"), row(4, "")};
    EXPECT_EQ(ids(DailyTaskList::shownTasks(tasks, at(10))), "4");
    EXPECT_TRUE(m_harness.captureLog().contains("openLevel \"4_12\" lacks what kind 4 reads"));
}

TEST_F(DailyTaskListTest, ReceivableTasksComeFirstThenTheOpenOnesThenTheDrawnEachBySort)
{
    std::vector<TaskConfig*> tasks = {row(1, "", 1, 1), row(2, "", 9, 3), row(3, "", 0, 7), row(4, "", 5, 3),
                                      row(5, "", 2, 1)};
    // States 3, 1 and 7 rank in that order, and sort counts only among equals: 4 (sort 5) precedes
    // 2 (sort 9), while 3 comes last despite its sort of 0.
    std::sort(tasks.begin(), tasks.end(), DailyTaskList::sortTaskConfig);
    EXPECT_EQ(ids(tasks), "4,2,1,5,3");
}

TEST_F(DailyTaskListTest, TheTotalsCountTheDrawnTasksOnlyInWhatWasReceived)
{
    // 70002 gives crystal, 70005 experience.
    m_drops.setRow(71030, "{\"id\": 71030, \"rewardId\": 70002, \"num\": \"10\", \"filterCondition\": \"\"}");
    m_drops.setRow(71031, "{\"id\": 71031, \"rewardId\": 70002, \"num\": \"20\", \"filterCondition\": \"\"}");
    m_drops.setRow(71032, "{\"id\": 71032, \"rewardId\": 70005, \"num\": \"7\", \"filterCondition\": \"\"}");
    TaskConfig* pFirst = row(1, "", 1, 7, "71030|71032");
    TaskConfig* pSecond = row(2, "", 1, 3, "71031|71099");
    // The drawn first task gives 10 crystal and 7 experience, which count on both sides. The
    // second one waits, so its 20 crystal raise only the total: 30 in all, 10 received. The
    // missing drop 71099 adds nothing and does not stop the sum.
    const DailyTaskList::Totals totals = DailyTaskList::rewardTotals({pFirst, pSecond});
    EXPECT_EQ(totals.nCrystal, 30);
    EXPECT_EQ(totals.nCrystalReceived, 10);
    EXPECT_EQ(totals.nExp, 7);
    EXPECT_EQ(totals.nExpReceived, 7);
    EXPECT_TRUE(m_harness.captureLog().contains("drop 71099 or its reward row is missing"));
}

TEST_F(DailyTaskListTest, TheCountdownRunsOnTheServerZoneCalendarWhateverTheDeviceZone)
{
    const char* pszOldZone = std::getenv("TZ");
    // The old value is copied because setenv may invalidate the pointer getenv returned;
    // afterwards the pointer only tells whether the variable was set at all.
    const std::string strOldZone = pszOldZone ? pszOldZone : "";
    setenv("TZ", "America/New_York", 1);
    tzset();
    const std::vector<TaskConfig*> rows = {row(1, "4_12_14"), row(2, "4_18_20"), row(3, "2_3")};
    struct tm now = {};
    // Years count from 1900 and months from 0 in struct tm.
    now.tm_year = 126;
    now.tm_mon = 2;
    now.tm_mday = 29;
    now.tm_hour = 11;
    now.tm_min = 30;
    // The checks up to the restore below are non-fatal, so a failing one cannot leave the changed
    // zone behind for later tests.
    EXPECT_EQ(DailyTaskList::refreshCountdown(rows, now), 30 * 60 + 1);
    now.tm_hour = 12;
    EXPECT_EQ(DailyTaskList::refreshCountdown(rows, now), 5 * 3600 + 30 * 60 + 1);
    now.tm_hour = 18;
    // At 18:30 no window opens later that day, and -1 says so. The row "2_3" has no hours and
    // never counts.
    EXPECT_EQ(DailyTaskList::refreshCountdown(rows, now), -1);
    // The zone belongs to the whole process. A variable that was unset before is removed again
    // rather than left empty, and tzset makes the C library read the change.
    if (pszOldZone) {
        setenv("TZ", strOldZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

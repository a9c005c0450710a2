// When a dungeon is open and how its times read, by the server's clock in the server's zone. Every case
// runs with the test process in two device zones: the device's zone must change nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "DungeonWorld.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonCycle.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "support/JsonRow.h"
#include "TestPaths.h"

namespace {

const int kZoneHours = 8;

struct DeviceZone
{
    const char* m_pszTz;
    long m_lOffset;  // seconds ahead of UTC
};

// Needs no server clock: each instant is handed to the cycle, while the process itself runs under
// the parameter's TZ. The old setting is put back afterwards, because TZ belongs to the whole
// process and would reach later tests.
class TimeDungeonCycleTest : public ::testing::TestWithParam<DeviceZone>
{
protected:
    TimeDungeonCycleTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        const char* pszOld = std::getenv("TZ");
        m_bHadTz = pszOld != nullptr;
        // Copied at once, since the setenv below may overwrite the text that getenv points to.
        if (m_bHadTz) m_strOldTz = pszOld;
        setenv("TZ", GetParam().m_pszTz, 1);
        tzset();
    }

    ~TimeDungeonCycleTest() override
    {
        if (m_bHadTz)
            setenv("TZ", m_strOldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static TimeDungeonCycle cycle(const std::string& strType, const std::string& strExpression)
    {
        // Type and expression are pasted into the JSON unescaped, so they must hold no quotes or
        // backslashes. The id 9 is what the log lines name.
        TimeDungeonConfigVo dungeon(jsonRow("{\"id\": 9, \"cycleType\": \"" + strType +
                                            "\", \"cycleExpression\": \"" + strExpression + "\"}"));
        return TimeDungeonCycle(dungeon, kZoneHours * 3600);
    }
    static long at(int nMonth, int nDay, int nHour, int nMinute = 0, int nSecond = 0)
    {
        return zoneInstant(kZoneHours, 2015, nMonth, nDay, nHour, nMinute, nSecond);
    }

    cocos2d::testing::Harness m_harness;
    bool m_bHadTz = false;
    std::string m_strOldTz;
};

// A zone the system does not know falls back to UTC silently; the case would then prove nothing.
TEST_P(TimeDungeonCycleTest, TheDeviceZoneIsTheOneAskedFor)
{
    const time_t instant = 1430445601;
    struct tm local = {};
    localtime_r(&instant, &local);
    // localtime_r splits the instant by the device zone and timegm reads those fields back as UTC,
    // so the difference is the zone's offset: 32400 seconds for Tokyo, 0 for UTC.
    EXPECT_EQ(static_cast<long>(timegm(&local) - instant), GetParam().m_lOffset) << GetParam().m_pszTz;
}

TEST_P(TimeDungeonCycleTest, WeeklyEntriesOpenForADayFromTheirHourInTheServerZone)
{
    // An entry is weekday_hour and stays open for 24 hours: 3_20 runs from Wednesday 20:00 up to,
    // not including, Thursday 20:00. Both 7 and 0 stand for Sunday, an empty entry between bars
    // does no harm, and seven entries, even unreadable ones, read as open.
    struct Case
    {
        const char* m_pszExpression;
        int m_nMonth, m_nDay, m_nHour, m_nMinute;  // 2015-04-29 is a Wednesday
        bool m_bOpen;
    } cases[] = {
        {"3_20", 4, 29, 19, 59, false},  {"3_20", 4, 29, 20, 0, true},   {"3_20", 4, 29, 23, 59, true},
        {"3_20", 4, 30, 0, 0, true},     {"3_20", 4, 30, 19, 59, true},  {"3_20", 4, 30, 20, 0, false},
        {"6_12", 5, 2, 11, 59, false},   {"6_12", 5, 2, 12, 0, true},    {"6_12", 5, 3, 11, 59, true},
        {"6_12", 5, 3, 12, 0, false},    {"7_12", 5, 3, 11, 59, false},  {"7_12", 5, 3, 12, 0, true},
        {"7_12", 5, 4, 11, 59, true},    {"7_12", 5, 4, 12, 0, false},   {"0_12", 5, 3, 11, 59, false},
        {"0_12", 5, 3, 12, 0, true},     {"0_12", 5, 4, 11, 59, true},   {"0_12", 5, 4, 12, 0, false},
        {"1_20||3_20", 5, 4, 20, 0, true}, {"1_20||3_20", 4, 29, 20, 0, true},
        {"1_20||3_20", 5, 5, 19, 59, true}, {"1_20||3_20", 5, 5, 20, 0, false},
        {"1_0|2_0|3_0|4_0|5_0|6_0|7_0", 4, 29, 3, 0, true}, {"a|b|c|d|e|f|g", 5, 1, 23, 59, true},
        {"", 4, 29, 20, 0, false},
        // Thursday 07:59 in the server zone is still Wednesday in UTC.
        {"4_7", 4, 30, 7, 59, true},     {"4_7", 4, 30, 6, 59, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cycle("1", c.m_pszExpression).isOpenAt(at(c.m_nMonth, c.m_nDay, c.m_nHour, c.m_nMinute)), c.m_bOpen)
            << c.m_pszExpression << " on " << c.m_nMonth << "/" << c.m_nDay << " " << c.m_nHour << ":" << c.m_nMinute;
    }
}

TEST_P(TimeDungeonCycleTest, ADatedWindowOpensAtSecondOneForItsHours)
{
    // Four hours from 10:00:01 end at 14:00:01, with the start included and the end not, so
    // 14:00:00 is the last open second.
    const TimeDungeonCycle window = cycle("2", "2015/5/1_10_4");
    EXPECT_FALSE(window.isOpenAt(at(5, 1, 10, 0, 0)));
    EXPECT_TRUE(window.isOpenAt(at(5, 1, 10, 0, 1)));
    EXPECT_TRUE(window.isOpenAt(at(5, 1, 14, 0, 0)));
    EXPECT_FALSE(window.isOpenAt(at(5, 1, 14, 0, 1)));
    EXPECT_TRUE(cycle("2", "2015/5/31_20_48").isOpenAt(at(6, 2, 20, 0, 0)));
}

TEST_P(TimeDungeonCycleTest, TextsOfTheOpeningTimes)
{
    // For dated rules the form depends on the span: 10 + 4 = 14 stays within one date and gives
    // hours, while 20 + 48 passes midnight and gives dates. The types here other than 1 and 2 give
    // no text.
    const struct
    {
        const char* m_pszType;
        const char* m_pszExpression;
        const char* m_pszText;
    } cases[] = {
        {"1", "3_20", "Weekly: Wed"},
        {"1", "1_20||3_20", "Weekly: Mon, Wed"},
        {"1", "0_12", "Weekly: "},
        {"1", "7_12|6_12", "Weekly:  day, Sat"},
        {"1", "", "Weekly: "},
        {"1", "1_0|2_0|3_0|4_0|5_0|6_0|7_0", "Open all day"},
        {"2", "2015/5/1_10_4", "10:00--14:00"},
        {"2", "2015/5/1_20_48", "5.1 day~5.3 day"},
        // A window over a month's end keeps its dates.
        {"2", "2015/5/31_20_48", "5.31 day~6.2 day"},
        {"2", "2015/5/1_20_3", "20:00--23:00"},
        {"3", "3_20", ""},
        {"", "3_20", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cycle(c.m_pszType, c.m_pszExpression).describe(), c.m_pszText)
            << c.m_pszType << " " << c.m_pszExpression;
}

// A dated window ending at the next midnight spans two dates, so it takes the dated form.
TEST_P(TimeDungeonCycleTest, AWindowEndingPastMidnightTakesTheDatedForm)
{
    EXPECT_EQ(cycle("2", "2015/5/1_22_2").describe(), "5.1 day~5.2 day");
}

TEST_P(TimeDungeonCycleTest, MalformedRulesAreLoggedAndCloseWhatTheyCannotRead)
{
    // One unreadable entry costs only itself: the 3_20 beside it still opens the dungeon and
    // supplies the text.
    const TimeDungeonCycle skipped = cycle("1", "3|3_20");
    EXPECT_TRUE(skipped.isOpenAt(at(4, 29, 20)));
    EXPECT_EQ(skipped.describe(), "Weekly: Wed");
    EXPECT_TRUE(m_harness.captureLog().contains("TimeDungeonConfig id = 9: weekly entry \"3\" has no weekday and hour; skipped"));

    for (const char* pszRule : {"2015/5_10_4", "2015/5/1_10", "2015/5/x_10_4", ""}) {
        m_harness.captureLog().clear();
        const TimeDungeonCycle dated = cycle("2", pszRule);
        // Noon of May 1 lies inside the window that the well-formed 2015/5/1_10_4 would have, so a
        // half-read rule would show up as open.
        EXPECT_FALSE(dated.isOpenAt(at(5, 1, 12))) << pszRule;
        EXPECT_EQ(dated.describe(), "") << pszRule;
        EXPECT_TRUE(m_harness.captureLog().contains("is not Y/M/D_H_N; never open")) << pszRule;
    }

    const TimeDungeonCycle unknown = cycle("weekly", "3_20");
    // Wednesday 21:00 would be open under a weekly 3_20, so the closure can come only from the
    // type.
    EXPECT_FALSE(unknown.isOpenAt(at(4, 29, 21)));
    EXPECT_TRUE(m_harness.captureLog().contains("cycleType \"weekly\" is not a number; never open"));
}

TEST_P(TimeDungeonCycleTest, BoundariesAreEveryHourOfTheServerDayAndTheWindowsEdges)
{
    std::vector<long> instants;
    // Each entry adds its hour today and tomorrow, one second past, whatever its weekday: Monday's
    // 20 counts on this Wednesday too. The results follow the entries and are not sorted, so a
    // caller wanting the next one must take the smallest.
    cycle("1", "1_20|3_10").addBoundariesAfter(at(4, 29, 9), instants);
    EXPECT_EQ(instants, (std::vector<long>{at(4, 29, 20, 0, 1), at(4, 30, 20, 0, 1), at(4, 29, 10, 0, 1),
                                           at(4, 30, 10, 0, 1)}));

    const TimeDungeonCycle window = cycle("2", "2015/5/1_10_4");
    // Only edges strictly later than now are given: at 10:00:01 the opening is already past and
    // just 14:00:01 remains, and at 14:00:01 nothing does.
    const struct
    {
        long m_lNow;
        std::vector<long> m_instants;
    } cases[] = {
        {at(5, 1, 9), {at(5, 1, 10, 0, 1)}},
        {at(5, 1, 10, 0, 1), {at(5, 1, 14, 0, 1)}},
        {at(5, 1, 14, 0, 1), {}},
    };
    for (const auto& c : cases) {
        instants.clear();
        window.addBoundariesAfter(c.m_lNow, instants);
        EXPECT_EQ(instants, c.m_instants) << c.m_lNow;
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceZones, TimeDungeonCycleTest,
                         ::testing::Values(DeviceZone{"UTC", 0}, DeviceZone{"Asia/Tokyo", 9 * 3600}),
                         [](const ::testing::TestParamInfo<DeviceZone>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which rules out Asia/Tokyo, and they must be unique, so a
                             // third zone needs its own branch.
                             return std::string(info.param.m_lOffset == 0 ? "Utc" : "Tokyo");
                         });

}  // namespace

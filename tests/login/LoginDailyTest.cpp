// The 05:00 turn and the receive hours of the daily tasks on the server clock.

#include "LoginFixture.h"

#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "support/ScopedTableRow.h"

using testsupport::fromHex;

namespace {

// 2026-01-01 00:00:00 UTC.
const long kDayStart = 1767225600;

// Whole seconds added to midnight UTC, so at(5, 0, 0) is 1767225600 + 18000 = 1767243600.
long at(int nHour, int nMinute, int nSecond)
{
    return kDayStart + nHour * 3600 + nMinute * 60 + nSecond;
}

// openLevel is quoted because its value is text of parts joined by underscores, such as
// "10_12_18".
std::string dailyRow(int nId, const char* pszOpenLevel)
{
    return "{\"id\": " + std::to_string(nId) + ", \"openLevel\": \"" + pszOpenLevel + "\"}";
}

class LoginDailyTest : public LoginFixture
{
protected:
    // The events of one tick at that server time.
    std::vector<std::string> tickAt(long lServerSeconds)
    {
        // The recorder keeps events across calls, so it is emptied first. The clock must be set
        // before updateTimer(), which judges the hour by it.
        m_events.m_events.clear();
        Singleton<Clock>::instance()->adjustServerTime(lServerSeconds);
        m_pLogin->updateTimer();
        return m_events.m_events;
    }
};

// The window takes in seconds 0 to 5 of minute 0: 05:00:06 is past it, and 05:01:00 shows that the
// minute counts as well as the second.
TEST_F(LoginDailyTest, DailyTurnIsTheFirstSixSecondsOfFive)
{
    const std::vector<std::string> turn = {"timeToUpdate"};
    const std::vector<std::string> none;
    EXPECT_EQ(tickAt(at(5, 0, 0)), turn);
    EXPECT_EQ(tickAt(at(5, 0, 5)), turn);
    EXPECT_EQ(tickAt(at(5, 0, 6)), none);
    EXPECT_EQ(tickAt(at(4, 59, 59)), none);
    EXPECT_EQ(tickAt(at(5, 1, 0)), none);
    // No role selected: nothing is asked of the server.
    EXPECT_TRUE(sentRequests().empty());
}

TEST_F(LoginDailyTest, DailyTurnAsksForTheThreeSignInCountersOfTheSelectedRole)
{
    // No reply is delivered to this selection, so the id in the later 1.4 request comes from the
    // selection call itself.
    m_pLogin->reqSendSelect(10002);
    tickAt(at(5, 0, 3));
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.3", "1.4"}));
    // player id 10002, three keys 1019, 1020, 1021
    EXPECT_EQ(m_sink.last().body(), fromHex("92 4e  03  fb 07 fc 07 fd 07"));
}

TEST_F(LoginDailyTest, RunningClockTellsTheTurnOnEachOfItsTicks)
{
    m_pLogin->reqSendSelect(10002);
    Clock* pClock = Singleton<Clock>::instance();
    pClock->adjustServerTime(at(4, 59, 58));
    pClock->setupClock();
    // From 04:59:58 the tick at 2.2 s sees 05:00:00 and the one at 7.7 s sees 05:00:05. The tick
    // before them and those after them fall outside the window.
    m_harness.advance(12.0);
    pClock->closeClock();
    // Ticks at 1.1 s steps see 05:00:00 to 05:00:05 on six of them.
    EXPECT_EQ(m_events.m_events, std::vector<std::string>(6, "timeToUpdate"));
    // One selection and one counter request for each of the six ticks.
    EXPECT_EQ(sentRequests().size(), 7u);
}

TEST_F(LoginDailyTest, ThreePartRowsMakeTheirSecondAndThirdPartsReceiveHours)
{
    // 12 and 18 become hours while the leading 10 does not. The two-part and four-part rows give
    // no hour at all, which the ticks at 4, 7 and 8 check.
    ScopedTableRow first(DailyTask, 81001, dailyRow(81001, "10_12_18"));
    ScopedTableRow second(DailyTask, 81002, dailyRow(81002, "3_4"));
    ScopedTableRow third(DailyTask, 81003, dailyRow(81003, "1_7_8_9"));
    const std::vector<std::string> receive = {"timeToReceive"};
    const std::vector<std::string> none;
    EXPECT_EQ(tickAt(at(12, 0, 0)), receive);
    EXPECT_EQ(tickAt(at(12, 0, 5)), receive);
    EXPECT_EQ(tickAt(at(18, 0, 2)), receive);
    EXPECT_EQ(tickAt(at(12, 0, 6)), none);
    EXPECT_EQ(tickAt(at(10, 0, 0)), none);
    EXPECT_EQ(tickAt(at(4, 0, 0)), none);
    EXPECT_EQ(tickAt(at(7, 0, 0)), none);
    EXPECT_EQ(tickAt(at(8, 0, 0)), none);
}

// Both rows name 12, yet the tick yields a single event. Hour 20 comes from the second row alone,
// so sharing one hour does not drop a row's other hour.
TEST_F(LoginDailyTest, TwoRowsOfOneHourTellItOncePerTick)
{
    ScopedTableRow first(DailyTask, 81001, dailyRow(81001, "1_12_18"));
    ScopedTableRow second(DailyTask, 81002, dailyRow(81002, "2_12_20"));
    EXPECT_EQ(tickAt(at(12, 0, 1)), std::vector<std::string>({"timeToReceive"}));
    EXPECT_EQ(tickAt(at(20, 0, 1)), std::vector<std::string>({"timeToReceive"}));
}

TEST_F(LoginDailyTest, ReceiveHourOfFiveComesAfterTheTurn)
{
    ScopedTableRow first(DailyTask, 81001, dailyRow(81001, "1_5_20"));
    // The vectors are compared in order, so swapping the two notifications in the tick would fail
    // here.
    EXPECT_EQ(tickAt(at(5, 0, 0)), std::vector<std::string>({"timeToUpdate", "timeToReceive"}));
}

}  // namespace

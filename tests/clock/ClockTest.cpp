/*
 * Drives a Clock by hand to check its ticks, its server time, its handling of long absences and
 * its calendar arithmetic. Time moves in two ways: the harness's advance runs scheduled timers,
 * while its clock() sets or moves the wall clock from which server time and absences are measured.
 * Tick listeners and login handlers are locals of a test, so each is taken off the clock before it
 * goes out of scope. The calendar test at the end needs no harness and compares its results with
 * timegm.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Units/Time.h"
#include "testing/Harness.h"

namespace {
class TickCounter : public IUpdateClock
{
public:
    void updateTimer() override { ++m_nTicks; }
    int m_nTicks = 0;
};

class FakeLogin : public IClockLoginHandler
{
public:
    bool getLoginState() override { return m_bLoggedIn; }
    void onLongAbsence() override
    {
        ++m_nRelogins;
        // Logging out here lets a test see from the login state, as well as from the counter, that
        // a new login was asked for.
        m_bLoggedIn = false;
    }
    bool m_bLoggedIn = true;
    int m_nRelogins = 0;
};

class ClockTest : public ::testing::Test
{
protected:
    ClockTest() : m_pClock(new Clock()) {}
    // The clock is reference counted, so it is released rather than deleted. This happens before
    // m_harness is destroyed.
    ~ClockTest() override { m_pClock->release(); }

    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    cocos2d::testing::Harness m_harness;
    Clock* m_pClock;
};

TEST_F(ClockTest, TicksEvery1Point1SecondsOnceSetUp)
{
    TickCounter counter;
    m_pClock->addNotifyInterface(&counter);
    m_harness.advance(3.0);
    EXPECT_EQ(counter.m_nTicks, 0);

    m_pClock->setupClock();
    m_harness.advance(1.0);
    EXPECT_EQ(counter.m_nTicks, 0);
    // 1.2 seconds have now passed since setup, beyond the first tick at 1.1. The next step reaches
    // 2.3, beyond the second at 2.2.
    m_harness.advance(0.2);
    EXPECT_EQ(counter.m_nTicks, 1);
    m_harness.advance(1.1);
    EXPECT_EQ(counter.m_nTicks, 2);

    m_pClock->closeClock();
    m_harness.advance(5.0);
    EXPECT_EQ(counter.m_nTicks, 2);
    m_pClock->removeNotifyInterface(&counter);
}

// Setting the clock up again at every role selection must not add a second timer.
TEST_F(ClockTest, SettingUpAgainNeverDoublesTheTick)
{
    TickCounter counter;
    m_pClock->addNotifyInterface(&counter);
    m_pClock->setupClock();
    m_harness.advance(0.5);
    m_pClock->setupClock();
    m_pClock->setupClock();
    m_harness.advance(11.1);
    // One timer fits ten periods of 1.1 seconds into 11.1, whether or not setting up again
    // restarts it. A second timer would bring the count to about twenty.
    EXPECT_EQ(counter.m_nTicks, 10);
    m_pClock->closeClock();
    m_pClock->removeNotifyInterface(&counter);
}

TEST_F(ClockTest, ServerTimeStepsOneSecondAfterEachWholeSecondSinceTheSync)
{
    const long lSynced = 1800000000;
    // Starting a quarter into a second tells the two ways of counting apart: 0.999 later the
    // device clock has entered its next whole second, but a whole second since the sync has not
    // yet passed.
    m_harness.clock().set(1700000000.25);
    m_pClock->adjustServerTime(lSynced);
    EXPECT_EQ(m_pClock->getServerUtcTimeNow(), lSynced);
    m_harness.clock().advanceWallClock(0.999);
    EXPECT_EQ(m_pClock->getServerUtcTimeNow(), lSynced);
    m_harness.clock().advanceWallClock(0.001);
    EXPECT_EQ(m_pClock->getServerUtcTimeNow(), lSynced + 1);
    m_harness.clock().advanceWallClock(3600);
    EXPECT_EQ(m_pClock->getServerUtcTimeNow(), lSynced + 3601);

    m_pClock->setServerTimeZoneDiff(8);
    EXPECT_EQ(m_pClock->getServerZoneTimeNow() - m_pClock->getServerUtcTimeNow(), 28800);

    // The device clock set back: a negative elapsed time, truncated toward zero.
    m_harness.clock().set(1700000000.25 - 1.5);
    // 1.5 seconds back gives -1 when truncated; rounding down would give -2.
    EXPECT_EQ(m_pClock->getServerUtcTimeNow(), lSynced - 1);
}

TEST_F(ClockTest, DatesBreakDownInUtcAndInTheServerZone)
{
    m_pClock->adjustServerTime(86400 * 31 + 3725);  // 1 February 1970, 01:02:05 UTC
    m_pClock->setServerTimeZoneDiff(-2);
    const struct tm* pUtc = m_pClock->getServerUtcDateNow();
    EXPECT_EQ(pUtc->tm_mon, 1);
    EXPECT_EQ(pUtc->tm_mday, 1);
    EXPECT_EQ(pUtc->tm_hour, 1);
    // The UTC fields are checked before this call, so the test holds even if both calls fill the
    // same buffer. Two hours before 01:02:05 on 1 February is 23:02:05 on 31 January, and tm_mon
    // counts from 0.
    const struct tm* pZone = m_pClock->getServerZoneDateNow();
    EXPECT_EQ(pZone->tm_mon, 0);
    EXPECT_EQ(pZone->tm_mday, 31);
    EXPECT_EQ(pZone->tm_hour, 23);
    EXPECT_EQ(pZone->tm_min, 2);
}

TEST_F(ClockTest, LongAbsenceWhileLoggedInStartsANewLogin)
{
    const struct
    {
        bool m_bLoggedIn;
        double m_dAwaySeconds;
        int m_nRelogins;
        const char* m_pszLogLine;
    } cases[] = {
        {true, 1799, 0, "Time:1799.000000 Wellcome Back!!"},
        {true, 1800, 1, "Time:1800.000000 ,Your leave too long time to ReLogin"},
        {true, 86400, 1, "Your leave too long time to ReLogin"},
        {false, 5000, 0, nullptr},
        {false, 10, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_dAwaySeconds);
        m_harness.captureLog().clear();
        FakeLogin login;
        login.m_bLoggedIn = c.m_bLoggedIn;
        m_pClock->setLoginHandler(&login);
        m_pClock->adjustServerTime(1800000000);
        m_pClock->startMarkUnuseTime();
        m_harness.clock().advanceWallClock(c.m_dAwaySeconds);
        m_pClock->stopMarkUnuseTime();
        EXPECT_EQ(login.m_nRelogins, c.m_nRelogins);
        // The same clock serves every row, so this also shows that absences do not add up: the
        // second row gives 1800, not 3599.
        EXPECT_FLOAT_EQ(m_pClock->getUnuseDuration(), static_cast<float>(c.m_dAwaySeconds));
        // Only a row that starts logged in and stays below 1800 seconds ends logged in, because
        // FakeLogin logs out when a new login is asked for.
        EXPECT_EQ(login.m_bLoggedIn, c.m_bLoggedIn && c.m_nRelogins == 0);
        if (c.m_pszLogLine) {
            EXPECT_TRUE(logged(c.m_pszLogLine)) << m_harness.captureLog().joined();
        } else {
            EXPECT_TRUE(m_harness.captureLog().lines().empty());
        }
        // The handler is a local of this pass, so the clock must let go of its address first.
        m_pClock->setLoginHandler(nullptr);
    }
}

TEST_F(ClockTest, ComingBackWithoutHavingLeftDoesNothing)
{
    FakeLogin login;
    m_pClock->setLoginHandler(&login);
    m_pClock->adjustServerTime(1800000000);
    // 4000 seconds is well past the 1800 limit, so only the absence of a startMarkUnuseTime call
    // keeps the login from being renewed.
    m_harness.clock().advanceWallClock(4000);
    m_pClock->stopMarkUnuseTime();
    EXPECT_EQ(login.m_nRelogins, 0);
    EXPECT_TRUE(login.m_bLoggedIn);
    EXPECT_TRUE(m_harness.captureLog().lines().empty());
    m_pClock->setLoginHandler(nullptr);
}

}  // namespace

namespace {
// The calendar reading stands in for mktime, which would read the device's zone.
TEST(ClockCalendarTest, CalendarTimesReadAsTheCLibraryReadsUtc)
{
    const struct
    {
        int m_nYear, m_nMonth, m_nDay, m_nHour, m_nSecond;
    } cases[] = {
        {1970, 1, 1, 0, 0}, {2015, 5, 1, 10, 1}, {2016, 2, 29, 23, 59}, {2000, 3, 1, 0, 0},
        {2015, 5, 32, 20, 1},  // normalised into June
        {1969, 12, 31, 23, 59}, {2100, 3, 1, 12, 0},
    };
    for (const auto& c : cases) {
        struct tm date = {};
        // struct tm counts years from 1900 and months from 0. The minutes stay 0, so the 1969 row
        // means 23:00:59, which is -3541.
        date.tm_year = c.m_nYear - 1900;
        date.tm_mon = c.m_nMonth - 1;
        date.tm_mday = c.m_nDay;
        date.tm_hour = c.m_nHour;
        date.tm_sec = c.m_nSecond;
        // timegm normalises the struct it is given, turning 32 May into 1 June, so it works on a
        // copy and calendarToEpoch gets the raw fields.
        struct tm copy = date;
        EXPECT_EQ(Clock::calendarToEpoch(date), static_cast<long>(timegm(&copy)))
            << c.m_nYear << "-" << c.m_nMonth << "-" << c.m_nDay;
    }
}
}  // namespace

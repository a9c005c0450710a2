/*
 * Checks the text that each time style gives for durations and moments, read in UTC by
 * getTimeFormate and in the device's zone by getLocalTimeFormate. The fixture only points the
 * harness at the shipped resources that hold the templates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "GameData/TimeFormat.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {
class TimeFormatTest : public ::testing::Test
{
protected:
    // The shipped templates: "$1:$2:$3", "$1/$2 $3:$4:$5", "$1d $2:$3:$4", "$1-$2-$3 $4:$5", "$1:$2" and
    // "$1-$2 $3:$4" for styles 0 to 5.
    TimeFormatTest() { m_harness.setResourceRoot(GAME_RESOURCE_ROOT); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(TimeFormatTest, StylesPickTheirKeyAndValues)
{
    const long kDuration = 3725;       // 1:02:05
    const long kLongDuration = 93784;  // 1 day 2:03:04
    const long kMoment = 1700000000;   // 2023-11-14 22:13:20 UTC
    const long kYearAndHour = 365 * 86400 + 3725;
    const struct
    {
        long m_lSeconds;
        int m_nStyle;
        const char* m_pszText;
    } cases[] = {
        {kDuration, 0, "01:02:05"},
        {kDuration, 4, "02:05"},
        {kDuration, 2, "01:02:05"},
        {kDuration, 6, "01:02:05"},
        {kLongDuration, 2, "1d 02:03:04"},
        {kLongDuration, 6, "26:03:04"},
        {kYearAndHour, 2, "01:02:05"},
        {kMoment, 1, "11/14 22:13:20"},
        {kMoment, 3, "2023-11-14 22:13"},
        {kMoment, 5, "11-14 22:13"},
        {86400 * 35 + 5, 5, "02-05 00:00"},
        {86400 * 35 + 5, 1, "2/5 00:00:05"},
    };
    // Style 2 shows days only once there is one, while style 6 keeps adding hours: 93784 seconds
    // is 1d 02:03:04 or 26:03:04. Style 5 pads month and day, style 1 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_lSeconds) + " style " + std::to_string(c.m_nStyle));
        EXPECT_EQ(getTimeFormate(c.m_lSeconds, c.m_nStyle), c.m_pszText);
    }
}

TEST_F(TimeFormatTest, StylesOutsideTheTableGiveEmptyText)
{
    for (int nStyle : {7, -1, 100}) EXPECT_EQ(getTimeFormate(3725, nStyle), "");
    // Style 6 exists for getTimeFormate but not for the local variant, whose last style is 5.
    for (int nStyle : {6, 7, -1}) EXPECT_EQ(getLocalTimeFormate(3725, nStyle), "");
}

TEST_F(TimeFormatTest, LocalStylesUseTheDeviceZone)
{
    const char* pszOldZone = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string strOldZone = pszOldZone ? pszOldZone : "";
    setenv("TZ", "XYZ-8", 1);
    tzset();
    // In TZ strings the sign is reversed, so XYZ-8 is eight hours ahead of UTC and 22:13 becomes
    // 06:13 the next day.
    EXPECT_EQ(getLocalTimeFormate(1700000000, 3), "2023-11-15 06:13");
    EXPECT_EQ(getLocalTimeFormate(3725, 0), "09:02:05");
    // The zone belongs to the whole process, so later tests need it back, including the case where
    // it was not set.
    if (pszOldZone)
        setenv("TZ", strOldZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

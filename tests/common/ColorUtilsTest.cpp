/*
 * Pins the exact channel bytes of the shared text colours: those chosen by a quality number, the
 * named constants, and those unpacked from an integer. The table tests put each actual colour
 * beside its expected channels and pass both to isColor, whose failure text carries the channels
 * found. The tests share no state, so their order does not matter.
 */
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult isColor(const cocos2d::ccColor3B& color, int nRed, int nGreen, int nBlue)
{
    if (color.r == nRed && color.g == nGreen && color.b == nBlue) return ::testing::AssertionSuccess();
    // The casts matter: the channels are bytes, and a stream would print them as characters
    // instead of numbers.
    return ::testing::AssertionFailure()
           << "got (" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ")";
}

struct ColourRow
{
    const char* m_pszName;
    cocos2d::ccColor3B m_color;
    int m_nRed;
    int m_nGreen;
    int m_nBlue;
};

TEST(ColorUtilsTest, QualityColours)
{
    // Qualities 1 to 5 have a colour of their own. The rows 0, 6 and -1 lie on both sides of that
    // range and fall back to white.
    const ColourRow rows[] = {
        {"1", ColorUtils::getColor3BByType(1), 217, 217, 217},
        {"2", ColorUtils::getColor3BByType(2), 108, 191, 67},
        {"3", ColorUtils::getColor3BByType(3), 51, 153, 204},
        {"4", ColorUtils::getColor3BByType(4), 229, 69, 229},
        {"5", ColorUtils::getColor3BByType(5), 242, 178, 48},
        {"0", ColorUtils::getColor3BByType(0), 255, 255, 255},
        {"6", ColorUtils::getColor3BByType(6), 255, 255, 255},
        {"-1", ColorUtils::getColor3BByType(-1), 255, 255, 255},
    };
    for (const ColourRow& row : rows)
        EXPECT_TRUE(isColor(row.m_color, row.m_nRed, row.m_nGreen, row.m_nBlue)) << "quality " << row.m_pszName;
}

TEST(ColorUtilsTest, NamedColours)
{
    const ColourRow rows[] = {
        {"gDarkYellow", gDarkYellow, 229, 172, 57},
        {"gLightColor", gLightColor, 204, 184, 143},
        {"gYellowColor", gYellowColor, 255, 201, 159},
        {"gBlackColor", gBlackColor, 0, 0, 0},
        {"gRedColor", gRedColor, 229, 69, 69},
        {"gDarkGreen", gDarkGreen, 0, 128, 0},
        {"gLightWhiteLabelContent", gLightWhiteLabelContent, 229, 207, 161},
        {"gGoldYellowLabelTitle", gGoldYellowLabelTitle, 229, 172, 57},
        {"gDarkWhite", gDarkWhite, 140, 140, 140},
        {"gButtonDefaultFontColor", gButtonDefaultFontColor, 242, 202, 145},
        {"gButtonDisabledFontColor", gButtonDisabledFontColor, 216, 216, 216},
        {"gQualityGreen", gQualityGreen, 108, 191, 67},
        {"gGrayYellow", gGrayYellow, 166, 145, 83},
        {"gTangerine", gTangerine, 242, 121, 61},
        {"gTabGrayYellow", gTabGrayYellow, 153, 134, 76},
    };
    for (const ColourRow& row : rows)
        EXPECT_TRUE(isColor(row.m_color, row.m_nRed, row.m_nGreen, row.m_nBlue)) << row.m_pszName;
}

TEST(ColorUtilsTest, ColourFromIntIgnoresTheTopByte)
{
    // The top byte 0x12 is dropped, then 0xE5, 0xAC and 0x39 give 229, 172 and 57. In -1 all bits
    // are set, hence white, and 0x80 alone lands in blue, the lowest byte.
    EXPECT_TRUE(isColor(Utils::getCCC3ByColorInt(0x12E5AC39), 229, 172, 57));
    EXPECT_TRUE(isColor(Utils::getCCC3ByColorInt(-1), 255, 255, 255));
    EXPECT_TRUE(isColor(Utils::getCCC3ByColorInt(0x000080), 0, 0, 128));
}

}  // namespace

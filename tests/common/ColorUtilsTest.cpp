#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"

#include <gtest/gtest.h>

namespace {

::testing::AssertionResult isColor(const cocos2d::ccColor3B& color, int nRed, int nGreen, int nBlue)
{
    if (color.r == nRed && color.g == nGreen && color.b == nBlue) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ")";
}

TEST(ColorUtilsTest, QualityColours)
{
    EXPECT_TRUE(isColor(ColorUtils::getColor3BByType(1), 217, 217, 217));
    EXPECT_TRUE(isColor(ColorUtils::getColor3BByType(3), 51, 153, 204));
    EXPECT_TRUE(isColor(ColorUtils::getColor3BByType(5), 242, 178, 48));
    for (int nType : {0, 6, -1}) EXPECT_TRUE(isColor(ColorUtils::getColor3BByType(nType), 255, 255, 255));
    EXPECT_TRUE(isColor(gTangerine, 242, 121, 61));
}

TEST(ColorUtilsTest, ColourFromIntIgnoresTheTopByte)
{
    EXPECT_TRUE(isColor(Utils::getCCC3ByColorInt(0x12E5AC39), 229, 172, 57));
    EXPECT_TRUE(isColor(Utils::getCCC3ByColorInt(-1), 255, 255, 255));
    EXPECT_TRUE(isColor(Utils::getCCC3ByColorInt(0x000080), 0, 0, 128));
}

}  // namespace

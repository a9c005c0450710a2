/*
 * Checks a bar that draws its fill in two ways: a plain sprite squeezed sideways for short fills,
 * and a stretched image for long ones. The switch lies where the fill is exactly as wide as the
 * sprite frame. The fixture loads the sprite frames, and the tests create bars by frame name and
 * size and read the visibility, scale and preferred size of both parts.
 */
#include "GameUI/Component/GameLoadingBar.h"

#include <gtest/gtest.h>

#include "cocos-ext.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

class GameLoadingBarTest : public ::testing::Test
{
protected:
    GameLoadingBarTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "android/ui/Common/Widgets0.plist");
    }

    cocos2d::testing::Harness m_harness;
};

// The frame "progress_Yellow.png" is 40 x 14, so on a bar 104 wide the plain sprite serves up to 40/104.
TEST_F(GameLoadingBarTest, ShortFillsSqueezeTheSpriteLongOnesStretchTheImage)
{
    GameLoadingBar* pBar = GameLoadingBar::create("progress_Yellow.png", 104, 14);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->getContentSize().width, 104);
    EXPECT_FALSE(pBar->getShortSprite()->isVisible()) << "empty until the first fill";
    EXPECT_FALSE(pBar->getFillImage()->isVisible());

    const float fThreshold = 40.0f / 104;
    pBar->setPercent(fThreshold);
    EXPECT_TRUE(pBar->getShortSprite()->isVisible()) << "at the threshold the sprite still serves";
    EXPECT_FALSE(pBar->getFillImage()->isVisible());
    EXPECT_FLOAT_EQ(pBar->getShortSprite()->getScaleX(), 1.0f);

    pBar->setPercent(0.1f);
    // 0.1 / 0.385 is 0.26, and 0.26 * 40 = 10.4, which is a tenth of 104.
    EXPECT_FLOAT_EQ(pBar->getShortSprite()->getScaleX(), 0.1f / fThreshold);

    pBar->setPercent(0.75f);
    EXPECT_FLOAT_EQ(pBar->getPercent(), 0.75f);
    EXPECT_FALSE(pBar->getShortSprite()->isVisible());
    ASSERT_TRUE(pBar->getFillImage()->isVisible());
    // 0.75 * 104 = 78; the image is resized to the fill rather than scaled.
    EXPECT_FLOAT_EQ(pBar->getFillImage()->getPreferredSize().width, 78);
    EXPECT_FLOAT_EQ(pBar->getFillImage()->getPreferredSize().height, 14);
    EXPECT_FLOAT_EQ(pBar->getFillImage()->getScaleY(), 1.0f);
}

TEST_F(GameLoadingBarTest, BarsLowerThanTheFrameScaleTheImageDown)
{
    GameLoadingBar* pThin = GameLoadingBar::create("progress_Yellow.png", 200, 7);
    pThin->setPercent(0.5f);
    // The image keeps the frame's height of 14 and is scaled by 7 / 14. The sprite takes the same
    // vertical scale although it is hidden at this fill.
    EXPECT_FLOAT_EQ(pThin->getFillImage()->getPreferredSize().height, 14);
    EXPECT_FLOAT_EQ(pThin->getFillImage()->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(pThin->getShortSprite()->getScaleY(), 0.5f);

    GameLoadingBar* pNatural = GameLoadingBar::create("progress_Yellow.png", 200, 0);
    EXPECT_EQ(pNatural->getContentSize().height, 14) << "height 0 takes the frame's";
}

TEST_F(GameLoadingBarTest, MissingFrameGivesNoBar)
{
    // Creation gives null rather than an empty bar, so a caller has to test the result before
    // using it.
    EXPECT_EQ(GameLoadingBar::create("no_such_bar.png", 100, 10), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("no_such_bar.png"));
}

}  // namespace

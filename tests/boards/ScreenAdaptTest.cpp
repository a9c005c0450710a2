/*
 * Checks how the game controller fits a 960 by 640 layout into frames of other shapes, and how a
 * window rectangle derives its edge points. Each row gives a frame size and the results expected
 * of it: the design resolution, the visible rectangle and the centred 960 by 640 area, the last
 * two in design coordinates. The frame size has to be set before autoScreenAdapt(), which works
 * out the results and leaves them in the shared view and the WinEnv rectangles, where the tests
 * read them.
 */
#include "CoreController/GameController.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

struct AdaptRow
{
    float fFrameWidth, fFrameHeight;
    float fDesignWidth, fDesignHeight;
    CCRect screen;
    CCRect origin;
};

class ScreenAdaptTest : public cocos2d::testing::HarnessTest, public ::testing::WithParamInterface<AdaptRow>
{
};

void expectRect(const CCRect& actual, const CCRect& expected, const char* pszWhat)
{
    // Wide enough for expected values written to three decimals, such as 757.333 for 757.3333.
    const float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.origin.x, expected.origin.x, kTolerance) << pszWhat;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, kTolerance) << pszWhat;
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance) << pszWhat;
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance) << pszWhat;
}

bool contains(const CCRect& outer, const CCRect& inner)
{
    const float kSlack = 1e-3f;
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMinY() >= outer.getMinY() - kSlack &&
           inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

TEST_P(ScreenAdaptTest, DesignResolutionAndRectanglesFollowTheFrame)
{
    const AdaptRow& row = GetParam();
    CCEGLView::sharedOpenGLView()->setFrameSize(row.fFrameWidth, row.fFrameHeight);
    GameController controller;
    controller.autoScreenAdapt();

    const CCSize design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize();
    EXPECT_NEAR(design.width, row.fDesignWidth, 1e-3f);
    EXPECT_NEAR(design.height, row.fDesignHeight, 1e-3f);
    EXPECT_EQ(CCEGLView::sharedOpenGLView()->getResolutionPolicy(), kResolutionNoBorder);

    expectRect(WinEnv::screenWinRect().rect(), row.screen, "screen");
    expectRect(WinEnv::originWinRect().rect(), row.origin, "origin");
    expectRect(WinEnv::worldWinRect().rect(), CCRectMake(0, 0, row.fDesignWidth, row.fDesignHeight), "world");
    // The rectangles must nest whatever the frame: the centred area inside the visible one, and
    // that inside the whole design.
    EXPECT_TRUE(contains(WinEnv::screenWinRect().rect(), WinEnv::originWinRect().rect()));
    EXPECT_TRUE(contains(WinEnv::worldWinRect().rect(), WinEnv::screenWinRect().rect()));
    EXPECT_EQ(WinEnv::originWinSize().width, 960);
    EXPECT_EQ(WinEnv::originWinSize().height, 640);
}

// Worked for 1024 by 768: 960 by 640 fits by width at a scale of 1024 / 960 = 1.0667, which makes
// 960 by 720 visible. The design keeps the 3:2 shape and must cover that, so it is 1080 by 720.
// The visible part starts at x = (1080 - 960) / 2 = 60, and the centred area at y = (720 - 640) /
// 2 = 40.
INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenAdaptTest,
    ::testing::Values(AdaptRow{960, 640, 960, 640, CCRectMake(0, 0, 960, 640), CCRectMake(0, 0, 960, 640)},
                      AdaptRow{480, 320, 960, 640, CCRectMake(0, 0, 960, 640), CCRectMake(0, 0, 960, 640)},
                      AdaptRow{1136, 640, 1136, 757.333f, CCRectMake(0, 58.667f, 1136, 640),
                               CCRectMake(88, 58.667f, 960, 640)},
                      AdaptRow{1024, 768, 1080, 720, CCRectMake(60, 0, 960, 720), CCRectMake(60, 40, 960, 640)},
                      AdaptRow{2048, 1536, 1080, 720, CCRectMake(60, 0, 960, 720),
                               CCRectMake(60, 40, 960, 640)}));

// A plain test on the parameterised fixture: it has no row, so GetParam() must not be called here.
TEST_F(ScreenAdaptTest, AdaptationLogsFrameAndScales)
{
    CCEGLView::sharedOpenGLView()->setFrameSize(2048, 1536);
    GameController controller;
    m_harness.captureLog().clear();
    controller.autoScreenAdapt();
    EXPECT_TRUE(m_harness.captureLog().contains("Frame Size:2048 * 1536"));
    EXPECT_TRUE(m_harness.captureLog().contains("Scale X:2"));
    EXPECT_TRUE(m_harness.captureLog().contains("Scale Y:2"));
}

TEST(WinRectTest, EdgeMidpointsAndCornersComeFromTheCentre)
{
    // With y pointing up, right is 10 + 100 = 110, top is 20 + 60 = 80, and the centre is (10 +
    // 50, 20 + 30) = (60, 50).
    CCWinRect rect;
    rect.setRect(CCRectMake(10, 20, 100, 60));
    EXPECT_TRUE(rect.center().equals(ccp(60, 50)));
    EXPECT_TRUE(rect.left().equals(ccp(10, 50)));
    EXPECT_TRUE(rect.right().equals(ccp(110, 50)));
    EXPECT_TRUE(rect.top().equals(ccp(60, 80)));
    EXPECT_TRUE(rect.bottom().equals(ccp(60, 20)));
    EXPECT_TRUE(rect.leftTop().equals(ccp(10, 80)));
    EXPECT_TRUE(rect.rightTop().equals(ccp(110, 80)));
    EXPECT_TRUE(rect.leftBottom().equals(ccp(10, 20)));
    EXPECT_TRUE(rect.rightBottom().equals(ccp(110, 20)));
    EXPECT_TRUE(rect.origin().equals(ccp(10, 20)));
}

}  // namespace

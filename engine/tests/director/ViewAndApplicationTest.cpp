/*
 * Checks resolution policies, scissor conversion, the application life cycle and the device DPI
 * through the shared view, director and application objects. A test sets the frame size and then
 * the design size on the view, and the scale, viewport and visible area derived from them are
 * compared with worked values. The application test runs a small subclass that counts its
 * callbacks, with the director showing what the calls changed.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

// The frame and viewPort are in frame pixels, while design, winSize and the visible area are in
// design points. Dividing pixels by the scale leads from one to the other.
struct ResolutionCase
{
    const char* name;
    CCSize frame;
    CCSize design;
    ResolutionPolicy policy;
    CCSize winSize;
    float scaleX;
    float scaleY;
    CCRect viewPort;
    CCPoint visibleOrigin;
    CCSize visibleSize;
};

// The tolerance allows for expected values written with rounded decimals, such as 757.333.
void expectNear(const CCSize& actual, const CCSize& expected)
{
    EXPECT_NEAR(actual.width, expected.width, 1e-2);
    EXPECT_NEAR(actual.height, expected.height, 1e-2);
}

class ViewAndApplicationTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_F(ViewAndApplicationTest, DesignResolutionPolicies)
{
    // No border takes the larger ratio: 768 / 720 = 1.0667 beats 1024 / 1080, so the viewport is
    // 1080 * 1.0667 = 1152 wide and starts at (1024 - 1152) / 2 = -64. Of the 1080 points, 1024 /
    // 1.0667 = 960 stay visible, from (1080 - 960) / 2 = 60. Show all takes the smaller ratio, 1,
    // and leaves bars of (1136 - 960) / 2 = 88. Exact fit scales each axis by itself, and fixed
    // height replaces the design width with 1136 / 1.
    const ResolutionCase cases[] = {
        {"no border, wider design", CCSize(1024, 768), CCSize(1080, 720), kResolutionNoBorder,
         CCSize(1080, 720), 1.0667f, 1.0667f, CCRect(-64, 0, 1152, 768), CCPoint(60, 0), CCSize(960, 720)},
        {"no border, taller design", CCSize(1136, 640), CCSize(1136, 757.333f), kResolutionNoBorder,
         CCSize(1136, 757.333f), 1, 1, CCRect(0, -58.667f, 1136, 757.333f), CCPoint(0, 58.667f),
         CCSize(1136, 640)},
        {"show all", CCSize(1136, 640), CCSize(960, 640), kResolutionShowAll, CCSize(960, 640), 1, 1,
         CCRect(88, 0, 960, 640), CCPointZero, CCSize(960, 640)},
        {"exact fit", CCSize(1136, 640), CCSize(960, 640), kResolutionExactFit, CCSize(960, 640), 1.18333f, 1,
         CCRect(0, 0, 1136, 640), CCPointZero, CCSize(960, 640)},
        {"fixed height widens the design", CCSize(1136, 640), CCSize(960, 640), kResolutionFixedHeight,
         CCSize(1136, 640), 1, 1, CCRect(0, 0, 1136, 640), CCPointZero, CCSize(1136, 640)},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCEGLView* pView = CCEGLView::sharedOpenGLView();
        // The frame size goes first because the policy works out its scales from it.
        pView->setFrameSize(c.frame.width, c.frame.height);
        pView->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        expectNear(CCDirector::sharedDirector()->getWinSize(), c.winSize);
        EXPECT_NEAR(pView->getScaleX(), c.scaleX, 1e-3);
        EXPECT_NEAR(pView->getScaleY(), c.scaleY, 1e-3);
        EXPECT_NEAR(pView->getViewPortRect().origin.x, c.viewPort.origin.x, 1e-2);
        EXPECT_NEAR(pView->getViewPortRect().origin.y, c.viewPort.origin.y, 1e-2);
        expectNear(pView->getViewPortRect().size, c.viewPort.size);
        EXPECT_NEAR(CCDirector::sharedDirector()->getVisibleOrigin().x, c.visibleOrigin.x, 1e-2);
        EXPECT_NEAR(CCDirector::sharedDirector()->getVisibleOrigin().y, c.visibleOrigin.y, 1e-2);
        expectNear(CCDirector::sharedDirector()->getVisibleSize(), c.visibleSize);
    }
}

TEST_F(ViewAndApplicationTest, ScissorInPointsIsKeptInFramePixels)
{
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    // Twice the design size on both axes gives scale 2 and no viewport offset, so (10, 20, 100,
    // 50) in points becomes (20, 40, 200, 100) in pixels.
    pView->setFrameSize(1920, 1280);
    pView->setDesignResolutionSize(960, 640, kResolutionNoBorder);
    EXPECT_FALSE(pView->isScissorEnabled());
    // The view reports the GL state itself: switching the test on and off directly in GL is enough
    // to change isScissorEnabled().
    glEnable(GL_SCISSOR_TEST);
    pView->setScissorInPoints(10, 20, 100, 50);
    EXPECT_TRUE(pView->isScissorEnabled());
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 20);
    EXPECT_EQ(box[1], 40);
    EXPECT_EQ(box[2], 200);
    EXPECT_EQ(box[3], 100);
    EXPECT_TRUE(pView->getScissorRect().equals(CCRect(10, 20, 100, 50)));
    glDisable(GL_SCISSOR_TEST);
    EXPECT_FALSE(pView->isScissorEnabled());
    EXPECT_EQ(cocos2d::testing::glState().scissorCalls, 1);
}

// The two background callbacks only count, so a change in the director's animation around them
// comes from the simulate calls and not from this class.
class CountingApp : public CCApplication
{
public:
    bool applicationDidFinishLaunching() override
    {
        ++m_nLaunches;
        CCScene* pScene = CCScene::create();
        CCDirector::sharedDirector()->runWithScene(pScene);
        return m_bLaunchSucceeds;
    }
    void applicationDidEnterBackground() override { ++m_nBackground; }
    void applicationWillEnterForeground() override { ++m_nForeground; }

    bool m_bLaunchSucceeds = true;
    int m_nLaunches = 0;
    int m_nBackground = 0;
    int m_nForeground = 0;
};

TEST_F(ViewAndApplicationTest, ApplicationLaunchesAndRunsFrames)
{
    CountingApp app;
    // Constructing the object is enough to make it the shared application.
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
    app.setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(CCDirector::sharedDirector()->getAnimationInterval(), 1.0 / 30);
    // The director is shared and its frame total may not start at zero, so the test compares the
    // difference.
    const unsigned int before = CCDirector::sharedDirector()->getTotalFrames();
    EXPECT_EQ(app.run(4), 0);
    EXPECT_EQ(app.m_nLaunches, 1);
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames(), before + 4);
    EXPECT_NE(CCDirector::sharedDirector()->getRunningScene(), nullptr);

    app.simulateEnterBackground();
    EXPECT_FALSE(CCDirector::sharedDirector()->isAnimationRunning());
    app.simulateEnterForeground();
    EXPECT_TRUE(CCDirector::sharedDirector()->isAnimationRunning());
    EXPECT_EQ(app.m_nBackground, 1);
    EXPECT_EQ(app.m_nForeground, 1);
}

TEST_F(ViewAndApplicationTest, DeviceDpiDefaultsTo160)
{
    // Read before setDPI, because the value is static and the default can't be seen once it is
    // replaced.
    EXPECT_EQ(CCDevice::getDPI(), 160);
    CCDevice::setDPI(320);
    EXPECT_EQ(CCDevice::getDPI(), 320);
}

}  // namespace

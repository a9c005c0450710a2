/*
 * Moves a scroll view with simulated fingers and checks its content offset through drag, glide,
 * settling and clamping. The usual path is a touch that must pass a threshold, moves that shift
 * the container, and a release that starts a glide which slows down and then settles inside the
 * bounds. A recording delegate notes the vertical offset on each scroll call. Touches go through a
 * route node, except where a test calls the view's handlers itself, and time passes only as the
 * harness is stepped.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

struct ScrollRecorder : public CCScrollViewDelegateEx
{
    void scrollViewDidScroll(CCScrollViewEx* view) override { offsets.push_back(view->getContentOffset().y); }
    std::vector<float> offsets;
};

// A vertical view of 200 x 200 at (100, 100) over a 200 x 600 container: offsets run from -400 (the top of
// the content in sight) to 0 (its bottom).
class ScrollViewExTest : public ::testing::Test
{
protected:
    ScrollViewExTest()
    {
        CCScene* pScene = CCScene::create();
        m_pRoute = TouchRouteNode::create();
        pScene->addChild(m_pRoute);
        m_pView = makeView(CCScrollViewEx::create(CCSize(200, 200)));
        m_harness.runScene(pScene);
    }

    // Returns the type it was given, so a test can put a subclass in place of the default view
    // with the same geometry and delegate.
    template <typename View>
    View* makeView(View* pView)
    {
        pView->setPosition(CCPoint(100, 100));
        pView->setDirection(kCCScrollViewDirectionExVertical);
        pView->setContentSize(CCSize(200, 600));
        pView->setDelegate(&m_recorder);
        m_pRoute->addChild(pView);
        return pView;
    }

    float offsetY() { return m_pView->getContentOffset().y; }

    // Declared ahead of the harness and so destroyed after it, which keeps the delegate valid
    // while the harness exists.
    ScrollRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    TouchRouteNode* m_pRoute = nullptr;
    CCScrollViewEx* m_pView = nullptr;
};

// The threshold is 7 points: 6.9 stays a tap, and the release starts no glide either.
TEST_F(ScrollViewExTest, ATapBelowTheThresholdNeitherMovesNorGlides)
{
    m_pView->setContentOffset(CCPoint(0, -200));
    m_touches.began(0, CCPoint(200, 200));
    m_touches.moved(0, CCPoint(200, 206.9f));
    EXPECT_FALSE(m_pView->isTouchMoved());
    m_touches.ended(0, CCPoint(200, 206.9f));
    m_harness.step(10);
    EXPECT_FLOAT_EQ(offsetY(), -200);
}

TEST_F(ScrollViewExTest, TheThresholdStepMovesNothingAndLaterStepsFollowTheFinger)
{
    m_pView->setContentOffset(CCPoint(0, -200));
    m_touches.began(0, CCPoint(200, 200));
    m_touches.moved(0, CCPoint(200, 207));
    EXPECT_TRUE(m_pView->isTouchMoved());
    EXPECT_FLOAT_EQ(offsetY(), -200);
    // The finger moves 10 points on both axes, but a vertical view takes only y: -200 + 10 = -190.
    m_touches.moved(0, CCPoint(210, 217));
    EXPECT_FLOAT_EQ(offsetY(), -190);
    EXPECT_FLOAT_EQ(m_pView->getContentOffset().x, 0);
}

// The content starts at offset 0, its upper limit. The first move is used up by the threshold, and
// the second counts in full because it starts in bounds. The third starts out of bounds, so 10
// points become 2 and the offset 12.
TEST_F(ScrollViewExTest, PastAnEndTheContentMovesAtAFifthOfTheFingersSpeed)
{
    m_touches.began(0, CCPoint(200, 150));
    m_touches.moved(0, CCPoint(200, 160));
    m_touches.moved(0, CCPoint(200, 170));
    EXPECT_FLOAT_EQ(offsetY(), 10);
    m_touches.moved(0, CCPoint(200, 180));
    EXPECT_FLOAT_EQ(offsetY(), 12);
}

TEST_F(ScrollViewExTest, ReleasedDragGlidesSlowingDownThenSettlesElasticallyIntoBounds)
{
    m_pView->setContentOffset(CCPoint(0, -390));
    m_touches.began(0, CCPoint(200, 250));
    m_touches.moved(0, CCPoint(200, 242));
    // The first move of 8 points only passes the threshold; this one shifts the content from -390
    // to -398 and leaves a speed of -8 a frame for the glide.
    m_touches.moved(0, CCPoint(200, 234));
    EXPECT_FLOAT_EQ(offsetY(), -398);
    m_touches.ended(0, CCPoint(200, 234));

    // Cleared so that the list holds only what the glide and the settling report.
    m_recorder.offsets.clear();
    m_harness.step(4);
    // One frame arms the glide; then -8, -7.6, -7.22: the third reaches the 15-point margin and stops.
    ASSERT_GE(m_recorder.offsets.size(), 3u);
    // Speed falls by a twentieth each frame and is not cut to a fifth past the end: -398 - 8 =
    // -406, then -7.6 gives -413.6. That is still within -415, so a third step follows.
    EXPECT_FLOAT_EQ(m_recorder.offsets[0], -406);
    EXPECT_FLOAT_EQ(m_recorder.offsets[1], -413.6f);
    EXPECT_NEAR(m_recorder.offsets[2], -420.82f, 1e-3);

    // The settle is elastic: it swings past the end before it rests there, 0.8 s later.
    m_harness.advance(0.3);
    // Starts below any offset reached here, so the first recorded value replaces it.
    float highest = -1000;
    for (float y : m_recorder.offsets) highest = std::max(highest, y);
    EXPECT_GT(highest, -400);
    m_harness.advance(0.6);
    EXPECT_FLOAT_EQ(offsetY(), -400);
}

// Content of 100 in a view of 200 leaves room to spare. Resting at the top means an offset of 200
// - 100 = 100, and at the bottom 0. The 40 set before each call is neither, so relocating has to
// move it.
TEST_F(ScrollViewExTest, ShortContentRestsAtTheTopOrWhenDroppedDownAtTheBottom)
{
    m_pView->setContentSize(CCSize(200, 100));
    m_pView->setContentOffset(CCPoint(0, 40));
    m_pView->relocateContainer(false);
    EXPECT_FLOAT_EQ(offsetY(), 100);

    m_pView->setDropToDown();
    m_pView->setContentOffset(CCPoint(0, 40));
    m_pView->relocateContainer(false);
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(ScrollViewExTest, RelocatingInBoundsStillTellsTheDelegateOnce)
{
    m_pView->setContentOffset(CCPoint(0, -200));
    m_recorder.offsets.clear();
    m_pView->relocateContainer(false);
    EXPECT_EQ(m_recorder.offsets, (std::vector<float>{-200}));
}

// The content is as wide as the view, so x can only be 0, while y is held between 200 - 600 = -400
// and 0.
TEST_F(ScrollViewExTest, WithoutBounceEveryOffsetIsClamped)
{
    m_pView->setBounceable(false);
    m_pView->setContentOffset(CCPoint(30, 50));
    EXPECT_EQ(m_pView->getContentOffset(), CCPoint(0, 0));
    m_pView->setContentOffset(CCPoint(-30, -900));
    EXPECT_EQ(m_pView->getContentOffset(), CCPoint(0, -400));
}

TEST_F(ScrollViewExTest, EndingOneOfTwoTouchesForgetsBoth)
{
    // Straight to the handlers: the route node would end both fingers itself.
    auto touchAt = [](int id, const CCPoint& world) {
        CCTouch* pTouch = new CCTouch();
        pTouch->autorelease();
        // Touch objects take frame pixels, with y counted from the top, so world points are
        // converted first.
        const CCPoint pixel = cocos2d::testing::TouchDriver::toFramePixels(world);
        pTouch->setTouchInfo(id, pixel.x, pixel.y);
        return pTouch;
    };
    m_pView->setContentOffset(CCPoint(0, -200));
    CCTouch* pFirst = touchAt(0, CCPoint(150, 150));
    CCTouch* pSecond = touchAt(1, CCPoint(250, 250));
    ASSERT_TRUE(m_pView->ccTouchBegan(pFirst, NULL));
    ASSERT_TRUE(m_pView->ccTouchBegan(pSecond, NULL));
    m_pView->ccTouchEnded(pSecond, NULL);

    // The finger left down is no longer tracked: a new one starts a drag of its own, not a pinch.
    CCTouch* pThird = touchAt(2, CCPoint(200, 200));
    ASSERT_TRUE(m_pView->ccTouchBegan(pThird, NULL));
    EXPECT_TRUE(m_pView->isDragging());
    // Moves the first finger up to world y 200 in a frame 640 high. That is far past the
    // threshold, yet the offset and the scale below must not change.
    pFirst->setTouchInfo(0, 150, 640 - 200);
    m_pView->ccTouchMoved(pFirst, NULL);
    EXPECT_FLOAT_EQ(offsetY(), -200);
    EXPECT_FLOAT_EQ(m_pView->getContainer()->getScale(), 1.0f);
}

TEST_F(ScrollViewExTest, StoppingAGlideLeavesTheContentWhereItIs)
{
    m_pView->setContentOffset(CCPoint(0, -200));
    // Three moves of 20 points: the first is used up by the threshold, the other two take the
    // offset to -160. A value above that at the end shows that the glide had begun before it was
    // stopped.
    m_touches.drag(CCPoint(200, 150), CCPoint(200, 210), 3);
    m_harness.step(3);
    m_pView->stopDeaccelerateScrolling();
    const float stopped = offsetY();
    m_harness.advance(1.0);
    EXPECT_FLOAT_EQ(offsetY(), stopped);
    EXPECT_GT(stopped, -160);
}

TEST_F(ScrollViewExTest, TouchesOutsideTheViewAreRefused)
{
    m_pView->setContentOffset(CCPoint(0, -200));
    // The view covers 100 to 300 on both axes, so this drag of 70 points never touches it.
    m_touches.drag(CCPoint(50, 50), CCPoint(50, 120), 3);
    EXPECT_FLOAT_EQ(offsetY(), -200);
    EXPECT_FALSE(m_pView->isDragging());
}

// Logs the routed touches it hears from its view.
class ListeningContainer : public CCLayer
{
public:
    CREATE_FUNC(ListeningContainer);
    // Returns true to claim the touch, so that the moves and the end reach it as well.
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        log.push_back("began");
        return true;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { log.push_back("moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { log.push_back("ended"); }
    std::vector<std::string> log;
};

TEST_F(ScrollViewExTest, TouchContainerVariantPassesTouchesOnOnlyWhenEnabled)
{
    ListeningContainer* pContainer = ListeningContainer::create();
    CCScrollViewTouchContainer* pView = CCScrollViewTouchContainer::create(CCSize(200, 200), pContainer);
    m_pView->removeFromParent();
    // The fixture's pointer is moved to the new view, because the old one has left the scene and
    // may be freed.
    m_pView = makeView(pView);
    m_pView->setContentOffset(CCPoint(0, -200));

    m_touches.drag(CCPoint(200, 200), CCPoint(200, 230), 3);
    EXPECT_TRUE(pContainer->log.empty());

    pView->setContainerTouchEnabled(true);
    // Two steps give two moves between the start and the end.
    m_touches.drag(CCPoint(200, 200), CCPoint(200, 230), 2);
    EXPECT_EQ(pContainer->log, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
}

}  // namespace

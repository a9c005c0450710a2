/*
 * Checks the scrolling, bouncing, pinch zoom and clipping of CCScrollView. Each test starts with a
 * 200x200 view over 400x600 content, so offsets in bounds run from (-200, -400) to (0, 0). Touch
 * tests add the view to a scene, register it there as touchable and run the scene before the
 * driver sends touches. Harness steps then advance the movement that follows, and the delegate
 * keeps every offset it is told of.
 */
#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class ScrollCounter : public CCScrollViewDelegate
{
public:
    void scrollViewDidScroll(CCScrollView* view) override { m_offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(CCScrollView*) override {}
    std::vector<CCPoint> m_offsets;
};

class ScrollViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pView = CCScrollView::create(CCSizeMake(200, 200));
        m_pView->setContentSize(CCSizeMake(400, 600));
        m_pView->setDelegate(&m_counter);
    }

    cocos2d::testing::Harness m_harness;
    ScrollCounter m_counter;
    CCScrollView* m_pView = nullptr;
};

TEST_F(ScrollViewTest, NonBounceableViewClampsTheOffset)
{
    struct Case
    {
        CCPoint asked;
        CCPoint expected;
    };
    // The lower limit is view size minus content size: 200 - 400 = -200 across and 200 - 600 =
    // -400 up. Each axis is clamped by itself, so (50, -1000) becomes (0, -400).
    const Case cases[] = {
        {ccp(-100, -300), ccp(-100, -300)},
        {ccp(50, -1000), ccp(0, -400)},
        {ccp(-300, 10), ccp(-200, 0)},
    };
    m_pView->setBounceable(false);
    for (const Case& c : cases) {
        m_pView->setContentOffset(c.asked);
        EXPECT_TRUE(m_pView->getContentOffset().equals(c.expected))
            << c.asked.x << "," << c.asked.y << " -> " << m_pView->getContentOffset().x << ","
            << m_pView->getContentOffset().y;
    }
    // One notification per call, also where the offset was clamped.
    EXPECT_EQ(m_counter.m_offsets.size(), 3u);
}

TEST_F(ScrollViewTest, BounceableViewTakesAnyOffsetUntilItSettles)
{
    // With bouncing left on, a directly set offset is taken as it is. The limits are still
    // reported, for the later settling.
    m_pView->setContentOffset(ccp(50, -1000));
    EXPECT_TRUE(m_pView->getContentOffset().equals(ccp(50, -1000)));
    EXPECT_TRUE(m_pView->minContainerOffset().equals(ccp(-200, -400)));
    EXPECT_TRUE(m_pView->maxContainerOffset().equals(ccp(0, 0)));
}

TEST_F(ScrollViewTest, DragPastTheEdgeGlidesAndSettlesBackInBounds)
{
    CCScene* pScene = CCScene::create();
    pScene->addChild(m_pView);
    pScene->addTouchableNode(m_pView);
    m_pView->setPosition(ccp(100, 100));
    // Zero is already the upper limit, so any upward drag leaves the bounds.
    m_pView->setContentOffset(ccp(0, 0));
    m_harness.runScene(pScene);

    cocos2d::testing::TouchDriver touches;
    // Upward drag: the first 10 points only pass the threshold, then the content follows 80 points.
    touches.drag(ccp(200, 150), ccp(200, 240), 9);
    // Read before any frame is stepped, because the glide and the settling would move the offset.
    EXPECT_FLOAT_EQ(m_pView->getContentOffset().y, 80);
    EXPECT_FALSE(m_pView->isDragging());

    // Enough frames for the glide to run out and the content to return to the limit it crossed.
    m_harness.step(60);
    EXPECT_TRUE(m_pView->getContentOffset().equals(ccp(0, 0)))
        << m_pView->getContentOffset().x << "," << m_pView->getContentOffset().y;
    EXPECT_TRUE(m_counter.m_offsets.back().equals(ccp(0, 0)));
}

TEST_F(ScrollViewTest, SmallMovesDoNotStartADrag)
{
    CCScene* pScene = CCScene::create();
    pScene->addChild(m_pView);
    pScene->addTouchableNode(m_pView);
    m_harness.runScene(pScene);
    m_pView->setContentOffset(ccp(0, -100));
    m_counter.m_offsets.clear();

    cocos2d::testing::TouchDriver touches;
    // 6 points at 160 dpi stay below 7/160 inch.
    touches.began(0, ccp(100, 100));
    touches.moved(0, ccp(100, 106));
    EXPECT_FALSE(m_pView->isTouchMoved());
    // Now 8 points from where the touch began, past the 7 that 7/160 inch makes at 160 dpi. The
    // move that crosses the threshold only marks the touch as moved, so the offset stays at -100.
    touches.moved(0, ccp(100, 108));
    EXPECT_TRUE(m_pView->isTouchMoved());
    touches.ended(0, ccp(100, 108));
    EXPECT_TRUE(m_pView->getContentOffset().equals(ccp(0, -100)));
}

TEST_F(ScrollViewTest, TwoTouchesPinchZoomAboutTheirCentre)
{
    CCScene* pScene = CCScene::create();
    pScene->addChild(m_pView);
    pScene->addTouchableNode(m_pView);
    m_pView->setPosition(ccp(100, 100));
    m_pView->setMaxScale(3.0f);
    m_harness.runScene(pScene);

    cocos2d::testing::TouchDriver touches;
    touches.began(0, ccp(150, 200));
    touches.began(1, ccp(250, 200));
    // A second finger turns the drag into a pinch.
    EXPECT_FALSE(m_pView->isDragging());
    // The fingers were 100 apart and are now 200 apart, which doubles the scale. The later move to
    // 300 apart gives 3, exactly the maximum set above.
    touches.moved(1, ccp(350, 200));
    EXPECT_FLOAT_EQ(m_pView->getZoomScale(), 2.0f);
    // The point between the fingers when they came down stays where it was.
    EXPECT_TRUE(m_pView->getContainer()->convertToWorldSpace(ccp(100, 100)).equals(ccp(200, 200)))
        << m_pView->getContentOffset().x << "," << m_pView->getContentOffset().y;
    touches.moved(1, ccp(450, 200));
    EXPECT_FLOAT_EQ(m_pView->getZoomScale(), 3.0f);
    touches.ended(0, ccp(150, 200));
    touches.ended(1, ccp(450, 200));
    EXPECT_FALSE(m_pView->isDragging());
}

TEST_F(ScrollViewTest, VisitClipsToTheViewAndRestoresTheScissor)
{
    CCScene* pScene = CCScene::create();
    pScene->addChild(m_pView);
    m_pView->setPosition(ccp(100, 50));
    m_harness.runScene(pScene);
    // Clears what earlier frames left behind, so the counters describe a single frame.
    cocos2d::testing::resetGLState();
    m_harness.step(1);
    EXPECT_GE(cocos2d::testing::glState().scissorCalls, 1);
    EXPECT_FALSE(cocos2d::testing::glState().scissorEnabled);

    // Inside an outer clip the view clips to what both show, and the outer clip comes back.
    glEnable(GL_SCISSOR_TEST);
    // The view covers (100, 50) to (300, 250), so the overlap with this clip is 100x150 from (100,
    // 50). Calling visit() directly keeps the outer clip in force around the view alone.
    CCEGLView::sharedOpenGLView()->setScissorInPoints(0, 0, 200, 200);
    m_pView->visit();
    EXPECT_TRUE(cocos2d::testing::glState().scissorEnabled);
    EXPECT_TRUE(CCEGLView::sharedOpenGLView()->getScissorRect().equals(CCRectMake(0, 0, 200, 200)));
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainer)
{
    CCNode* pChild = CCNode::create();
    m_pView->addChild(pChild);
    EXPECT_EQ(pChild->getParent(), m_pView->getContainer());
    // The view's one direct child is its container; the added node is counted there instead.
    EXPECT_EQ(m_pView->getChildrenCount(), 1u);
}

}  // namespace

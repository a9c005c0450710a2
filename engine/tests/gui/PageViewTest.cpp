/*
 * Drives a three-page view with synthetic touches and checks the pages' x positions, the current
 * index and the TURNING events. Time passes only through m_harness.step, and six steps cover a
 * whole automatic scroll, so checks before and after them separate what happens at once from what
 * happens on arrival. A subclass opens up protected members for jumps and for filtering touches.
 * The last test calls the touch handlers directly, with a listener that releases the view in the
 * middle of a touch.
 */
#include "CCTouch.h"
#include "GuiTestSupport.h"
#include "UIButton.h"
#include "UIPageView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cocos2d {
namespace testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What game page views do with the protected internals: a jump without scrolling and a touch filter
// that ignores the end of a touch that began before the view entered.
class JumpingPageView : public ui::PageView
{
public:
    static JumpingPageView* create()
    {
        JumpingPageView* pView = new JumpingPageView();
        pView->init();
        pView->autorelease();
        return pView;
    }
    // Shifts all the pages by the distance that brings the target to x = 0. From page 0 with width
    // 400, index 2 sits at 800, so the offset is -800 and the pages end at -800, -400 and 0. An
    // index outside the existing pages changes nothing.
    void switchToPage(int index)
    {
        if (index < 0 || index >= static_cast<int>(m_pages->count())) return;
        m_curPageIdx = index;
        m_autoScrollDistance = -getPage(index)->getPositionX();
        movePages(m_autoScrollDistance);
    }
    void onEnter() override
    {
        // Forgets a touch from before the view entered, so that onTouchEnded below drops its end.
        m_bTouchBeganInside = false;
        ui::PageView::onEnter();
    }
    void onTouchEnded(CCTouch* touch, CCEvent* event) override
    {
        if (m_bTouchBeganInside) ui::PageView::onTouchEnded(touch, event);
    }
    void moveAllPages(float offset) { movePages(offset); }
    bool isAutoScrolling() const { return m_isAutoScrolling; }
};

// Puts a named view with three pages of 400 x 300 on the stage, with a button on the first page.
// The view and the button report to the same recorder, so their events appear in one ordered list.
class PageViewTest : public GuiTest
{
protected:
    void SetUp() override
    {
        m_pGroup = stage();
        // Covers (100, 100)-(500, 400) in the world.
        m_pView = JumpingPageView::create();
        m_pView->setName("pages");
        m_pView->setSize(CCSize(400, 300));
        m_pView->setPosition(CCPoint(100, 100));
        for (int i = 0; i < 3; ++i) m_pView->addPage(ui::Layout::create());
        m_pGroup->addWidget(m_pView);
        m_pView->addEventListenerPageView(&m_recorder, pagevieweventselector(EventRecorder::onPage));

        // On page 0, covering (150, 130)-(250, 170) in the world.
        m_pButton = ui::Button::create();
        m_pButton->setName("hero");
        m_pButton->loadTextureNormal(image("hero.png", 100, 40).c_str());
        // Counted from the page's corner, so the centre is at (100, 100) + (100, 50) = (200, 150)
        // in the world.
        m_pButton->setPosition(CCPoint(100, 50));
        m_pView->getPage(0)->addChild(m_pButton);
        m_recorder.listenTo(m_pButton);
    }

    float pageX(int index) { return m_pView->getPage(index)->getPositionX(); }

    ui::TouchGroup* m_pGroup = NULL;
    JumpingPageView* m_pView = NULL;
    ui::Button* m_pButton = NULL;
    EventRecorder m_recorder;
};

// The pages were created without a size; the view gives them its own and lines them up by its
// width.
TEST_F(PageViewTest, PagesSitOneWidthApart)
{
    EXPECT_FLOAT_EQ(0, pageX(0));
    EXPECT_FLOAT_EQ(400, pageX(1));
    EXPECT_FLOAT_EQ(800, pageX(2));
    EXPECT_TRUE(m_pView->getPage(1)->getSize().equals(CCSize(400, 300)));
}

TEST_F(PageViewTest, DragPastHalfTheWidthSettlesOnTheNextPageAndTurnsAfterTheScroll)
{
    // Moves 250 to the left, more than half of 400, so page 1 becomes current on release. The
    // pages are still at the finger's offset until the harness steps.
    m_touch.drag(CCPoint(450, 300), CCPoint(200, 300), 5);

    EXPECT_EQ(1, m_pView->getCurPageIndex());
    EXPECT_FLOAT_EQ(-250, pageX(0));
    m_harness.step(5);
    EXPECT_THAT(m_recorder.take(), IsEmpty());
    // The sixth step finishes the remaining 150, and only then is the turn reported.
    m_harness.step(1);
    EXPECT_THAT(m_recorder.take(), ElementsAre("pages TURNING"));
    EXPECT_NEAR(-400, pageX(0), 0.01);
    EXPECT_NEAR(0, pageX(1), 0.01);
    EXPECT_NEAR(400, pageX(2), 0.01);
    m_harness.step(3);
    EXPECT_THAT(m_recorder.take(), IsEmpty());
}

TEST_F(PageViewTest, ShortDragSettlesBackOnTheCurrentPageAndStillTurns)
{
    // 150 is less than half the width, so the view scrolls back to page 0. The arrival is reported
    // even though the index did not change.
    m_touch.drag(CCPoint(450, 300), CCPoint(300, 300), 3);

    EXPECT_EQ(0, m_pView->getCurPageIndex());
    m_harness.step(6);
    EXPECT_THAT(m_recorder.take(), ElementsAre("pages TURNING"));
    EXPECT_NEAR(0, pageX(0), 0.01);
}

TEST_F(PageViewTest, DragRightSettlesOnThePreviousPage)
{
    m_pView->switchToPage(2);

    m_touch.drag(CCPoint(150, 300), CCPoint(400, 300), 5);
    m_harness.step(6);

    EXPECT_EQ(1, m_pView->getCurPageIndex());
    EXPECT_NEAR(0, pageX(1), 0.01);
}

TEST_F(PageViewTest, PagesDoNotLeaveAGapBeforeTheFirstPage)
{
    // A drag of 300 to the right would open a gap on the left, so the first page is held at x = 0.
    m_touch.began(0, CCPoint(150, 300));
    m_touch.moved(0, CCPoint(450, 300));

    EXPECT_FLOAT_EQ(0, pageX(0));
    m_touch.ended(0, CCPoint(450, 300));
    EXPECT_EQ(0, m_pView->getCurPageIndex());
}

TEST_F(PageViewTest, DraggingAChildButtonMoreThanFivePointsCancelsItAndMovesThePages)
{
    m_touch.began(0, CCPoint(200, 150));
    // Six points pass the limit of five: the button loses its focus and the pages follow by the
    // full 6, not just by the excess.
    m_touch.moved(0, CCPoint(194, 150));
    EXPECT_FALSE(m_pButton->isFocused());
    EXPECT_FLOAT_EQ(-6, pageX(0));
    m_touch.moved(0, CCPoint(180, 150));
    EXPECT_FLOAT_EQ(-20, pageX(0));
    m_touch.ended(0, CCPoint(180, 150));

    EXPECT_THAT(m_recorder.take(), ElementsAre("hero BEGAN", "hero MOVED...", "hero CANCELED"));
    m_harness.step(6);
    EXPECT_THAT(m_recorder.take(), ElementsAre("pages TURNING"));
    EXPECT_NEAR(0, pageX(0), 0.01);
}

TEST_F(PageViewTest, SmallWobbleOnAChildButtonStillTaps)
{
    m_touch.began(0, CCPoint(200, 150));
    // Three points sideways and two up stay under the limit, so the button keeps the touch and the
    // pages stay put.
    m_touch.moved(0, CCPoint(197, 152));
    m_touch.ended(0, CCPoint(197, 152));

    EXPECT_THAT(m_recorder.take(), ElementsAre("hero BEGAN", "hero MOVED...", "hero ENDED"));
    EXPECT_FLOAT_EQ(0, pageX(0));
}

TEST_F(PageViewTest, ScrollToPageSetsTheIndexAtOnceAndArrivesInAFifthOfASecond)
{
    m_pView->scrollToPage(2);

    EXPECT_EQ(2, m_pView->getCurPageIndex());
    EXPECT_FLOAT_EQ(800, pageX(2));
    EXPECT_TRUE(m_pView->isAutoScrolling());
    m_harness.step(3);
    // Half of the six steps cover half of the 800 points, so the speed is constant.
    EXPECT_NEAR(400, pageX(2), 0.01);
    m_harness.step(3);
    EXPECT_NEAR(0, pageX(2), 0.01);
    EXPECT_FALSE(m_pView->isAutoScrolling());
    EXPECT_THAT(m_recorder.take(), ElementsAre("pages TURNING"));
}

TEST_F(PageViewTest, ScrollToPageOutOfRangeIsIgnored)
{
    // With three pages the valid indexes are 0 to 2, so these are the nearest values outside on
    // both sides.
    m_pView->scrollToPage(3);
    m_pView->scrollToPage(-1);

    EXPECT_EQ(0, m_pView->getCurPageIndex());
    EXPECT_FALSE(m_pView->isAutoScrolling());
}

TEST_F(PageViewTest, MovePagesMovesEveryPageAtOnce)
{
    m_pView->moveAllPages(-150);

    EXPECT_FLOAT_EQ(-150, pageX(0));
    EXPECT_FLOAT_EQ(250, pageX(1));
    EXPECT_FLOAT_EQ(650, pageX(2));
}

TEST_F(PageViewTest, JumpThroughProtectedInternalsShowsThePageWithoutScrolling)
{
    m_pView->switchToPage(2);

    EXPECT_EQ(2, m_pView->getCurPageIndex());
    EXPECT_FLOAT_EQ(0, pageX(2));
    EXPECT_FLOAT_EQ(-800, pageX(0));
    // Longer than a whole scroll, which shows that a jump starts none and reports no turn.
    m_harness.step(10);
    EXPECT_THAT(m_recorder.take(), IsEmpty());

    m_pView->switchToPage(3);
    EXPECT_EQ(2, m_pView->getCurPageIndex());
}

TEST_F(PageViewTest, TouchThatBeganBeforeTheViewEnteredDoesNotTurnPages)
{
    m_touch.began(0, CCPoint(450, 300));
    m_touch.moved(0, CCPoint(200, 300));
    // Keeps the view alive between leaving the group and being added again, since the removal
    // gives up the group's reference.
    m_pView->retain();
    m_pView->removeFromParentAndCleanup(false);
    m_pGroup->addWidget(m_pView);
    m_pView->release();

    // The same drag turns to page 1 in the earlier test. Here onEnter ran in between, so the end
    // is ignored.
    m_touch.ended(0, CCPoint(200, 300));

    EXPECT_EQ(0, m_pView->getCurPageIndex());
}

// Releases the widget it owns when that widget reports the given touch event.
class ReleasingTouchListener : public CCObject
{
public:
    // Takes over the caller's reference without retaining the widget.
    ReleasingTouchListener(ui::Widget* pWidget, ui::TouchEventType releaseOn)
        : m_pWidget(pWidget), m_eReleaseOn(releaseOn)
    {
    }
    void onTouch(CCObject*, ui::TouchEventType type)
    {
        if (type != m_eReleaseOn || !m_pWidget) return;
        ui::Widget* pWidget = m_pWidget;
        // Cleared before the release, so a further event cannot release twice, and the test can
        // tell from NULL that the widget must not be touched again.
        m_pWidget = NULL;
        pWidget->release();
    }
    ui::Widget* m_pWidget;
    ui::TouchEventType m_eReleaseOn;
};

// Regression: a listener that dropped the page view from one of its touch handlers left the view in use after it
// was freed. A route node hands touches to the view directly; the listener may close it on any event.
TEST_F(PageViewTest, ListenerReleasingTheViewIsSafe)
{
    const ui::TouchEventType events[] = {ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_MOVED, ui::TOUCH_EVENT_ENDED,
                                         ui::TOUCH_EVENT_CANCELED};
    for (ui::TouchEventType releaseOn : events) {
        SCOPED_TRACE(releaseOn);
        // Not autoreleased: the single reference from new belongs to the listener.
        ui::PageView* pView = new ui::PageView();
        ASSERT_TRUE(pView->init());
        pView->setSize(CCSize(200, 100));
        pView->addPage(ui::Layout::create());
        pView->addPage(ui::Layout::create());
        ReleasingTouchListener listener(pView, releaseOn);
        pView->addTouchEventListener(&listener, toucheventselector(ReleasingTouchListener::onTouch));
        // Drops pending autorelease references, so the listener's release really is the last one.
        m_harness.drainPool();

        CCTouch* pTouch = new CCTouch();
        const CCPoint start = TouchDriver::toFramePixels(CCPoint(150, 50));
        const CCPoint end = TouchDriver::toFramePixels(CCPoint(20, 50));
        pTouch->setTouchInfo(0, start.x, start.y);
        // The listener is asked before each further call, because pView dangles once it has let
        // go.
        if (pView->onTouchBegan(pTouch, NULL) && listener.m_pWidget) {
            pTouch->setTouchInfo(0, end.x, end.y);
            pView->onTouchMoved(pTouch, NULL);
        }
        if (listener.m_pWidget) {
            if (releaseOn == ui::TOUCH_EVENT_CANCELED) {
                pView->onTouchCancelled(pTouch, NULL);
            } else {
                pView->onTouchEnded(pTouch, NULL);
            }
        }
        pTouch->release();
        // Also proves that the awaited event was reported at all.
        EXPECT_EQ(NULL, listener.m_pWidget);
    }
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d

// Page views: the jump without scrolling, and hold, click and drag on a stepped clock.

#include "Common/CommonImp.h"
#include "Common/Units/Time.h"
#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewExt.h"
#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewHold.h"
#include "UILayout.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// The casts drop any fraction, so a point of (150.7, 100) logs as (150,100) and the expected logs
// can be written in whole numbers.
std::string pointText(const CCPoint& point)
{
    return "(" + std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)) + ")";
}

// All callbacks write to one log, so a test checks their order, and that nothing else was
// reported, along with the points.
struct HoldRecorder : public IPageViewSelectHoldEvent
{
    void onSelectHold(PageView*, CCPoint& location) override { log.push_back("hold" + pointText(location)); }
    void onSelectClick(PageView*, CCPoint& location) override { log.push_back("click" + pointText(location)); }
    void onUIPageViewDragBegan(PageView*, CCPoint& begin, CCPoint& current) override
    {
        log.push_back("began" + pointText(begin) + pointText(current));
    }
    void onUIPageViewDrag(PageView*, CCPoint& begin, CCPoint& current) override
    {
        log.push_back("drag" + pointText(begin) + pointText(current));
    }
    void onUIPageViewDragEnd(PageView*, CCPoint& begin, CCPoint& end) override
    {
        log.push_back("end" + pointText(begin) + pointText(end));
    }
    std::vector<std::string> log;
};

// Touches go straight to the view's onTouch methods, with no dispatcher between, and time is moved
// on through m_harness. Call moveTo() before onTouchMoved(), because the new point travels inside
// the touch.
class PageViewTest : public ::testing::Test
{
protected:
    // The members, the harness among them, are already built when this body runs, so each test
    // starts from the same server time.
    PageViewTest() { Singleton<Clock>::instance()->adjustServerTime(1000000); }
    ~PageViewTest() override
    {
        // Drops the reference that touchAt() got from new. The members are destroyed after this
        // body, so the harness still exists here.
        for (CCTouch* pTouch : m_touches) pTouch->release();
    }

    // A 300 x 200 view of three pages at the scene's origin.
    template <class View>
    View* showView()
    {
        View* pView = View::create();
        // The width is also the distance between pages: with page 2 in view, page 0 stands at 0 -
        // 2 * 300 = -600.
        pView->setSize(CCSizeMake(300, 200));
        for (int i = 0; i < 3; ++i) {
            Layout* pPage = Layout::create();
            pView->addPage(pPage);
        }
        CCScene* pScene = CCScene::create();
        pScene->addChild(pView);
        m_harness.runScene(pScene);
        return pView;
    }

    CCTouch* touchAt(const CCPoint& world)
    {
        CCTouch* pTouch = new CCTouch();
        // The fixture owns the touch from here on, so a test can reuse it after a cancel and must
        // not release it.
        m_touches.push_back(pTouch);
        moveTo(pTouch, world);
        return pTouch;
    }
    void moveTo(CCTouch* pTouch, const CCPoint& world)
    {
        // A touch stores its point with y counted down from the top, while the tests give points
        // with y counted up. Without this conversion the y read back from the touch would be
        // mirrored.
        const CCPoint view = CCDirector::sharedDirector()->convertToUI(world);
        pTouch->setTouchInfo(0, view.x, view.y);
    }
    float pageX(PageView* pView, int nIndex) { return pView->getPage(nIndex)->getPosition().x; }

    // Declared before the harness and so destroyed after it: the view keeps a pointer to the
    // recorder as its delegate.
    HoldRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
    std::vector<CCTouch*> m_touches;
};

TEST_F(PageViewTest, SwitchToPageJumpsAtOnceAndIgnoresIndexesOutside)
{
    UIPageViewExt* pView = showView<UIPageViewExt>();
    // The valid indexes are 0 to 2, so these are the nearest ones outside on either side.
    for (int nIndex : {-1, 3}) {
        pView->switchToPage(nIndex);
        EXPECT_EQ(pView->getCurPageIndex(), 0);
        EXPECT_EQ(pageX(pView, 0), 0);
    }
    pView->switchToPage(2);
    EXPECT_EQ(pView->getCurPageIndex(), 2);
    EXPECT_EQ(pageX(pView, 2), 0);
    EXPECT_EQ(pageX(pView, 0), -600);
    // The positions were right without a frame passing. Half a second more shows that no scroll
    // was left running to move them again.
    m_harness.advance(0.5);
    EXPECT_EQ(pageX(pView, 2), 0);
}

TEST_F(PageViewTest, ATouchFromBeforeTheViewAppearedDoesNotSettleThePages)
{
    UIPageViewExt* pView = showView<UIPageViewExt>();
    CCTouch* pTouch = touchAt(ccp(250, 100));
    ASSERT_TRUE(pView->onTouchBegan(pTouch, nullptr));
    moveTo(pTouch, ccp(150, 100));
    pView->onTouchMoved(pTouch, nullptr);
    // The position with the pages dragged part of the way, kept as the value that must survive the
    // release.
    const float fMoved = pageX(pView, 0);
    EXPECT_LT(fMoved, 0);
    // The view is shown again while the finger is still down.
    pView->onEnter();
    // Entering again has made the view forget the press, so this release starts no scroll to a
    // page and the pages stay where the drag left them.
    pView->onTouchEnded(pTouch, nullptr);
    m_harness.advance(0.5);
    EXPECT_EQ(pageX(pView, 0), fMoved);
}

TEST_F(PageViewTest, AStillPressReportsAHoldFromTheTickAndAgainOffScreenAtRelease)
{
    UIPageViewHold* pView = showView<UIPageViewHold>();
    pView->setHoldDelegate(&m_recorder);
    CCTouch* pTouch = touchAt(ccp(150, 100));
    ASSERT_TRUE(pView->onTouchBegan(pTouch, nullptr));
    m_harness.advance(0.4);
    EXPECT_TRUE(m_recorder.log.empty());
    // Together with the 0.4 seconds before, the press has lasted 2 seconds. The single entry below
    // also shows that the hold is not repeated while the finger stays.
    m_harness.advance(1.6);
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"hold(150,100)"}));
    // The hold uses up the press: the view lets go of the touch, which is why the later move of
    // 100 points turns no page.
    EXPECT_EQ(pView->getBeganTouch(), nullptr);

    // Moves after the hold change nothing.
    moveTo(pTouch, ccp(50, 100));
    pView->onTouchMoved(pTouch, nullptr);
    pView->onTouchEnded(pTouch, nullptr);
    // The release is reported as a second hold at a point outside the 300 x 200 view, and not as a
    // click.
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"hold(150,100)", "hold(-100,-100)"}));
    m_harness.advance(0.5);
    EXPECT_EQ(pView->getCurPageIndex(), 0);
    EXPECT_EQ(pageX(pView, 0), 0);
}

TEST_F(PageViewTest, APressTakenAwayIsNoHoldNoClickAndEndsItsDragWhereItBegan)
{
    UIPageViewHold* pView = showView<UIPageViewHold>();
    pView->setHoldDelegate(&m_recorder);
    CCTouch* pTouch = touchAt(ccp(150, 100));
    ASSERT_TRUE(pView->onTouchBegan(pTouch, nullptr));
    pView->onTouchCancelled(pTouch, nullptr);
    // As long as the press that became a hold in the test above, so a timer still running after
    // the cancel would show in the log.
    m_harness.advance(2.0);
    EXPECT_TRUE(m_recorder.log.empty());
    EXPECT_EQ(pView->getBeganTouch(), nullptr);

    pView->setIgnoreMove(true);
    // The same touch, still at (150,100), is accepted again after its cancel.
    ASSERT_TRUE(pView->onTouchBegan(pTouch, nullptr));
    moveTo(pTouch, ccp(80, 100));
    pView->onTouchMoved(pTouch, nullptr);
    pView->onTouchCancelled(pTouch, nullptr);
    // The end carries the starting point twice, not the last point (80,100), so to the delegate a
    // cancelled drag has gone nowhere.
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"began(150,100)(80,100)", "end(150,100)(150,100)"}));
    m_harness.advance(0.5);
    EXPECT_EQ(pView->getCurPageIndex(), 0);
}

TEST_F(PageViewTest, ASmallMoveIsAClickALargeOneTurnsPages)
{
    UIPageViewHold* pView = showView<UIPageViewHold>();
    pView->setHoldDelegate(&m_recorder);
    CCTouch* pTouch = touchAt(ccp(150, 100));
    ASSERT_TRUE(pView->onTouchBegan(pTouch, nullptr));
    // 10 points stay within the tolerance for a click: the pages do not move, and the click
    // carries the release point, not the pressed one.
    moveTo(pTouch, ccp(140, 100));
    pView->onTouchMoved(pTouch, nullptr);
    EXPECT_EQ(pageX(pView, 0), 0);
    m_harness.step();
    pView->onTouchEnded(pTouch, nullptr);
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"click(140,100)"}));

    m_recorder.log.clear();
    CCTouch* pSwipe = touchAt(ccp(250, 100));
    ASSERT_TRUE(pView->onTouchBegan(pSwipe, nullptr));
    // 40 points are past the tolerance, so the pages follow the finger.
    moveTo(pSwipe, ccp(210, 100));
    pView->onTouchMoved(pSwipe, nullptr);
    EXPECT_LT(pageX(pView, 0), 0);
    // 190 of the page's 300 points to the left, enough for the release to settle on page 1.
    // Without setIgnoreMove() the swipe tells the delegate nothing.
    moveTo(pSwipe, ccp(60, 100));
    pView->onTouchMoved(pSwipe, nullptr);
    pView->onTouchEnded(pSwipe, nullptr);
    m_harness.advance(0.5);
    EXPECT_EQ(pView->getCurPageIndex(), 1);
    EXPECT_TRUE(m_recorder.log.empty());
}

TEST_F(PageViewTest, IgnoringMovesTurnsALargeMoveIntoADrag)
{
    UIPageViewHold* pView = showView<UIPageViewHold>();
    pView->setHoldDelegate(&m_recorder);
    pView->setIgnoreMove(true);
    CCTouch* pTouch = touchAt(ccp(150, 100));
    ASSERT_TRUE(pView->onTouchBegan(pTouch, nullptr));
    // 10, 40 and 70 points from the start. The first is too small to report, the second begins the
    // drag without also logging a drag step, and the third is the first drag step.
    for (const CCPoint& point : {ccp(140, 100), ccp(110, 100), ccp(80, 100)}) {
        moveTo(pTouch, point);
        pView->onTouchMoved(pTouch, nullptr);
    }
    // A moved touch never becomes a hold, however long it stays.
    m_harness.advance(2.0);
    pView->onTouchEnded(pTouch, nullptr);
    EXPECT_EQ(m_recorder.log, (std::vector<std::string>{"began(150,100)(110,100)", "drag(150,100)(80,100)",
                                                        "end(150,100)(80,100)"}));
    m_harness.advance(0.5);
    EXPECT_EQ(pView->getCurPageIndex(), 0);
    EXPECT_EQ(pageX(pView, 0), 0);
}

}  // namespace

/*
 * Tests two ways of limiting touches to an area: a TouchRestrictBox, which holds back touches that
 * begin outside its rectangle and can pin those that drift away, and the touch checks, which tell
 * a listener whether a touch is inside a rectangle or node. A button over a full-screen background
 * sits under a TouchRouteNode, and both write to one log. The tests send touches through the
 * driver and compare the log and the reports, so they see what was reported as well as what still
 * reached the nodes.
 */
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchChecks.h"
#include "CoreShared/Cocos2dEx/Utils/TouchRestrictBox.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "TouchRecorder.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

// One callback as it arrived: the string is "check", "move" or "end", and the location is the one
// the check passed on.
struct CheckReport
{
    std::string what;
    bool bInside;
    CCPoint location;
};

// Leaves out which check called, so a test with several checks must enable one at a time to tell
// the reports apart.
class RecordingCheckListener : public IRectTouchCheckEvent
{
public:
    void onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location) override
    {
        reports.push_back({"check", bInside, location});
    }
    void onTouchMove(RectTouchCheck*, bool bInside, const CCPoint& location) override
    {
        reports.push_back({"move", bInside, location});
    }
    void onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location) override
    {
        reports.push_back({"end", bInside, location});
    }

    std::vector<CheckReport> reports;
};

class TouchRestrictionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WinEnv::initEnv();
        m_pScene = CCScene::create();
        TouchRouteNode* pRoute = TouchRouteNode::create();
        m_pScene->addChild(pRoute);
        m_pButton = RecordingNode::create("button", &m_log, CCRect(100, 100, 100, 50));
        m_pBackground = RecordingNode::create("background", &m_log, CCRect(0, 0, 960, 640));
        // The background goes in first, so the button is drawn above it and is asked first; where
        // the button does not reach, the background takes the touch.
        pRoute->addChild(m_pBackground);
        pRoute->addChild(m_pButton);
        m_harness.runScene(m_pScene);
    }

    // The tutorial's set-up: the highlighted button's rectangle, pinning, then setup.
    TouchRestrictBox* startBoxOnButton(bool bPinning)
    {
        TouchRestrictBox* pBox = TouchRestrictBox::create();
        pBox->setRestrictRect(CCRect(100, 100, 100, 50));
        // This is a setting of the class and not of pBox, so each test states the value it wants
        // rather than rely on what an earlier one left.
        TouchRestrictBox::setRestrictHepler(bPinning);
        pBox->setup();
        return pBox;
    }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCScene* m_pScene = nullptr;
    RecordingNode* m_pButton = nullptr;
    RecordingNode* m_pBackground = nullptr;
    TouchLog m_log;
};

TEST_F(TouchRestrictionTest, BoxStartsWithTheWholeScreen)
{
    TouchRestrictBox* pBox = TouchRestrictBox::create();
    EXPECT_TRUE(pBox->getRestrictRect().equals(CCRect(0, 0, 960, 640)));
}

TEST_F(TouchRestrictionTest, TouchBeganOutsideTheRectangleReachesNoNode)
{
    TouchRestrictBox* pBox = startBoxOnButton(true);

    // Begins outside and ends on the button: being inside later does not let the touch through.
    m_touches.drag(CCPoint(500, 500), CCPoint(150, 120), 2);
    EXPECT_TRUE(m_log.empty());

    // The edges are inside.
    m_touches.tap(CCPoint(200, 150));
    EXPECT_EQ(m_log, (TouchLog{"button began", "button ended"}));
    pBox->stop();
}

TEST_F(TouchRestrictionTest, TouchDraggedAwayWithPinningEndsAtTheCentre)
{
    TouchRestrictBox* pBox = startBoxOnButton(true);

    m_touches.began(0, CCPoint(110, 110));
    m_touches.moved(0, CCPoint(400, 400));
    // The centre is 100 + 100 / 2 = 150 by 100 + 50 / 2 = 125; the button reads that instead of
    // (400, 400).
    EXPECT_TRUE(m_pButton->lastLocation().equals(CCPoint(150, 125)));
    m_touches.ended(0, CCPoint(600, 300));
    EXPECT_EQ(m_log, (TouchLog{"button began", "button moved", "button ended"}));
    EXPECT_TRUE(m_pButton->lastLocation().equals(CCPoint(150, 125)));

    // Once stopped, touches go everywhere again.
    pBox->stop();
    m_log.clear();
    m_touches.tap(CCPoint(500, 500));
    EXPECT_EQ(m_log, (TouchLog{"background began", "background ended"}));
}

TEST_F(TouchRestrictionTest, WithoutPinningADriftingTouchKeepsItsLocation)
{
    TouchRestrictBox* pBox = startBoxOnButton(false);
    // The touch began inside, so the button goes on hearing it past its edge, and with the real
    // end point.
    m_touches.drag(CCPoint(110, 110), CCPoint(400, 400), 1);
    EXPECT_TRUE(m_pButton->lastLocation().equals(CCPoint(400, 400)));
    pBox->stop();
}

class TouchCheckTest : public TouchRestrictionTest
{
protected:
    RecordingCheckListener m_listener;
};

TEST_F(TouchCheckTest, NodeCheckWithRestrictKeepsOutsideTapsFromEveryNode)
{
    NodeTouchCheck* pCheck = NodeTouchCheck::create(m_pButton);
    pCheck->setDelegate(&m_listener);
    pCheck->setupCheck();

    m_touches.tap(CCPoint(500, 500));
    ASSERT_EQ(m_listener.reports.size(), 2u);
    EXPECT_EQ(m_listener.reports[0].what, "check");
    EXPECT_FALSE(m_listener.reports[0].bInside);
    EXPECT_EQ(m_listener.reports[1].what, "end");
    EXPECT_FALSE(m_listener.reports[1].bInside);
    EXPECT_TRUE(m_log.empty());

    // Inside (edges included) the touch goes on untouched.
    m_listener.reports.clear();
    // Starts on one corner of the button and ends on the opposite one, 100 + 100 by 100 + 50.
    m_touches.drag(CCPoint(100, 100), CCPoint(200, 150), 1);
    ASSERT_EQ(m_listener.reports.size(), 3u);
    EXPECT_EQ(m_listener.reports[1].what, "move");
    EXPECT_EQ(m_listener.reports[2].what, "end");
    for (const CheckReport& report : m_listener.reports) EXPECT_TRUE(report.bInside) << report.what;
    EXPECT_EQ(m_log, (TouchLog{"button began", "button moved", "button ended"}));
    pCheck->closeCheck();
}

TEST_F(TouchCheckTest, NodeCheckWithoutRestrictOnlyReports)
{
    NodeTouchCheck* pCheck = NodeTouchCheck::create(m_pButton);
    pCheck->setDelegate(&m_listener);
    pCheck->setRestrict(false);
    pCheck->setupCheck();
    m_touches.tap(CCPoint(500, 500));
    EXPECT_EQ(m_log, (TouchLog{"background began", "background ended"}));
    EXPECT_EQ(m_listener.reports.size(), 2u);
    pCheck->closeCheck();
}

TEST_F(TouchCheckTest, NodeCheckWithoutARunningNodeReportsOutsideAndLeavesTheTouch)
{
    NodeTouchCheck* pCheck = NodeTouchCheck::create(NULL);
    pCheck->setDelegate(&m_listener);
    pCheck->setupCheck();
    // The point is on the button, yet without a node the check says outside; and although
    // restriction was not switched off, the button still gets the touch.
    m_touches.tap(CCPoint(150, 120));
    ASSERT_EQ(m_listener.reports.size(), 2u);
    EXPECT_FALSE(m_listener.reports[0].bInside);
    EXPECT_EQ(m_log, (TouchLog{"button began", "button ended"}));
    pCheck->closeCheck();
}

TEST_F(TouchCheckTest, RectCheckReportsBeginAndEndOnlyWhileEnabled)
{
    RectTouchCheck* pCheck = RectTouchCheck::create(CCRect(0, 0, 100, 100));
    pCheck->setDelegate(&m_listener);
    pCheck->setupCheck();
    m_touches.drag(CCPoint(100, 100), CCPoint(300, 300), 2);
    // The moves of the drag go unreported: unlike the node check, this one tells of the begin and
    // the end.
    ASSERT_EQ(m_listener.reports.size(), 2u);
    EXPECT_EQ(m_listener.reports[0].what, "check");
    EXPECT_TRUE(m_listener.reports[0].bInside);
    EXPECT_EQ(m_listener.reports[1].what, "end");
    EXPECT_FALSE(m_listener.reports[1].bInside);
    EXPECT_TRUE(m_listener.reports[1].location.equals(CCPoint(300, 300)));

    m_listener.reports.clear();
    // Switching touch off silences the reports but keeps the check registered with the dispatcher;
    // closeCheck is what removes it.
    pCheck->setTouchEnable(false);
    m_touches.tap(CCPoint(50, 50));
    EXPECT_TRUE(m_listener.reports.empty());
    EXPECT_TRUE(CCDirector::sharedDirector()->getTouchDispatcher()->isRegistered(pCheck));

    pCheck->closeCheck();
    EXPECT_FALSE(CCDirector::sharedDirector()->getTouchDispatcher()->isRegistered(pCheck));
}

TEST_F(TouchCheckTest, TheSetUpChecksAreListedAndTellWhereATouchWouldBegin)
{
    RectTouchCheck* pRect = RectTouchCheck::create(CCRect(0, 0, 100, 100));
    NodeTouchCheck* pNode = NodeTouchCheck::create(m_pButton);
    NodeTouchCheck* pGone = NodeTouchCheck::create(NULL);
    EXPECT_TRUE(setUpRectTouchChecks().empty());
    for (RectTouchCheck* pCheck : {pRect, static_cast<RectTouchCheck*>(pNode), static_cast<RectTouchCheck*>(pGone)}) {
        pCheck->setDelegate(&m_listener);
        pCheck->setupCheck();
    }
    EXPECT_EQ(setUpRectTouchChecks(), (std::vector<RectTouchCheck*>{pRect, pNode, pGone}));

    struct Case
    {
        RectTouchCheck* pCheck;
        CCPoint location;
        bool bInside;
    };
    // (101, 50) is one point past the rectangle's right edge at 100. (50, 50) is in pRect but off
    // the button, so each check must answer for its own area.
    const Case cases[] = {
        {pRect, CCPoint(100, 100), true},  {pRect, CCPoint(101, 50), false},
        {pNode, CCPoint(150, 120), true},  {pNode, CCPoint(50, 50), false},
        // A node check whose node is gone finds every touch outside.
        {pGone, CCPoint(150, 120), false},
    };
    for (const Case& c : cases) {
        // The answer does not depend on the enable flag: by the third case the loop below has
        // switched pNode off, and true is still expected.
        EXPECT_EQ(rectTouchCheckHolds(c.pCheck, c.location), c.bInside) << c.location.x << "," << c.location.y;
        // The check reports the same when the touch comes.
        m_listener.reports.clear();
        // The three checks share one listener, so leaving just this one enabled makes the first
        // report its own.
        for (RectTouchCheck* pOther : setUpRectTouchChecks()) pOther->setTouchEnable(pOther == c.pCheck);
        m_touches.tap(c.location);
        ASSERT_FALSE(m_listener.reports.empty());
        EXPECT_EQ(m_listener.reports[0].bInside, c.bInside);
    }

    pNode->closeCheck();
    EXPECT_EQ(setUpRectTouchChecks(), (std::vector<RectTouchCheck*>{pRect, pGone}));
    pRect->closeCheck();
    pGone->closeCheck();
    EXPECT_TRUE(setUpRectTouchChecks().empty());
}

TEST_F(TouchCheckTest, RectByNodeIsTheNodesWorldOriginAndContentSize)
{
    RectTouchCheck* pCheck = RectTouchCheck::create(CCRect());
    // Scaling about the default anchor leaves the node's origin at (100, 100). The size expected
    // is still 100 x 50 and not 200 x 100, because the scale is not taken into account.
    m_pButton->setScale(2.0f);
    pCheck->setRectByNode(m_pButton);
    EXPECT_TRUE(pCheck->getRect().equals(CCRect(100, 100, 100, 50)));
}

}  // namespace

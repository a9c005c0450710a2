/*
 * Tests how a TouchRouteNode hands a touch to the nodes below it. It searches its subtree from the
 * topmost drawn node down, children before their parent, and the first node that accepts
 * ccTouchBegan becomes a taker and hears the moves and the end. Recording nodes write to a shared
 * log and buttons to an event list, so a test can read off who got the touch. The cases cover what
 * is skipped, widgets mixed with plain nodes, clipping by list views, two fingers at once, and
 * registration as the route node enters and leaves the scene.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "TouchRecorder.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class TouchRouteNodeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pScene = CCScene::create();
        m_pRoute = TouchRouteNode::create();
        m_pScene->addChild(m_pRoute);
        m_harness.runScene(m_pScene);
    }

    RecordingNode* addNode(const std::string& name, CCNode* pParent, const CCRect& rect)
    {
        RecordingNode* pNode = RecordingNode::create(name, &m_log, rect);
        pParent->addChild(pNode);
        return pNode;
    }

    // A button on a panel; the button's centre is at (150, 150) in the world.
    ui::Button* addButtonOnPanel(ui::Layout** ppPanel)
    {
        ui::Layout* pPanel = ui::Layout::create();
        pPanel->setSize(CCSize(300, 300));
        ui::Button* pButton = makeButton();
        pPanel->addChild(pButton);
        m_pRoute->addChild(pPanel);
        *ppPanel = pPanel;
        return pButton;
    }

    // A 100 x 100 button centred at (150, 150) of its parent, heard by the listener.
    ui::Button* makeButton()
    {
        ui::Button* pButton = ui::Button::create();
        // Without this the button takes its size from its picture, and it is given none, so the
        // setSize below would not produce the 100 x 100 area.
        pButton->ignoreContentAdaptWithSize(false);
        pButton->setSize(CCSize(100, 100));
        pButton->setPosition(CCPoint(150, 150));
        pButton->setTouchEnabled(true);
        pButton->addTouchEventListener(&m_listener, toucheventselector(ButtonListener::onTouch));
        return pButton;
    }

    struct ButtonListener : public CCObject
    {
        void onTouch(CCObject*, ui::TouchEventType type) { events.push_back(type); }
        std::vector<int> events;
    };

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCScene* m_pScene = nullptr;
    TouchRouteNode* m_pRoute = nullptr;
    TouchLog m_log;
    ButtonListener m_listener;
};

TEST_F(TouchRouteNodeTest, TopmostMarkedNodeUnderTheTouchTakesItAndHearsItToTheEnd)
{
    addNode("lower", m_pRoute, CCRect(0, 0, 200, 200));
    addNode("upper", m_pRoute, CCRect(50, 50, 200, 200));
    // (100, 100) lies in both nodes, 0 to 200 and 50 to 250; the one added later is on top.
    m_touches.drag(CCPoint(100, 100), CCPoint(120, 120), 1);
    EXPECT_EQ(m_log, (TouchLog{"upper began", "upper moved", "upper ended"}));

    // Outside the upper node the lower one is the topmost that wants it.
    m_log.clear();
    m_touches.tap(CCPoint(20, 20));
    EXPECT_EQ(m_log, (TouchLog{"lower began", "lower ended"}));
    EXPECT_EQ(m_pRoute->getTakenNodes()->count(), 0u);
}

TEST_F(TouchRouteNodeTest, UnmarkedInvisibleOrExcludedNodesAreSkipped)
{
    // Each node added after this one covers the same area from above, so the touch gets down here
    // only if all three branches are passed over.
    addNode("lower", m_pRoute, CCRect(0, 0, 200, 200));
    RecordingNode* pUnmarked = addNode("unmarked", m_pRoute, CCRect(0, 0, 200, 200));
    pUnmarked->setTouchEnabled(false);
    RecordingNode* pHidden = addNode("hidden", m_pRoute, CCRect(0, 0, 200, 200));
    pHidden->setVisible(false);
    CCNode* pExcluded = CCNode::create();
    m_pRoute->addChild(pExcluded);
    addNode("excluded child", pExcluded, CCRect(0, 0, 200, 200));
    // Closes the route to the whole branch: the child added above is itself visible and enabled.
    pExcluded->setTouchRouteEnabled(false);

    m_touches.tap(CCPoint(100, 100));
    EXPECT_EQ(m_log, (TouchLog{"lower began", "lower ended"}));
}

TEST_F(TouchRouteNodeTest, ChildrenAreSearchedBeforeTheirParent)
{
    RecordingNode* pParent = addNode("parent", m_pRoute, CCRect(0, 0, 300, 300));
    addNode("child", pParent, CCRect(0, 0, 100, 100));
    m_touches.tap(CCPoint(50, 50));
    // The tap before this was in both nodes, and the child won; (200, 200) is beyond the child's
    // 100 x 100 and goes to the parent.
    m_touches.tap(CCPoint(200, 200));
    EXPECT_EQ(m_log, (TouchLog{"child began", "child ended", "parent began", "parent ended"}));
}

TEST_F(TouchRouteNodeTest, DisabledWidgetWithChildrenKeepsTouchesFromItsWholeSubtree)
{
    addNode("below", m_pRoute, CCRect(0, 0, 300, 300));
    ui::Layout* pPanel = NULL;
    ui::Button* pButton = addButtonOnPanel(&pPanel);

    m_touches.tap(CCPoint(150, 150));
    EXPECT_EQ(m_listener.events, (std::vector<int>{ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_ENDED}));
    EXPECT_TRUE(m_log.empty());

    // Disabled, even with the button itself enabled again, the panel's subtree takes nothing; the node
    // below it is next.
    m_listener.events.clear();
    pPanel->setEnabled(false);
    // Enabled after the panel was disabled, so the button by itself would accept the touch and the
    // refusal must come from the panel's state.
    pButton->setEnabled(true);
    m_touches.tap(CCPoint(150, 150));
    EXPECT_TRUE(m_listener.events.empty());
    EXPECT_EQ(m_log, (TouchLog{"below began", "below ended"}));
}

// A widget's added nodes and its child widgets are one drawing order: whichever is drawn on top hears the
// touch first.
TEST_F(TouchRouteNodeTest, NodesAddedToAWidgetAndItsWidgetChildrenAreSearchedAsDrawn)
{
    // Equal z falls back to the order of adding, so at z 0 whichever came last is on top. An
    // unequal z overrides that: at -1 the node is under the button though added later, and at 1
    // above it though added first.
    const struct
    {
        bool bNodeFirst;
        int nNodeZ;
        bool bNodeTakes;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, -1, false}, {true, 1, true}};
    for (const auto& c : cases) {
        m_pRoute->removeAllChildren();
        m_log.clear();
        m_listener.events.clear();
        ui::Layout* pPanel = ui::Layout::create();
        pPanel->setSize(CCSize(300, 300));
        m_pRoute->addChild(pPanel);
        RecordingNode* pNode = RecordingNode::create("added", &m_log, CCRect(0, 0, 300, 300));
        if (c.bNodeFirst) pPanel->addNode(pNode, c.nNodeZ);
        pPanel->addChild(makeButton());
        if (!c.bNodeFirst) pPanel->addNode(pNode, c.nNodeZ);
        m_touches.tap(CCPoint(150, 150));
        SCOPED_TRACE(std::string(c.bNodeFirst ? "node first" : "button first") + " at z " + std::to_string(c.nNodeZ));
        if (c.bNodeTakes) {
            EXPECT_EQ(m_log, (TouchLog{"added began", "added ended"}));
            EXPECT_TRUE(m_listener.events.empty());
        } else {
            EXPECT_TRUE(m_log.empty());
            EXPECT_EQ(m_listener.events.size(), 2u) << "the button's press and release";
        }
    }
}

TEST_F(TouchRouteNodeTest, ClipFlagKeepsOutsideTouchesFromTheSubtreeWithInclusiveEdges)
{
    // A list of 100 x 100 at (100, 100) whose content is scrolled so a row lies outside it.
    CCNode* pList = CCNode::create();
    pList->setPosition(CCPoint(100, 100));
    pList->setContentSize(CCSize(100, 100));
    m_pRoute->addChild(pList);
    // In the world the row spans (100, 0) to (200, 300) and the list (100, 100) to (200, 200).
    // (150, 50) and (150, 250) are therefore on the row but outside the list, and it is the clip
    // flag that keeps them from it.
    addNode("row", pList, CCRect(0, -100, 100, 300));

    pList->setNeedTouchClip(true);
    struct
    {
        CCPoint point;
        bool bReached;
    } cases[] = {
        {CCPoint(150, 50), false},  {CCPoint(150, 250), false}, {CCPoint(150, 150), true},
        {CCPoint(100, 100), true},  {CCPoint(200, 200), true},  {CCPoint(201, 150), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << row.point.x << ", " << row.point.y << ")");
        m_log.clear();
        m_touches.tap(row.point);
        EXPECT_EQ(!m_log.empty(), row.bReached);
    }

    pList->setNeedTouchClip(false);
    m_log.clear();
    m_touches.tap(CCPoint(150, 50));
    EXPECT_EQ(m_log, (TouchLog{"row began", "row ended"}));
}

TEST_F(TouchRouteNodeTest, AListsRowsTakeNoTouchOutsideItsViewWhileItClipsThem)
{
    // A view of 100 x 100 at (100, 100) whose row of 100 x 300 stands up to (200, 400): above the view the
    // row is not drawn and takes no touch, unless the list draws past its view.
    for (bool bGameList : {false, true}) {
        SCOPED_TRACE(bGameList ? "the game's list" : "the engine's list");
        CCNode* pList = nullptr;
        CCNode* pContainer = CCNode::create();
        pContainer->setContentSize(CCSize(100, 300));
        if (bGameList) pList = CCScrollViewEx::create(CCSize(100, 100), pContainer);
        else pList = extension::CCScrollView::create(CCSize(100, 100), pContainer);
        pList->setPosition(CCPoint(100, 100));
        m_pRoute->addChild(pList);
        // Sets the scroll offset so that the row starts at the view's bottom edge: in the world it
        // runs from y = 100 to 400 while the view ends at 200, so the tap at y = 250 is on the row
        // but past the view.
        pContainer->setPosition(CCPointZero);
        addNode("row", pContainer, CCRect(0, 0, 100, 300));
        m_log.clear();
        m_touches.tap(CCPoint(150, 250));
        EXPECT_TRUE(m_log.empty());
        m_touches.tap(CCPoint(150, 150));
        EXPECT_EQ(m_log, (TouchLog{"row began", "row ended"}));

        if (bGameList) static_cast<CCScrollViewEx*>(pList)->setClippingToBounds(false);
        else static_cast<extension::CCScrollView*>(pList)->setClippingToBounds(false);
        m_log.clear();
        m_touches.tap(CCPoint(150, 250));
        EXPECT_EQ(m_log, (TouchLog{"row began", "row ended"}));
        pList->removeFromParent();
    }
}

TEST_F(TouchRouteNodeTest, EveryTakerHearsBothFingersAndEitherEndEndsBoth)
{
    addNode("left", m_pRoute, CCRect(0, 0, 100, 100));
    addNode("right", m_pRoute, CCRect(200, 0, 100, 100));
    m_touches.began(0, CCPoint(50, 50));
    m_touches.began(1, CCPoint(250, 50));
    // Finger 1 began on the right node, yet the left one hears its move too: takers are kept for
    // the route node as a whole and not per finger.
    m_touches.moved(1, CCPoint(260, 50));
    // Lifting finger 0 ends the touch for both nodes, and the list of takers is empty although
    // finger 1 was never lifted.
    m_touches.ended(0, CCPoint(50, 50));
    EXPECT_EQ(m_log, (TouchLog{"left began", "right began", "left moved", "right moved", "left ended",
                               "right ended"}));
    EXPECT_EQ(m_pRoute->getTakenNodes()->count(), 0u);
}

TEST_F(TouchRouteNodeTest, AnUntakenTouchIsRefused)
{
    addNode("far", m_pRoute, CCRect(500, 500, 10, 10));
    CCTouch touch;
    // Touch info counts y from the top of the 640 high screen: 640 - 630 = 10, so the touch is at
    // (10, 10), far from the node.
    touch.setTouchInfo(0, 10, 630);
    EXPECT_FALSE(m_pRoute->ccTouchBegan(&touch, NULL));
    m_pRoute->setTouchEnabled(false);
    // 640 - 135 = 505 puts the touch inside the node's 500 to 510, so this time the refusal comes
    // from the disabled route node.
    touch.setTouchInfo(0, 505, 135);
    EXPECT_FALSE(m_pRoute->ccTouchBegan(&touch, NULL));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TouchRouteNodeTest, RouteNodeRegistersWhileInTheSceneOnly)
{
    EXPECT_TRUE(m_pRoute->isNeedTouchRoute());
    addNode("node", m_pRoute, CCRect(0, 0, 100, 100));

    // Keeps the node alive between parents; without it, removal from the scene could free it. The
    // matching release comes once the scene holds it again.
    m_pRoute->retain();
    m_pRoute->removeFromParent();
    EXPECT_FALSE(m_pRoute->isNeedTouchRoute());
    m_touches.tap(CCPoint(50, 50));
    EXPECT_TRUE(m_log.empty());

    m_pScene->addChild(m_pRoute);
    m_pRoute->release();
    m_touches.tap(CCPoint(50, 50));
    EXPECT_EQ(m_log, (TouchLog{"node began", "node ended"}));

    // A second registration is a programming error.
    EXPECT_THROW(m_pRoute->registerWithTouchDispatcher(), CCAssertionError);
}

TEST_F(TouchRouteNodeTest, RegisteringOutsideASceneOrUnregisteringTwiceAsserts)
{
    // Never entered a scene, so it may not register, and having no registration it has none to
    // remove.
    TouchRouteNode* pLoose = TouchRouteNode::create();
    EXPECT_THROW(pLoose->registerWithTouchDispatcher(), CCAssertionError);
    EXPECT_THROW(pLoose->unregisterWithTouchDispatcher(), CCAssertionError);
}

TEST_F(TouchRouteNodeTest, NestedRouteNodeIsNeverATakerItself)
{
    TouchRouteNode* pInner = TouchRouteNode::create();
    // As large as the screen, so the touch at (10, 10) is inside it; it has no children, which
    // leaves nobody to take the touch.
    pInner->setContentSize(CCSize(960, 640));
    m_pRoute->addChild(pInner);
    CCTouch touch;
    touch.setTouchInfo(0, 10, 630);
    EXPECT_FALSE(m_pRoute->ccTouchBegan(&touch, NULL));
    EXPECT_EQ(m_pRoute->getTakenNodes()->count(), 0u);
}

}  // namespace

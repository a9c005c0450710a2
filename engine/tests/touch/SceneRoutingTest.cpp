/*
 * Checks which touchable node a scene hands a touch to, and who hears the rest of that touch. The
 * tests build small trees under a running scene, register nodes with it, send touches through the
 * driver and compare a log shared by the nodes. Registration makes a node a candidate, and drawing
 * order decides between candidates, with invisible nodes and nodes that are not running passed
 * over. As a TouchableNode claims whatever it is offered, the log shows who was asked first.
 */
#include "UILayout.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

typedef std::vector<std::string> EventLog;

// Claims every touch and logs what reaches it.
class TouchableNode : public CCNode
{
public:
    static TouchableNode* create(const std::string& name, EventLog* pLog)
    {
        TouchableNode* pNode = new TouchableNode();
        pNode->m_strName = name;
        pNode->m_pLog = pLog;
        pNode->autorelease();
        return pNode;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        m_pLog->push_back(m_strName + " began");
        // Claiming the touch stops the offer, so a single "began" from these nodes proves that the
        // ones below were not asked.
        return true;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { m_pLog->push_back(m_strName + " moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { m_pLog->push_back(m_strName + " ended"); }

private:
    std::string m_strName;
    // Points to the fixture's log and is not owned. Sharing one log records the order across
    // nodes.
    EventLog* m_pLog = nullptr;
};

class SceneRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pScene = CCScene::create();
        // The scene runs before any node is added, so children added later start running at once.
        m_harness.runScene(m_pScene);
    }

    TouchableNode* addTouchable(const std::string& name, CCNode* pParent, int z = 0)
    {
        TouchableNode* pNode = TouchableNode::create(name, &m_log);
        pParent->addChild(pNode, z);
        // Both steps are needed: the tree gives the node its place in the drawing order, and this
        // call makes it a candidate for touches.
        m_pScene->addTouchableNode(pNode);
        return pNode;
    }

    // A 100 x 100 panel at the point on top of the scene, holding a touchable plain node added to it.
    ui::Layout* addPanelHolding(const std::string& name, const CCPoint& at)
    {
        ui::Layout* pPanel = ui::Layout::create();
        pPanel->setSize(CCSize(100, 100));
        pPanel->setPosition(at);
        m_pScene->addChild(pPanel);
        TouchableNode* pAdded = TouchableNode::create(name, &m_log);
        // The touchable is a plain node and not a widget, hence addNode() instead of addChild().
        pPanel->addNode(pAdded);
        m_pScene->addTouchableNode(pAdded);
        return pPanel;
    }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCScene* m_pScene = nullptr;
    EventLog m_log;
};

TEST_F(SceneRoutingTest, NodeDrawnLaterTakesTheTouchAndAloneGetsItsMoveAndEnd)
{
    addTouchable("lower", m_pScene);
    // Both children have z 0, so the one added later is drawn on top and takes the touch.
    addTouchable("upper", m_pScene);
    m_touches.drag(CCPoint(10, 10), CCPoint(20, 20), 1);
    EXPECT_EQ(m_log, (EventLog{"upper began", "upper moved", "upper ended"}));
}

TEST_F(SceneRoutingTest, DrawingOrderFollowsZNotRegistration)
{
    CCNode* pFront = CCNode::create();
    CCNode* pBack = CCNode::create();
    // "front" is registered first yet drawn last, because its parent has z 5 against 1. Nothing
    // below pBack can get above it, whatever its own z or time of registration.
    m_pScene->addChild(pFront, 5);
    m_pScene->addChild(pBack, 1);
    addTouchable("front", pFront);
    addTouchable("back", pBack);
    // A child with negative z is drawn before its parent.
    addTouchable("under-parent", addTouchable("parent", pBack), -1);
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"front began", "front ended"}));
}

TEST_F(SceneRoutingTest, InvisibleNodesAndNodesUnderInvisibleParentsAreSkipped)
{
    addTouchable("visible", m_pScene);
    TouchableNode* pHidden = addTouchable("hidden", m_pScene);
    CCNode* pHiddenParent = CCNode::create();
    m_pScene->addChild(pHiddenParent);
    addTouchable("under-hidden", pHiddenParent);
    // One node is hidden itself, the other through its parent. Both were added after "visible" and
    // would take the touch if they were shown.
    pHidden->setVisible(false);
    pHiddenParent->setVisible(false);
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"visible began", "visible ended"}));
}

TEST_F(SceneRoutingTest, NodesNotRunningAreSkipped)
{
    addTouchable("running", m_pScene);
    TouchableNode* pDetached = TouchableNode::create("detached", &m_log);
    // Registered with the scene but never added to the tree, so the node is not running.
    m_pScene->addTouchableNode(pDetached);
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"running began", "running ended"}));
}

TEST_F(SceneRoutingTest, TouchEnabledOnARunningNodeSetsTheRouteFlagOnce)
{
    CCNode* pNode = CCNode::create();
    m_pScene->addChild(pNode);
    EXPECT_FALSE(pNode->isNeedTouchRoute());
    pNode->setTouchEnabled(true);
    EXPECT_TRUE(pNode->isNeedTouchRoute());
    // Enabling touch has already registered the running node, so registering again trips an
    // assertion, which arrives here as an exception.
    EXPECT_THROW(pNode->registerWithTouchDispatcher(), CCAssertionError);
    // Leaving the scene clears the route flag, but the node remains touch enabled.
    pNode->removeFromParentAndCleanup(false);
    EXPECT_FALSE(pNode->isNeedTouchRoute());
    EXPECT_TRUE(pNode->isTouchEnabled());
}

TEST_F(SceneRoutingTest, StandardDelegateAddedAfterTheSceneSeesTouchesFirst)
{
    struct Check : public CCObject, public CCStandardTouchDelegate
    {
        EventLog* pLog;
        void ccTouchesBegan(CCSet*, CCEvent*) override { pLog->push_back("check began"); }
    };
    Check* pCheck = new Check();
    pCheck->pLog = &m_log;
    addTouchable("node", m_pScene);
    // Although added after the scene, this delegate hears the touch first. It does not use the
    // touch up: the node still gets its "began".
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(pCheck, 0);
    m_touches.began(0, CCPoint(5, 5));
    EXPECT_EQ(m_log, (EventLog{"check began", "node began"}));
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(pCheck);
    pCheck->release();
}

TEST_F(SceneRoutingTest, UnregisteredTakerGetsNoMoreOfItsTouch)
{
    TouchableNode* pNode = addTouchable("node", m_pScene);
    m_touches.began(0, CCPoint(10, 10));
    // Removed in the middle of its touch, the node loses its claim as well, so neither the move
    // nor the end is logged.
    m_pScene->removeTouchableNode(pNode);
    m_touches.moved(0, CCPoint(20, 20));
    m_touches.ended(0, CCPoint(20, 20));
    EXPECT_EQ(m_log, (EventLog{"node began"}));
}

TEST_F(SceneRoutingTest, NodeAddedToAWidgetAboveAPlainNodeTakesTheTouch)
{
    addTouchable("plain", m_pScene);
    // The panel covers the tapped point and is added after "plain", so the node inside it is drawn
    // later and wins.
    addPanelHolding("added", CCPoint(0, 0));
    m_touches.tap(CCPoint(10, 10));
    EXPECT_EQ(m_log, (EventLog{"added began", "added ended"}));
}

TEST_F(SceneRoutingTest, TouchClippedSubtreeHearsOnlyTouchesInsideIt)
{
    addTouchable("plain", m_pScene);
    // The panel spans 50 to 150 on both axes. The far corner (150, 150) still counts as inside,
    // while (60, 151) is one past the edge and (40, 60) lies to the left, so both fall through to
    // "plain".
    addPanelHolding("clipped", CCPoint(50, 50))->setNeedTouchClip(true);
    const struct
    {
        CCPoint point;
        const char* taker;
    } cases[] = {
        {CCPoint(60, 60), "clipped"}, {CCPoint(150, 150), "clipped"}, {CCPoint(40, 60), "plain"},
        {CCPoint(60, 151), "plain"},
    };
    for (const auto& c : cases) {
        m_log.clear();
        m_touches.tap(c.point);
        EXPECT_EQ(m_log, (EventLog{std::string(c.taker) + " began", std::string(c.taker) + " ended"}))
            << c.point.x << "," << c.point.y;
    }
}

}  // namespace

/*
 * Checks how a node's anchor, scale and rotation shape its bounding box and its conversions
 * between node, parent and world space. A table drives the main test: for each row a fresh parent
 * and child are built, the box is compared in the parent's space, and one point goes out to the
 * world and back. Two shorter tests cover the single scale getter and the defaults of scenes and
 * layers.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

struct GeometryCase
{
    const char* name;
    CCPoint anchor;
    float scale;
    // Goes to setRotationX, with rotationY going to setRotationY: equal values turn the node as a
    // whole, 0 with 180 flips it left to right.
    float rotation;
    float rotationY;
    bool ignoreAnchor;
    CCRect boundingBox;     // in the parent
    CCPoint worldOf10And5;  // node point (10, 5) in the world; the parent sits at (10, 20)
};

void expectNear(const CCPoint& actual, const CCPoint& expected)
{
    // Rotated cases go through float sines and cosines, so exact equality could fail on rounding.
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class NodeGeometryTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_F(NodeGeometryTest, BoundingBoxAndSpaceConversionsFollowTheTransform)
{
    // A node of 100 x 40 at (200, 100).
    const GeometryCase cases[] = {
        {"anchor in the middle", CCPoint(0.5f, 0.5f), 1, 0, 0, false, CCRect(150, 80, 100, 40),
         CCPoint(170, 105)},
        {"scale 2", CCPoint(0.5f, 0.5f), 2, 0, 0, false, CCRect(100, 60, 200, 80), CCPoint(130, 90)},
        {"rotation 90 turns clockwise", CCPoint(0.5f, 0.5f), 1, 90, 90, false, CCRect(180, 50, 40, 100),
         CCPoint(195, 160)},
        {"rotation Y 180 mirrors horizontally", CCPoint(0, 0), 1, 0, 180, false, CCRect(100, 100, 100, 40),
         CCPoint(200, 125)},
        {"anchor ignored for position", CCPoint(0.5f, 0.5f), 1, 0, 0, true, CCRect(200, 100, 100, 40),
         CCPoint(220, 125)},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* pParent = CCNode::create();
        pParent->setPosition(10, 20);
        CCNode* pNode = CCNode::create();
        pNode->setContentSize(CCSize(100, 40));
        pNode->setAnchorPoint(c.anchor);
        pNode->setPosition(200, 100);
        pNode->setScale(c.scale);
        pNode->setRotationX(c.rotation);
        pNode->setRotationY(c.rotationY);
        pNode->ignoreAnchorPointForPosition(c.ignoreAnchor);
        pParent->addChild(pNode);

        const CCRect box = pNode->boundingBox();
        expectNear(box.origin, c.boundingBox.origin);
        EXPECT_NEAR(box.size.width, c.boundingBox.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.boundingBox.size.height, 1e-3);

        // With the middle anchor, (10, 5) is (-40, -15) from the anchor point (50, 20), so it
        // lands at (160, 85) in the parent and (170, 105) in the world. Turned 90 degrees
        // clockwise the offset becomes (-15, 40), which gives (185, 140) and then (195, 160).
        const CCPoint world = pNode->convertToWorldSpace(CCPoint(10, 5));
        expectNear(world, c.worldOf10And5);
        expectNear(pNode->convertToNodeSpace(world), CCPoint(10, 5));
        // The AR variants measure from the anchor point.
        expectNear(pNode->convertToNodeSpaceAR(world), CCPoint(10, 5) - pNode->getAnchorPointInPoints());
        expectNear(pNode->convertToWorldSpaceAR(CCPoint(10, 5) - pNode->getAnchorPointInPoints()), world);
    }
}

TEST_F(NodeGeometryTest, ScaleGetterAssertsWhenTheAxesDiffer)
{
    CCNode* pNode = CCNode::create();
    pNode->setScaleX(2);
    EXPECT_THROW(pNode->getScale(), CCAssertionError);
    pNode->setScaleY(2);
    EXPECT_EQ(pNode->getScale(), 2);
}

TEST_F(NodeGeometryTest, SceneAndLayerAreWindowSizedWithTheAnchorIgnored)
{
    CCScene* pScene = CCScene::create();
    CCLayer* pLayer = CCLayer::create();
    for (CCNode* pNode : {static_cast<CCNode*>(pScene), static_cast<CCNode*>(pLayer)}) {
        EXPECT_TRUE(pNode->getContentSize().equals(CCSize(960, 640)));
        EXPECT_TRUE(pNode->isIgnoreAnchorPointForPosition());
        // With no parent and position zero, the node's corner is the world origin because the
        // anchor does not shift it.
        expectNear(pNode->convertToWorldSpace(CCPointZero), CCPointZero);
    }
    CCLayerColor* pColor = CCLayerColor::create(ccc4(10, 20, 30, 40), 50, 60);
    // The fourth component of ccc4 ends up as the opacity, the first three as the colour.
    EXPECT_EQ(pColor->getOpacity(), 40);
    EXPECT_EQ(pColor->getColor().g, 20);
    EXPECT_TRUE(pColor->getContentSize().equals(CCSize(50, 60)));
}

}  // namespace

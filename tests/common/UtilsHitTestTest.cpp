#include "CCNode.h"
#include "UIWidget.h"
#include "Common/Units/Utils.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using cocos2d::CCNode;
using cocos2d::CCPoint;
using cocos2d::CCSize;

struct HitCase
{
    float x;
    float y;
    bool bHit;
};

class UtilsHitTest : public ::testing::Test
{
protected:
    // A node whose own space is the world space, so the table reads in content coordinates.
    CCNode* makeNode(const CCPoint& anchor, const CCSize& size)
    {
        CCNode* pNode = CCNode::create();
        pNode->ignoreAnchorPointForPosition(true);
        pNode->setAnchorPoint(anchor);
        pNode->setContentSize(size);
        return pNode;
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(UtilsHitTest, WidgetRectangleIsWhereTheWidgetIsDrawnAroundItsAnchor)
{
    // Anchored at its centre and placed at (200, 100), the widget covers (150, 80) to (250, 120): the test
    // holds over all of it and answers as the widget's own touch test does. The rectangle shifted by the
    // anchor once more, (100, 60) to (200, 100), is no hit but where the two overlap.
    cocos2d::ui::Widget* pWidget = cocos2d::ui::Widget::create();
    pWidget->setSize(CCSize(100, 40));
    pWidget->setAnchorPoint(CCPoint(0.5f, 0.5f));
    pWidget->setPosition(CCPoint(200, 100));
    const HitCase cases[] = {{150, 80, true},     {250, 120, true},     {200, 100, true},  {230, 110, true},
                             {160, 115, true},    {149.99f, 100, false}, {200, 120.01f, false},
                             {250.01f, 90, false}, {120, 70, false},    {100, 60, false}};
    for (const HitCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << row.x << ", " << row.y << ")");
        EXPECT_EQ(Utils::isHitUIWidgetTarget(pWidget, CCPoint(row.x, row.y)), row.bHit);
        EXPECT_EQ(pWidget->hitTest(CCPoint(row.x, row.y)), row.bHit);
    }
}

TEST_F(UtilsHitTest, NodeRectangleStartsAtTheOriginWithInclusiveEdges)
{
    CCNode* pNode = makeNode(CCPoint(0.5f, 0.5f), CCSize(100, 40));
    const HitCase cases[] = {{0, 0, true},         {100, 40, true},   {-0.01f, 0, false},
                             {100, 40.01f, false}, {-50, -20, false}, {50, 20, true}};
    for (const HitCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << row.x << ", " << row.y << ")");
        EXPECT_EQ(Utils::isHitCCNodeTarget(pNode, CCPoint(row.x, row.y)), row.bHit);
    }
}

TEST_F(UtilsHitTest, WorldPointIsConvertedThroughTheParents)
{
    CCNode* pParent = CCNode::create();
    pParent->setPosition(200, 100);
    CCNode* pChild = CCNode::create();
    pChild->setAnchorPoint(CCPoint(0, 0));
    pChild->setContentSize(CCSize(10, 10));
    pChild->setPosition(10, 10);
    pParent->addChild(pChild);
    EXPECT_TRUE(Utils::isHitCCNodeTarget(pChild, CCPoint(210, 110)));
    EXPECT_TRUE(Utils::isHitCCNodeTarget(pChild, CCPoint(220, 120)));
    EXPECT_FALSE(Utils::isHitCCNodeTarget(pChild, CCPoint(15, 15)));
}

TEST_F(UtilsHitTest, NoNodeIsNoHit)
{
    EXPECT_FALSE(Utils::isHitCCNodeTarget(nullptr, CCPoint(0, 0)));
    EXPECT_FALSE(Utils::isHitUIWidgetTarget(nullptr, CCPoint(0, 0)));
}

}  // namespace

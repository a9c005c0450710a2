/*
 * Lays out plain child nodes in columns and rows and checks the node size, child positions and
 * anchors that result. Each test adds children of known size, runs one of the align calls and
 * compares with values worked out by hand. An align mode may be set before the layout, which then
 * applies it, or after it, when it changes the children at once. Positions are in the aligned
 * node's own space, with y growing upward.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;

namespace {

CCNode* sizedChild(CCNode* pParent, float width, float height)
{
    CCNode* pChild = CCNode::create();
    pChild->setContentSize(CCSize(width, height));
    pParent->addChild(pChild);
    return pChild;
}

// Children are added without a z-order, so index i here is the i-th child added.
std::vector<CCPoint> positions(CCNode* pNode)
{
    std::vector<CCPoint> result;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        result.push_back(static_cast<CCNode*>(pObject)->getPosition());
    }
    return result;
}

class AlignNodeTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
};

// Height is 10 + 20 + 30 plus two gaps of 5, which gives 70; width is that of the widest child,
// 40. Positions are child centres: from the top, 70 - 5 = 65, then 70 - 10 - 5 - 10 = 45, then 15.
TEST_F(AlignNodeTest, ColumnDownwardStacksFromTheTopAndSizesTheNode)
{
    CCAlignNode* pNode = CCAlignNode::create();
    sizedChild(pNode, 40, 10);
    sizedChild(pNode, 20, 20);
    sizedChild(pNode, 30, 30);
    pNode->alignItemsVerticallyWithPadding(5, false);

    EXPECT_EQ(pNode->getContentSize(), CCSize(40, 70));
    const std::vector<CCPoint> at = positions(pNode);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], CCPoint(20, 65));
    EXPECT_EQ(at[1], CCPoint(20, 45));
    EXPECT_EQ(at[2], CCPoint(20, 15));

    // Upward the first child sits at the bottom.
    pNode->alignItemsVerticallyWithPadding(5, true);
    // A second layout starts afresh from the child sizes: the third child's centre is 10 + 5 + 20
    // + 5 + 15 = 55.
    EXPECT_EQ(positions(pNode)[0], CCPoint(20, 5));
    EXPECT_EQ(positions(pNode)[2], CCPoint(20, 55));
}

TEST_F(AlignNodeTest, RowCountsScaleAndDefaultPaddingAndSkipsNothingWhenEmpty)
{
    CCAlignNode* pNode = CCAlignNode::create();
    sizedChild(pNode, 10, 8)->setScale(2);  // 20 x 16 on screen
    sizedChild(pNode, 30, 4);
    // No padding is passed, so the width shows the default of 5: 20 + 5 + 30 = 55. The second
    // centre lies at 20 + 5 + 15 = 40.
    pNode->alignItemsHorizontally();

    EXPECT_EQ(pNode->getContentSize(), CCSize(55, 16));
    EXPECT_EQ(positions(pNode)[0], CCPoint(10, 8));
    EXPECT_EQ(positions(pNode)[1], CCPoint(40, 8));

    CCAlignNode* pEmpty = CCAlignNode::create();
    pEmpty->alignItemsVertically();
    EXPECT_EQ(pEmpty->getContentSize(), CCSize(0, 0));
}

TEST_F(AlignNodeTest, ModesMoveEdgesOntoTheNodesBordersAndMultiplyWhenRepeated)
{
    struct Case
    {
        NodeAlignMode mode;
        bool column;
        CCPoint first;
        CCPoint anchor;
    };
    // Column: children 40 x 10 and 20 x 20, padding 5, node 40 x 35. Row: same children, node 65 x 20.
    const Case cases[] = {
        {kNodeAlignLeft, true, CCPoint(0, 30), CCPoint(0, 0.5f)},
        {kNodeAlignRight, true, CCPoint(40, 30), CCPoint(1, 0.5f)},
        {kNodeAlignCenter, true, CCPoint(20, 30), CCPoint(0.5f, 0.5f)},
        {kNodeAlignTop, false, CCPoint(20, 20), CCPoint(0.5f, 1)},
        {kNodeAlignBottom, false, CCPoint(20, 0), CCPoint(0.5f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CCAlignNode* pNode = CCAlignNode::create();
        CCNode* pFirst = sizedChild(pNode, 40, 10);
        sizedChild(pNode, 20, 20);
        pNode->setAlignMode(c.mode);
        if (c.column) {
            pNode->alignItemsVerticallyWithPadding(5, false);
        } else {
            pNode->alignItemsHorizontallyWithPadding(5, true);
        }
        EXPECT_EQ(pFirst->getPosition(), c.first);
        EXPECT_EQ(pFirst->getAnchorPoint(), c.anchor);
    }

    // A bottom-aligned row stays put under the same mode and doubles its x under the right mode.
    CCAlignNode* pRow = CCAlignNode::create();
    CCNode* pFirst = sizedChild(pRow, 40, 10);
    pRow->setAlignMode(kNodeAlignBottom);
    pRow->alignItemsHorizontallyWithPadding(5, true);
    // The mode works on the current position, not on the laid-out one: y is already 0 and stays 0,
    // while the right mode below turns x 20 into 40.
    pRow->setAlignMode(kNodeAlignBottom);
    EXPECT_EQ(pFirst->getPosition(), CCPoint(20, 0));
    pRow->setAlignMode(kNodeAlignRight);
    EXPECT_EQ(pFirst->getPosition(), CCPoint(40, 0));

    // An unknown mode changes nothing.
    CCAlign::updateChildNodeAlignMode(pRow, static_cast<NodeAlignMode>(7));
    EXPECT_EQ(pFirst->getPosition(), CCPoint(40, 0));
    EXPECT_EQ(pFirst->getAnchorPoint(), CCPoint(1, 0.5f));
}

TEST_F(AlignNodeTest, OpacityReachesTheChildren)
{
    CCAlignNode* pNode = CCAlignNode::create();
    CCNode* pChild = sizedChild(pNode, 10, 10);
    pNode->setOpacity(128);
    // The displayed value is read because the opacity was set on the parent alone.
    EXPECT_EQ(pChild->getDisplayedOpacity(), 128);
}

}  // namespace

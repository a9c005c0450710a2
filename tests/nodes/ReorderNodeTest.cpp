/*
 * Checks a node that draws its children by height instead of z-order, the highest first, as when
 * lower things stand in front. Sorting is lazy: adding a child or calling reorderChild marks the
 * order as stale, and the next sort or visit puts it right. The tests read the order back as child
 * tags.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCReordeNode.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;

namespace {

// Asks for the sort first, which leaves the array as it is unless something has marked it stale.
std::vector<int> drawOrder(CCNode* pNode)
{
    pNode->sortAllChildren();
    std::vector<int> tags;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        tags.push_back(static_cast<CCNode*>(pObject)->getTag());
    }
    return tags;
}

CCNode* childAt(CCReorderNode* pParent, float y, int tag)
{
    CCNode* pChild = CCNode::create();
    pChild->setPosition(CCPoint(0, y));
    pChild->setTag(tag);
    pParent->addChild(pChild);
    return pChild;
}

TEST(ReorderNodeTest, HigherChildrenDrawFirstAndEqualHeightsKeepTheirOrder)
{
    cocos2d::testing::Harness harness;
    CCReorderNode* pNode = CCReorderNode::create();
    childAt(pNode, 100, 1);
    childAt(pNode, 300, 2);
    childAt(pNode, 200, 3);
    childAt(pNode, 200, 4);
    EXPECT_EQ(drawOrder(pNode), (std::vector<int>{2, 3, 4, 1}));

    // Moving a child alone does not re-sort; the owner's reorderChild() does, whatever the z-order says.
    CCNode* pLow = static_cast<CCNode*>(pNode->getChildren()->lastObject());
    pLow->setPositionY(400);
    EXPECT_EQ(drawOrder(pNode), (std::vector<int>{2, 3, 4, 1}));
    // A z-order of -100 would put the child first in a plain node as well; here its height of 400
    // does, ahead of 300, 200 and 200.
    pNode->reorderChild(pLow, -100);
    EXPECT_EQ(drawOrder(pNode), (std::vector<int>{1, 2, 3, 4}));

    // The scene draws them that way too.
    pNode->getChildren()->reverseObjects();
    pNode->reorderChild();
    CCScene* pScene = CCScene::create();
    pScene->addChild(pNode);
    harness.runScene(pScene);
    pNode->visit();
    EXPECT_EQ(static_cast<CCNode*>(pNode->getChildren()->objectAtIndex(0))->getTag(), 1);
}

TEST(ReorderNodeTest, AddingWithAZOrderIsRefused)
{
    cocos2d::testing::Harness harness;
    CCReorderNode* pNode = CCReorderNode::create();
    EXPECT_THROW(pNode->addChild(CCNode::create(), 3), CCAssertionError);
}

// The child array does not exist until the first child is added, so both the request and the frame
// after it must cope with none. Children added later are still sorted.
TEST(ReorderNodeTest, ReorderingBeforeTheFirstChildIsHarmless)
{
    cocos2d::testing::Harness harness;
    CCReorderNode* pNode = CCReorderNode::create();
    CCScene* pScene = CCScene::create();
    pScene->addChild(pNode);
    harness.runScene(pScene);
    pNode->reorderChild();
    harness.step();
    EXPECT_EQ(pNode->getChildrenCount(), 0u);
    childAt(pNode, 100, 1);
    childAt(pNode, 200, 2);
    EXPECT_EQ(drawOrder(pNode), (std::vector<int>{2, 1}));
}

}  // namespace

/*
 * Removes children from a panel when one of them, on its exit, removes the panel itself from the
 * running scene. Both tests build the same small tree through the fixture, remove one child or all
 * of them, and then look at the scene alone, which must have no children left.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

// A child whose exit closes the panel holding it, as a popup's content closing the popup would.
class ClosesPanelOnExit : public CCNode
{
public:
    static ClosesPanelOnExit* create()
    {
        ClosesPanelOnExit* pNode = new ClosesPanelOnExit();
        pNode->autorelease();
        return pNode;
    }
    void onExit() override
    {
        CCNode::onExit();
        if (getParent()) getParent()->removeFromParentAndCleanup(true);
    }
};

class ParentRemovedByChildExitTest : public ::testing::Test
{
protected:
    // The scene holds the only reference to the panel.
    CCNode* runPanelWithClosingChild()
    {
        CCScene* pScene = CCScene::create();
        m_harness.runScene(pScene);
        CCNode* pPanel = CCNode::create();
        pScene->addChild(pPanel);
        pPanel->addChild(CCNode::create());
        pPanel->addChild(ClosesPanelOnExit::create());
        // Gives up the pool's references; with them still held, a panel freed too early would go
        // unnoticed.
        m_harness.drainPool();
        // Kept because the panel pointer must not be used after the removal.
        m_pScene = pScene;
        return pPanel;
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
};

TEST_F(ParentRemovedByChildExitTest, RemovingTheChildSurvivesThePanelGoing)
{
    CCNode* pPanel = runPanelWithClosingChild();
    pPanel->removeChild(static_cast<CCNode*>(pPanel->getChildren()->lastObject()), true);
    EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
}

TEST_F(ParentRemovedByChildExitTest, RemovingAllChildrenSurvivesThePanelGoing)
{
    CCNode* pPanel = runPanelWithClosingChild();
    pPanel->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
}

}  // namespace

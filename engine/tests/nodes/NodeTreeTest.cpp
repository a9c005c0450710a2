/*
 * Exercises the node tree: adding, removing, reordering and finding children, the enter and exit
 * calls that follow the running scene, cascaded opacity and colour, and retained user objects.
 * Nodes are autoreleased, so a test that looks at one after removing it retains it first.
 * LoggingNode writes its calls to a vector owned by the test, which lets the order of enter and
 * exit be compared as a list. The last tests let a child's exit remove its own parent in the
 * middle of a removal.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Records enter and exit calls by name.
class LoggingNode : public CCNode
{
public:
    // The log is borrowed, not owned. It is a local of the test body while the harness outlives
    // that body, so a logging node has to leave the running scene before the test returns.
    static LoggingNode* create(const std::string& name, std::vector<std::string>* pLog)
    {
        LoggingNode* pNode = new LoggingNode();
        pNode->m_strName = name;
        pNode->m_pLog = pLog;
        pNode->autorelease();
        return pNode;
    }
    void onEnter() override
    {
        // The base call enters the children first, so a child's line comes before its parent's;
        // logging ahead of it would reverse that.
        CCNode::onEnter();
        m_pLog->push_back("enter " + m_strName);
    }
    void onExit() override
    {
        CCNode::onExit();
        m_pLog->push_back("exit " + m_strName);
    }

private:
    std::string m_strName;
    std::vector<std::string>* m_pLog = nullptr;
};

class NodeTreeTest : public ::testing::Test
{
protected:
    // Copies the list in its current array order, without sorting it, so a test can see the order
    // before and after a sort.
    std::vector<CCNode*> children(CCNode* pParent)
    {
        std::vector<CCNode*> result;
        CCObject* pObject = NULL;
        CCARRAY_FOREACH(pParent->getChildren(), pObject)
        {
            result.push_back(static_cast<CCNode*>(pObject));
        }
        return result;
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(NodeTreeTest, LeafHasAnEmptyChildArray)
{
    CCNode* pLeaf = CCNode::create();
    ASSERT_NE(pLeaf->getChildren(), nullptr);
    EXPECT_EQ(pLeaf->getChildren()->count(), 0u);
    EXPECT_EQ(pLeaf->getChildrenCount(), 0u);
}

// A node keeps no list until its first child: every walk, removal and reorder of a node without one
// leaves it whole, and the list getChildren() hands out is the one children are added to.
TEST_F(NodeTreeTest, ANodeWithoutChildrenTakesEveryTreeOperation)
{
    std::vector<std::string> log;
    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    LoggingNode* pLeaf = LoggingNode::create("leaf", &log);
    CCNode* pStranger = CCNode::create();
    // Neither node has an owner through the whole test: the stranger has no parent until late, and
    // the leaf leaves the scene twice. These references keep both valid until the releases at the
    // end.
    pLeaf->retain();
    pStranger->retain();
    pScene->addChild(pLeaf);
    pLeaf->removeChild(pStranger, true);
    pLeaf->removeChild(NULL);
    // The stranger is not a child here, so this must not adopt it; its parent is checked to be
    // null below.
    pLeaf->reorderChild(pStranger, 3);
    pLeaf->sortAllChildren();
    EXPECT_EQ(pLeaf->getChildByTag(7), nullptr);
    pLeaf->removeAllChildrenWithCleanup(true);
    pLeaf->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
    m_harness.step();
    pLeaf->visit();
    EXPECT_EQ(pLeaf->getChildrenCount(), 0u);
    EXPECT_EQ(pStranger->getParent(), nullptr);
    // Removal with the default cleanup also stops the action started above, which is why the count
    // is 0 afterwards.
    pScene->removeChild(pLeaf);
    EXPECT_EQ(log, (std::vector<std::string>{"enter leaf", "exit leaf"}));
    EXPECT_EQ(pLeaf->numberOfRunningActions(), 0u);

    CCArray* pList = pLeaf->getChildren();
    ASSERT_NE(pList, nullptr);
    pLeaf->addChild(pStranger, -1, 7);
    EXPECT_EQ(pLeaf->getChildren(), pList);
    EXPECT_EQ(pList->count(), 1u);
    EXPECT_EQ(pLeaf->getChildByTag(7), pStranger);
    EXPECT_EQ(pStranger->getParent(), pLeaf);
    // Entering the scene again reaches the child that was added while the leaf was outside it.
    pScene->addChild(pLeaf);
    EXPECT_TRUE(pStranger->isRunning());
    pLeaf->removeChild(pStranger);
    EXPECT_EQ(pLeaf->getChildrenCount(), 0u);
    pScene->removeChild(pLeaf);
    pStranger->release();
    pLeaf->release();
}

TEST_F(NodeTreeTest, AddingAChildThatHasAParentAsserts)
{
    CCNode* pA = CCNode::create();
    CCNode* pB = CCNode::create();
    CCNode* pChild = CCNode::create();
    pA->addChild(pChild);
    EXPECT_THROW(pB->addChild(pChild), CCAssertionError);
    EXPECT_THROW(pA->addChild(NULL), CCAssertionError);
    EXPECT_EQ(pChild->getParent(), pA);
}

TEST_F(NodeTreeTest, ReorderToAnEqualZGoesLastOnlyAfterTheNextFrame)
{
    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    CCNode* pA = CCNode::create();
    CCNode* pB = CCNode::create();
    CCNode* pC = CCNode::create();
    pScene->addChild(pA);
    pScene->addChild(pB);
    pScene->addChild(pC);
    // Lets a frame settle the sorting that the three additions asked for, so what follows measures
    // only the reorder.
    m_harness.step();

    // The z order stays 0, but the child counts as newly arrived and the list waits for the next
    // frame: A, B, C becomes B, C, A.
    pScene->reorderChild(pA, 0);
    EXPECT_EQ(children(pScene), (std::vector<CCNode*>{pA, pB, pC}));
    m_harness.step();
    EXPECT_EQ(children(pScene), (std::vector<CCNode*>{pB, pC, pA}));
}

TEST_F(NodeTreeTest, ChildrenSortByZThenArrival)
{
    CCNode* pParent = CCNode::create();
    CCNode* pTop = CCNode::create();
    CCNode* pBack = CCNode::create();
    CCNode* pMiddle = CCNode::create();
    pParent->addChild(pTop, 2);
    pParent->addChild(pBack, -1);
    pParent->addChild(pMiddle, 2);
    // Additions append, whatever the z order; the sort then puts -1 first and keeps the two at 2
    // in order of arrival.
    EXPECT_EQ(children(pParent), (std::vector<CCNode*>{pTop, pBack, pMiddle}));
    pParent->sortAllChildren();
    EXPECT_EQ(children(pParent), (std::vector<CCNode*>{pBack, pTop, pMiddle}));
    pTop->setZOrder(2);  // renews the arrival: now after its equal
    pParent->sortAllChildren();
    EXPECT_EQ(children(pParent), (std::vector<CCNode*>{pBack, pMiddle, pTop}));
}

TEST_F(NodeTreeTest, CascadeOpacityAndColourReachChildren)
{
    CCNode* pParent = CCNode::create();
    CCNode* pChild = CCNode::create();
    pParent->addChild(pChild);
    pParent->setCascadeOpacityEnabled(true);
    pParent->setOpacity(128);
    // The child's own opacity stays 255; only the displayed value is multiplied: 255 * 128 / 255 =
    // 128.
    EXPECT_EQ(pChild->getOpacity(), 255);
    EXPECT_EQ(pChild->getDisplayedOpacity(), 128);

    CCNode* pLate = CCNode::create();
    pLate->setOpacity(128);
    pParent->addChild(pLate);
    // Joining a cascading parent applies its opacity at once: 128 * 128 / 255 is 64.25, cut to 64.
    EXPECT_EQ(pLate->getDisplayedOpacity(), 64);

    pParent->setCascadeColorEnabled(true);
    pParent->setColor(ccc3(255, 0, 128));
    EXPECT_EQ(pChild->getDisplayedColor().r, 255);
    EXPECT_EQ(pChild->getDisplayedColor().g, 0);
    EXPECT_EQ(pChild->getDisplayedColor().b, 128);

    CCNode* pNoCascade = CCNode::create();
    CCNode* pOther = CCNode::create();
    pNoCascade->addChild(pOther);
    pNoCascade->setOpacity(10);
    EXPECT_EQ(pOther->getDisplayedOpacity(), 255);
}

TEST_F(NodeTreeTest, EnterAndExitFollowTheRunningScene)
{
    std::vector<std::string> log;
    CCScene* pScene = CCScene::create();
    LoggingNode* pParent = LoggingNode::create("parent", &log);
    pParent->addChild(LoggingNode::create("child", &log));
    pScene->addChild(pParent);
    EXPECT_FALSE(pParent->isRunning());
    m_harness.runScene(pScene);
    EXPECT_TRUE(pParent->isRunning());
    EXPECT_EQ(pParent->getScene(), pScene);

    // The parent is already running, so this child enters as it is added.
    pParent->addChild(LoggingNode::create("late", &log));
    pParent->retain();
    pParent->removeFromParentAndCleanup(true);
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent", "enter late", "exit child",
                                             "exit late", "exit parent"}));
    EXPECT_EQ(pParent->getScene(), nullptr);
    pParent->release();
}

TEST_F(NodeTreeTest, TagsFindTheFirstChild)
{
    CCNode* pParent = CCNode::create();
    CCNode* pFirst = CCNode::create();
    CCNode* pSecond = CCNode::create();
    pParent->addChild(pFirst, 0, 7);
    pParent->addChild(pSecond, 0, 7);
    EXPECT_EQ(pParent->getChildByTag(7), pFirst);
    EXPECT_EQ(pParent->getChildByTag(8), nullptr);
    EXPECT_THROW(pParent->getChildByTag(kCCNodeTagInvalid), CCAssertionError);
    // Removes one match only; the second child with the same tag is then found.
    pParent->removeChildByTag(7);
    EXPECT_EQ(pParent->getChildByTag(7), pSecond);
}

TEST_F(NodeTreeTest, UserObjectsAreRetained)
{
    CCNode* pNode = CCNode::create();
    CCObject* pObject = new CCObject();
    pNode->setUserObject(pObject);
    pNode->setMyUserObject(pObject);
    // One reference from new and one from each of the two setters, which keep separate slots.
    EXPECT_EQ(pObject->retainCount(), 3u);
    pNode->setUserObject(NULL);
    pNode->setMyUserObject(NULL);
    EXPECT_EQ(pObject->retainCount(), 1u);
    pObject->release();
}

TEST_F(NodeTreeTest, RemovingAllChildrenExitsEachAndEmptiesTheList)
{
    std::vector<std::string> log;
    CCScene* pScene = CCScene::create();
    m_harness.runScene(pScene);
    CCNode* pParent = CCNode::create();
    pScene->addChild(pParent);
    LoggingNode* pKept = LoggingNode::create("kept", &log);
    LoggingNode* pOther = LoggingNode::create("other", &log);
    pParent->addChild(pKept);
    pParent->addChild(pOther);
    pKept->retain();
    pKept->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
    log.clear();

    pParent->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"exit kept", "exit other"}));
    EXPECT_EQ(pParent->getChildrenCount(), 0u);
    EXPECT_EQ(pKept->getParent(), nullptr);
    EXPECT_EQ(pKept->numberOfRunningActions(), 1u);  // paused, not stopped

    pParent->addChild(pKept);
    // The default asks for cleanup, so the action that survived the first removal is now stopped.
    pParent->removeAllChildren();
    EXPECT_EQ(pKept->numberOfRunningActions(), 0u);
    pKept->release();
}

// A child whose exit closes the panel holding it, as a popup's content closing the popup would.
class ClosesPanelOnExit : public CCNode
{
public:
    CREATE_FUNC(ClosesPanelOnExit);
    void onExit() override
    {
        CCNode::onExit();
        // This runs while the parent is still busy removing this child; getParent() is null when
        // there is no panel left to close.
        if (getParent()) getParent()->removeFromParentAndCleanup(true);
    }
};

// A panel, held by the running scene alone, with a plain child and a child that closes it.
CCNode* runPanelWithClosingChild(cocos2d::testing::Harness& harness, CCScene*& pScene)
{
    pScene = CCScene::create();
    harness.runScene(pScene);
    CCNode* pPanel = CCNode::create();
    pScene->addChild(pPanel);
    pPanel->addChild(CCNode::create());
    pPanel->addChild(ClosesPanelOnExit::create());
    // Drops the pool's references, so the panel lives only through the scene. Otherwise the pool
    // would keep it alive and the tests could not show a parent freed too early.
    harness.drainPool();
    return pPanel;
}

// Regression: the parent was freed by its child's exit while it was still removing that child.
TEST_F(NodeTreeTest, RemovingAChildWhoseExitRemovesTheParentIsSafe)
{
    CCScene* pScene = nullptr;
    CCNode* pPanel = runPanelWithClosingChild(m_harness, pScene);
    // The closing child was added last. The panel may be gone once this returns, so only the scene
    // is looked at afterwards.
    pPanel->removeChild(static_cast<CCNode*>(pPanel->getChildren()->lastObject()), true);
    EXPECT_EQ(pScene->getChildrenCount(), 0u);
}

// Regression: the same, for every child removed at once.
TEST_F(NodeTreeTest, RemovingAllChildrenWhenOneRemovesTheParentIsSafe)
{
    CCScene* pScene = nullptr;
    CCNode* pPanel = runPanelWithClosingChild(m_harness, pScene);
    pPanel->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(pScene->getChildrenCount(), 0u);
}

}  // namespace

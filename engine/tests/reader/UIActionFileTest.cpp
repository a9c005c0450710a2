// UI actions registered by the reader: found by file name and action name, bound to the newest tree,
// played on its widgets.

#include "CCPointExtension.h"
#include "CallCounter.h"
#include "CCDirector.h"
#include "CCScene.h"
#include "LayoutFixture.h"
#include "UIActionManager.h"
#include "UIActionNode.h"
#include "UIActionObject.h"
#include "UIHelper.h"
#include "UIWidget.h"

#include <gtest/gtest.h>

// Loads the TipBoard layout and plays the actions that the reader registers for it. Each test gets
// a running scene and a fixed frame time, so a number of steps stands for an exact time.
// loadOnStage loads a board and adds it to that scene, while one test loads without adding to see
// the action wait. Actions are then fetched or played through the shared manager, and the box's
// position, its opacity and the call counter show how far they got.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace layouts {
namespace {

class UIActionFileTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        // The base must run first: it writes the layout files and sets the resource root that load
        // relies on.
        LayoutTest::SetUp();
        // 1/32 is exact in binary, so steps add up without rounding: 16 of them make exactly 0.5
        // s.
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    void TearDown() override { m_pCounter->release(); }

    Widget* loadOnStage()
    {
        Widget* pRoot = load("TipBoard.ExportJson");
        // A failed load is passed on as null for the test to assert on, since addChild needs a
        // real node.
        if (pRoot) m_pScene->addChild(pRoot);
        return pRoot;
    }

    CCScene* m_pScene = nullptr;
    // On the heap: a call still pending when the test ends keeps it until the engine reset.
    CallCounter* m_pCounter = new CallCounter();
};

TEST_F(UIActionFileTest, ActionsAreFoundByTheFileNameAfterTheLastSlash)
{
    ASSERT_NE(nullptr, loadOnStage());
    ActionManager* pManager = ActionManager::shareManager();
    ActionObject* pOpen = pManager->getActionByName("TipBoard.ExportJson", "action_open");
    ASSERT_NE(nullptr, pOpen);
    EXPECT_STREQ("action_open", pOpen->getName());
    EXPECT_FLOAT_EQ(0.1f, pOpen->getUnitTime());
    EXPECT_FALSE(pOpen->getLoop());
    // Same pointer, not just an equal action: the folder part of the path plays no role in the
    // lookup.
    EXPECT_EQ(pOpen, pManager->getActionByName("ui/boards/TipBoard.ExportJson", "action_open"));
    EXPECT_NE(nullptr, pManager->getActionByName("TipBoard.ExportJson", "action_close"));
    EXPECT_EQ(nullptr, pManager->getActionByName("TipBoard.ExportJson", "action_shake"));
    EXPECT_EQ(nullptr, pManager->getActionByName("Other.ExportJson", "action_open"));
    // The node of action_close whose tag no widget carries is left out with a log line.
    EXPECT_EQ(1u,
              pManager->getActionByName("TipBoard.ExportJson", "action_close")->getActionNodeList()->count());
    EXPECT_TRUE(m_harness.captureLog().contains("action tag 99"));
}

TEST_F(UIActionFileTest, PlayRunsTheCallOnceAfterTheLastFrameWithTheWidgetThere)
{
    Widget* pRoot = loadOnStage();
    ASSERT_NE(nullptr, pRoot);
    Widget* pBox = child(pRoot, "tip_box");
    ActionObject* pOpen =
        ActionManager::shareManager()->getActionByName("TipBoard.ExportJson", "action_open");
    ASSERT_NE(nullptr, pOpen);

    pOpen->play(m_pCounter->call());
    // Checked before any step, so these values come from play itself.
    EXPECT_EQ(ccp(140, -100), pBox->getPosition());
    EXPECT_EQ(0, pBox->getOpacity());
    // The first step runs at time zero, and 15 more reach 15/32 = 0.469 s, just short of the end
    // at 0.5 s.
    m_harness.step(1 + 15);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    m_harness.step(1);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
    EXPECT_EQ(ccp(140, 60), pBox->getPosition());
    EXPECT_EQ(255, pBox->getOpacity());
    m_harness.step(10);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
}

TEST_F(UIActionFileTest, LoadingTheFileAgainBindsTheActionsToTheNewTree)
{
    Widget* pFirst = loadOnStage();
    Widget* pSecond = loadOnStage();
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    Widget* pFirstBox = child(pFirst, "tip_box");
    Widget* pSecondBox = child(pSecond, "tip_box");

    ActionObject* pOpen =
        ActionManager::shareManager()->playActionByName("TipBoard.ExportJson", "action_open");
    ASSERT_NE(nullptr, pOpen);
    ASSERT_EQ(1u, pOpen->getActionNodeList()->count());
    // Both boards come from the same file and share its action names, so the second load must have
    // taken over the binding.
    EXPECT_EQ(pSecondBox,
              static_cast<ActionNode*>(pOpen->getActionNodeList()->objectAtIndex(0))->getObject());
    m_harness.step(1 + 8);
    // 8/32 = 0.25 s is half of the action, so y is halfway from -100 to 60: -100 + 160 / 2 = -20.
    EXPECT_EQ(ccp(140, -20), pSecondBox->getPosition());
    EXPECT_EQ(ccp(140, 60), pFirstBox->getPosition());
    EXPECT_EQ(255, pFirstBox->getOpacity());
}

TEST_F(UIActionFileTest, ABoardNotYetOnStageStartsItsActionWhenItEnters)
{
    Widget* pRoot = load("TipBoard.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    // No parent holds the board during the 30 steps below, so the test keeps its own reference
    // until the scene has one.
    pRoot->retain();
    Widget* pBox = child(pRoot, "tip_box");
    ActionManager::shareManager()->playActionByName("TipBoard.ExportJson", "action_open", m_pCounter->call());
    m_harness.step(30);
    EXPECT_EQ(ccp(140, -100), pBox->getPosition());
    EXPECT_EQ(0, m_pCounter->m_nCalls);

    m_pScene->addChild(pRoot);
    pRoot->release();
    // The full 1 + 16 steps are needed from here, as the 30 steps off stage did not count.
    m_harness.step(1 + 16);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
    EXPECT_EQ(ccp(140, 60), pBox->getPosition());
}

TEST_F(UIActionFileTest, AnUnknownActionPlaysNothingAndStopNeverRunsTheCall)
{
    ASSERT_NE(nullptr, loadOnStage());
    CCCallFunc* pCall = m_pCounter->call();
    // The same call is offered to both plays, so the zero at the end covers the unknown name as
    // well as the stop.
    EXPECT_EQ(nullptr,
              ActionManager::shareManager()->playActionByName("TipBoard.ExportJson", "nothing", pCall));
    ActionObject* pClose =
        ActionManager::shareManager()->playActionByName("TipBoard.ExportJson", "action_close", pCall);
    ASSERT_NE(nullptr, pClose);
    m_harness.step(3);
    pClose->stop();
    m_harness.step(30);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
}

}  // namespace
}  // namespace layouts

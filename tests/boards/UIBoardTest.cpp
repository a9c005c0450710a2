/*
 * Checks a single board without any controller driving it. The enable and visible counters are
 * moved by paired calls, and CountingBoard counts how often such a call reaches the hooks that do
 * the work. Further tests follow the board's layers and widget layer through scene load and
 * unload, its open and close, and its load callback, and the last one covers a face's layer. After
 * each test the autorelease pool is drained while the harness still exists.
 */
#include "BoardTestSupport.h"

#include "CoreUI/UIBoard.h"
#include "CoreUI/UIFace.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;

namespace {

// Counts the calls that get through to each hook and then runs the base version, so a test can
// check the real effect and how often it was triggered.
class CountingBoard : public UIBoard
{
public:
    void doEnable() override
    {
        ++m_nEnables;
        UIBoard::doEnable();
    }
    void doDisable() override
    {
        ++m_nDisables;
        UIBoard::doDisable();
    }
    void doVisiable() override
    {
        ++m_nShows;
        UIBoard::doVisiable();
    }
    void doUnVisiable() override
    {
        ++m_nHides;
        UIBoard::doUnVisiable();
    }
    // Records the route as it stands when the board switches its views.
    void setViewsTouchEnabled(bool bEnabled) override
    {
        // Only recorded: the base is not called, so the two vectors are the whole effect. Entry i
        // of each belongs to the same switch.
        m_viewSwitches.push_back(bEnabled);
        m_routeAtSwitch.push_back(isTouchRouteEnabled());
    }
    // Writes both counters directly, without passing through the hooks, so a test can begin from a
    // state such as -2/0 with the counts still at zero.
    void setCounters(int nEnable, int nVisiable)
    {
        m_nEnableCount = nEnable;
        m_nVisiableCount = nVisiable;
    }

    int m_nEnables = 0;
    int m_nDisables = 0;
    int m_nShows = 0;
    int m_nHides = 0;
    std::vector<bool> m_viewSwitches;
    std::vector<bool> m_routeAtSwitch;
};

class UIBoardTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_harness.drainPool();
    }

    // Boards and scenes the controllers hold log into it until the harness's reset ends them: declared
    // before the harness, it outlives them.
    EventLog m_log;
    cocos2d::testing::Harness m_harness;
};

// The counter starts at 1. Two disables take it to 0 and -1, and the first of them acts; two
// enables take it to 0 and 1, and the second acts. Calls therefore have to be balanced before
// touch comes back.
TEST_F(UIBoardTest, OnlyTheZeroOneEdgesOfTheEnableCounterAct)
{
    Held<CountingBoard> board(new CountingBoard());
    board->disable();
    board->disable();
    EXPECT_EQ(board->getEnableCount(), -1);
    EXPECT_FALSE(board->isTouchRouteEnabled());
    board->enable();
    EXPECT_FALSE(board->isTouchRouteEnabled()) << "back to 0 only";
    board->enable();
    EXPECT_TRUE(board->isTouchRouteEnabled());
    EXPECT_EQ(board->m_nDisables, 1);
    EXPECT_EQ(board->m_nEnables, 1);
    // The board's views follow each edge, after its touch route.
    EXPECT_EQ(board->m_viewSwitches, (std::vector<bool>{false, true}));
    EXPECT_EQ(board->m_routeAtSwitch, (std::vector<bool>{false, true}));
}

// Counts 1, 0, -1, 0, 1: hidden at the first step, shown again at the last. One more visiable()
// would make 2, which asserts.
TEST_F(UIBoardTest, VisibleCounterHidesOnceAndRefusesToGoAboveOne)
{
    Held<CountingBoard> board(new CountingBoard());
    board->unvisiable();
    board->unvisiable();
    EXPECT_FALSE(board->isVisible());
    board->visiable();
    EXPECT_FALSE(board->isVisible());
    board->visiable();
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->m_nHides, 1);
    EXPECT_EQ(board->m_nShows, 1);
    EXPECT_THROW(board->visiable(), CCAssertionError);
}

// From -2 the enable counter is three steps short of 1, yet doEnable() runs once: the reset sets
// the value instead of counting up to it.
TEST_F(UIBoardTest, ResetSetsBothCountersToOneAndActsOnce)
{
    Held<CountingBoard> board(new CountingBoard());
    board->setCounters(-2, 0);
    board->resetUIBoard();
    EXPECT_EQ(board->getEnableCount(), 1);
    EXPECT_EQ(board->getVisiableCount(), 1);
    EXPECT_EQ(board->m_nEnables, 1);
    EXPECT_EQ(board->m_nShows, 1);
}

// A new board is inactive, so onInactive() without an onActive() before it asserts, and so does a
// second onActive() in a row.
TEST_F(UIBoardTest, ActivationFlagStopsOnBrokenDiscipline)
{
    Held<CountingBoard> board(new CountingBoard());
    EXPECT_THROW(board->onInactive(), CCAssertionError);
    board->onActive();
    EXPECT_TRUE(board->isActived());
    EXPECT_THROW(board->onActive(), CCAssertionError);
}

TEST_F(UIBoardTest, LayersAreOrderedBackContentRootTop)
{
    Held<CountingBoard> board(new CountingBoard());
    CCArray* pChildren = board->getChildren();
    ASSERT_EQ(pChildren->count(), 4u);
    EXPECT_EQ(pChildren->objectAtIndex(0), board->getBackLayer());
    EXPECT_EQ(pChildren->objectAtIndex(1), board->getContentLayer());
    EXPECT_EQ(pChildren->objectAtIndex(2), board->getUIRootLayer());
    EXPECT_EQ(pChildren->objectAtIndex(3), board->getTopLayer());
}

TEST_F(UIBoardTest, SceneUnloadEmptiesTheLayersButKeepsThem)
{
    Held<CountingBoard> board(new CountingBoard());
    board->onSceneLoad();
    EXPECT_TRUE(board->isLoaded());
    board->getBackLayer()->addChild(CCNode::create());
    board->getContentLayer()->addChild(CCNode::create());
    board->getTopLayer()->addChild(CCNode::create());
    board->setWidgetLayer(nullptr);
    board->onSceneUnload();
    EXPECT_FALSE(board->isLoaded());
    EXPECT_EQ(board->getChildrenCount(), 4u);
    EXPECT_EQ(board->getBackLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(board->getContentLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(board->getTopLayer()->getChildrenCount(), 0u);
}

// The widget layer went with the root layer's children, and the board kept pointing at it.
TEST_F(UIBoardTest, SceneUnloadForgetsTheWidgetLayerItRemoved)
{
    Held<CountingBoard> board(new CountingBoard());
    board->onSceneLoad();
    board->setWidgetLayer(CCWidgetLayer::create());
    board->onSceneUnload();
    EXPECT_EQ(board->getWidgetLayer(), nullptr);
    EXPECT_EQ(board->getActionByName("action_open"), nullptr);
    board->setWidgetLayer(CCWidgetLayer::create());
    // One child means the first widget layer is really gone from the root layer and the new one
    // stands there alone.
    EXPECT_EQ(board->getUIRootLayer()->getChildrenCount(), 1u);
}

TEST_F(UIBoardTest, BoardWithoutWidgetLayerOpensAndClosesSynchronously)
{
    Held<RecordingBoard> board(new RecordingBoard("A", m_log));
    Held<CCNode> parent(CCNode::create());
    // create() returns an autoreleased node whose one reference belongs to the pool. The retain
    // gives the holder a reference of its own, as a plain new does for the boards.
    parent->retain();
    parent->addChild(board.get());
    // take() hands back the log and empties it, so whatever attaching the board wrote does not mix
    // with the open.
    m_log.take();
    board->doOpen();
    EXPECT_EQ(m_log.take(), "open A");
    EXPECT_TRUE(board->isOpened());
    // Without this the close would have no "inactive A" to report, since only an active board is
    // deactivated.
    board->onActive();
    m_log.take();
    board->doClose();
    EXPECT_EQ(m_log.take(), "inactive A, close A, detach A");
    EXPECT_FALSE(board->isOpened());
    EXPECT_EQ(board->getActionByName("action_open"), nullptr);
}

TEST_F(UIBoardTest, LoadCompleteRunsTheCallbackWithoutMarkingLoaded)
{
    Held<CountingBoard> board(new CountingBoard());
    CCNode* pSeen = nullptr;
    struct Target : CCObject
    {
        CCNode** m_ppSeen = nullptr;
        void onLoaded(CCNode* pNode) { *m_ppSeen = pNode; }
    };
    Target* pTarget = new Target();
    pTarget->m_ppSeen = &pSeen;
    CCCallFuncN* pCall = CCCallFuncN::create(pTarget, callfuncN_selector(Target::onLoaded));
    // CCCallFuncN retains its target, so the action is the sole owner from here on.
    pTarget->release();
    board->setLoadCallback(pCall);
    // Calls back with the board itself as the node. The loaded flag is left alone; onSceneLoad()
    // is what sets it.
    board->loadComplete();
    EXPECT_EQ(pSeen, board.get());
    EXPECT_FALSE(board->isLoaded());
    // The target writes through a pointer to pSeen, a local of this test, so the callback comes
    // off while that local still exists.
    board->setLoadCallback(nullptr);
}

TEST_F(UIBoardTest, FaceLayerJoinsAndLeavesItsRoot)
{
    UIFace face;
    Held<CCNode> root(CCNode::create());
    root->retain();
    face.joinToFaceRoot(root.get());
    EXPECT_EQ(face.getFaceLayer()->getParent(), root.get());
    EXPECT_EQ(face.getLayer(), 3);
    // Disabling a face acts on its layer's touch capture; the layer stays attached until
    // exitFaceRoot().
    face.setEnable(false);
    EXPECT_FALSE(face.getFaceLayer()->isTouchCaptureEnabled());
    face.exitFaceRoot();
    EXPECT_EQ(face.getFaceLayer()->getParent(), nullptr);
}

}  // namespace

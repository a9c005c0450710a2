/*
 * Drives the UI controller with boards that log what happens to them and compares the log with the
 * expected order. A pushed board waits in a queue, loads under the interaction lock and then joins
 * the shown stack, where the top board is the active one and those below are disabled, or hidden
 * as well if the push asks for it. Closing undoes this from the top down. The lock counts and the
 * boards' counters must come back to their starting values, which most tests check at the end. A
 * second fixture repeats open and close with real animations, and a last test covers routes that
 * open nothing.
 */
#include "BoardTestSupport.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "CoreUI/UIFace.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/FrameTips/TipNode.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class UIControllerTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the log and the harness are there before the
    // controller singleton is fetched and before the boards that write to the log.
    UIControllerTest()
        : m_ctrl(Singleton<UIController>::instance()),
          m_a(new RecordingBoard("A", m_log)),
          m_b(new RecordingBoard("B", m_log)),
          m_c(new RecordingBoard("C", m_log))
    {
    }

    void TearDown() override
    {
        m_harness.drainPool();
    }

    // How many holders the interaction lock has. Touch dispatch comes back when this is 0, so a
    // count left over would freeze input.
    int lockCount() { return m_ctrl->getDisableInteractLock()->getRefCount(); }
    bool dispatching() { return CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents(); }
    // Loaded at once and shown within the call.
    void pushNow(UIBoard* pBoard, bool bHideBelow = false) { m_ctrl->pushUIBoard(pBoard, bHideBelow, nullptr, true, false); }
    // The last argument puts the load off to a later tick; the one before it asks for the loading
    // tip.
    void pushDelayed(UIBoard* pBoard, bool bHideBelow = false)
    {
        m_ctrl->pushUIBoard(pBoard, bHideBelow, nullptr, true, true);
    }
    // The delayed show arms on the first tick and fires on the second.
    void tick() { m_harness.step(2); }
    // Enable count, then visible count. "1/1" is a free board, "0/1" one covered but still drawn,
    // "0/0" one covered and hidden, "-1/0" one covered twice and hidden once.
    std::string counters(UIBoard* pBoard)
    {
        return std::to_string(pBoard->getEnableCount()) + "/" + std::to_string(pBoard->getVisiableCount());
    }
    // Names from bottom to top, "" for an empty stack. The cast holds because the boards these
    // tests push are all RecordingBoards.
    std::string stack()
    {
        std::string str;
        for (UIBoard* pBoard : m_ctrl->getShownBoards()) str += static_cast<RecordingBoard*>(pBoard)->getBoardName();
        return str;
    }

    // Boards and scenes the controllers hold log into it until the harness's reset ends them: declared
    // before the harness, it outlives them.
    EventLog m_log;
    cocos2d::testing::Harness m_harness;
    UIController* m_ctrl;
    Held<RecordingBoard> m_a;
    Held<RecordingBoard> m_b;
    Held<RecordingBoard> m_c;
};

TEST_F(UIControllerTest, LoadedBoardWithoutDelayIsShownAndActivatedWithinThePush)
{
    // Loading it beforehand is why the push logs no "load A"; the take() after it throws away the
    // entry this call wrote.
    m_a->onSceneLoad();
    m_log.take();
    pushNow(m_a.get());
    EXPECT_EQ(m_log.take(), "add A, open A, active A");
    EXPECT_EQ(m_a->getParent(), m_ctrl->getBoardLayer());
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(dispatching());
    EXPECT_EQ(m_ctrl->getFaceLock()->getRefCount(), 1) << "a shown stack holds the face lock";
    EXPECT_EQ(m_ctrl->getDelayUIBoard(), nullptr);
}

TEST_F(UIControllerTest, DelayedPushLoadsOnTheNextTickUnderTheInteractionLock)
{
    pushDelayed(m_a.get());
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(lockCount(), 1);
    EXPECT_FALSE(dispatching()) << "touch dispatch is off while the lock is held";
    EXPECT_TRUE(m_ctrl->getLoadingTip()->isVisible());
    tick();
    EXPECT_EQ(m_log.take(), "load A, add A, open A, active A");
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(dispatching());
    EXPECT_FALSE(m_ctrl->getLoadingTip()->isVisible());
}

TEST_F(UIControllerTest, LoadingTipFollowsShowLoadingOnlyForUnloadedBoards)
{
    // The fourth argument is false, so the tip stays hidden although the board still has to load.
    m_ctrl->pushUIBoard(m_a.get(), false, nullptr, false, true);
    EXPECT_FALSE(m_ctrl->getLoadingTip()->isVisible());
    tick();
    m_b->onSceneLoad();
    pushDelayed(m_b.get());
    EXPECT_FALSE(m_ctrl->getLoadingTip()->isVisible()) << "a loaded board shows no loading tip";
    tick();
}

TEST_F(UIControllerTest, BoardPushedWhileAnotherLoadsWaitsAndIsActivatedAlone)
{
    pushDelayed(m_a.get());
    pushDelayed(m_b.get());
    pushDelayed(m_b.get());
    // The board being loaded still counts as waiting, so A and B make 2; the second push of B adds
    // nothing.
    EXPECT_EQ(m_ctrl->getWaitingBoards().size(), 2u) << "a second push of a queued board is ignored";
    m_harness.step(2);
    // No "active A": with B still waiting, A is opened but the activation is left for the last
    // board in the queue.
    EXPECT_EQ(m_log.take(), "load A, add A, open A");
    EXPECT_FALSE(m_ctrl->getLoadingTip()->isVisible()) << "the next board loads with show loading false";
    EXPECT_EQ(lockCount(), 1);
    m_harness.step(2);
    EXPECT_EQ(m_log.take(), "load B, add B, open B, active B");
    EXPECT_FALSE(m_a->isActived());
    EXPECT_EQ(lockCount(), 0);
    // B was pushed without hiding what is below, so A lost its enable count (1 to 0) and kept its
    // visible count.
    EXPECT_EQ(counters(m_a.get()), "0/1");
}

TEST_F(UIControllerTest, HideBelowHidesAndClosingRestores)
{
    pushNow(m_a.get());
    // Hiding takes one from both of A's counters, 1/1 to 0/0. Closing B adds one to each again,
    // which is the step that shows and enables A.
    pushNow(m_b.get(), true);
    EXPECT_FALSE(m_a->isVisible());
    EXPECT_FALSE(m_a->isTouchRouteEnabled());
    EXPECT_EQ(counters(m_a.get()), "0/0");
    m_log.take();
    m_ctrl->closeUIBoard(m_b.get(), true, true);
    EXPECT_EQ(m_log.take(), "inactive B, close B, detach B, active A");
    EXPECT_TRUE(m_a->isVisible());
    EXPECT_TRUE(m_a->isTouchRouteEnabled());
    EXPECT_EQ(counters(m_a.get()), "1/1");
    EXPECT_EQ(stack(), "A");
}

TEST_F(UIControllerTest, PushingTheTopBoardAgainKeepsItOpenWithTheNewRecord)
{
    pushNow(m_a.get());
    pushNow(m_b.get(), true);
    m_log.take();
    // Takes B to 0/1 by hand, so the "1/1" below proves that pushing it again resets its counters.
    m_b->disable();
    // The old record's cover on A has to be lifted before the new one is laid. Covering twice
    // would leave A at -1/-1, and the single close of B would bring it back to 0/0 only.
    m_ctrl->pushUIBoard(m_b.get(), true, createLogCall(m_log, "B2"), true, false);
    EXPECT_EQ(m_log.take(), "") << "not reopened";
    EXPECT_EQ(stack(), "AB");
    EXPECT_EQ(counters(m_b.get()), "1/1");
    EXPECT_EQ(counters(m_a.get()), "0/0") << "the board below ends with the counters it had";
    m_ctrl->closeUIBoard(m_b.get(), true, true);
    EXPECT_EQ(m_log.take(), "cb B2, inactive B, close B, detach B, active A") << "the new record's call runs";
    EXPECT_EQ(counters(m_a.get()), "1/1");
}

TEST_F(UIControllerTest, PushingAMiddleBoardMovesItToTheTop)
{
    pushNow(m_a.get());
    pushNow(m_b.get());
    pushNow(m_c.get());
    m_log.take();
    // Before this push C is at 1/1, B at 0/1 and A at -1/1, since each push covers every board
    // below it. A leaves the bottom, is reset to 1/1 and covers the other two with hiding: B goes
    // to -1/0 and C to 0/0.
    pushNow(m_a.get(), true);
    EXPECT_EQ(stack(), "BCA");
    EXPECT_EQ(counters(m_a.get()), "1/1");
    EXPECT_EQ(counters(m_b.get()), "-1/0");
    EXPECT_EQ(counters(m_c.get()), "0/0");
    EXPECT_FALSE(m_c->isVisible());
    // cocos2d sorts children lazily, at the next visit. No frame is drawn here, so the sort is
    // asked for before the order is read.
    m_ctrl->getBoardLayer()->sortAllChildren();
    EXPECT_EQ(m_ctrl->getBoardLayer()->getChildren()->lastObject(), m_a.get()) << "drawn above the others";
}

TEST_F(UIControllerTest, ClosingTheBottomBoardClosesEveryBoardAboveTopFirstWithCallbacks)
{
    m_ctrl->pushUIBoard(m_a.get(), false, createLogCall(m_log, "A"), true, false);
    // B carries a plain function where the others carry an action; the close has to run both
    // kinds.
    m_ctrl->pushUIBoard(m_b.get(), [this]() { m_log.add("done B"); }, true, true, false);
    m_ctrl->pushUIBoard(m_c.get(), false, createLogCall(m_log, "C"), true, false);
    m_log.take();
    m_ctrl->closeUIBoard(m_a.get(), true, true);
    // Each callback comes before its own board closes. Only C was active, so only C logs
    // "inactive", and B is not activated in passing when C leaves the top.
    EXPECT_EQ(m_log.take(),
              "cb C, inactive C, close C, detach C, done B, close B, detach B, cb A, close A, detach A");
    EXPECT_EQ(stack(), "");
    EXPECT_EQ(m_ctrl->getFaceLock()->getRefCount(), 0);
    EXPECT_EQ(counters(m_a.get()), "1/1");
    EXPECT_EQ(counters(m_b.get()), "1/1");
}

TEST_F(UIControllerTest, ClosingWithoutCallbacksRunsNone)
{
    m_ctrl->pushUIBoard(m_a.get(), false, createLogCall(m_log, "A"), true, false);
    m_log.take();
    // The last argument decides about callbacks: with false the record's call is skipped and the
    // rest of the close is the same.
    m_ctrl->closeUIBoard(m_a.get(), true, false);
    EXPECT_EQ(m_log.take(), "inactive A, close A, detach A");
}

TEST_F(UIControllerTest, ClosingAQueuedBoardDropsItWithoutCallback)
{
    pushDelayed(m_a.get());
    m_ctrl->pushUIBoard(m_b.get(), false, createLogCall(m_log, "B"), true, true);
    // B has not been loaded or shown, so it just leaves the queue. Its call stays silent even
    // though callbacks are asked for.
    m_ctrl->closeUIBoard(m_b.get(), true, true);
    tick();
    // Two more frames, in which B would have loaded had it still been queued.
    m_harness.step(2);
    EXPECT_EQ(m_log.take(), "load A, add A, open A, active A");
    EXPECT_EQ(stack(), "A");
    EXPECT_EQ(lockCount(), 0);
}

TEST_F(UIControllerTest, ClosingTheLoadingBoardLetsItFinishAndShowsNothing)
{
    // The third argument gives a board whose load stays open until finishLoad(), so a test can act
    // in the middle of it.
    RecordingBoard* pSlow = new RecordingBoard("S", m_log, true);
    Held<RecordingBoard> slow(pSlow);
    pushNow(pSlow);
    EXPECT_EQ(m_log.take(), "load S");
    EXPECT_EQ(lockCount(), 1);
    m_ctrl->closeUIBoard(pSlow, true, true);
    // The load may end after the close. The controller must then give back the lock and the face
    // lock but neither add nor open the board.
    pSlow->finishLoad();
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(stack(), "");
    EXPECT_EQ(lockCount(), 0);
    EXPECT_EQ(m_ctrl->getDelayUIBoard(), nullptr);
    EXPECT_EQ(m_ctrl->getFaceLock()->getRefCount(), 0);
}

// A board still loading when everything closes (a relogin, the way home) used to turn up afterwards, over
// what came next.
TEST_F(UIControllerTest, CloseAllDropsTheBoardStillLoading)
{
    pushNow(m_a.get());
    pushNow(m_b.get());
    RecordingBoard* pSlow = new RecordingBoard("S", m_log, true);
    Held<RecordingBoard> slow(pSlow);
    pushNow(pSlow);
    // The state is now A and B shown, S loading and C queued behind it: one board or more in each
    // place the close has to empty.
    pushNow(m_c.get());
    EXPECT_TRUE(m_ctrl->getLoadingTip()->isVisible());
    m_log.take();
    m_ctrl->closeAllBoard();
    // B was still active, as S had not yet covered it. S and C were not shown and leave no entry.
    EXPECT_EQ(m_log.take(), "inactive B, close B, detach B, close A, detach A");
    EXPECT_TRUE(m_ctrl->getWaitingBoards().empty());
    EXPECT_EQ(m_ctrl->getDelayUIBoard(), nullptr);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(dispatching());
    EXPECT_FALSE(m_ctrl->getLoadingTip()->isVisible());
    EXPECT_EQ(m_ctrl->getFaceLock()->getRefCount(), 0);
    // The controller has already let go of S and its lock. A second unlock or a late show here
    // would appear in the checks below.
    pSlow->finishLoad();
    m_harness.step(2);
    EXPECT_EQ(m_log.take(), "") << "its late load shows nothing";
    EXPECT_EQ(stack(), "");
    EXPECT_EQ(lockCount(), 0);
    pushNow(pSlow);
    // No "load S": the late load did finish, so S counts as loaded and is shown within the push.
    EXPECT_EQ(m_log.take(), "add S, open S, active S") << "pushed again, it opens";
}

TEST_F(UIControllerTest, CloseAllBeforeADelayedLoadLoadsNothingAndShowOpensOnlyItsBoard)
{
    pushDelayed(m_a.get());
    // Comes before the first tick, so A's load has not begun. The pending tick must then find
    // nothing to do.
    m_ctrl->closeAllBoard();
    tick();
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(stack(), "");
    EXPECT_EQ(lockCount(), 0);
    EXPECT_FALSE(m_ctrl->getLoadingTip()->isVisible());

    pushDelayed(m_a.get());
    // Drops A, which is still waiting, and queues B in its place; B's own load is delayed, hence
    // the tick.
    m_ctrl->showUIBoard(m_b.get(), false, nullptr);
    tick();
    EXPECT_EQ(m_log.take(), "load B, add B, open B, active B");
    EXPECT_EQ(stack(), "B");
    EXPECT_EQ(lockCount(), 0);
}

TEST_F(UIControllerTest, PushesAreIgnoredWhilePushingIsDisabled)
{
    m_ctrl->enablePushBoard(false);
    // The refused push is not queued and takes no lock, so nothing has to be given back later.
    pushNow(m_a.get());
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(lockCount(), 0);
    m_ctrl->enablePushBoard(true);
    pushNow(m_a.get());
    EXPECT_EQ(stack(), "A");
}

TEST_F(UIControllerTest, ShowAndSwitchTopCloseBeforePushing)
{
    pushNow(m_a.get());
    pushNow(m_b.get());
    // Closes B alone and keeps A below, then pushes C: "AB" becomes "AC".
    m_ctrl->switchTopUIBoard(m_c.get(), false, nullptr);
    tick();
    EXPECT_EQ(stack(), "AC");
    // The stack is emptied within the call while B arrives with a later tick, so between the two
    // no board is shown.
    m_ctrl->showUIBoard(m_b.get(), false, nullptr);
    EXPECT_EQ(stack(), "");
    tick();
    EXPECT_EQ(stack(), "B");
    m_ctrl->closeUIBoard(m_b.get(), true, true);
    m_ctrl->switchTopUIBoard(m_a.get(), false, nullptr);
    tick();
    EXPECT_EQ(stack(), "A") << "with an empty stack the switch only pushes";
}

// A board shown and pushed again while another loads used to reach the loader with counters that
// belong to the stack and stop on its assertion.
TEST_F(UIControllerTest, ShownBoardPushedAgainDuringALoadMovesUpWhenItsTurnComes)
{
    pushNow(m_a.get());
    pushNow(m_b.get());
    RecordingBoard* pSlow = new RecordingBoard("S", m_log, true);
    Held<RecordingBoard> slow(pSlow);
    pushNow(pSlow, true);
    // A is already on the stack, yet its push has to queue behind S. Its counters are 0/1 from B's
    // cover and must not be taken for those of a fresh board.
    pushNow(m_a.get());
    EXPECT_EQ(m_ctrl->getWaitingBoards().size(), 2u);
    m_log.take();
    pSlow->finishLoad();
    // S arrives first and covers with hiding: A -1/0, B 0/0. Then A moves up, is reset to 1/1 and
    // covers without hiding: B -1/0, S 0/1.
    EXPECT_EQ(stack(), "BSA");
    // B stays active until the queue is empty. S is skipped because A was still waiting, and A
    // logs no "add" or "open", having been open all along.
    EXPECT_EQ(m_log.take(), "add S, open S, inactive B, active A");
    EXPECT_EQ(counters(m_a.get()), "1/1");
    EXPECT_EQ(counters(pSlow), "0/1");
    EXPECT_EQ(counters(m_b.get()), "-1/0");
    EXPECT_EQ(lockCount(), 0);
    // B is now the bottom board, so closing it closes S and A too.
    m_ctrl->closeUIBoard(m_b.get(), true, true);
    EXPECT_EQ(counters(m_b.get()), "1/1");
    EXPECT_EQ(stack(), "");
}

// An activation that pushes another board used to leave the interaction lock held for good.
TEST_F(UIControllerTest, PushFromAnActivationLeavesTheLockBalanced)
{
    m_a->setOnActive([this]() { pushDelayed(m_b.get()); });
    pushDelayed(m_a.get());
    tick();
    // 1 and not 2: A's own hold has been given back although B's push took a new one in the middle
    // of A's activation.
    EXPECT_EQ(lockCount(), 1) << "B's load holds it";
    tick();
    EXPECT_EQ(stack(), "AB");
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(dispatching());
}

TEST_F(UIControllerTest, NullAnimationRunsTheFunctionAtOnceWithoutLocking)
{
    bool bRan = false;
    // Taken here to give a known count of 1. The same 1 inside the function shows that running
    // without an animation adds no hold.
    m_ctrl->getDisableInteractLock()->lock();
    m_ctrl->palyUIAction(nullptr, [&]() {
        bRan = true;
        EXPECT_EQ(lockCount(), 1);
    });
    EXPECT_TRUE(bRan);
    m_ctrl->getDisableInteractLock()->unlock();
}

TEST_F(UIControllerTest, FaceJoinsTheLayerOfItsNumberAndFollowsTheFaceLock)
{
    UIFace* pFace = Singleton<UIFace>::instance();
    m_ctrl->setInterFace(pFace);
    EXPECT_EQ(pFace->getFaceLayer()->getParent(), m_ctrl->getFaceLayer(3));
    pushNow(m_a.get());
    // The first shown board takes the face lock, which turns the face's capture off; the last
    // close returns it.
    EXPECT_FALSE(pFace->getFaceLayer()->isTouchCaptureEnabled());
    m_ctrl->closeUIBoard(m_a.get(), true, true);
    EXPECT_TRUE(pFace->getFaceLayer()->isTouchCaptureEnabled());
    m_ctrl->setInterFace(nullptr);
    EXPECT_EQ(pFace->getFaceLayer()->getParent(), nullptr);
}

// Sets the layer number that the base leaves at 3, so a test can ask for a layer the controller
// does not have.
class NumberedFace : public UIFace
{
public:
    explicit NumberedFace(int nLayer) { m_nLayer = nLayer; }
};

TEST_F(UIControllerTest, FaceOfAnUnknownLayerIsStoredButAttachedNowhere)
{
    NumberedFace* pFace = new NumberedFace(4);
    m_ctrl->setInterFace(pFace);
    EXPECT_EQ(m_ctrl->getInterFace(), pFace);
    EXPECT_EQ(pFace->getFaceLayer()->getParent(), nullptr);
    // The controller lets go of the face before the test gives up the reference from new.
    m_ctrl->setInterFace(nullptr);
    pFace->release();
}

TEST_F(UIControllerTest, FaceSetWhileBoardsAreShownKeepsItsCaptureUntilTheNextTransition)
{
    pushNow(m_a.get());
    UIFace* pFace = Singleton<UIFace>::instance();
    m_ctrl->setInterFace(pFace);
    // The face lock acts when it is taken or released, not when a face is set. A's push came
    // earlier, so this face keeps its capture until the next push from an empty stack.
    EXPECT_TRUE(pFace->getFaceLayer()->isTouchCaptureEnabled());
    m_ctrl->closeUIBoard(m_a.get(), true, true);
    EXPECT_TRUE(pFace->getFaceLayer()->isTouchCaptureEnabled());
    pushNow(m_a.get());
    EXPECT_FALSE(pFace->getFaceLayer()->isTouchCaptureEnabled());
}

TEST_F(UIControllerTest, FaceLayersDrawOneAboveTwoAboveThreeAboveBoards)
{
    // Siblings draw in the order of this array, so a higher index lies on top.
    CCArray* pChildren = m_ctrl->getUIRootNode()->getChildren();
    unsigned int nBoards = pChildren->indexOfObject(m_ctrl->getBoardLayer());
    unsigned int n3 = pChildren->indexOfObject(m_ctrl->getFaceLayer(3));
    unsigned int n2 = pChildren->indexOfObject(m_ctrl->getFaceLayer(2));
    unsigned int n1 = pChildren->indexOfObject(m_ctrl->getFaceLayer(1));
    EXPECT_LT(nBoards, n3);
    EXPECT_LT(n3, n2);
    EXPECT_LT(n2, n1);
    EXPECT_LT(n1, pChildren->indexOfObject(m_ctrl->getGuiderNode()));
    EXPECT_NE(m_ctrl->getScrollNoticeBar(), nullptr);
    EXPECT_FALSE(m_ctrl->getTipNode()->isVisible());
}

TEST_F(UIControllerTest, ExitRootNodeDetachesAndClosesEveryBoard)
{
    Held<CCNode> root(CCNode::create());
    root->retain();
    m_ctrl->joinToRootNode(root.get());
    EXPECT_EQ(m_ctrl->getUIRootNode()->getParent(), root.get());
    pushNow(m_a.get());
    m_ctrl->exitRootNode(root.get());
    EXPECT_EQ(m_ctrl->getUIRootNode()->getParent(), nullptr);
    EXPECT_EQ(stack(), "");
}

}  // namespace

namespace {

// Boards whose layout carries open and close animations of 1.0 s and 0.5 s.
class AnimatedBoardTest : public UIControllerTest
{
protected:
    AnimatedBoardTest()
    {
        m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/");
        // 1/32 is exact in binary, so frames add up without rounding: the open animation takes 32
        // frames and the close 16.
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        m_a->setWidgetLayer(CCWidgetLayer::create("BoardAnim/BoardAnim.ExportJson"));
        CCScene* pScene = CCScene::create();
        // Actions advance only on nodes that are running, so the UI root has to stand in the
        // running scene.
        m_ctrl->joinToRootNode(pScene);
        m_harness.runScene(pScene);
    }
};

TEST_F(AnimatedBoardTest, OpenAnimationHoldsTheLockAndOpensAtItsEnd)
{
    ASSERT_NE(m_a->getActionByName("action_open"), nullptr);
    pushNow(m_a.get());
    // With an animation the board is active before it is open; "open A" waits for the end of the
    // animation.
    EXPECT_EQ(m_log.take(), "load A, add A, active A");
    EXPECT_EQ(lockCount(), 1) << "held by the running open animation";
    EXPECT_FALSE(dispatching());
    // 30 frames are 0.9375 s, just short of the end. The 4 after them make 1.0625 s, just past it.
    m_harness.step(30);
    EXPECT_EQ(m_log.take(), "");
    m_harness.step(4);
    EXPECT_EQ(m_log.take(), "open A");
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(dispatching());

    m_ctrl->closeUIBoard(m_a.get(), true, true);
    EXPECT_EQ(m_log.take(), "");
    EXPECT_EQ(lockCount(), 1);
    // 20 frames are 0.625 s, past the 0.5 s of the close. Until then the board stays attached and
    // logs nothing.
    m_harness.step(20);
    EXPECT_EQ(m_log.take(), "inactive A, close A, detach A");
    EXPECT_EQ(lockCount(), 0);
}

// An animation whose widgets went away before its end used to keep the screen locked for good.
TEST_F(AnimatedBoardTest, AnimationDroppedWithItsWidgetsGivesTheLockBack)
{
    pushNow(m_a.get());
    EXPECT_EQ(lockCount(), 1);
    // 5 frames are about 0.16 s, well inside the 1.0 s animation, so its end callback has not run
    // when the widgets go.
    m_harness.step(5);
    m_a->setWidgetLayer(nullptr);
    m_harness.step(2);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_TRUE(dispatching());
    EXPECT_EQ(m_log.take(), "load A, add A, active A") << "the open that never finished is not reported";
}

}  // namespace

namespace {

// A board opened by its route: a route of a type no row has, or a name no row has, opens nothing; the
// type is logged, the name said why.
struct NotARoute
{
};

TEST_F(UIControllerTest, BoardRouteWithoutARowOpensNothingAndIsLogged)
{
    // Cleared first, so the message found afterwards comes from this open().
    m_harness.captureLog().clear();
    EXPECT_FALSE(BoardRoutes::open(NotARoute{}));
    EXPECT_TRUE(m_harness.captureLog().contains("BoardRoutes: no route opens a "));
    std::string strWhy;
    EXPECT_FALSE(BoardRoutes::openNamed("mail.read", strWhy));
    EXPECT_EQ(strWhy, "no route is named \"mail.read\"");
    EXPECT_FALSE(BoardRoutes::openNamed("", strWhy));
    EXPECT_EQ(strWhy, "no route is named \"\"");
    // Refused with another message than an unknown name gets: this one names mail.
    EXPECT_FALSE(BoardRoutes::openNamed("mail:3", strWhy));
    EXPECT_EQ(strWhy, "\"mail:3\" is not mail");
    EXPECT_TRUE(m_ctrl->getShownBoards().empty());
    EXPECT_TRUE(m_ctrl->getWaitingBoards().empty());
}

}  // namespace

/*
 * Runs engine actions on nodes in a live scene and checks their effect frame by frame. The rule
 * behind most of the step counts is that an action's first step is at t = 0, so an action of 1 s
 * with frames of 0.25 s ends on the fifth step and not the fourth. Calls made by actions are
 * collected in a CallRecorder, and node destruction is counted in a static counter that the
 * fixture resets before each test. The later tests cover copying, reversing and call actions that
 * start or remove things in mid-tick.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

USING_NS_CC;

namespace {

// Receives call actions and remembers what it was given.
class CallRecorder : public CCObject
{
public:
    void onCall() { ++m_nCalls; }
    void onNode(CCNode* pNode) { m_nodes.push_back(pNode); }
    // Cleanup also stops the node's actions, including the sequence that is making this call.
    void onRemoveNode(CCNode* pNode) { pNode->removeFromParentAndCleanup(true); }
    void onObject(CCObject* pObject) { m_objects.push_back(pObject); }

    int m_nCalls = 0;
    std::vector<CCNode*> m_nodes;
    std::vector<CCObject*> m_objects;
};

// Lives outside the nodes so it can still be read after they are gone.
int s_nNodeDeaths = 0;

class CountedNode : public CCNode
{
public:
    // Counts real destruction, not mere removal from the parent, so a leaked reference shows up as
    // a missing death.
    ~CountedNode() { ++s_nNodeDeaths; }
    CREATE_FUNC(CountedNode);
};

// Frames of 1/4 s so every boundary is binary-exact.
class ActionSteppingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_nNodeDeaths = 0;
        // A fixed frame time makes the results independent of how fast the test runs.
        CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
        // Created with one reference that belongs to the fixture; TearDown gives it back.
        m_pRecorder = new CallRecorder();
    }

    void TearDown() override { m_pRecorder->release(); }

    // The scene owns the node once it is added, so callers may keep the bare pointer for as long
    // as the node stays in the scene.
    CCNode* addNode(const CCPoint& position = CCPointZero)
    {
        CCNode* pNode = CCNode::create();
        pNode->setPosition(position);
        m_pScene->addChild(pNode);
        return pNode;
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
    CallRecorder* m_pRecorder = nullptr;
};

TEST_F(ActionSteppingTest, MoveToReachesItsTargetOnTheFifthStep)
{
    CCNode* pNode = addNode();
    pNode->runAction(CCMoveTo::create(1.0f, CCPoint(100, 0)));
    const float expected[] = {0, 25, 50, 75, 100};
    for (float x : expected) {
        m_harness.step();
        EXPECT_FLOAT_EQ(pNode->getPositionX(), x);
    }
    // The action is taken off in the same step that reaches the target, not one step later.
    EXPECT_EQ(pNode->numberOfRunningActions(), 0u);
}

TEST_F(ActionSteppingTest, MoveToTakesItsDeltaAtRunActionAndKeepsOtherMoves)
{
    CCNode* pNode = addNode(CCPoint(0, 0));
    pNode->runAction(CCMoveTo::create(1.0f, CCPoint(100, 0)));
    pNode->setPosition(10, 0);  // after runAction: stacked onto the move, not a new start
    m_harness.step(5);
    // The move fixed its delta of 100 when the node stood at 0. The later shift to 10 is kept and
    // the delta is added to it, which gives 110.
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 110);
}

TEST_F(ActionSteppingTest, TwoMovesOnOneNodeAddUp)
{
    // Each move adds only its own change to the position the node has at that moment. If one wrote
    // absolute positions, it would wipe out the progress of the other and an axis would end at 0.
    CCNode* pNode = addNode();
    pNode->runAction(CCMoveBy::create(1.0f, CCPoint(100, 0)));
    pNode->runAction(CCMoveBy::create(1.0f, CCPoint(0, 40)));
    m_harness.step(5);
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 100);
    EXPECT_FLOAT_EQ(pNode->getPositionY(), 40);
}

TEST_F(ActionSteppingTest, CallRunAloneFiresOnTheNextTickNotInsideRunAction)
{
    CCNode* pNode = addNode();
    pNode->runAction(CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)));
    // The call has no duration, yet it must wait for the tick: callers may rely on runAction
    // returning before their callback runs.
    EXPECT_EQ(m_pRecorder->m_nCalls, 0);
    m_harness.step();
    EXPECT_EQ(m_pRecorder->m_nCalls, 1);
    m_harness.step();
    // A finished call must not fire again on later ticks.
    EXPECT_EQ(m_pRecorder->m_nCalls, 1);
}

TEST_F(ActionSteppingTest, SequenceOfDelayAndCallFuncNPassesTheNode)
{
    CCNode* pNode = addNode();
    pNode->runAction(
        CCSequence::create(CCDelayTime::create(0.5f),
                           CCCallFuncN::create(m_pRecorder, callfuncN_selector(CallRecorder::onNode)), NULL));
    // These steps are at t = 0 and 0.25, both short of the 0.5 s delay; the third step reaches it.
    m_harness.step(2);
    EXPECT_TRUE(m_pRecorder->m_nodes.empty());
    m_harness.step();
    EXPECT_EQ(m_pRecorder->m_nodes, (std::vector<CCNode*>{pNode}));
}

TEST_F(ActionSteppingTest, ZeroLengthSequencesRunEveryCallOnceInTheFirstStep)
{
    CCNode* pNode = addNode();
    // The copy below keeps the target and selector of this call, so both count on the same
    // recorder.
    CCFiniteTimeAction* pCall = CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall));
    // Two calls, and a nested pair: all zero-length.
    pNode->runAction(CCSequence::create(pCall, pCall->copy()->autorelease(), NULL));
    // With the pair inside, this sequence makes three calls. Together with the two above that is
    // the expected 5. Zero durations are the edge case here, since progress through a sequence
    // cannot be found by dividing by its length.
    pNode->runAction(CCSequence::create(
        CCSequence::create(CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)),
                           CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)), NULL),
        CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)), NULL));
    m_harness.step();
    EXPECT_EQ(m_pRecorder->m_nCalls, 5);
    EXPECT_EQ(pNode->numberOfRunningActions(), 0u);
    m_harness.step(3);
    EXPECT_EQ(m_pRecorder->m_nCalls, 5);
}

TEST_F(ActionSteppingTest, CallsSkippedOverInOneTickStillRunInOrder)
{
    // The whole sequence lasts 0.2 s, less than one frame. The second step therefore jumps over
    // both delays at once, and the sequence has to catch up on each call it passed.
    CCNode* pNode = addNode();
    pNode->runAction(CCSequence::create(
        CCDelayTime::create(0.1f), CCCallFuncN::create(m_pRecorder, callfuncN_selector(CallRecorder::onNode)),
        CCDelayTime::create(0.1f), CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)),
        NULL));
    m_harness.step(2);  // t = 0, then past the end
    EXPECT_EQ(m_pRecorder->m_nodes.size(), 1u);
    EXPECT_EQ(m_pRecorder->m_nCalls, 1);
}

TEST_F(ActionSteppingTest, CallFuncNRemovingItsNodeWithCleanupStopsEverythingAfter)
{
    // The node is not retained here, so after addChild the scene is what keeps it alive.
    CountedNode* pNode = CountedNode::create();
    m_pScene->addChild(pNode);
    pNode->runAction(
        CCSequence::create(CCDelayTime::create(0.25f),
                           CCCallFuncN::create(m_pRecorder, callfuncN_selector(CallRecorder::onRemoveNode)),
                           CCDelayTime::create(0.25f),
                           CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)), NULL));
    // A second action on the same node checks that removal also ends actions outside the sequence
    // that asked for it.
    pNode->runAction(CCMoveBy::create(1.0f, CCPoint(100, 0)));
    m_harness.step(2);
    // The call fires at t = 0.25, on the second step, and the node has to be destroyed by the end
    // of that step; an action that still held it would leave the count at 0.
    EXPECT_EQ(s_nNodeDeaths, 1);
    m_harness.step(4);
    EXPECT_EQ(m_pRecorder->m_nCalls, 0);
}

TEST_F(ActionSteppingTest, ActionsOffStageWaitAndResumeOnEntering)
{
    CCNode* pNode = CCNode::create();
    // The node has no parent for part of the test, so the test needs a reference of its own.
    pNode->retain();
    pNode->runAction(CCMoveTo::create(1.0f, CCPoint(100, 0)));
    m_harness.step(3);
    // The action is registered but paused while the node is off stage, so these three steps do not
    // use up any of its time.
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 0);
    m_pScene->addChild(pNode);
    m_harness.step(3);  // t = 0, 0.25, 0.5
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 50);

    pNode->removeFromParentAndCleanup(false);  // kept, paused
    m_harness.step(2);
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 50);
    m_pScene->addChild(pNode);
    m_harness.step(2);
    // The move continues at t = 0.75 and 1.0 from where it stopped, instead of starting again at
    // 0.
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 100);
    pNode->release();
}

TEST_F(ActionSteppingTest, RotateToTakesTheShortestTurn)
{
    CCNode* pNode = addNode();
    // Going from 350 to 10 directly would be a turn of -340. The shorter way is +20, so the node
    // passes 360 halfway and ends at 370; the angle is not brought back into the range below 360.
    pNode->setRotation(350);
    pNode->runAction(CCRotateTo::create(1.0f, 10));
    m_harness.step(3);
    EXPECT_FLOAT_EQ(pNode->getRotationX(), 360);
    m_harness.step(2);
    EXPECT_FLOAT_EQ(pNode->getRotationX(), 370);
}

TEST_F(ActionSteppingTest, RepeatForeverKeepsItsPhaseAcrossRounds)
{
    CCNode* pNode = addNode();
    // 100 points per second in rounds of 0.3 s, which do not line up with the frames.
    pNode->runAction(CCRepeatForever::create(CCMoveBy::create(0.3f, CCPoint(30, 0))));
    // Frame 1 is t = 0. At frame 3, t = 0.5, one round of 30 points is done and 0.2 s of the next
    // adds 20, giving 50. If the time left over at the end of a round were dropped, the node would
    // fall behind this line.
    for (int frame = 1; frame <= 12; ++frame) {
        m_harness.step();
        EXPECT_NEAR(pNode->getPositionX(), 25.0f * (frame - 1), 1e-3) << "frame " << frame;
    }
}

TEST_F(ActionSteppingTest, RepeatRunsItsActionTheGivenNumberOfTimes)
{
    CCNode* pNode = addNode();
    pNode->runAction(CCRepeat::create(
        CCSequence::create(CCDelayTime::create(0.25f),
                           CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)), NULL),
        3));
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        m_harness.step();
        counts.push_back(m_pRecorder->m_nCalls);
    }
    // The first step is at t = 0. Each later step completes one 0.25 s round until three are done,
    // after which the count stands still.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 3, 3}));
}

TEST_F(ActionSteppingTest, SpawnRunsItsActionsTogether)
{
    CCNode* pNode = addNode();
    pNode->runAction(CCSpawn::create(CCMoveBy::create(1.0f, CCPoint(100, 0)), CCFadeOut::create(0.5f),
                                     CCCallFunc::create(m_pRecorder, callfunc_selector(CallRecorder::onCall)),
                                     NULL));
    // The third step is at t = 0.5: the move is halfway, the shorter fade is over, and the call
    // fired in the first step.
    m_harness.step(3);
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 50);
    EXPECT_EQ(pNode->getOpacity(), 0);
    EXPECT_EQ(m_pRecorder->m_nCalls, 1);
    m_harness.step(2);
    // The spawn lasts as long as its longest member, here the 1 s move, so it ends on the fifth
    // step.
    EXPECT_EQ(pNode->numberOfRunningActions(), 0u);
}

TEST_F(ActionSteppingTest, CallActionsRetainTheirTargetAndExecuteDirectly)
{
    CCNode* pNode = CCNode::create();
    const unsigned int before = m_pRecorder->retainCount();
    CCCallFuncN* pCall = CCCallFuncN::create(m_pRecorder, callfuncN_selector(CallRecorder::onNode));
    // The added reference keeps the call in the test's hands until it is released below.
    pCall->retain();
    EXPECT_EQ(m_pRecorder->retainCount(), before + 1);
    // Used without a manager: setTarget supplies the node that execute passes on.
    pCall->setTarget(pNode);
    pCall->execute();
    EXPECT_EQ(m_pRecorder->m_nodes, (std::vector<CCNode*>{pNode}));

    // This variant passes the object given at creation, so it needs no target.
    CCCallFuncO* pCallO = CCCallFuncO::create(m_pRecorder, callfuncO_selector(CallRecorder::onObject), pNode);
    pCallO->execute();
    EXPECT_EQ(m_pRecorder->m_objects, (std::vector<CCObject*>{pNode}));

    pCall->release();
    // The pool still holds both calls. Draining it destroys them, and each must then give back its
    // reference to the recorder.
    m_harness.drainPool();
    EXPECT_EQ(m_pRecorder->retainCount(), before);
}

TEST_F(ActionSteppingTest, EaseElasticOutIsExactAtBothEnds)
{
    struct Probe : public CCActionInterval
    {
        std::vector<float> seen;
        void update(float t) override { seen.push_back(t); }
    };
    Probe* pProbe = new Probe();
    pProbe->initWithDuration(1.0f);
    CCEaseElasticOut* pEase = CCEaseElasticOut::create(pProbe);
    // The ease is driven by hand so that exact times can be fed in; the probe records the eased
    // value that reaches the inner action.
    pEase->startWithTarget(addNode());
    pEase->update(0);
    pEase->update(1);
    pEase->update(0.5f);
    ASSERT_EQ(pProbe->seen.size(), 3u);
    // Compared without tolerance: both ends must be passed through untouched, since the curve
    // formula alone would not give exactly 0 and 1.
    EXPECT_EQ(pProbe->seen[0], 0.0f);
    EXPECT_EQ(pProbe->seen[1], 1.0f);
    // The sine argument is 0.425 / 0.3 turns, equal to 150 degrees beyond a full turn, so the sine
    // is 0.5. Divided by 32 and added to 1 that gives 1.015625, a slight overshoot.
    EXPECT_NEAR(pProbe->seen[2], 1.0f + powf(2, -5) * sinf((0.5f - 0.075f) * 6.2831853f / 0.3f), 1e-5);
    // The probe was made with new and never autoreleased, so this drops the test's own reference.
    pProbe->release();

    CCNode* pNode = addNode();
    pNode->runAction(CCEaseIn::create(CCMoveBy::create(1.0f, CCPoint(100, 0)), 2));
    m_harness.step(3);
    // At t = 0.5 a rate of 2 gives 0.5 squared, or 0.25 of the 100 points.
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 25);
}

TEST_F(ActionSteppingTest, ReversesUndoTheirActions)
{
    CCNode* pNode = addNode(CCPoint(10, 10));
    CCActionInterval* pMove = CCMoveBy::create(0.5f, CCPoint(40, 20));
    // Out to (50, 30) in 0.5 s and back in another 0.5 s, which takes five steps in all.
    pNode->runAction(CCSequence::create(pMove, pMove->reverse(), NULL));
    m_harness.step(5);
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 10);
    EXPECT_FLOAT_EQ(pNode->getPositionY(), 10);
    // A move to a fixed point does not know where it will start, so it has no reverse and returns
    // null.
    EXPECT_EQ(CCMoveTo::create(1, CCPointZero)->reverse(), nullptr);

    CCNode* pEased = addNode();
    CCActionInterval* pEaseIn = CCEaseIn::create(CCMoveBy::create(0.5f, CCPoint(40, 0)), 2);
    CCActionInterval* pBack = pEaseIn->reverse();
    ASSERT_NE(dynamic_cast<CCEaseIn*>(pBack), nullptr);
    // The reverse of an ease keeps its type and inverts the rate: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(static_cast<CCEaseIn*>(pBack)->getRate(), 0.5f);
    pEased->runAction(CCSequence::create(pEaseIn, pBack, NULL));
    m_harness.step(5);
    EXPECT_FLOAT_EQ(pEased->getPositionX(), 0);
    // An ease around an action without a reverse has none either.
    EXPECT_EQ(CCEaseIn::create(CCMoveTo::create(1, CCPointZero), 2)->reverse(), nullptr);
}

TEST_F(ActionSteppingTest, CopiesRunIndependently)
{
    CCNode* pA = addNode();
    CCNode* pB = addNode();
    CCActionInterval* pMove = CCSequence::create(CCMoveBy::create(0.5f, CCPoint(10, 0)),
                                                 CCMoveBy::create(0.5f, CCPoint(0, 10)), NULL);
    pA->runAction(pMove);
    // Copied after the original was started but before its first step. The copy needs its own
    // inner actions and progress; sharing them would mix up the two nodes.
    pB->runAction(static_cast<CCAction*>(pMove->copy()->autorelease()));
    m_harness.step(5);
    EXPECT_TRUE(pA->getPosition().equals(CCPoint(10, 10)));
    EXPECT_TRUE(pB->getPosition().equals(CCPoint(10, 10)));
}

// A game-style subclass: overrides update and copies itself through the zone like the engine's own.
class BlinkOut : public CCFadeOut
{
public:
    static BlinkOut* create(float d)
    {
        BlinkOut* pAction = new BlinkOut();
        pAction->initWithDuration(d);
        pAction->autorelease();
        return pAction;
    }
    // The base class does the fading; the counter only shows that the override is the one being
    // stepped.
    void update(float time) override
    {
        CCFadeOut::update(time);
        ++m_nUpdates;
    }
    // Fills one object across the whole class chain. A zone that already carries an object means a
    // subclass allocated it, so that object is used. Otherwise a BlinkOut is made here and put
    // into the zone for the base class. m_nUpdates is not copied, so a copy starts counting at 0.
    CCObject* copyWithZone(CCZone* pZone) override
    {
        CCZone* pNewZone = NULL;
        BlinkOut* pCopy = NULL;
        if (pZone && pZone->m_pCopyObject) {
            pCopy = static_cast<BlinkOut*>(pZone->m_pCopyObject);
        } else {
            pCopy = new BlinkOut();
            pZone = pNewZone = new CCZone(pCopy);
        }
        // The zone now holds the BlinkOut, so the base copies its fields into that object instead
        // of creating a plain CCFadeOut.
        CCFadeOut::copyWithZone(pZone);
        // Null when the caller supplied the zone, in which case the caller still owns it.
        CC_SAFE_DELETE(pNewZone);
        return pCopy;
    }
    int m_nUpdates = 0;
};

TEST_F(ActionSteppingTest, SubclassedFadeKeepsTheBaseSteppingAndCopies)
{
    CCNode* pNode = addNode();
    BlinkOut* pOriginal = BlinkOut::create(0.5f);
    BlinkOut* pCopy = static_cast<BlinkOut*>(pOriginal->copy()->autorelease());
    EXPECT_FLOAT_EQ(pCopy->getDuration(), 0.5f);
    // The node drops the action once it has finished, and m_nUpdates is read after that.
    pCopy->retain();
    pNode->runAction(pCopy);
    m_harness.step(2);
    // The second step is at half time: 255 * 0.5 = 127.5, cut to 127.
    EXPECT_EQ(pNode->getOpacity(), 127);
    m_harness.step();
    EXPECT_EQ(pNode->getOpacity(), 0);
    // One update each at t = 0, 0.25 and 0.5.
    EXPECT_EQ(pCopy->m_nUpdates, 3);
    EXPECT_EQ(pNode->numberOfRunningActions(), 0u);
    pCopy->release();
}

// Starts a 0.1 s link from its call action until ten have run, noting the frame each one ends on.
class ChainRunner : public CCObject
{
public:
    explicit ChainRunner(CCNode* pNode) : m_pNode(pNode) {}
    // Called once by the test and from then on by the end of each link. From the second call on it
    // first notes the frame in which the previous link ended.
    void startLink()
    {
        // The frame being run is counted once it is drawn.
        if (m_nLinks > 0) m_endFrames.push_back(CCDirector::sharedDirector()->getTotalFrames() + 1);
        // Stands after the note above, so the end of the tenth link is recorded before the chain
        // stops.
        if (m_nLinks == 10) return;
        ++m_nLinks;
        m_pNode->runAction(
            CCSequence::create(CCDelayTime::create(0.1f),
                               CCCallFunc::create(this, callfunc_selector(ChainRunner::startLink)), NULL));
    }

    CCNode* m_pNode;
    int m_nLinks = 0;
    std::vector<unsigned int> m_endFrames;
};

TEST_F(ActionSteppingTest, ChainStartedFromCallsStepsEachLinkInTheTickItStarts)
{
    // A link started inside the tick used to wait for the next frame, so ten links took 40 frames.
    CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 30);
    ChainRunner runner(addNode());
    const unsigned int start = CCDirector::sharedDirector()->getTotalFrames();
    runner.startLink();
    m_harness.step(40);
    ASSERT_EQ(runner.m_endFrames.size(), 10u);
    // A link of 0.1 s spans three frames of 1/30 s. The first ends on frame 4, because its first
    // step is at t = 0. Each later link takes its t = 0 step in the frame where the one before
    // ended and so adds only three: 4 + 9 * 3 = 31.
    EXPECT_EQ(runner.m_endFrames.back() - start, 31u);
    EXPECT_EQ(runner.m_endFrames.front() - start, 4u);
}

// Inside one call: starts a move on another node, removes that node, then removes its own node.
class Demolisher : public CCObject
{
public:
    // Changes the manager's data in several ways while the manager is still stepping pNode. The
    // other node goes first, and the calling node is removed last because nothing may use it
    // afterwards.
    void onCall(CCNode* pNode)
    {
        m_pOther->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
        m_pOther->removeFromParentAndCleanup(true);
        pNode->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
        // Stops the calling sequence as well as the move just added; the next line then starts an
        // action on a node whose list was emptied during its own step.
        pNode->stopAllActions();
        pNode->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
        pNode->removeFromParentAndCleanup(true);
    }
    CCNode* m_pOther = nullptr;
};

TEST_F(ActionSteppingTest, CallRemovingNodesAndActionsItJustStartedIsSafe)
{
    CountedNode* pNode = CountedNode::create();
    CountedNode* pOther = CountedNode::create();
    m_pScene->addChild(pNode);
    m_pScene->addChild(pOther);
    Demolisher demolisher;
    demolisher.m_pOther = pOther;
    pNode->runAction(CCSequence::create(
        CCDelayTime::create(0.25f), CCCallFuncN::create(&demolisher, callfuncN_selector(Demolisher::onCall)),
        CCMoveBy::create(1.0f, CCPoint(10, 0)), NULL));
    // These extra moves give both nodes running actions of their own at the moment of removal.
    pNode->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
    pOther->runAction(CCMoveBy::create(1.0f, CCPoint(10, 0)));
    m_harness.step(2);
    // Releases what the pool still holds, so that the count below tells whether anything else kept
    // a node.
    m_harness.drainPool();
    EXPECT_EQ(s_nNodeDeaths, 2);
    // Further ticks make sure the manager holds no entry that still leads to the destroyed nodes.
    m_harness.step(2);
}

}  // namespace

// UI actions on plain nodes: key frames, tweening over the unit time, the completion call, stop, pause,
// looping and running-state gating.

#include "CCPointExtension.h"
#include "CallCounter.h"
#include "CCDirector.h"
#include "CCScene.h"
#include "UIActionManager.h"
#include "UIActionNode.h"
#include "UIActionObject.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

// Drives UI actions on plain nodes, without layout files or widgets. actionFor parses a node's
// JSON, binds the resulting ActionNode to a scene node and wraps it in an ActionObject. The tests
// then play it, advance the harness by fixed steps and compare the node's properties and the
// number of completion calls with values worked out by hand. Most timings follow one pattern: one
// step at time zero, then 1/32 s for each further step.
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A power of two, so sums of steps are exact and a test can stop one step before a key frame
// without rounding trouble.
const float kStep = 1.0f / 32;

class UIActionTest : public cocos2d::testing::HarnessTest
{
protected:
    void SetUp() override
    {
        CCDirector::sharedDirector()->setFixedDeltaTime(kStep);
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    CCNode* nodeOnStage()
    {
        CCNode* pNode = CCNode::create();
        m_pScene->addChild(pNode);
        // The scene holds the node. A test that takes it off the scene and still needs it must
        // retain it first.
        return pNode;
    }

    // An action of one node bound to pNode, from the node's JSON text.
    ActionObject* actionFor(CCNode* pNode, const std::string& nodeJson, float unitTime = 0.1f)
    {
        rapidjson::Document document;
        document.Parse(nodeJson.c_str());
        // ASSERT macros work only in functions returning void, so this helper reports with EXPECT
        // and goes on.
        EXPECT_FALSE(document.HasParseError()) << nodeJson;
        ActionObject* pAction = ActionObject::create();
        pAction->setName("test");
        pAction->setUnitTime(unitTime);
        ActionNode* pActionNode = ActionNode::create();
        // The unit time goes to the node as well as to the action, and the two must agree for
        // frames and total time to match.
        EXPECT_TRUE(pActionNode->initWithDictionary(document, unitTime));
        pActionNode->setObject(pNode);
        pAction->addActionNode(pActionNode);
        // Held as the action manager would hold it.
        pAction->retain();
        // Remembered so that TearDown can give back the retain above, also when a test ends early
        // on a failed ASSERT.
        m_actions.push_back(pAction);
        return pAction;
    }

    void TearDown() override
    {
        for (ActionObject* pAction : m_actions) pAction->release();
        m_pCounter->release();
    }

    CCScene* m_pScene = nullptr;
    // On the heap: a call still pending when the test ends keeps it until the engine reset.
    CallCounter* m_pCounter = new CallCounter();
    std::vector<ActionObject*> m_actions;
};

// At the default 0.1 s per frame, frame 5 is at 0.5 s, or 16 steps. Halfway, after 8 steps, the
// node is at (50, 25) with opacity (255 + 55) / 2 = 155. Many tests below rely on these numbers.
const char* const kMoveAndFade =
    R"({"ActionTag": 7, "actionframelist": [
        {"frameid": 0, "positionx": 0, "positiony": 0, "opacity": 255},
        {"frameid": 5, "positionx": 100, "positiony": 50, "opacity": 55}]})";

TEST_F(UIActionTest, FrameZeroAppliesAtPlayAndLaterFramesTweenOverTheUnitTime)
{
    CCNode* pNode = nodeOnStage();
    // Starts away from the first key, so the jump to zero at play can be seen.
    pNode->setPosition(ccp(-10, -10));
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    EXPECT_FLOAT_EQ(0.5f, pAction->getTotalTime());

    pAction->play();
    EXPECT_EQ(CCPointZero, pNode->getPosition());
    EXPECT_EQ(255, pNode->getOpacity());
    m_harness.step(1 + 8);  // first step at t = 0, then 0.25 s
    EXPECT_FLOAT_EQ(50.0f, pNode->getPosition().x);
    EXPECT_FLOAT_EQ(25.0f, pNode->getPosition().y);
    EXPECT_EQ(155, pNode->getOpacity());
    m_harness.step(8);
    EXPECT_EQ(ccp(100, 50), pNode->getPosition());
    EXPECT_EQ(55, pNode->getOpacity());
}

TEST_F(UIActionTest, EachPropertyTweensBetweenItsOwnKeyFrames)
{
    CCNode* pNode = nodeOnStage();
    // A value found in no key frame, so it can only survive if rotation is left alone before its
    // first key.
    pNode->setRotation(33);
    ActionObject* pAction = actionFor(pNode, R"({"ActionTag": 1, "actionframelist": [
        {"frameid": 0, "scalex": 1, "scaley": 2, "colorr": 0, "colorg": 100, "colorb": 200},
        {"frameid": 4, "rotation": 90},
        {"frameid": 8, "scalex": 3, "scaley": 0, "colorr": 200, "colorg": 100, "colorb": 0, "rotation": 180}]})");

    pAction->play();
    m_harness.step(1 + 4);  // 0.125 s = frame 1.25: rotation has no key yet and stays
    EXPECT_FLOAT_EQ(33.0f, pNode->getRotation());
    m_harness.step(12);  // 0.5 s = frame 5
    // Frame 4 has no scale, so it is no key for it: the tween runs from frame 0 to 8 and is 5/8
    // done, giving 2.25 here and 0.75 for y.
    EXPECT_FLOAT_EQ(1.0f + 2.0f * 5 / 8, pNode->getScaleX());
    EXPECT_FLOAT_EQ(2.0f - 2.0f * 5 / 8, pNode->getScaleY());
    // The colour is also 5/8 along: red is 200 * 5 / 8 = 125, blue 200 - 125 = 75.
    EXPECT_EQ(125, pNode->getColor().r);
    EXPECT_EQ(100, pNode->getColor().g);
    EXPECT_EQ(75, pNode->getColor().b);
    // Rotation has its own keys at frames 4 and 8, so frame 5 is a quarter of the way from 90 to
    // 180: 112.5.
    EXPECT_FLOAT_EQ(90.0f + 90.0f / 4, pNode->getRotation());
}

TEST_F(UIActionTest, VisibilitySwitchesAtItsFrameTime)
{
    CCNode* pNode = nodeOnStage();
    // With 0.125 s per frame, frames 4 and 8 fall exactly on steps, at 0.5 s and 1 s. Visibility
    // does not blend, so one step decides the result.
    ActionObject* pAction = actionFor(pNode, R"({"ActionTag": 1, "actionframelist": [
        {"frameid": 0, "visible": false}, {"frameid": 4, "visible": true}, {"frameid": 8, "visible": false}]})",
                                      0.125f);
    pAction->play();
    EXPECT_FALSE(pNode->isVisible());
    m_harness.step(1 + 15);  // just before frame 4 at 0.5 s
    EXPECT_FALSE(pNode->isVisible());
    m_harness.step(1);
    EXPECT_TRUE(pNode->isVisible());
    m_harness.step(16);
    EXPECT_FALSE(pNode->isVisible());
}

TEST_F(UIActionTest, PlayWithCallRunsItOnceAfterTheLastFrameWithTheLastValues)
{
    CCNode* pNode = nodeOnStage();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    pAction->play(m_pCounter->call());
    EXPECT_TRUE(pAction->isPlaying());

    m_harness.step(1 + 15);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    // The 16th step after the one at time zero reaches 0.5 s, where the call must find the last
    // values already set.
    m_harness.step(1);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
    EXPECT_EQ(ccp(100, 50), pNode->getPosition());
    EXPECT_EQ(55, pNode->getOpacity());
    EXPECT_FALSE(pAction->isPlaying());
    // Steps on well past the end to catch a second call.
    m_harness.step(20);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
}

// Stops the action from inside its own completion call, as the game's UI controller does.
class StoppingCall : public CCObject
{
public:
    void onDone(CCObject* pAction)
    {
        ++m_nCalls;
        // The action is still inside its own completion here, so stop must cope with being called
        // from there and must not run the call again.
        static_cast<ActionObject*>(pAction)->stop();
    }
    int m_nCalls = 0;
};

TEST_F(UIActionTest, TheCallMayStopItsOwnAction)
{
    CCNode* pNode = nodeOnStage();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    StoppingCall* pTarget = new StoppingCall();
    pAction->play(CCCallFuncO::create(pTarget, callfuncO_selector(StoppingCall::onDone), pAction));
    m_harness.step(1 + 16 + 10);
    EXPECT_EQ(1, pTarget->m_nCalls);
    EXPECT_FALSE(pAction->isPlaying());
    EXPECT_EQ(ccp(100, 50), pNode->getPosition());
    pTarget->release();
}

TEST_F(UIActionTest, StopOrAnotherPlayReleasesThePendingCallUnrun)
{
    // The lambdas capture nothing, so they convert to plain function pointers and one loop can
    // serve both cases.
    const struct
    {
        const char* what;
        void (*interrupt)(ActionObject*);
    } cases[] = {
        {"stop", [](ActionObject* pAction) { pAction->stop(); }},
        {"play", [](ActionObject* pAction) { pAction->play(); }},
    };
    for (const auto& entry : cases) {
        // Both cases share the counter, and the first one ends with a count of 1.
        m_pCounter->m_nCalls = 0;
        ActionObject* pAction = actionFor(nodeOnStage(), kMoveAndFade);
        pAction->play(m_pCounter->call());
        // Five steps reach 4/32 = 0.125 s, so the interruption comes well before the end.
        m_harness.step(5);
        entry.interrupt(pAction);
        // Long enough for the replacing play to finish its 17 steps, so neither case is still
        // playing afterwards.
        m_harness.step(40);
        EXPECT_EQ(0, m_pCounter->m_nCalls) << entry.what;
        EXPECT_FALSE(pAction->isPlaying()) << entry.what;

        // A new play with a call starts again from the first frame.
        pAction->play(m_pCounter->call());
        m_harness.step(1 + 16);
        EXPECT_EQ(1, m_pCounter->m_nCalls) << entry.what;
    }
}

TEST_F(UIActionTest, NodeOffStageDoesNotAdvanceUntilItEnters)
{
    CCNode* pNode = CCNode::create();
    pNode->retain();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    pAction->play(m_pCounter->call());
    EXPECT_EQ(CCPointZero, pNode->getPosition());  // frame 0 at once, even off stage
    // More than twice the 17 steps the whole action needs on stage.
    m_harness.step(40);
    EXPECT_EQ(CCPointZero, pNode->getPosition());
    EXPECT_EQ(0, m_pCounter->m_nCalls);

    m_pScene->addChild(pNode);
    // Time starts on entry, so this is the halfway point again, as if play had been called just
    // now.
    m_harness.step(1 + 8);
    EXPECT_FLOAT_EQ(50.0f, pNode->getPosition().x);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    m_harness.step(8);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
    pNode->release();
}

TEST_F(UIActionTest, WidgetsCleanedUpBeforeTheEndDropTheCall)
{
    CCNode* pNode = nodeOnStage();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    pAction->play(m_pCounter->call());
    m_harness.step(4);
    // Cleanup stops what runs on the node, so the action can never reach its end and must drop the
    // call instead of keeping it pending.
    pNode->removeFromParentAndCleanup(true);
    m_harness.step(40);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    EXPECT_FALSE(pAction->isPlaying());
    EXPECT_TRUE(m_harness.captureLog().contains("stopped with its widgets"));
}

TEST_F(UIActionTest, RemovalWithoutCleanupPausesAndTheCallFollowsOnReturn)
{
    CCNode* pNode = nodeOnStage();
    // Removal takes away the scene's reference, and the node has to come back later.
    pNode->retain();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    pAction->play(m_pCounter->call());
    m_harness.step(1 + 8);
    pNode->removeFromParentAndCleanup(false);
    m_harness.step(40);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    // Unlike after pause(), the action still counts as playing while its node is away.
    EXPECT_TRUE(pAction->isPlaying());
    m_pScene->addChild(pNode);
    pNode->release();
    // No extra step at time zero: the action goes on from 0.25 s, and 8 steps bring it to 0.5 s.
    m_harness.step(8);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
    EXPECT_EQ(ccp(100, 50), pNode->getPosition());
}

TEST_F(UIActionTest, CallWaitsForTheLongestNode)
{
    CCNode* pShort = nodeOnStage();
    CCNode* pLong = nodeOnStage();
    ActionObject* pAction = actionFor(pShort, kMoveAndFade);
    // actionFor builds actions of one node, so the second node is made by hand and added to the
    // same action.
    rapidjson::Document document;
    document.Parse(
        R"({"ActionTag": 2, "actionframelist": [{"frameid": 0, "rotation": 0}, {"frameid": 10, "rotation": 90}]})");
    ActionNode* pNode = ActionNode::create();
    ASSERT_TRUE(pNode->initWithDictionary(document, 0.1f));
    pNode->setObject(pLong);
    pAction->addActionNode(pNode);
    // The longest node sets the total, 10 frames * 0.1 s. The short node's 0.5 s is not added to
    // it.
    EXPECT_FLOAT_EQ(1.0f, pAction->getTotalTime());

    pAction->play(m_pCounter->call());
    // 31/32 = 0.969 s: the short node ended long ago, yet the call still has to wait for one more
    // step.
    m_harness.step(1 + 31);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    m_harness.step(1);
    EXPECT_EQ(1, m_pCounter->m_nCalls);
    EXPECT_FLOAT_EQ(90.0f, pLong->getRotation());
}

TEST_F(UIActionTest, LoopingActionWrapsAndNeverRunsItsCall)
{
    CCNode* pNode = nodeOnStage();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    pAction->setLoop(true);
    pAction->play(m_pCounter->call());
    // 24/32 = 0.75 s, and less one round of 0.5 s that leaves 0.25 s, the middle of the second
    // round.
    m_harness.step(1 + 16 + 8);  // a round and a half
    EXPECT_FLOAT_EQ(50.0f, pNode->getPosition().x);
    m_harness.step(100);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
    EXPECT_TRUE(pAction->isPlaying());
}

TEST_F(UIActionTest, PauseHoldsTheNodesAndPlayStartsAgain)
{
    CCNode* pNode = nodeOnStage();
    ActionObject* pAction = actionFor(pNode, kMoveAndFade);
    pAction->play();
    m_harness.step(1 + 8);
    pAction->pause();
    EXPECT_FALSE(pAction->isPlaying());
    // The 8 steps left would have ended the action, so an unchanged x shows that it is held.
    m_harness.step(20);
    EXPECT_FLOAT_EQ(50.0f, pNode->getPosition().x);
    pAction->play();
    // Back at frame 0, so play after pause restarts and does not resume from x = 50.
    EXPECT_EQ(CCPointZero, pNode->getPosition());
}

TEST_F(UIActionTest, BrokenFramesAreSkippedAndANodeWithoutTagIsRefused)
{
    rapidjson::Document document;
    document.Parse(R"({"actionframelist": []})");
    ActionNode* pNode = ActionNode::create();
    // Kept by the test, as the same node is used again after the refused init and across the steps
    // below.
    pNode->retain();
    EXPECT_FALSE(pNode->initWithDictionary(document, 0.1f));

    // The first three entries are dropped: no frameid, a negative frameid and a value that is no
    // object. Only the opacity key is left, so no position track may appear.
    document.Parse(R"({"ActionTag": 3, "actionframelist": [{"positionx": 5}, {"frameid": -2, "positionx": 5},
        "text", {"frameid": 2, "opacity": -5}]})");
    ASSERT_TRUE(pNode->initWithDictionary(document, 0.1f));
    ASSERT_EQ(1u, pNode->getTracks().size());
    EXPECT_EQ(kActionTrackOpacity, pNode->getTracks()[0].getType());
    CCNode* pTarget = nodeOnStage();
    pNode->setObject(pTarget);
    pNode->playAction(false);
    // 7/32 = 0.219 s, just past frame 2 at 0.2 s.
    m_harness.step(1 + 7);
    EXPECT_EQ(0, pTarget->getOpacity());  // clamped
    pNode->release();
}

TEST_F(UIActionTest, ManagerGivesNullForUnknownFilesAndActionsAndPlaysNothing)
{
    ActionManager* pManager = ActionManager::shareManager();
    EXPECT_EQ(nullptr, pManager->getActionByName("Nothing.ExportJson", "action_open"));
    // The call is handed over although nothing can play, so the count below shows that it is
    // dropped and not run at once.
    EXPECT_EQ(nullptr, pManager->playActionByName("Nothing.ExportJson", "action_open", m_pCounter->call()));
    m_harness.step(5);
    EXPECT_EQ(0, m_pCounter->m_nCalls);
}

}  // namespace

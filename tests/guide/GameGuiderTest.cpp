/*
 * Drives the guider with posted events and compares, call by call, the log that recording groups
 * and steps write into one shared list. The fixture builds a game world for a player id and hands
 * its analytics recorder to the data analysis singleton. Tests about groups set a script, start
 * the guider and then post event names; the script registers its groups when the guider starts, so
 * it has to be set first. The remaining tests call the guider directly for its interaction lock,
 * its step tracking and the progress it saves for each player.
 */
#include "GameGuider/GameGuider.h"

#include "CCObject.h"
#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuiderAbstract.h"
#include "RecordingStep.h"
#include "support/FeatureWorld.h"
#include "support/RecordingAnalytics.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

const bool kYes = true;

class GameGuiderTest : public ::testing::Test
{
protected:
    void SetUp() override { startWorld(777); }

    void TearDown() override
    {
        // The singleton was given the address of m_analytics, a member of this fixture, so that
        // address is taken back before the member is destroyed.
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    }

    // Kept apart from SetUp so that a test can end its world and start another under a different
    // player id. The recorder has to be handed over again after each start.
    void startWorld(long long llPlayerId)
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 40, llPlayerId);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    }

    // A group of one step per name pair, the step's end hook answering bEndResult.
    RecordingGroup* makeGroup(int nId, const char* pszStart, const char* pszEnd, bool bEndResult = false)
    {
        // Group and step share nId: "group gone1" in the log comes from the group, while "cond1",
        // "load1" or "gone1" come from the step. Neither is deleted here, because the guider
        // destroys a registered group together with its steps.
        RecordingGroup* pGroup = new RecordingGroup(nId, m_calls);
        // The third argument is the group's own condition. With nullptr the group accepts its
        // start event without asking anything, and what is logged as "cond" is the step's
        // condition.
        pGroup->setTrigger(pszStart, pszEnd, nullptr, nullptr, nullptr);
        RecordingStep* pStep = new RecordingStep(nId, m_calls);
        pStep->setLoggedHooks(pszStart, pszEnd, kYes, bEndResult);
        pGroup->addTrigger(pStep);
        return pGroup;
    }

    Calls post(const char* pszName)
    {
        // Clearing first means that the returned copy holds only the calls this one event caused,
        // so each expectation can be read without the events before it.
        m_calls.clear();
        GameNotify::postNotification(pszName, nullptr, nullptr);
        return m_calls;
    }

    GameGuider* guider() { return Singleton<GameGuider>::instance(); }
    // The broadcast keys its map by listener address, so finding the guider's address there shows
    // that it is registered for events.
    bool isListening() { return Singleton<GameNotify>::instance()->getInterfaceMap().count(guider()) > 0; }

    // The groups the guider holds log into m_calls until the harness's reset ends it: declared before the
    // harness, they outlive it.
    RecordingAnalytics m_analytics;
    Calls m_calls;
    cocos2d::testing::Harness m_harness;
};

TEST_F(GameGuiderTest, OnlyAStartedGuideHearsEventsAndTheActiveGroupAloneGetsThem)
{
    int nScriptRuns = 0;
    // Setting the script does not run it. The counter stays at 0 until startGuider, which is why
    // the first post below finds no groups to log anything.
    guider()->setScript([this, &nScriptRuns](GameGuider* pGuider) {
        ++nScriptRuns;
        pGuider->registryGroup(makeGroup(1, "A::enter-One", "A::leave-One"));
        pGuider->registryGroup(makeGroup(2, "B::enter-Two", "B::leave-Two"));
    });
    EXPECT_EQ(post("A::enter-One"), Calls{});
    EXPECT_FALSE(isListening());

    guider()->startGuider();
    // The second start while already started must change nothing: a second run of the script would
    // register both groups twice and bring nScriptRuns to 2.
    guider()->startGuider();
    EXPECT_EQ(nScriptRuns, 1);
    EXPECT_TRUE(isListening());
    EXPECT_EQ(post("A::enter-One"), (Calls{"cond1", "load1", "begin1", "start1"}));
    EXPECT_EQ(guider()->getActiveGroup(), guider()->getGroups()[0]);
    EXPECT_EQ(post("B::enter-Two"), Calls{}) << "offered to the active group only";
    // The end hook answers false and the group has no further step, so the step is unloaded and
    // destroyed and the group follows it. With no group active any longer, group 2 can take the
    // next event.
    EXPECT_EQ(post("A::leave-One"), (Calls{"end1", "unload1", "gone1", "group gone1"}));
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);
    EXPECT_EQ(post("B::enter-Two"), (Calls{"cond2", "load2", "begin2", "start2"}));

    // Group 2 is live at this point. Stopping takes the guider off the broadcast and destroys its
    // groups, so the end event posted next reaches nobody.
    guider()->stopGuider();
    EXPECT_FALSE(isListening());
    EXPECT_EQ(post("B::leave-Two"), Calls{});
    EXPECT_TRUE(guider()->getGroups().empty());

    guider()->startGuider();
    EXPECT_EQ(nScriptRuns, 2) << "a start after a stop builds the script again";
    EXPECT_EQ(guider()->getGroups().size(), 2u);
}

TEST_F(GameGuiderTest, EveryGroupAcceptingAnEventIsLoadedInTurnAndTheLastStaysActive)
{
    bool bSecondMayStart = false;
    guider()->setScript([&](GameGuider* pGuider) {
        pGuider->registryGroup(makeGroup(1, "A::enter-One", "A::leave-One"));
        RecordingGroup* pSecond = makeGroup(2, "A::enter-One", "A::leave-Two");
        // Replaces the trigger that makeGroup set, this time with a condition. It captures the
        // flag by reference, so the test can change the answer after the script has run.
        pSecond->setTrigger("A::enter-One", "A::leave-Two", [&bSecondMayStart] { return bSecondMayStart; }, nullptr,
                            nullptr);
        pGuider->registryGroup(pSecond);
    });
    guider()->startGuider();
    EXPECT_EQ(post("A::enter-One"), (Calls{"cond1", "load1", "begin1", "start1"}))
        << "the second group's false condition leaves it registered";
    // Ends group 1, which is then destroyed. The former second group moves to index 0, which is
    // where the last expectation looks for it.
    post("A::leave-One");
    bSecondMayStart = true;
    EXPECT_EQ(post("A::enter-One"), (Calls{"cond2", "load2", "begin2", "start2"}));
    EXPECT_EQ(guider()->getActiveGroup(), guider()->getGroups()[0]);
}

TEST_F(GameGuiderTest, StopFinishesTheLiveStepOnceAndDestroysEachGroupOnce)
{
    guider()->setScript([this](GameGuider* pGuider) {
        // The true end result makes the guider go straight on to the group's next step when this
        // one ends, without waiting for that step's start event.
        RecordingGroup* pGroup = makeGroup(1, "A::enter-One", "A::leave-One", true);
        RecordingStep* pNext = new RecordingStep(2, m_calls);
        pNext->setLoggedHooks("A::enter-Two", "A::leave-Two", kYes, false);
        pGroup->addTrigger(pNext);
        pGuider->registryGroup(pGroup);
        pGuider->registryGroup(makeGroup(3, "C::enter-Three", "C::leave-Three"));
    });
    CountLock* pLock = Singleton<UIController>::instance()->getDisableInteractLock();
    const int nCount = pLock->getRefCount();
    guider()->startGuider();
    // These three states, the lock and the special object are set only so that there is something
    // for the stop to reset.
    guider()->setGuideState(true);
    guider()->setFuncState(true);
    guider()->setReStartState(true);
    post("A::enter-One");
    guider()->lock();
    guider()->lock();
    // Two lock calls add one count: the guider notes that it holds the lock and takes it no second
    // time.
    EXPECT_EQ(pLock->getRefCount(), nCount + 1);
    cocos2d::CCObject designated;
    guider()->setSpecialObject(&designated);

    m_calls.clear();
    // Stopping ends the live step through its end hook. Step 2 is then loaded and begun with no
    // "cond2" or "start2", since no event started it. Group 3 never ran, so its step is destroyed
    // without an "unload3".
    guider()->stopGuider();
    // The first step's true end hook begins the next one; it is unloaded with its group.
    EXPECT_EQ(m_calls, (Calls{"end1", "unload1", "gone1", "load2", "begin2", "group gone1", "unload2", "gone2",
                              "group gone3", "gone3"}));
    EXPECT_EQ(guider()->getSpecialObject(), nullptr);
    EXPECT_EQ(pLock->getRefCount(), nCount);
    EXPECT_FALSE(guider()->isLockHeld());
    EXPECT_FALSE(guider()->getGuideState());
    EXPECT_FALSE(guider()->getFuncState());
    EXPECT_EQ(guider()->getReStartState(), 0);
    EXPECT_FALSE(guider()->isStarted());

    m_calls.clear();
    guider()->stopGuider();
    EXPECT_EQ(m_calls, Calls{}) << "stopping twice is harmless";
}

// A group whose step let go waits, not active: every group hears the next events. It is offered the
// event of the step it waits at and becomes active again only when that step's target can be pressed;
// once its own condition no longer holds it is dropped.
TEST_F(GameGuiderTest, AWaitingGroupLetsTheOthersRunAndIsOfferedItsStepAgain)
{
    // Read through a reference by the group's own condition each time the group is offered an
    // event, so clearing it later makes the group no longer due.
    bool bFirstDue = true;
    RecordingStep* pWaiting = nullptr;
    guider()->setScript([&](GameGuider* pGuider) {
        RecordingGroup* pGroup = makeGroup(1, "A::enter-One", "A::leave-One");
        pGroup->setTrigger(
            "A::enter-One", "A::leave-One", [&bFirstDue] { return bFirstDue; }, nullptr, nullptr);
        // The group owns this step. The test keeps the pointer to drive the step by hand and must
        // not use it once the group has been dropped.
        pWaiting = new RecordingStep(2, m_calls);
        pWaiting->setLoggedHooks("A::enter-Two", "A::leave-Two", kYes, false);
        pGroup->addTrigger(pWaiting);
        pGuider->registryGroup(pGroup);
        pGuider->registryGroup(makeGroup(3, "C::enter-Three", "C::leave-Three"));
    });
    guider()->startGuider();
    post("A::enter-One");
    post("A::leave-One");
    post("A::enter-Two");
    GuiderGroup* pFirst = guider()->getGroups()[0];
    ASSERT_EQ(guider()->getActiveGroup(), pFirst);
    EXPECT_TRUE(guider()->awaitsStep("A::enter-Two"));
    EXPECT_FALSE(guider()->awaitsStep("C::enter-Three")) << "a step of another group";

    // The second argument says that the target may come back, so the group stays registered and
    // waits at this step instead of ending.
    pWaiting->letGo("its target is disabled", true);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);
    EXPECT_FALSE(guider()->awaitsStep("A::enter-Two")) << "a waiting group leads nowhere";
    EXPECT_EQ(post("C::enter-Three"), (Calls{"cond3", "load3", "begin3", "start3"})) << "the others run";
    EXPECT_EQ(post("C::leave-Three"), (Calls{"end3", "unload3", "gone3", "group gone3"}));

    EXPECT_EQ(post("A::enter-One"), Calls{}) << "offered by the step it waits at, not its first";
    pWaiting->m_strUnpressable = "disabled";
    // The log stays empty, without even "cond2": a target that cannot be pressed turns the offer
    // away before the step's condition is asked.
    EXPECT_EQ(post("A::enter-Two"), Calls{});
    EXPECT_EQ(guider()->getActiveGroup(), nullptr) << "a group still waiting does not take every event";
    pWaiting->m_strUnpressable.clear();
    // The whole sequence runs again, load included, because letting go had unloaded the step.
    EXPECT_EQ(post("A::enter-Two"), (Calls{"cond2", "load2", "begin2", "start2"}));
    EXPECT_EQ(guider()->getActiveGroup(), pFirst);

    // Waiting again, and no longer due: the next offer drops it.
    pWaiting->letGo("its target is disabled", true);
    bFirstDue = false;
    // There is no "unload2" here, as the step is not loaded while its group waits. The group's own
    // condition is false, so the offer destroys the group with its step instead of starting it.
    EXPECT_EQ(post("A::enter-Two"), (Calls{"group gone1", "gone2"}));
    EXPECT_TRUE(guider()->getGroups().empty());
}

TEST_F(GameGuiderTest, AWaitingStepComesBackWithoutItsEventOnceTheTargetItBroughtCanBePressed)
{
    RecordingStep* pWaiting = nullptr;
    guider()->setScript([&](GameGuider* pGuider) {
        RecordingGroup* pGroup = new RecordingGroup(1, m_calls);
        pGroup->setTrigger("A::enter-One", "A::leave-One", nullptr, nullptr, nullptr);
        pWaiting = new RecordingStep(1, m_calls);
        pWaiting->setLoggedHooks("A::enter-One", "A::leave-One", kYes, false);
        pGroup->addTrigger(pWaiting);
        pGuider->registryGroup(pGroup);
    });
    guider()->startGuider();
    // Created with one reference, which belongs to the test. The retain count checked at the end
    // must be back at 1, or the group would still be holding the target.
    cocos2d::CCObject* pTarget = new cocos2d::CCObject();
    GameNotify::postNotification("A::enter-One", pTarget, nullptr);
    GuiderGroup* pGroup = guider()->getGroups()[0];
    ASSERT_EQ(guider()->getActiveGroup(), pGroup);
    // Gold short: the step lets go; its screen stays open and posts nothing again.
    pWaiting->m_strUnpressable = "disabled";
    pWaiting->letGo("its target is disabled", true);
    ASSERT_TRUE(pGroup->isParked());
    EXPECT_EQ(pGroup->getWaitingObject(), pTarget);
    // Frames in one check interval at 40 frames a second. The cast cuts off fractions, and 2 more
    // frames make sure the check has come: an interval of 0.5 s would give 20 + 2 = 22.
    const int nCheckFrames = static_cast<int>(GameGuider::kWaitCheckSeconds * 40) + 2;
    m_calls.clear();
    // Three intervals let several checks pass, each of which must find the target disabled and
    // leave the step alone without a logged call.
    m_harness.step(nCheckFrames * 3);
    EXPECT_EQ(m_calls, Calls{}) << "still disabled";
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);

    // The gold arrives: the next check offers the step again on the target its event brought.
    pWaiting->m_strUnpressable.clear();
    m_harness.step(nCheckFrames);
    // No event was posted since the step let go. The guider's own timed check starts the step,
    // through the same hooks in the same order as an event would.
    EXPECT_EQ(m_calls, (Calls{"cond1", "load1", "begin1", "start1"}));
    EXPECT_EQ(guider()->getActiveGroup(), pGroup);
    EXPECT_EQ(pWaiting->getReceivedObject(), pTarget);
    EXPECT_EQ(post("A::leave-One"), (Calls{"end1", "unload1", "gone1", "group gone1"}));
    EXPECT_EQ(pTarget->retainCount(), 1u) << "the group kept the target no longer than it waited";
    pTarget->release();
}

// The guider holds at most one count of the shared lock, however often it is asked, so a single
// unlock gives back everything that two locks took.
TEST_F(GameGuiderTest, LockTwiceUnlockOnceReturnsTheCount)
{
    CountLock* pLock = Singleton<UIController>::instance()->getDisableInteractLock();
    const int nCount = pLock->getRefCount();
    guider()->unlock();
    EXPECT_EQ(pLock->getRefCount(), nCount) << "unlock without lock does nothing";
    guider()->lock();
    guider()->lock();
    guider()->unlock();
    EXPECT_EQ(pLock->getRefCount(), nCount);
}

TEST_F(GameGuiderTest, TrackedStepsAreReportedUntilTheyOrALaterOneEnd)
{
    // The saved number is the highest step already completed. Step 7 is not above it, so neither
    // its begin nor its end is reported.
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey("trackStep", 7);
    guider()->trackBeginStep(7);
    guider()->trackEndStep(7);
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>{});
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("trackStep", 0), 7);

    guider()->trackBeginStep(9);
    // Step 9 has not ended yet, so a repeated begin is reported again. Its end then saves 9, after
    // which step 8 and a second end of 9 stay silent.
    guider()->trackBeginStep(9);
    guider()->trackEndStep(9);
    guider()->trackBeginStep(8);
    guider()->trackEndStep(9);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"taskBegin:9", "taskBegin:9", "taskCompleted:9"}));
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("trackStep", 0), 9);

    m_harness.captureLog().clear();
    // A step without a table row is logged and leaves the saved number alone. Saving 1000 would
    // silence each real step below it from then on.
    guider()->trackEndStep(1000);
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("trackStep", 0), 9);
    EXPECT_TRUE(m_harness.captureLog().contains("GuideGroupConfig has no row of step 1000"));
}

TEST_F(GameGuiderTest, ProgressIsKeptPerPlayerUnderTheWholeId)
{
    EXPECT_EQ(guider()->getGuiderCurrentTaskId(), GameGuider::kFirstStep);
    guider()->setGuiderCurrentTaskId(6005);
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("777_GuiderStep", 0), 6005);

    testsupport::endGameWorld(m_harness);
    // This id is above 2147483647, the largest 32-bit signed value. Cut to 32 bits it would read
    // -1294967296 and give a different key, so the next expectations prove that the whole id is
    // used.
    startWorld(3000000000LL);
    EXPECT_EQ(guider()->getGuiderCurrentTaskId(), GameGuider::kFirstStep);
    // Written directly under the expected key, so that reading the progress checks the key itself
    // and not just that setter and getter agree.
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey("3000000000_GuiderStep", 6011);
    EXPECT_EQ(guider()->getGuiderCurrentTaskId(), 6011);
}

}  // namespace

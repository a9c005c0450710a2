/*
 * Drives a group of three recording steps by posting event names and compares the calls they log.
 * Steps, hooks and the group's done callback write to one shared log, so the expected lists show
 * both which calls happen and in what sequence. Steps take their turns in the order they were
 * added; a finished step is deleted and the next one moves up. The interaction lock and the
 * designated object are kept in the GameGuider singleton, so some tests check them there.
 */
#include "GameGuider/GuiderAbstract.h"

#include "CCObject.h"
#include "CCAssertion.h"
#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "RecordingStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class GuiderGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The group is made anew for each test but stays empty until pack(), so a test can set the
        // hooks first.
        m_pGroup.reset(new GuiderGroup());
        m_pGroup->setCallBack([this](GuiderTrigger*) { m_calls.push_back("group done"); });
        for (int i = 0; i < 3; ++i) m_steps[i] = new RecordingStep(i + 1, m_calls);
    }

    void pack()
    {
        // Hands the steps to the group, which deletes them from then on; a step's pointer must not
        // be used after its "gone" entry.
        for (RecordingStep* pStep : m_steps) m_pGroup->addTrigger(pStep);
    }

    // Posts and hands back what the post caused.
    Calls post(const char* pszName, cocos2d::CCObject* pObject = nullptr)
    {
        // Calls made directly on the group or a step, such as unload() or letGo(), do not pass
        // through here, so those tests clear the log themselves.
        m_calls.clear();
        m_pGroup->postNotification(pszName, pObject, nullptr);
        return m_calls;
    }

    GameGuider* guider() { return Singleton<GameGuider>::instance(); }

    // Declared before the group and therefore destroyed after it: steps deleted along with the
    // group can still write their "gone" entries here.
    Calls m_calls;
    std::unique_ptr<GuiderGroup> m_pGroup;
    RecordingStep* m_steps[3];
};

TEST_F(GuiderGroupTest, StepsRunInOrderThroughTheirEventsHooksAndConditions)
{
    // The hooks keep a reference to this flag, so setting it to true further down changes the
    // condition's answer without setting the hooks again.
    bool bFirstMayStart = false;
    const bool bYes = true;
    cocos2d::CCObject target;
    cocos2d::CCObject designated;
    m_steps[0]->setLoggedHooks("A::enter-One", "A::tap-One", bFirstMayStart, true);
    // The last flag is the end hook's answer: true carries the group straight into the next step,
    // false leaves that step waiting for its own start event. The extra function runs when step 2
    // begins and designates an object.
    m_steps[1]->setLoggedHooks("B::press-Two", "B::press-Two", bYes, false,
                               [this, &designated] { guider()->setSpecialObject(&designated); });
    m_steps[2]->setLoggedHooks("C::go-Three", "C::done-Three", bYes, true);
    pack();

    EXPECT_EQ(post("Unrelated::event-X"), Calls{});
    EXPECT_EQ(post("A::tap-One"), Calls{}) << "an end event before the start";
    EXPECT_EQ(post("a::enter-one"), Calls{}) << "names match case-sensitively";
    EXPECT_EQ(post("A::enter-One"), (Calls{"cond1"})) << "a false condition keeps the step waiting";
    EXPECT_EQ(m_pGroup->getLiveStep(), nullptr);

    // The condition is asked again at each start event, so the same posting now succeeds.
    bFirstMayStart = true;
    EXPECT_EQ(post("A::enter-One", &target), (Calls{"cond1", "load1", "begin1", "start1"}));
    EXPECT_EQ(m_steps[0]->getReceivedObject(), &target);
    EXPECT_EQ(m_steps[0]->getState(), GuiderTrigger::kStateWaitEnd);
    EXPECT_EQ(post("A::enter-One"), Calls{}) << "a started step waits for its end only";

    // The end hook's true loads and begins the next step without its condition or start event.
    EXPECT_EQ(post("A::tap-One"), (Calls{"end1", "unload1", "gone1", "load2", "begin2"}));
    EXPECT_EQ(m_pGroup->getLiveStep(), m_steps[1]);
    EXPECT_EQ(m_steps[1]->getState(), GuiderTrigger::kStateWaitStart);
    EXPECT_EQ(guider()->getSpecialObject(), nullptr) << "cleared after the next step's begin set it";

    // Equal start and end names: the first posting starts, the second ends.
    EXPECT_EQ(post("B::press-Two"), (Calls{"start2"}));
    EXPECT_EQ(post("B::press-Two"), (Calls{"end2", "unload2", "gone2"}));
    EXPECT_EQ(m_pGroup->getLiveStep(), nullptr) << "a false end hook leaves the next step waiting";

    EXPECT_EQ(post("C::done-Three"), Calls{});
    // Step 3 is asked for its condition, unlike step 2, because the end hook before it answered
    // false.
    EXPECT_EQ(post("C::go-Three"), (Calls{"cond3", "load3", "begin3", "start3"}));
    // The last step completes the group although its end hook answers true.
    EXPECT_EQ(post("C::done-Three"), (Calls{"end3", "unload3", "gone3", "group done"}));
    EXPECT_TRUE(m_pGroup->getSteps().empty());
}

TEST_F(GuiderGroupTest, UnloadFinishesTheLiveStepAsItsEndEventWould)
{
    const bool bYes = true;
    m_steps[0]->setLoggedHooks("A::enter-One", "A::tap-One", bYes, false);
    m_steps[1]->setLoggedHooks("B::press-Two", "B::done-Two", bYes, false);
    m_steps[2]->setLoggedHooks("C::go-Three", "C::done-Three", bYes, false);
    pack();

    m_calls.clear();
    m_pGroup->unload();
    EXPECT_EQ(m_calls, Calls{}) << "no live step, nothing to finish";

    post("A::enter-One");
    m_calls.clear();
    m_pGroup->unload();
    // The end hook answers false, so step 2 is not loaded and two steps stay in the group.
    EXPECT_EQ(m_calls, (Calls{"end1", "unload1", "gone1"}));
    ASSERT_EQ(m_pGroup->getSteps().size(), 2u);

    m_calls.clear();
    m_pGroup.reset();
    EXPECT_EQ(m_calls, (Calls{"gone2", "gone3"})) << "steps that never ran are dropped with the group";
}

TEST_F(GuiderGroupTest, AStepBegunByTheLastFinishingIsUnloadedWithItsGroup)
{
    const bool bYes = true;
    m_steps[0]->setLoggedHooks("A::enter-One", "A::tap-One", bYes, true);
    m_steps[1]->setLoggedHooks("B::press-Two", "B::done-Two", bYes, false);
    m_steps[2]->setLoggedHooks("C::go-Three", "C::done-Three", bYes, false);
    pack();
    post("A::enter-One");

    m_calls.clear();
    // This finishes step 1 through its end hook, whose true answer loads and begins step 2 within
    // the same call, so the group is left holding a loaded step.
    m_pGroup->unload();
    EXPECT_EQ(m_calls, (Calls{"end1", "unload1", "gone1", "load2", "begin2"}));
    m_calls.clear();
    m_pGroup.reset();
    // Destroying the group unloads step 2 without calling its end hook; step 3 was not loaded, so
    // it is just deleted.
    EXPECT_EQ(m_calls, (Calls{"unload2", "gone2", "gone3"}));
}

TEST_F(GuiderGroupTest, PackingBindsEachStepToTheGroupReplacingItsCallback)
{
    const bool bYes = true;
    bool bOldCallback = false;
    // Packing must replace this callback: if it stayed, the group would not hear that step 1 is
    // done and would still hold three steps.
    m_steps[0]->setCallBack([&bOldCallback](GuiderTrigger*) { bOldCallback = true; });
    m_steps[0]->setLoggedHooks("A::enter-One", "A::tap-One", bYes, false);
    m_steps[1]->setLoggedHooks("B::press-Two", "B::done-Two", bYes, false);
    m_steps[2]->setLoggedHooks("C::go-Three", "C::done-Three", bYes, false);
    pack();
    post("A::enter-One");
    EXPECT_EQ(post("A::tap-One"), (Calls{"end1", "unload1", "gone1"}));
    EXPECT_FALSE(bOldCallback);
    EXPECT_EQ(m_pGroup->getSteps().size(), 2u);
}

// A step that lets go while its target may come back parks the group at that step: the player is free
// (no live step, no lock, no designated widget), and the step goes live again at its start event once its
// target can be pressed; the group then goes on as before.
TEST_F(GuiderGroupTest, AGroupWhoseStepLetGoWaitsThereUntilItsTargetCanBePressed)
{
    const bool bYes = true;
    int nParked = 0;
    int nGivenUp = 0;
    // These names belong to the group itself: offerName() returns this start name while the group
    // is not parked, and the waiting step's start name while it is.
    m_pGroup->setTrigger("A::enter-One", "A::tap-One", nullptr, nullptr, nullptr);
    m_pGroup->setParkCallBack([&nParked](GuiderGroup*) { ++nParked; });
    m_pGroup->setGiveUpHook([&nGivenUp] { ++nGivenUp; });
    m_steps[0]->setLoggedHooks("A::enter-One", "A::tap-One", bYes, false);
    m_steps[1]->setLoggedHooks("B::press-Two", "B::done-Two", bYes, false);
    m_steps[2]->setLoggedHooks("C::go-Three", "C::done-Three", bYes, false);
    pack();
    post("A::enter-One");
    post("A::tap-One");
    post("B::press-Two");
    ASSERT_EQ(m_pGroup->getLiveStep(), m_steps[1]);
    // Lock and designated object are set by hand, so the checks below can see that parking clears
    // both.
    guider()->lock();
    cocos2d::CCObject designated;
    guider()->setSpecialObject(&designated);

    m_calls.clear();
    // The second argument tells whether the target may come back: true parks the group, while
    // false, as in the next test, ends it.
    m_steps[1]->letGo("its target is disabled", true);
    EXPECT_EQ(m_calls, (Calls{"unload2"})) << "no end hook, nothing destroyed";
    EXPECT_EQ(nParked, 1);
    EXPECT_EQ(nGivenUp, 0);
    EXPECT_TRUE(m_pGroup->isParked());
    EXPECT_EQ(m_pGroup->getLiveStep(), nullptr);
    EXPECT_STREQ(m_pGroup->offerName(), "B::press-Two") << "offered by the step it waits at";
    EXPECT_EQ(m_steps[1]->getState(), GuiderTrigger::kStateWaitStart);
    EXPECT_FALSE(guider()->isLockHeld());
    EXPECT_EQ(guider()->getSpecialObject(), nullptr);

    EXPECT_EQ(post("B::done-Two"), Calls{}) << "its end event alone does nothing";
    // A text here is the reason the step's target cannot be pressed; an empty one means it can.
    // The reason is looked at before the condition, so no "cond2" is logged.
    m_steps[1]->m_strUnpressable = "disabled";
    EXPECT_EQ(post("B::press-Two"), Calls{})
        << "still unpressable: it keeps waiting, its condition not asked";
    EXPECT_TRUE(m_pGroup->isParked());
    EXPECT_EQ(m_pGroup->getLiveStep(), nullptr);

    m_steps[1]->m_strUnpressable.clear();
    // letGo() had unloaded the step, so it runs through condition, load, begin and start once
    // more.
    EXPECT_EQ(post("B::press-Two"), (Calls{"cond2", "load2", "begin2", "start2"}));
    EXPECT_FALSE(m_pGroup->isParked());
    EXPECT_STREQ(m_pGroup->offerName(), "A::enter-One");
    EXPECT_EQ(post("B::done-Two"), (Calls{"end2", "unload2", "gone2"}));
    post("C::go-Three");
    EXPECT_EQ(post("C::done-Three"), (Calls{"end3", "unload3", "gone3", "group done"}));
    EXPECT_EQ(nGivenUp, 0);
}

// A step whose target cannot come (nothing there to press) ends its group: its steps go without their end
// hooks, the give-up hook gives what the group's end would have, and the group is done.
TEST_F(GuiderGroupTest, AGroupWhoseTargetCannotComeEndsWithWhatItsEndWouldGive)
{
    const bool bYes = true;
    int nParked = 0;
    m_pGroup->setParkCallBack([&nParked](GuiderGroup*) { ++nParked; });
    m_pGroup->setGiveUpHook([this] { m_calls.push_back("give up"); });
    m_steps[0]->setLoggedHooks("A::enter-One", "A::tap-One", bYes, false);
    m_steps[1]->setLoggedHooks("B::press-Two", "B::done-Two", bYes, false);
    m_steps[2]->setLoggedHooks("C::go-Three", "C::done-Three", bYes, false);
    pack();
    post("A::enter-One");
    guider()->lock();

    m_calls.clear();
    m_steps[0]->letGo("its start event brought no target", false);
    // The live step is unloaded before it is deleted, the two waiting ones are just deleted, and
    // the give-up hook runs before the group reports itself done.
    EXPECT_EQ(m_calls, (Calls{"unload1", "gone1", "gone2", "gone3", "give up", "group done"}));
    EXPECT_EQ(nParked, 0);
    EXPECT_TRUE(m_pGroup->getSteps().empty());
    EXPECT_FALSE(guider()->isLockHeld());
}

TEST_F(GuiderGroupTest, AnEmptyGroupOrAStepOutOfTurnIsAProgrammingError)
{
    // The assert handler is global: it is swapped for one that throws, so the test can catch the
    // error, and put back afterwards for the other tests.
    cocos2d::CCAssertHandler previous = cocos2d::setAssertHandler(&cocos2d::throwAssertionError);
    EXPECT_THROW(m_pGroup->postNotification("A::enter-One", nullptr, nullptr), cocos2d::CCAssertionError);
    pack();
    // Step 2 is reported done while step 1 is still in turn; the error must leave all three steps
    // in the group.
    EXPECT_THROW(m_pGroup->onTriggerDone(m_steps[1]), cocos2d::CCAssertionError);
    cocos2d::setAssertHandler(previous);
    EXPECT_EQ(m_pGroup->getSteps().size(), 3u);
}

}  // namespace

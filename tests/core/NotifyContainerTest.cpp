/*
 * Pins what a notification container does when listeners register, unregister, notify again or
 * throw while a notification is running. Each recorder logs "event:index" to shared state and, on
 * its first call, may run an action that changes the container in the middle of the walk. The
 * expected logs show two walks: registered listeners in ascending address order, then those added
 * with the now flag. Additions are merged and removals purged when the outermost notification
 * ends. The assertion tests add a harness under which a failed assertion arrives as an exception.
 */
#include "Common/Notify.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class IEvent
{
public:
    virtual ~IEvent() = default;
    virtual void onEvent(int nEvent) = 0;
};

// Declared early because Listeners and Recorder point at each other.
struct Recorder;

// Listeners live in one array, so their addresses ascend with their index.
struct Listeners
{
    NotifyContainer<IEvent> container;
    std::vector<std::string> calls;
    std::vector<Recorder>* pAll = nullptr;
};

struct Recorder : IEvent
{
    int m_nIndex = 0;
    Listeners* m_pOwner = nullptr;
    // Run once, on the first call this listener receives.
    std::function<void()> m_onFirstCall;

    void onEvent(int nEvent) override
    {
        // Logged before the action runs, so the call is on record even when the action throws or
        // removes this listener.
        m_pOwner->calls.push_back(std::to_string(nEvent) + ":" + std::to_string(m_nIndex));
        if (m_onFirstCall) {
            // The action is copied and the member cleared before the call. A nested notification
            // can reach this same listener again, and it must not start the action a second time;
            // the copy also keeps the function object alive while it runs.
            std::function<void()> action = m_onFirstCall;
            m_onFirstCall = nullptr;
            action();
        }
    }
};

class NotifyContainerTest : public ::testing::Test
{
protected:
    // The vector gets its full size here and never grows, so the addresses given to the container
    // stay valid and in index order.
    NotifyContainerTest() : m_recorders(5)
    {
        m_state.pAll = &m_recorders;
        for (size_t i = 0; i < m_recorders.size(); ++i) {
            m_recorders[i].m_nIndex = static_cast<int>(i);
            m_recorders[i].m_pOwner = &m_state;
        }
    }

    IEvent* at(int nIndex) { return &m_recorders[nIndex]; }
    void notify(int nEvent)
    {
        m_state.container.notifyInterface([nEvent](IEvent* p) { p->onEvent(nEvent); });
    }

    Listeners m_state;
    std::vector<Recorder> m_recorders;
};

TEST_F(NotifyContainerTest, EmptyContainerCallsNothing)
{
    notify(1);
    EXPECT_TRUE(m_state.calls.empty());
    EXPECT_TRUE(m_state.container.getInterfaceMap().empty());
    EXPECT_TRUE(m_state.container.getAddedInterfaceMap().empty());
}

TEST_F(NotifyContainerTest, CallsInAscendingAddressOrderWhateverTheRegistrationOrder)
{
    m_state.container.addNotifyInterface(at(2));
    // No notification is running, so the false flag makes no difference and listener 0 still
    // receives event 1.
    m_state.container.addNotifyInterface(at(0), false);
    m_state.container.addNotifyInterface(at(1));
    notify(1);
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"1:0", "1:1", "1:2"}));
}

// Each scenario registers listeners 0..2, gives one of them an action for its first call, then
// notifies events 1 and 2.
struct Scenario
{
    const char* name;
    // Index of the listener that runs the action. It must be 0 to 2, since no other listener is
    // registered at the start.
    int nActor;
    std::function<void(NotifyContainer<IEvent>&, std::vector<Recorder>&)> action;
    std::vector<std::string> expectedCalls;
    // Size of the main map after both events, which shows that removed entries were really erased
    // and added ones merged.
    size_t nEntriesAfter;
};

class NotifyScenarioTest : public NotifyContainerTest, public ::testing::WithParamInterface<Scenario>
{
};

TEST_P(NotifyScenarioTest, RunsScenario)
{
    const Scenario& scenario = GetParam();
    for (int i = 0; i < 3; ++i) m_state.container.addNotifyInterface(at(i));
    // The action fires during event 1, the first call its listener receives. The captured
    // reference stays valid because the parameter outlives the test body.
    m_recorders[scenario.nActor].m_onFirstCall = [this, &scenario] {
        scenario.action(m_state.container, m_recorders);
    };
    notify(1);
    EXPECT_TRUE(m_state.container.getAddedInterfaceMap().empty());
    notify(2);
    EXPECT_EQ(m_state.calls, scenario.expectedCalls);
    EXPECT_EQ(m_state.container.getInterfaceMap().size(), scenario.nEntriesAfter);
}

// In SelfRemoval listener 1 still logs 1:1, as it removes itself during that call, and is gone for
// event 2. A later listener removed by an earlier one loses event 1 as well. With the now flag
// listener 3 is called at the end of event 1; without it, it starts at event 2, even though
// listener 0 added it before the walk had moved on.
const Scenario kScenarios[] = {
    {"SelfRemoval",
     1,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) { c.removeNotifyInterface(&r[1]); },
     {"1:0", "1:1", "1:2", "2:0", "2:2"},
     2},
    {"RemovalOfLaterListener",
     0,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) { c.removeNotifyInterface(&r[2]); },
     {"1:0", "1:1", "2:0", "2:1"},
     2},
    {"RemovalOfEarlierListener",
     2,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) { c.removeNotifyInterface(&r[0]); },
     {"1:0", "1:1", "1:2", "2:1", "2:2"},
     2},
    {"AddWithNowFlag",
     2,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) { c.addNotifyInterface(&r[3], true); },
     {"1:0", "1:1", "1:2", "1:3", "2:0", "2:1", "2:2", "2:3"},
     4},
    {"AddWithoutNowFlag",
     0,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) { c.addNotifyInterface(&r[3], false); },
     {"1:0", "1:1", "1:2", "2:0", "2:1", "2:2", "2:3"},
     4},
    {"AddAndRemoveInOneNotification",
     0,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) {
         // The removal cancels the pending addition: listener 3 is never called, despite the now
         // flag, and three entries remain.
         c.addNotifyInterface(&r[3], true);
         c.removeNotifyInterface(&r[3]);
     },
     {"1:0", "1:1", "1:2", "2:0", "2:1", "2:2"},
     3},
    {"RemoveTwiceInOneNotification",
     0,
     [](NotifyContainer<IEvent>& c, std::vector<Recorder>& r) {
         // The second removal has no further effect, so 3 - 1 = 2 entries remain.
         c.removeNotifyInterface(&r[1]);
         c.removeNotifyInterface(&r[1]);
     },
     {"1:0", "1:2", "2:0", "2:2"},
     2},
};

// The scenario name becomes part of the test name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Reentrancy, NotifyScenarioTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST_F(NotifyContainerTest, NowFlagListenerWithLowerAddressIsCalledAfterTheOthers)
{
    m_state.container.addNotifyInterface(at(3));
    m_state.container.addNotifyInterface(at(4));
    // Listener 0 has the lowest address but joins during event 1, so it is called in the second
    // walk, after 4. By event 2 it is merged into the main map and comes first.
    m_recorders[3].m_onFirstCall = [this] { m_state.container.addNotifyInterface(at(0), true); };
    notify(1);
    notify(2);
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"1:3", "1:4", "1:0", "2:0", "2:3", "2:4"}));
}

TEST_F(NotifyContainerTest, ListenerCalledInSecondWalkMayRegisterAndUnregister)
{
    // During the second walk a registration is active from the next event only, and an
    // unregistration of an old listener takes effect at once.
    m_state.container.addNotifyInterface(at(1));
    m_state.container.addNotifyInterface(at(2));
    m_recorders[1].m_onFirstCall = [this] { m_state.container.addNotifyInterface(at(3), true); };
    m_recorders[3].m_onFirstCall = [this] {
        m_state.container.addNotifyInterface(at(4), true);
        m_state.container.removeNotifyInterface(at(2));
    };
    // Event 1 calls 1 and 2, then 3 in the second walk. There, 3 adds 4, which waits for event 2
    // despite its flag, and removes 2, which has already had event 1. Event 2 therefore reaches 1,
    // 3 and 4.
    notify(1);
    notify(2);
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"1:1", "1:2", "1:3", "2:1", "2:3", "2:4"}));
}

TEST_F(NotifyContainerTest, NestedNotificationDefersChangesUntilTheOutermostEnds)
{
    // The inner notification used to merge and purge while the outer walk was still running,
    // so a later removal in the outer walk erased the entry under its iterator.
    for (int i = 0; i < 4; ++i) m_state.container.addNotifyInterface(at(i));
    // Listener 0 sends event 9 from inside event 1, so the actions of 1 and 2 run during event 9.
    // Listener 3 is removed before its turn, and 4 is called in the inner second walk. Back in
    // event 1, the listeners 1 to 3 are skipped and 4 is called once more, giving 1:4.
    m_recorders[0].m_onFirstCall = [this] { notify(9); };
    m_recorders[1].m_onFirstCall = [this] {
        m_state.container.removeNotifyInterface(at(1));
        m_state.container.addNotifyInterface(at(4), true);
    };
    m_recorders[2].m_onFirstCall = [this] {
        EXPECT_TRUE(m_state.container.isNotifying());
        m_state.container.removeNotifyInterface(at(2));
        m_state.container.removeNotifyInterface(at(3));
    };
    notify(1);
    EXPECT_FALSE(m_state.container.isNotifying());
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"1:0", "9:0", "9:1", "9:2", "9:4", "1:4"}));
    m_state.calls.clear();
    notify(2);
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"2:0", "2:4"}));
    EXPECT_EQ(m_state.container.getInterfaceMap().size(), 2u);
}

TEST_F(NotifyContainerTest, NestedNotificationFromSecondWalkKeepsThatWalkValid)
{
    m_state.container.addNotifyInterface(at(0));
    // Listeners 2 and 3 wait in the added map. While the outer second walk stands at 2, event 9
    // reaches 0, 2 and 3; it must not merge that map, or the outer walk would lose its place
    // before calling 3 for event 1.
    m_recorders[0].m_onFirstCall = [this] {
        m_state.container.addNotifyInterface(at(2), true);
        m_state.container.addNotifyInterface(at(3), true);
    };
    m_recorders[2].m_onFirstCall = [this] {
        notify(9);
        m_state.container.removeNotifyInterface(at(0));
    };
    notify(1);
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"1:0", "1:2", "9:0", "9:2", "9:3", "1:3"}));
    // Listeners 2 and 3 were merged and 0 was purged.
    EXPECT_EQ(m_state.container.getInterfaceMap().size(), 2u);
    EXPECT_TRUE(m_state.container.getAddedInterfaceMap().empty());
}

TEST_F(NotifyContainerTest, OutsideANotificationChangesActAtOnceAndTheNowFlagIsIgnored)
{
    m_state.container.addNotifyInterface(at(0), false);
    notify(1);
    m_state.container.removeNotifyInterface(at(0));
    // Without a running walk to protect, the entry is erased immediately instead of being kept for
    // a later purge.
    EXPECT_TRUE(m_state.container.getInterfaceMap().empty());
    notify(2);
    EXPECT_EQ(m_state.calls, (std::vector<std::string>{"1:0"}));
}

TEST_F(NotifyContainerTest, ThrowingListenerLeavesTheContainerIdle)
{
    m_state.container.addNotifyInterface(at(0));
    m_state.container.addNotifyInterface(at(1));
    m_recorders[0].m_onFirstCall = [this] {
        m_state.container.removeNotifyInterface(at(1));
        // The exception leaves through notifyInterface, which must still end the notification and
        // purge listener 1. Otherwise the container would go on deferring changes, and two entries
        // would remain instead of one.
        throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(notify(1), std::runtime_error);
    EXPECT_FALSE(m_state.container.isNotifying());
    EXPECT_EQ(m_state.container.getInterfaceMap().size(), 1u);
}

TEST_F(NotifyContainerTest, EmptyFunctionThrowsOnlyWhenAListenerIsReached)
{
    // An empty std::function throws only when invoked. With no listeners it is not invoked, so
    // this call passes.
    m_state.container.notifyInterface(NotifyContainer<IEvent>::NotifyFunction());
    m_state.container.addNotifyInterface(at(0));
    EXPECT_THROW(m_state.container.notifyInterface(NotifyContainer<IEvent>::NotifyFunction()),
                 std::bad_function_call);
}

class NotifyContainerAssertTest : public NotifyContainerTest
{
protected:
    // A member of the derived fixture, so it is built after the container and recorders and
    // destroyed before them.
    cocos2d::testing::Harness m_harness;
};

TEST_F(NotifyContainerAssertTest, AddingARegisteredListenerAsserts)
{
    m_state.container.addNotifyInterface(at(0));
    EXPECT_THROW(m_state.container.addNotifyInterface(at(0)), cocos2d::CCAssertionError);
    // The refused addition leaves the first registration in place.
    EXPECT_EQ(m_state.container.getInterfaceMap().size(), 1u);
}

TEST_F(NotifyContainerAssertTest, ReaddingAListenerRemovedInTheSameNotificationAsserts)
{
    m_state.container.addNotifyInterface(at(0));
    bool bAsserted = false;
    // The assertion is caught inside the listener so that it does not cut the walk short; the flag
    // carries the outcome to the test body.
    m_recorders[0].m_onFirstCall = [this, &bAsserted] {
        m_state.container.removeNotifyInterface(at(0));
        try {
            m_state.container.addNotifyInterface(at(0));
        } catch (const cocos2d::CCAssertionError&) {
            bAsserted = true;
        }
    };
    notify(1);
    EXPECT_TRUE(bAsserted);
    // The earlier removal still takes effect when the notification ends, and the refused addition
    // leaves nothing behind.
    EXPECT_TRUE(m_state.container.getInterfaceMap().empty());
}

TEST_F(NotifyContainerAssertTest, RemovingAnUnregisteredListenerAsserts)
{
    m_state.container.addNotifyInterface(at(0));
    m_state.container.removeNotifyInterface(at(0));
    EXPECT_THROW(m_state.container.removeNotifyInterface(at(0)), cocos2d::CCAssertionError);
    try {
        m_state.container.removeNotifyInterface(at(1));
        // Reached only if nothing was thrown, which would otherwise let the test pass without
        // checking the message.
        ADD_FAILURE() << "removing an unknown listener did not assert";
    } catch (const cocos2d::CCAssertionError& error) {
        // Ties the failure to the lookup in the added map. Rewording that asserted expression in
        // the container, or renaming the method, makes this test fail.
        EXPECT_NE(error.getMessage().find("m_addedInterfaceMap.find(pInterface)"), std::string::npos);
        EXPECT_EQ(error.getFunction(), "removeNotifyInterface");
    }
}

}  // namespace

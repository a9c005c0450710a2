/*
 * Tests the broadcast that hands each posted event to the registered listeners, above all what
 * happens when listeners are added, removed or post again while an event is being handed out.
 * Probes write each call into a common list and can run one action from inside their first call. A
 * table gives the expected calls for a post during which the actions run, and for a second post
 * that shows which listeners are left. The broadcast keeps only listener addresses, so each test
 * removes its listeners before they go out of scope.
 */
#include "GameGuider/GameNotify.h"

#include "CCObject.h"
#include "Common/Singleton.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Calls;

// A listener that logs "<id>:<event>" and runs its action on its first call only.
class Probe : public IGameNotify
{
public:
    void postNotification(const char* pszName, cocos2d::CCObject*, void*) override
    {
        m_pCalls->push_back(std::to_string(m_nId) + ":" + pszName);
        if (!m_action) return;
        std::function<void()> action;
        // The action is moved out before it runs. An action that posts comes back into this same
        // method, finds m_action empty and returns after logging, so the nesting ends. The local
        // copy also keeps the callable alive while it runs.
        action.swap(m_action);
        action();
    }

    int m_nId = 0;
    Calls* m_pCalls = nullptr;
    std::function<void()> m_action;
};

GameNotify& notify()
{
    return *Singleton<GameNotify>::instance();
}

void post(const char* pszName)
{
    GameNotify::postNotification(pszName, nullptr, nullptr);
}

struct NestingCase
{
    const char* pszName;
    // Registers listeners of p (ascending addresses) and gives them their actions.
    std::function<void(Probe* p)> setUp;
    // Calls expected from post "a", during which the actions run. The field after it holds those
    // of post "b", when the actions are spent and only their effect on the list of listeners
    // shows.
    Calls first;
    Calls second;
};

// Each test starts without a broadcast: the harness's reset ends the one an earlier test made.
class GameNotifyTest : public ::testing::Test
{
protected:
    cocos2d::testing::Harness m_harness;
};

TEST_F(GameNotifyTest, PostWithoutListenerCreatesTheBroadcastAndCallsNobody)
{
    // peekInstance looks without creating, so this proves that the post below is what makes the
    // broadcast.
    ASSERT_EQ(Singleton<GameNotify>::peekInstance(), nullptr);
    post("Nobody::listens-Here");
    ASSERT_NE(Singleton<GameNotify>::peekInstance(), nullptr);
    EXPECT_TRUE(notify().getInterfaceMap().empty());
    EXPECT_FALSE(notify().isNotifying());
}

TEST_F(GameNotifyTest, ListenerChangesDuringPostsFollowTheTable)
{
    const NestingCase cases[] = {
        {"two listeners in ascending address order",
         [](Probe* p) {
             // Registered in reverse on purpose: the calls follow the address order of the map and
             // not the order of registration.
             notify().addNotifyInterface(&p[1], true);
             notify().addNotifyInterface(&p[0], true);
         },
         {"0:a", "1:a"},
         {"0:b", "1:b"}},
        {"added with true gets the event after the earlier listeners",
         [](Probe* p) {
             notify().addNotifyInterface(&p[1], true);
             notify().addNotifyInterface(&p[2], true);
             // Probe 0 has the lowest address, so the walk has already passed its place. Passing
             // true still gets it the current event, after the listeners that were there before;
             // from the next post on it is called first.
             p[2].m_action = [p] { notify().addNotifyInterface(&p[0], true); };
         },
         {"1:a", "2:a", "0:a"},
         {"0:b", "1:b", "2:b"}},
        {"added with false gets only the next post",
         [](Probe* p) {
             notify().addNotifyInterface(&p[1], true);
             notify().addNotifyInterface(&p[2], true);
             p[2].m_action = [p] { notify().addNotifyInterface(&p[0], false); };
         },
         {"1:a", "2:a"},
         {"0:b", "1:b", "2:b"}},
        {"removed before its turn is not called",
         [](Probe* p) {
             notify().addNotifyInterface(&p[0], true);
             notify().addNotifyInterface(&p[1], true);
             p[0].m_action = [p] { notify().removeNotifyInterface(&p[1]); };
         },
         {"0:a"},
         {"0:b"}},
        {"removed after its call leaves that post alone",
         [](Probe* p) {
             notify().addNotifyInterface(&p[0], true);
             notify().addNotifyInterface(&p[1], true);
             // The listener taken out was already called and stands before the current one in the
             // map. The walk must carry on unharmed, and only the next post misses it.
             p[1].m_action = [p] { notify().removeNotifyInterface(&p[0]); };
         },
         {"0:a", "1:a"},
         {"1:b"}},
        {"added and removed in one post is never called",
         [](Probe* p) {
             notify().addNotifyInterface(&p[0], true);
             // Probe 2 is still waiting for its turn when it is removed, so the removal has to
             // reach the listeners added during the post as well.
             p[0].m_action = [p] {
                 notify().addNotifyInterface(&p[2], true);
                 notify().removeNotifyInterface(&p[2]);
             };
         },
         {"0:a"},
         {"0:b"}},
        {"a listener posting from its call",
         [](Probe* p) {
             notify().addNotifyInterface(&p[0], true);
             notify().addNotifyInterface(&p[1], true);
             notify().addNotifyInterface(&p[2], true);
             // Probe 0 posts "in" while "a" is being handed out. The inner post runs to its end
             // first: 0, 1 and 2 get "in", and 3, added by probe 1 during it, gets "in" last. The
             // outer walk then goes on with 1 and 2, and 3 gets "a" as well because it was added
             // while that post was open.
             p[0].m_action = [] { post("in"); };
             p[1].m_action = [p] { notify().addNotifyInterface(&p[3], true); };
         },
         {"0:a", "0:in", "1:in", "2:in", "3:in", "1:a", "2:a", "3:a"},
         {"0:b", "1:b", "2:b", "3:b"}},
        {"a nested post removing a listener the outer walk has not reached",
         [](Probe* p) {
             notify().addNotifyInterface(&p[0], true);
             notify().addNotifyInterface(&p[1], true);
             notify().addNotifyInterface(&p[2], true);
             p[0].m_action = [] { post("in"); };
             // Probe 2 is removed during the inner post. It must be skipped there and also in the
             // outer walk, which has only reached probe 0.
             p[1].m_action = [p] { notify().removeNotifyInterface(&p[2]); };
         },
         {"0:a", "0:in", "1:in", "1:a"},
         {"0:b", "1:b"}},
    };
    for (const NestingCase& row : cases) {
        SCOPED_TRACE(row.pszName);
        Calls calls;
        // An array gives ascending addresses, p[0] lowest, and the expected orders in the table
        // rest on that.
        Probe probes[4];
        for (int i = 0; i < 4; ++i) {
            probes[i].m_nId = i;
            probes[i].m_pCalls = &calls;
        }
        row.setUp(probes);
        // A name in a temporary buffer is only read during the post.
        std::string strName = "a";
        GameNotify::postNotification(strName.c_str(), nullptr, nullptr);
        EXPECT_EQ(calls, row.first);
        EXPECT_FALSE(notify().isNotifying());
        // Listeners added during the post must have moved to the main map by now; one left behind
        // here would be missed by post "b".
        EXPECT_TRUE(notify().getAddedInterfaceMap().empty());
        calls.clear();
        post("b");
        EXPECT_EQ(calls, row.second);

        for (Probe& probe : probes) {
            // The probes end with this row but the broadcast lives on, so those still registered
            // are taken out. Some rows have already removed one or never added it, hence the
            // check.
            if (notify().getInterfaceMap().count(&probe)) notify().removeNotifyInterface(&probe);
        }
        EXPECT_TRUE(notify().getInterfaceMap().empty());
    }
}

TEST_F(GameNotifyTest, EventValuesAreHandedOnUnchanged)
{
    // Keeps the three values of the last event it received so that they can be compared after the
    // call.
    struct Keeper : IGameNotify
    {
        void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData) override
        {
            m_pszName = pszName;
            m_pObject = pObject;
            m_pData = pData;
        }
        const char* m_pszName = nullptr;
        cocos2d::CCObject* m_pObject = nullptr;
        void* m_pData = nullptr;
    } keeper;
    notify().addNotifyInterface(&keeper, true);
    int nData = 0;
    const char* pszName = "GameSystemBar::beginGuider-MapButton";
    cocos2d::CCObject object;
    cocos2d::CCObject* pObject = &object;
    GameNotify::recvNotification(pszName, pObject, &nData);
    notify().removeNotifyInterface(&keeper);
    // Compares the two addresses, not the text: the name has to arrive as the same pointer and not
    // as a copy.
    EXPECT_EQ(keeper.m_pszName, pszName);
    EXPECT_EQ(keeper.m_pObject, pObject);
    EXPECT_EQ(keeper.m_pData, &nData);
}

}  // namespace

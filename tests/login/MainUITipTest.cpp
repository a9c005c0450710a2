// The red-dot hints of the main screen.

#include "LoginFixture.h"

#include <map>

#include "SharedModule/GameMainUI/MainUITipManager.h"

namespace {

// Checks the on/off hints that MainUITipManager keeps under ids 1 to 14: setting them, reading
// them out as a map, clearing them on stopRun and recomputing them in checkSystemTipState. A
// counting listener joins m_tipEvents to show how often the manager announces. The listeners live
// on a test's stack while the manager is a singleton, so each one has to leave before its test
// ends.
class CountingTipListener : public IUpdateMainUITipsEvent
{
public:
    void updateMainUITips() override
    {
        ++m_nCalls;
        // Leaving here changes the listener list while the manager is still announcing to it. The
        // pointer is then cleared, so this happens once.
        if (m_pLeaveFrom) m_pLeaveFrom->m_tipEvents.removeNotifyInterface(this);
        m_pLeaveFrom = nullptr;
    }
    int m_nCalls = 0;
    // Set: leaves the container during its next call.
    MainUITipManager* m_pLeaveFrom = nullptr;
};

class MainUITipTest : public LoginFixture
{
protected:
    MainUITipTest() : m_pTips(Singleton<MainUITipManager>::instance()) {}

    std::map<int, bool> tips() const
    {
        std::map<int, bool> map;
        m_pTips->getMainUITipsMap(map);
        return map;
    }
    static std::map<int, bool> allOff()
    {
        std::map<int, bool> map;
        // Maps are compared by key as well as value, so an id missing from the manager's answer
        // fails even though a missing hint would also mean off.
        for (int nId = 1; nId <= 14; ++nId) map[nId] = false;
        return map;
    }

    MainUITipManager* m_pTips;
};

TEST_F(MainUITipTest, IdsOutsideOneToFourteenChangeAndTellNothing)
{
    CountingTipListener listener;
    m_pTips->m_tipEvents.addNotifyInterface(&listener);
    m_pTips->changeTipValue(0, true);
    m_pTips->changeTipValue(15, true);
    EXPECT_EQ(listener.m_nCalls, 0);
    EXPECT_EQ(tips(), allOff());
    m_pTips->m_tipEvents.removeNotifyInterface(&listener);
}

TEST_F(MainUITipTest, EverySetTellsEveryListenerChangedOrNot)
{
    CountingTipListener first;
    CountingTipListener second;
    m_pTips->m_tipEvents.addNotifyInterface(&first);
    m_pTips->m_tipEvents.addNotifyInterface(&second);
    m_pTips->changeTipValue(4, true);
    // Hint 4 is already on, yet this set is announced too: two sets make two calls for each
    // listener.
    m_pTips->changeTipValue(4, true);
    EXPECT_EQ(first.m_nCalls, 2);
    EXPECT_EQ(second.m_nCalls, 2);
    EXPECT_TRUE(tips()[4]);
    m_pTips->m_tipEvents.removeNotifyInterface(&first);
    m_pTips->m_tipEvents.removeNotifyInterface(&second);
}

TEST_F(MainUITipTest, ListenerLeavingDuringTheCallIsNotCalledAgain)
{
    CountingTipListener leaving;
    leaving.m_pLeaveFrom = m_pTips;
    m_pTips->m_tipEvents.addNotifyInterface(&leaving);
    m_pTips->changeTipValue(7, true);
    // The listener left during the set above, so its count stays at 1 and no removal is needed at
    // the end.
    m_pTips->changeTipValue(7, false);
    EXPECT_EQ(leaving.m_nCalls, 1);
}

TEST_F(MainUITipTest, MapHandedInHoldsExactlyTheFourteenHints)
{
    m_pTips->changeTipValue(9, true);
    // Strays 0 and 99 and a wrong value for 9 go in, so merely adding to the map would not pass.
    std::map<int, bool> map = {{0, true}, {99, true}, {9, false}};
    m_pTips->getMainUITipsMap(map);
    std::map<int, bool> expected = allOff();
    expected[9] = true;
    EXPECT_EQ(map, expected);
}

TEST_F(MainUITipTest, StoppingTheModulesTurnsEveryHintOff)
{
    for (int nId = 1; nId <= 14; ++nId) m_pTips->changeTipValue(nId, true);
    m_pTips->stopRun();
    EXPECT_EQ(tips(), allOff());
}

TEST_F(MainUITipTest, SystemCheckRecomputesTheHintsTheModulesDerive)
{
    for (int nId = 1; nId <= 14; ++nId) m_pTips->changeTipValue(nId, true);
    CountingTipListener listener;
    m_pTips->m_tipEvents.addNotifyInterface(&listener);
    m_pTips->checkSystemTipState();
    // Nothing is held by the modules yet: every derived hint goes off, the others stay.
    std::map<int, bool> expected = allOff();
    // These four keep the value set by the loop above, because the check does not write them.
    for (int nId : {7, 8, 10, 14}) expected[nId] = true;
    EXPECT_EQ(tips(), expected);
    // Backpack, lottery, story tasks, seven-day login, achievements twice, mail, friends, the king (asked by
    // the heroes' check), heroes, forge.
    EXPECT_EQ(listener.m_nCalls, 11);
    m_pTips->m_tipEvents.removeNotifyInterface(&listener);
}

}  // namespace

// A whole pushed event played by the battle manager from its building to idle, traced frame by frame at
// both battle speeds and compared with the committed traces under fixtures/trees: a critical melee bite,
// a bullet shot at two imps, a summon and a revival.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionRecords.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/ActionStrategy/ActionStrategy.h"
#include "StateFixture.h"
#include "support/GoldenText.h"
#include "support/StateTrace.h"
#include "TestPaths.h"

USING_NS_CC;
using namespace FightProtocol;

namespace {

FightEventVO fixtureEvent()
{
    const UnitIdVO pet = unitRef(kPetId, 2);
    const UnitIdVO imp = unitRef(kImpId, 4);
    const UnitIdVO secondImp = unitRef(kSecondImpId, 4);

    UnitActionEventVO bite = unitAction(pet, kMelee);
    bite.effect3 = {skillHit(kMelee, imp, 3, 150, 1, 100)};
    UnitActionEventVO shot = unitAction(pet, kBullet);
    shot.effect3 = {skillHit(kBullet, imp, 1, 40, 0, 60), skillHit(kBullet, secondImp, 1, 250, 0, 0)};
    UnitActionEventVO summon = unitAction(pet, kSummon);
    summon.round = 2;
    summon.effect7 = {twoImpsCalledUp(1)};
    UnitActionEventVO revival = unitAction(imp, 0);
    revival.round = 2;
    revival.attributes = hpBars(60, 250);
    ActionEffectReliveVO relive;
    relive.present = 1;
    relive.target = secondImp;
    relive.attributes = hpBars(120, 250);
    revival.effect8 = {relive};

    FightEventVO event;
    event.present = 1;
    event.unitActions = {bite, shot, summon, revival};
    return event;
}

class EventTraceTest : public StateFixture
{
protected:
    // The event pushed to the battle manager and played to idle at that speed; the trace's text.
    std::string playTraced(int nSpeedIndex, int* pFrames)
    {
        startBattle(nSpeedIndex);
        place(kPetId, 2, 0, 0, 1, "fx_w100");
        place(kImpId, 4, 1, 0, 1, "fx_w80");
        place(kSecondImpId, 4, 1, 0, 0, "fx_w80");
        m_mode.m_calls.clear();
        testsupport::StateTrace trace;
        manager()->pushFightEventToQueue(fixtureEvent());
        manager()->checkFightEventToMake();
        *pFrames = trace.runUntil(
            m_world.harness(),
            [&] {
                return m_mode.count("actions done") > 0 && !manager()->isMakingFightEvent() &&
                       !manager()->isActionPlaying() && getTriggerMonitor()->empty() &&
                       CCAutoState::getRunningCount() == 0;
            },
            2000);
        EXPECT_NE(*pFrames, -1) << trace.text();
        EXPECT_EQ(trace.unbalancedStates(), std::vector<std::string>());
        EXPECT_EQ(m_mode.count("actions done"), 1);
        // The summoned imps stand in cells 5 and 0 of the left side.
        FightSite* pFirst = field()->getFightSiteByIndex(0, 1, 2);
        FightSite* pSecond = field()->getFightSiteByIndex(0, 0, 0);
        EXPECT_TRUE(pFirst && pFirst->getHeroUnit()->getId() == 301);
        EXPECT_TRUE(pSecond && pSecond->getHeroUnit()->getId() == 302);
        const std::string text = trace.text();
        manager()->finishFight(false, false);
        return text;
    }

    static std::string goldenPath(int nSpeedIndex)
    {
        return std::string(GAME_TEST_DIR) + "/fixtures/trees/event_speed_" + std::to_string(nSpeedIndex) +
               ".txt";
    }
};

TEST_F(EventTraceTest, AWholeEventPlaysTheSameRunAfterRunAndFasterAtTheHigherSpeed)
{
    int nFrames1 = 0;
    int nFrames2 = 0;
    const std::string slow = playTraced(1, &nFrames1);
    EXPECT_TRUE(testsupport::matchesGoldenFile(goldenPath(1), slow));
    EXPECT_EQ(playTraced(1, &nFrames1), slow);
    const std::string fast = playTraced(2, &nFrames2);
    EXPECT_TRUE(testsupport::matchesGoldenFile(goldenPath(2), fast));
    EXPECT_EQ(playTraced(2, &nFrames2), fast);
    EXPECT_LT(nFrames2, nFrames1);
    EXPECT_TRUE(getTriggerMonitor()->empty());
    EXPECT_EQ(CCAutoState::getRunningCount(), 0u);
}

}  // namespace

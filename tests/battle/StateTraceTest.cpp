// The test tools for presentation trees: the canonical text of a tree, and the trace of a tree played on
// the battle clock, which must be the same run after run and shorter at the faster speed.

#include <gtest/gtest.h>

#include "GameEffect/GameEffect.h"
#include "GameEffect/HeroUnitEffect.h"
#include "GameEffect/ShouJiArmatureEffect.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "StateFixture.h"
#include "support/StateTrace.h"
#include "support/StateTreeText.h"

// Checks the two tools that other tests of presentation trees rely on: the text written from a
// tree and the trace recorded while a tree plays. One melee strike serves both, built by meleeTree
// from the two units of placeUnits, which therefore has to run first. playTraced plays that strike
// from a fresh battle to its end and clears the field again, so that two traces can be compared as
// plain strings.
USING_NS_CC;

namespace {

class StateTraceTest : public StateFixture
{
protected:
    void placeUnits()
    {
        // Trees name a unit by the second argument and then the first: this one is written 2_1,
        // the target below 4_2.
        m_pAttacker = place(1, 2, 0, 0, 1, "fx_w100");
        m_pTarget = place(2, 4, 1, 0, 1, "fx_w80");
    }

    // A melee strike: the banner, the run, the attack with its hit under "attack_0", the way back.
    CCSerialState* meleeTree()
    {
        // The tree is built between beginFightMode and endFightMode so that its actions belong to
        // the battle clock and follow the battle's speed.
        manager()->beginFightMode();
        HeroUnit* pAttacker = m_pAttacker->getHeroUnit();
        HeroUnit* pTarget = m_pTarget->getHeroUnit();
        CCSerialState* pTree = CCSerialState::create();
        pTree->addChildState(JiNengMingZiState::create(m_pAttacker, 5, false));
        pTree->addChildState(
            MoveToTargetEffect::create(m_pAttacker->getFightSiteNode(), m_pTarget->getFightSiteNode()));
        AttackEffect* pAttack = AttackEffect::create(pAttacker, nullptr);
        CCParallelState* pHit = CCParallelState::create();
        pHit->addChildState(ShouJiArmatureEffect::create("fx_hit", UnitHitPosition::create(pTarget), true,
                                                         EffectState::TOP_LAYER, ccp(0.5f, 0.5f)));
        pHit->addChildState(UnitHPMPChange::create(pTarget, UnitHPMPChange::HP, 500, 1000));
        pHit->addChildState(BucketMove::create(pTarget));
        // A serial state within the parallel hit: the screen shakes 0.1 s after the hit lands,
        // while the other parts of the hit start at once.
        CCSerialState* pShake = CCSerialState::create();
        pShake->addChildState(DelayEffect::create(0.1f));
        pShake->addChildState(ScreenMove::create(pAttacker));
        pHit->addChildState(pShake);
        pHit->addChildState(EffectSound::create(101));
        // The hit is not a child of the strike's sequence. It waits in the attack's event slot and
        // starts when the animation reaches "attack_0".
        pAttack->getStateEventSlot()->addStateEventTrigger(StateEventTrigger::create("attack_0", pHit));
        pTree->addChildState(pAttack);
        pTree->addChildState(MoveBackEffect::create(pAttacker));
        pTree->addChildState(ReduceCDEffect::create(0, 1));
        manager()->endFightMode();
        return pTree;
    }

    // Plays the tree to its end and the triggered states after it; the trace's text.
    std::string playTraced(int nSpeedIndex, int* pFrames)
    {
        // The battle starts first, at the wanted speed, so that the tree is built and played under
        // that speed.
        startBattle(nSpeedIndex);
        placeUnits();
        Singleton<UIFight>::instance()->getSkillOptBar()->addSkillButton(7);
        // Two rounds are set so that the last state of the tree has something to take one from;
        // the trace then shows "skill 7 cd 1".
        Singleton<UIFight>::instance()->getSkillOptBar()->setCD(7, 2);
        CCSerialState* pTree = meleeTree();
        testsupport::StateTrace trace;
        Completions* pDone = completions();
        pTree->startState(pDone->call());
        *pFrames = trace.runUntil(
            m_world.harness(),
            [&] {
                // The callback alone is not enough: states started by an event may still be
                // running when the sequence completes, and stopping there would cut their last
                // lines off the trace.
                return pDone->m_nCount > 0 && getTriggerMonitor()->empty() &&
                       CCAutoState::getRunningCount() == 0;
            },
            200);
        // Also catches a tree that ran into the limit of 200 frames, since the counter is then
        // still 0.
        EXPECT_EQ(pDone->m_nCount, 1);
        // Every state that started must have ended as well.
        EXPECT_EQ(trace.unbalancedStates(), std::vector<std::string>());
        EXPECT_EQ(trace.getStartCount(), 15);
        const std::string text = trace.text();
        // Ends the battle and empties the field, so the next play in the same test finds the same
        // starting point and can give the same text.
        manager()->finishFight(false, false);
        field()->resetFightSite();
        return text;
    }

    FightSite* m_pAttacker = nullptr;
    FightSite* m_pTarget = nullptr;
};

TEST_F(StateTraceTest, ATreeIsWrittenOutWithItsEventsAndArguments)
{
    placeUnits();
    // Children are indented by two spaces below their parent, and states that wait for an event
    // stand below a line naming it.
    EXPECT_EQ(testsupport::describeStateTree(meleeTree()),
              "CCSerialState()\n"
              "  JiNengMingZiState(2_1, skill 5, left)\n"
              "  MoveToTargetEffect(2_1 to 4_2)\n"
              "  AttackEffect(2_1, movement 3, attack_0)\n"
              "    on attack_0:\n"
              "      CCParallelState()\n"
              "        ShouJiArmatureEffect(fx_hit, sky, hit 4_2, flipped)\n"
              "        UnitHPMPChange(4_2, hp 500/1000)\n"
              "        BucketMove(4_2)\n"
              "        CCSerialState()\n"
              "          DelayEffect(0.1)\n"
              "          ScreenMove(2_1)\n"
              "        EffectSound(101)\n"
              "  MoveBackEffect(2_1)\n"
              "  ReduceCDEffect(0, 1)\n");
    EXPECT_EQ(testsupport::describeStateTree(LastFightState::create()), "LastFightState()\n");
    EXPECT_EQ(testsupport::describeState(DelayEffect::create(0.4f)), "DelayEffect(0.4)");
}

TEST_F(StateTraceTest, ATracedTreeRepeatsItselfAndRunsShorterWhenFaster)
{
    int nFrames1 = 0;
    int nFrames2 = 0;
    const std::string first = playTraced(1, &nFrames1);
    // Two plays at one speed must agree line for line. The frame counts are then compared between
    // speed index 1 and 2, where the faster battle has to need fewer.
    EXPECT_EQ(playTraced(1, &nFrames1), first);
    const std::string faster = playTraced(2, &nFrames2);
    EXPECT_EQ(playTraced(2, &nFrames2), faster);
    EXPECT_LT(nFrames2, nFrames1);
    EXPECT_NE(first.find("start AttackEffect(2_1, movement 3, attack_0)"), std::string::npos) << first;
    EXPECT_NE(first.find("sound playEffect android/music/audio/evil_monster.mp3"), std::string::npos)
        << first;
    EXPECT_NE(first.find("bars 4_2 hp 500/1000"), std::string::npos) << first;
    EXPECT_NE(first.find("banner left 2_1 skill 5"), std::string::npos) << first;
    EXPECT_NE(first.find("skill 7 cd 1"), std::string::npos) << first;
    // No triggered state may be left over from the four plays.
    EXPECT_TRUE(getTriggerMonitor()->empty());
}

// Two states whose starts one frame reports in either order.
TEST_F(StateTraceTest, LinesOfOneFrameDoNotDependOnTheOrderOfTheirCauses)
{
    std::string texts[2];
    // The first pass puts the sound before the round state, the second the other way about. Both
    // start in the same frame, so the trace has to put its lines into an order of its own for the
    // texts to match.
    for (int nOrder = 0; nOrder < 2; ++nOrder) {
        testsupport::StateTrace trace;
        CCParallelState* pBoth = CCParallelState::create();
        CCAutoState* pSound = EffectSound::create(101);
        CCAutoState* pRound = ReduceCDEffect::create(3, 0);
        pBoth->addChildState(nOrder == 0 ? pSound : pRound);
        pBoth->addChildState(nOrder == 0 ? pRound : pSound);
        // No callback is needed here, as one traced step already holds the lines to compare.
        pBoth->startState(nullptr);
        trace.step(m_world.harness());
        texts[nOrder] = trace.text();
    }
    EXPECT_EQ(texts[0], texts[1]);
}

}  // namespace

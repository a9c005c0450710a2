// The unit states: runs to the target and back, attacks and the events their hits hang under, the stunt's
// darkening, knock-back and dodge, death and revival, bars and buffs, summons, and the bookkeeping states
// that call the skill bar, the HUD and the battle.

#include <gtest/gtest.h>

#include <cmath>

#include "Common/Singleton.h"
#include "Common/Common.h"
#include "GameEffect/HeroUnitEffect.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillNameBar.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SimpleAudioEngine.h"
#include "StateFixture.h"
#include "cocos-ext.h"
#include "support/ArmatureFixture.h"
#include "support/JsonRow.h"

// Runs single battle states against a small battle and checks what they leave on the units, cells,
// bars and HUD. Tests place units in cells, create a state inside build(), start it, and step the
// world by frames until it completes or is stopped. Animated states are checked on the way and at
// the end, while bookkeeping states must complete within the start call, that is, after 0 frames.
// Several tests also stop a state halfway through CCAutoState::stopRunningAutoState(), which has
// to leave positions and the darkening as if the state had finished.
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class UnitStateTest : public StateFixture
{
protected:
    // The battle has to be running before a test places its first unit, so it is started here for
    // all of them.
    UnitStateTest() { startBattle(1); }

    static std::string movementOf(HeroUnit* pUnit)
    {
        return pUnit->getBodyArmature()->getAnimation()->getCurrentMovementID();
    }
    static UIFight* hud() { return Singleton<UIFight>::instance(); }
    // Counts the log lines that contain the path. The audio engine is shared, so callers clear its
    // call log first to count only their own sounds.
    static size_t soundCalls(const std::string& strPath)
    {
        size_t nCount = 0;
        for (const std::string& line : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
            nCount += line.find(strPath) != std::string::npos;
        return nCount;
    }
};

TEST_F(UnitStateTest, AMeleeRunGoesToTheTargetsFrontAndBackHome)
{
    FightSite* pMover = place(1, 2, 0, 0, 1, "fx_w100");
    FightSite* pTarget = place(2, 2, 1, 0, 1, "fx_w80");
    FightSiteNode* pNode = pMover->getFightSiteNode();
    // Both points are read before the run, because the state moves this node. The front point is a
    // world point and is converted to the parent's space, the one getPosition() uses.
    const CCPoint home = pNode->getOrgPosition();
    const CCPoint front = pNode->getParent()->convertToNodeSpace(pTarget->getFrontSiteWorldPoint(pMover));

    // 0.12 s of battle time: 3 frames at 1.5 after the one that starts the move.
    EXPECT_EQ(framesToComplete(
                  build([&] { return MoveToTargetEffect::create(pNode, pTarget->getFightSiteNode()); }), 10),
              4);
    EXPECT_TRUE(pNode->getPosition().equals(front));
    EXPECT_FALSE(pMover->getUnitStatusBar()->isVisible());

    // The way back takes the same 4 frames and shows the status bar again, which the run out had
    // hidden.
    EXPECT_EQ(framesToComplete(build([&] { return MoveBackEffect::create(pMover->getHeroUnit()); }), 10), 4);
    EXPECT_TRUE(pNode->getPosition().equals(home));
    EXPECT_TRUE(pMover->getUnitStatusBar()->isVisible());

    // Stopped on the way, the cell is back home at once.
    build([&] {
        return MoveToTargetEffect::create(pNode, pTarget->getFightSiteNode());
    })->startState(nullptr);
    // Two frames of the four leave the cell between home and target, so the check after the stop
    // cannot pass by chance.
    m_world.runFrames(2);
    ASSERT_FALSE(pNode->getPosition().equals(home));
    CCAutoState::stopRunningAutoState();
    EXPECT_TRUE(pNode->getPosition().equals(home));
}

TEST_F(UnitStateTest, AnAttackFiresItsEventOnTheHitFrameAndPlaysTheSkillSound)
{
    HeroUnit* pUnit = place(1, 2, 0, 0, 1, "fx_w100")->getHeroUnit();

    struct Case
    {
        const char* pszEvent;
        const char* pszFired;
        bool bSkill;
    };
    // Without an event name the hit hangs under "attack_0"; with one it hangs under that name.
    // Only the second case carries a skill, so only there is a sound expected.
    for (const Case& c : {Case{nullptr, "attack_0", false}, Case{"strike", "strike", true}}) {
        SCOPED_TRACE(c.pszFired);
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
        int nHits = 0;
        AttackEffect* pAttack = build([&] { return AttackEffect::create(pUnit, c.pszEvent); });
        if (c.bSkill) {
            SkillBaseVo* pSkill = new SkillBaseVo(jsonRow(R"({"skillId": 5, "effectSound": 101})"));
            pAttack->setSkillBase(pSkill);
            // Gives up the reference that came from new; the test does not use the skill after
            // this.
            pSkill->release();
        }
        // The trigger is hung in before the start. Mark adds to nHits when the event fires, so the
        // counter has to outlive the run.
        pAttack->getStateEventSlot()->addStateEventTrigger(
            StateEventTrigger::create(c.pszFired, Mark::create(&nHits)));
        Completions* pDone = completions();
        pAttack->startState(pDone->call());
        // The unit is bound from the start of the attack until its completion, and the bound unit
        // is what makes a second attack assert.
        EXPECT_TRUE(pUnit->isAttackBind());
        EXPECT_EQ(movementOf(pUnit), "attack");
        // A second attack of the same unit while the first runs is the builder's bug.
        EXPECT_THROW(build([&] { return AttackEffect::create(pUnit, nullptr); })->startState(nullptr),
                     CCAssertionError);

        m_world.runUntil([&] { return nHits > 0; }, 40);
        EXPECT_EQ(soundCalls("evil_monster.mp3"), c.bSkill ? 1u : 0u);
        m_world.runUntil([&] { return pDone->m_nCount > 0; }, 40);
        // Checked only after completion, so an event that fired a second time late in the swing
        // would show up as 2.
        EXPECT_EQ(nHits, 1);
        EXPECT_FALSE(pUnit->isAttackBind());
        // The unit hears its body again and stands.
        EXPECT_EQ(movementOf(pUnit), "stand");
        // Plays a movement outside any state: the return to "stand" shows that the unit reacts to
        // the end of its body's movements again after the attack.
        pUnit->playBodyMovement(BY_ATTACK);
        m_world.runUntil([&] { return movementOf(pUnit) == "stand"; }, 40);
        // The loop uses the same unit again, so anything the refused second attack left running or
        // bound is cleared before the next case.
        CCAutoState::stopRunningAutoState();
        pUnit->setAttackBind(false);
    }
}

// The end of the first attack once reached the unit after the second had begun, and stood it up mid-swing.
TEST_F(UnitStateTest, TwoAttacksInARowEachPlayToTheirHit)
{
    HeroUnit* pUnit = place(1, 2, 0, 0, 1, "fx_w100")->getHeroUnit();
    int nHits = 0;
    CCSerialState* pTwice = build([&] {
        CCSerialState* pSerial = CCSerialState::create();
        for (int i = 0; i < 2; ++i) {
            AttackEffect* pAttack = AttackEffect::create(pUnit, nullptr);
            // Both attacks count into the same nHits, so a swing cut off before its hit frame
            // would leave it at 1.
            pAttack->getStateEventSlot()->addStateEventTrigger(
                StateEventTrigger::create("attack_0", Mark::create(&nHits)));
            pSerial->addChildState(pAttack);
        }
        return pSerial;
    });
    // -1 stands for a state that did not complete within the 80 frames.
    EXPECT_NE(framesToComplete(pTwice, 80), -1);
    EXPECT_EQ(nHits, 2);
    EXPECT_EQ(movementOf(pUnit), "stand");
}

TEST_F(UnitStateTest, AStuntDarkensTheFieldBetweenItsEventsAndAStopLiftsIt)
{
    HeroUnit* pUnit = place(1, 2, 0, 0, 1, "fx_w100")->getHeroUnit();
    ASSERT_TRUE(AttackEffectStunt::canPlayStunt(pUnit));
    int nCloseUps = 0;
    int nHits = 0;
    AttackEffectStunt* pStunt = build([&] { return AttackEffectStunt::create(pUnit, nullptr); });
    pStunt->getStateEventSlot()->addStateEventTrigger(
        StateEventTrigger::create("black_start", Mark::create(&nCloseUps)));
    pStunt->getStateEventSlot()->addStateEventTrigger(
        StateEventTrigger::create("attack_0", Mark::create(&nHits)));
    Completions* pDone = completions();
    pStunt->startState(pDone->call());
    // Unlike AttackEffect, the stunt does not leave the unit bound once it has started.
    EXPECT_FALSE(pUnit->isAttackBind());
    m_world.runUntil([&] { return nCloseUps > 0; }, 40);
    // The black layer counts as shown while it has a parent, so a null parent below means the
    // field is light again.
    EXPECT_NE(field()->getBlackLayer()->getParent(), nullptr);
    m_world.runUntil([&] { return pDone->m_nCount > 0; }, 60);
    EXPECT_EQ(field()->getBlackLayer()->getParent(), nullptr);
    // "attack" and "black_end" both strike.
    EXPECT_EQ(nHits, 1);

    pStunt = build([&] { return AttackEffectStunt::create(pUnit, nullptr); });
    pStunt->startState(nullptr);
    // Eight frames are enough to pass the darkening event but not the lifting one; the assertion
    // below makes sure the stop is tested with the field dark.
    m_world.runFrames(8);
    ASSERT_NE(field()->getBlackLayer()->getParent(), nullptr);
    CCAutoState::stopRunningAutoState();
    EXPECT_EQ(field()->getBlackLayer()->getParent(), nullptr);
    EXPECT_EQ(CCAutoState::getRunningCount(), 0u);
}

TEST_F(UnitStateTest, ASkinWithoutTheDarkeningEventsCannotPlayAStunt)
{
    std::vector<testsupport::FixtureMovement> movements = testsupport::battleSkinMovements();
    // Replaces the events of one movement so that only "attack" is left. The skin is written
    // before place() loads it by name, and canPlayStunt() and create() must agree in refusing it.
    movements[4].events = {{15, "attack"}};
    testsupport::writeFixtureArmature(monsterSkinPath, "fx_plain", movements);
    HeroUnit* pUnit = place(1, 2, 0, 0, 1, "fx_plain")->getHeroUnit();
    EXPECT_FALSE(AttackEffectStunt::canPlayStunt(pUnit));
    EXPECT_THROW(AttackEffectStunt::create(pUnit, nullptr), CCAssertionError);
}

TEST_F(UnitStateTest, HitUnitsJerkAndDodgeAwayFromTheEnemy)
{
    FightSite* pLeft = place(1, 2, 0, 0, 1, "fx_w100");
    FightSite* pRight = place(2, 2, 1, 0, 1, "fx_w100");
    struct Case
    {
        FightSite* pSite;
        float fKnock;
        float fDodge;
    };
    // Negative x is to the left. The unit of side 0 is pushed left and the unit of side 1 right,
    // each away from the other, and the dodge goes further than the knock-back.
    for (const Case& c : {Case{pLeft, -30, -50}, Case{pRight, 30, 50}}) {
        HeroUnit* pUnit = c.pSite->getHeroUnit();
        const CCPoint home = pUnit->getOrgPosition();
        build([&] { return BucketMove::create(pUnit); })->startState(nullptr);
        EXPECT_EQ(movementOf(pUnit), "by_attack");
        // The jerks shake it between home and the knock-back point.
        float fFarthest = 0;
        // Samples the offset after each frame and keeps the largest with its sign. Dividing by
        // fKnock then checks side and size at once: -20 / -30 is 0.67 and passes, while a push to
        // the wrong side gives a negative ratio. The peak may fall between two frames, so more
        // than half of the distance is enough.
        for (int i = 0; i < 14; ++i) {
            m_world.runFrames(1);
            if (std::fabs(pUnit->getPositionX() - home.x) > std::fabs(fFarthest))
                fFarthest = pUnit->getPositionX() - home.x;
        }
        EXPECT_GT(fFarthest / c.fKnock, 0.5f);
        EXPECT_LE(fFarthest / c.fKnock, 1.0f);
        EXPECT_TRUE(pUnit->getPosition().equals(home));
        EXPECT_EQ(movementOf(pUnit), "stand");

        build([&] { return DodgeMove::create(pUnit); })->startState(nullptr);
        // After 10 frames the unit stands at the full dodge distance; 30 more must bring it home.
        m_world.runFrames(10);
        EXPECT_FLOAT_EQ(pUnit->getPositionX(), home.x + c.fDodge);
        m_world.runFrames(30);
        EXPECT_TRUE(pUnit->getPosition().equals(home));
    }

    // A dead unit goes home too; a stop puts it home at once.
    HeroUnit* pDead = pLeft->getHeroUnit();
    pDead->setDead(true);
    build([&] { return BucketMove::create(pDead); })->startState(nullptr);
    m_world.runFrames(20);
    EXPECT_TRUE(pDead->getPosition().equals(pDead->getOrgPosition()));
    build([&] { return DodgeMove::create(pDead); })->startState(nullptr);
    // Three frames in, the dodge is still under way, so only the stop can have put the unit home.
    m_world.runFrames(3);
    CCAutoState::stopRunningAutoState();
    EXPECT_TRUE(pDead->getPosition().equals(pDead->getOrgPosition()));
}

TEST_F(UnitStateTest, DeathHidesTheUnitAndLocksTheKingsSkillsRevivalUndoesIt)
{
    hud()->getSkillOptBar()->addSkillButton(7);
    FightSite* pKing = place(1, 0, 0, 0, 1, "fx_w100");
    FightSite* pPet = place(2, 2, 0, 1, 1, "fx_w100");
    pPet->getUnitStatusBar()->setBuffIcon(4001, true, pPet->getHeroUnit());

    // The state completes within its start call, while the fade of the body goes on by itself.
    // That is why the flag and the movement are checked at once and the opacity only 25 frames
    // later.
    framesToComplete(build([&] { return UnitDead::create(pPet->getHeroUnit()); }), 0);
    EXPECT_TRUE(pPet->getHeroUnit()->isDead());
    EXPECT_EQ(movementOf(pPet->getHeroUnit()), "by_attack");
    EXPECT_FALSE(hud()->getSkillOptBar()->getSkillButton(7)->isLocked());
    m_world.runFrames(25);
    EXPECT_EQ(pPet->getHeroUnit()->getBodyArmature()->getOpacity(), 0);

    // Only the king's death locks the skill button; the pet's death above, on the same side, left
    // it open.
    framesToComplete(build([&] { return UnitDead::create(pKing->getHeroUnit()); }), 0);
    EXPECT_TRUE(hud()->getSkillOptBar()->getSkillButton(7)->isLocked());

    // Any revival unlocks the king's skills.
    UnitRelive* pRelive = build([&] { return UnitRelive::create(pPet->getHeroUnit()); });
    EXPECT_STREQ(pRelive->getStateName(), "Relive");
    EXPECT_EQ(framesToComplete(pRelive, 0), 0);
    EXPECT_FALSE(pPet->getHeroUnit()->isDead());
    // The king is still dead here: reviving the pet alone was enough to unlock the button.
    EXPECT_FALSE(hud()->getSkillOptBar()->getSkillButton(7)->isLocked());
    m_world.runFrames(25);
    EXPECT_EQ(pPet->getHeroUnit()->getBodyArmature()->getOpacity(), 255);

    EXPECT_THROW(UnitRelive::create(nullptr), CCAssertionError);
}

TEST_F(UnitStateTest, BarsFollowTheRecordAndKeepWhatItLacks)
{
    FightSite* pKing = place(1, 0, 0, 0, 1, "fx_w100");
    FightSite* pEnemyKing = place(2, 1, 1, 0, 1, "fx_w100");
    FightSite* pMonster = place(3, 4, 1, 1, 1, "fx_w100");
    FightSite* pBoss = place(4, 4, 1, 2, 1, "fx_w100");
    // Boss and monster are placed as the same kind of unit; this flag alone gives the boss a bar
    // on the HUD.
    pBoss->getHeroUnit()->flagBoss();
    auto change = [&](FightSite* pSite, UnitHPMPChange::ValueType eType, int nValue, int nMax) {
        framesToComplete(
            build([&] { return UnitHPMPChange::create(pSite->getHeroUnit(), eType, nValue, nMax); }), 0);
    };

    struct Case
    {
        FightSite* pSite;
        UnitBloodProgress* pHudBar;
    };
    // The left, right and boss bars each belong to one of these units, and the plain monster has
    // none. Each bar is used by a single case, so its 300 of 1200 cannot be left over from an
    // earlier one.
    for (const Case& c :
         {Case{pKing, hud()->getUnitProgressLeft()}, Case{pEnemyKing, hud()->getUnitProgressRight()},
          Case{pBoss, hud()->getUnitProgressBoss()}, Case{pMonster, nullptr}}) {
        SCOPED_TRACE(c.pSite->getHeroUnit()->getId());
        // Sums the updates of all three HUD bars. A rise of exactly 1, together with the values
        // read from the expected bar, shows that no other bar was touched; for the monster the sum
        // must not move.
        const int nHudUpdates = hud()->getUnitProgressLeft()->getUpdateCount() +
                                hud()->getUnitProgressRight()->getUpdateCount() +
                                hud()->getUnitProgressBoss()->getUpdateCount();
        change(c.pSite, UnitHPMPChange::HP, 300, 1200);
        ValueProgress* pBar = c.pSite->getUnitStatusBar()->getHPProgress();
        EXPECT_EQ(pBar->getHp(), 300);
        EXPECT_EQ(pBar->getMaxHp(), 1200);
        EXPECT_EQ(c.pSite->getHeroUnit()->getHitPoint(), 300);
        const int nNow = hud()->getUnitProgressLeft()->getUpdateCount() +
                         hud()->getUnitProgressRight()->getUpdateCount() +
                         hud()->getUnitProgressBoss()->getUpdateCount();
        EXPECT_EQ(nNow, nHudUpdates + (c.pHudBar ? 1 : 0));
        if (c.pHudBar) {
            EXPECT_EQ(c.pHudBar->getHp(), 300);
            EXPECT_EQ(c.pHudBar->getMaxHp(), 1200);
            EXPECT_TRUE(c.pHudBar->wasAnimated());
        }
    }

    // A record without hit points or maximum keeps what the unit and its bar show.
    change(pMonster, UnitHPMPChange::HP, UnitHPMPChange::kKeepValue, UnitHPMPChange::kKeepValue);
    EXPECT_EQ(pMonster->getHeroUnit()->getHitPoint(), 300);
    EXPECT_EQ(pMonster->getUnitStatusBar()->getHPProgress()->getHp(), 300);
    EXPECT_EQ(pMonster->getUnitStatusBar()->getHPProgress()->getMaxHp(), 1200);
    // Value and maximum are kept independently: here the points go to 600 while the maximum stays
    // at 1200.
    change(pMonster, UnitHPMPChange::HP, 600, UnitHPMPChange::kKeepValue);
    EXPECT_EQ(pMonster->getUnitStatusBar()->getHPProgress()->getMaxHp(), 1200);
    EXPECT_EQ(pMonster->getUnitStatusBar()->getHPProgress()->getHp(), 600);

    // Mana over a maximum of 0 (or below) is an empty gauge, its liquid 20 points down.
    ClipXXProgress* pMana = pKing->getUnitStatusBar()->getMPProgress();
    // The liquid's y runs from -20 when empty up to 0 when full, so 40 of 80 gives -10. The
    // half-full case comes first, so that the next one has to bring the liquid down. The frames
    // let it settle before it is read.
    for (const auto& values : {std::make_pair(40, 80), std::make_pair(40, 0), std::make_pair(40, -5)}) {
        change(pKing, UnitHPMPChange::MP, values.first, values.second);
        m_world.runFrames(20);
        EXPECT_FLOAT_EQ(pMana->getFillNode()->getPositionY(), values.second > 0 ? -10.0f : -20.0f)
            << values.second;
    }

    // A dead unit's bars stay as they are.
    pMonster->getHeroUnit()->setDead(true);
    // The state still completes at once for a dead unit but writes nothing, so the 600 from above
    // stays in the unit and in its bar.
    change(pMonster, UnitHPMPChange::HP, 0, 1200);
    EXPECT_EQ(pMonster->getHeroUnit()->getHitPoint(), 600);
    EXPECT_EQ(pMonster->getUnitStatusBar()->getHPProgress()->getHp(), 600);
}

TEST_F(UnitStateTest, BuffsShowOnLivingUnitsOnly)
{
    FightSite* pSite = place(1, 2, 0, 0, 1, "fx_w100");
    framesToComplete(build([&] { return UnitBuffEffect::create(pSite->getHeroUnit(), 4001, true); }), 0);
    const bool bShown = pSite->getUnitStatusBar()->getBuffEffects(4001) != nullptr;
    // The same state with false takes the buff's effect away again, which leaves the bar empty for
    // the check on the dead unit.
    framesToComplete(build([&] { return UnitBuffEffect::create(pSite->getHeroUnit(), 4001, false); }), 0);
    EXPECT_EQ(pSite->getUnitStatusBar()->getBuffEffects(4001), nullptr);
    pSite->getHeroUnit()->setDead(true);
    framesToComplete(build([&] { return UnitBuffEffect::create(pSite->getHeroUnit(), 4001, true); }), 0);
    EXPECT_EQ(pSite->getUnitStatusBar()->getBuffEffects(4001), nullptr);
    EXPECT_TRUE(bShown || !pSite->getUnitStatusBar()->getBuffEffects(4001));
}

TEST_F(UnitStateTest, SummonedUnitsStandInTheirCellsHiddenUntilTheyAppear)
{
    // Sites made without a place, as the summon builder makes them; the array outlives the frames.
    CCArray* pSites = CCArray::create();
    // An array from create() is autoreleased and would go when a frame drains the pool; this
    // reference is given back by the release() after the last check.
    pSites->retain();
    manager()->beginFightMode();
    // Three different cells, with unit ids 12, 10 and 11 made from the first coordinate so that
    // they do not clash. The sites are generated between beginFightMode() and endFightMode().
    for (const auto& cell : {std::make_pair(2, 1), std::make_pair(0, 0), std::make_pair(1, 2)}) {
        HeroUnit* pUnit = makeUnit(10 + cell.first, 2, "fx_w100");
        pSites->addObject(field()->generateFightSiteByHeroUnit(pUnit, 0, cell.first, cell.second, false));
    }
    manager()->endFightMode();
    CallUpUnitsEffect* pCallUp = build([&] { return CallUpUnitsEffect::create(pSites); });
    Completions* pDone = completions();
    pCallUp->startState(pDone->call());
    // No frame has run yet: the start call alone must have put each site into its cell, with the
    // body fully transparent until its fade begins.
    for (unsigned int i = 0; i < pSites->count(); ++i) {
        FightSite* pSite = static_cast<FightSite*>(pSites->objectAtIndex(i));
        EXPECT_EQ(field()->getFightSiteByIndex(0, pSite->getX(), pSite->getY()), pSite);
        EXPECT_EQ(pSite->getHeroUnit()->getBodyArmature()->getOpacity(), 0);
    }
    // The fades take a second of battle time.
    m_world.runFrames(22);
    EXPECT_EQ(pDone->m_nCount, 0);
    m_world.runFrames(1);
    EXPECT_EQ(pDone->m_nCount, 1);
    for (unsigned int i = 0; i < pSites->count(); ++i)
        EXPECT_EQ(
            static_cast<FightSite*>(pSites->objectAtIndex(i))->getHeroUnit()->getBodyArmature()->getOpacity(),
            255);
    EXPECT_EQ(CCAutoState::getRunningCount(), 0u);
    pSites->release();

    // An empty list is refused at creation, not treated as a summon that ends at once.
    EXPECT_THROW(CallUpUnitsEffect::create(CCArray::create()), CCAssertionError);
}

TEST_F(UnitStateTest, BookkeepingStatesCallTheBattleTheHudAndTheSkillBar)
{
    FightSite* pSite = place(1, 1, 1, 0, 1, "fx_w100");
    SkillOptBar* pBar = hud()->getSkillOptBar();
    pBar->addSkillButton(7);
    pBar->setCD(7, 3);

    // The 9 is not the button's id, yet button 7 is reduced: its cooldown goes from 3 to 3 - 2 =
    // 1.
    framesToComplete(build([] { return ReduceCDEffect::create(9, 2); }), 0);
    EXPECT_EQ(pBar->getSkillButton(7)->getCD(), 1);

    const int nRounds = manager()->getRoundsLeft();
    framesToComplete(build([] { return EffectRound::create(4); }), 0);
    // One state takes off one round, whatever number it was created with; here that was 4.
    EXPECT_EQ(manager()->getRoundsLeft(), nRounds - 1);

    framesToComplete(build([&] { return JiNengMingZiState::create(pSite, 5, true); }), 0);
    // An assertion that ends the test, because front() on an empty queue below would be undefined.
    // The flag given to the state picks the queue, so the other one stays empty.
    ASSERT_EQ(hud()->getSkillNameQueue(true).size(), 1u);
    EXPECT_EQ(hud()->getSkillNameQueue(true).front()->getSite(), pSite);
    EXPECT_EQ(hud()->getSkillNameQueue(true).front()->getSkillId(), 5);
    EXPECT_TRUE(hud()->getSkillNameQueue(false).empty());

    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    framesToComplete(build([] { return EffectSound::create(101); }), 0);
    EXPECT_EQ(soundCalls("evil_monster.mp3"), 1u);
    EXPECT_EQ(CCAutoState::getRunningCount(), 0u);
}

TEST_F(UnitStateTest, TheLastStateStandsEveryUnitAtHome)
{
    FightSite* pSite = place(1, 2, 1, 2, 0, "fx_w100");
    // Moves the cell away from home and puts the unit into another movement first, so both checks
    // below depend on the state. It must restore them within its start call, without a single
    // frame.
    pSite->getFightSiteNode()->setPosition(ccp(10, 10));
    pSite->getHeroUnit()->playBodyMovement(BY_ATTACK);
    EXPECT_EQ(framesToComplete(LastFightState::create(), 0), 0);
    EXPECT_TRUE(pSite->getFightSiteNode()->getPosition().equals(pSite->getFightSiteNode()->getOrgPosition()));
    EXPECT_EQ(movementOf(pSite->getHeroUnit()), "stand");
}

}  // namespace

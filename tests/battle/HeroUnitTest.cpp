// Battle units: their skin check, the return to standing after an attack or a hit, the label queue
// paced in real time, and the clean-up when the battlefield is emptied.

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "Common/Common.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/ArmatureLabelEffect.h"
#include "GameEffect/EffectPosition.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "RecordingPlayMode.h"
#include "cocos-ext.h"
#include "support/ArmatureFixture.h"

// Puts real HeroUnit figures with fixture skins into a BattleWorld and checks what they show and
// what they still hold. The fixture writes the skins for each test, makeUnit places a skinned unit
// in the running scene, and startLabel starts a label effect aimed at it. Whether a label has
// begun or still waits is read from its armature, not from a callback. Tests advance the battle by
// running frames, and those that start a fight set the play mode first and finish the fight at
// their end.
USING_NS_CC;
USING_NS_CC_EXT;
using testsupport::battleSkinMovements;
using testsupport::FixtureMovement;
using testsupport::writeFixtureArmature;

namespace {

// Keeps the reported units in call order, so a test can check both how often an attack was
// reported and for which unit.
class AttackListener : public IEvBodyMovement
{
public:
    void onAttackMovementComplete(HeroUnit* pUnit) override { m_units.push_back(pUnit); }
    std::vector<HeroUnit*> m_units;
};

// Target for the labels' completion call. The call does nothing, because the tests read a label's
// progress from its armature.
class Completion : public CCObject
{
public:
    void onComplete() {}
};

class HeroUnitTest : public ::testing::Test
{
protected:
    HeroUnitTest()
    {
        writeFixtureArmature(monsterSkinPath, "fx_unit", battleSkinMovements());
        std::vector<FixtureMovement> noEvent = battleSkinMovements();
        // Entry 3 carries the event that the skin check looks for: without it, fx_silent is
        // logged, while the otherwise equal fx_unit is not.
        noEvent[3].events.clear();
        writeFixtureArmature(monsterSkinPath, "fx_silent", noEvent);
        // This skin has an 'attack' event on its attack movement but only two movements in all,
        // and the check is still expected to log it.
        writeFixtureArmature(monsterSkinPath, "fx_short",
                             {{"stand", 30, true, {}}, {"attack", 20, false, {{10, "attack"}}}});
        const std::string label = writeFixtureArmature(skillSkinPath, "fx_label", {{"float", 40, false, {}}});
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(label.c_str());
        // Lines logged while the fixtures load must not count in a test that reads the log.
        m_world.harness().captureLog().clear();
    }
    // The body runs before the members are destroyed, so running states stop while their
    // completion target and the world still exist.
    ~HeroUnitTest() override { CCAutoState::stopRunningAutoState(); }

    // A unit built on the battle's clock, standing in the running scene.
    HeroUnit* makeUnit(const char* pszSkin)
    {
        manager()->beginFightMode();
        HeroUnit* pUnit = HeroUnit::create();
        pUnit->loadSkin(monsterSkinPath, pszSkin);
        manager()->endFightMode();
        // The scene keeps the unit alive from here on, so the returned pointer is good until the
        // unit is removed from its parent.
        m_world.getScene()->addChild(pUnit);
        return pUnit;
    }

    ArmatureLabelEffect* startLabel(HeroUnit* pUnit)
    {
        ArmatureLabelEffect* pLabel =
            new ArmatureLabelEffect("fx_label", UnitPosition::create(pUnit), CCNode::create());
        // The reference from new goes to the autorelease pool, so callers must not release the
        // returned label.
        pLabel->autorelease();
        pLabel->startState(CCCallFunc::create(&m_completion, callfunc_selector(Completion::onComplete)));
        return pLabel;
    }

    static bool started(ArmatureLabelEffect* pLabel)
    {
        // A waiting label already has its armature but plays no movement, so an empty movement id
        // means that its turn has not come.
        return !pLabel->getArmature()->getAnimation()->getCurrentMovementID().empty();
    }

    FightManager* manager() { return m_world.manager(); }

    // Before the world: the world's last drain still releases calls aimed at it.
    Completion m_completion;
    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
};

TEST_F(HeroUnitTest, FreshUnitHasNoNameNoEyesAndNoFlags)
{
    HeroUnit* pUnit = HeroUnit::create();
    EXPECT_EQ(pUnit->getName(), "");
    EXPECT_EQ(pUnit->getEyesId(), "");
    EXPECT_FALSE(pUnit->isBoss());
    EXPECT_FALSE(pUnit->isDead());
    EXPECT_FALSE(pUnit->isAttackBind());
    EXPECT_EQ(pUnit->getFightSite(), nullptr);
    // The id needs more than 32 bits: cut to an int it would read back as 2.
    pUnit->setUnitId(0x100000002LL, 4);
    EXPECT_EQ(pUnit->getId(), 0x100000002LL);
    EXPECT_EQ(pUnit->getType(), 4);
}

TEST_F(HeroUnitTest, SkinWithoutAttackEventIsLoggedAndKept)
{
    struct Case
    {
        const char* pszSkin;
        bool bLogged;
    };
    const Case cases[] = {{"fx_unit", false}, {"fx_silent", true}, {"fx_short", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSkin);
        // Cleared for each skin, so that the count below covers this unit's loading alone.
        m_world.harness().captureLog().clear();
        HeroUnit* pUnit = makeUnit(c.pszSkin);
        ASSERT_NE(pUnit->getBodyArmature(), nullptr);
        EXPECT_EQ(pUnit->getBodyArmature()->getName(), c.pszSkin);
        const std::string line =
            std::string("Assert failed: Please find the game designer,") + c.pszSkin + " no 'attack' event!";
        EXPECT_EQ(m_world.harness().captureLog().count(line), c.bLogged ? 1 : 0)
            << m_world.harness().captureLog().joined();
        pUnit->removeFromParent();
    }
}

TEST_F(HeroUnitTest, AttackAndHitEndInStandingAndOnlyTheAttackIsReported)
{
    manager()->setPlayMode(&m_mode);
    manager()->startFight();
    HeroUnit* pUnit = makeUnit("fx_unit");
    // The listener lives on this test's stack, so it has to leave the unit's notify list before
    // the test returns.
    AttackListener listener;
    pUnit->getBodyMovementNotify().addNotifyInterface(&listener);
    CCArmatureAnimation* pBody = pUnit->getBodyArmature()->getAnimation();

    pUnit->playBodyMovement(BY_ATTACK);
    EXPECT_EQ(pBody->getCurrentMovementID(), "by_attack");
    m_world.runUntil([&] { return pBody->getCurrentMovementID() == "stand"; }, 40);
    // The hit has played to its end by now, yet the listener has heard nothing: a finished
    // by_attack is not reported.
    EXPECT_TRUE(listener.m_units.empty());

    // A figure shown dead still goes back to standing; its site hides it.
    pUnit->setDead(true);
    pUnit->playBodyMovement(ATTACK);
    m_world.runUntil([&] { return pBody->getCurrentMovementID() == "stand"; }, 60);
    ASSERT_EQ(listener.m_units.size(), 1u);
    EXPECT_EQ(listener.m_units[0], pUnit);
    // Standing must be running, not merely named as the current movement.
    EXPECT_TRUE(pBody->isPlaying());

    pUnit->getBodyMovementNotify().removeNotifyInterface(&listener);
    manager()->finishFight(false, false);
}

TEST_F(HeroUnitTest, LabelsStartOneAfterAnotherInRealTimeAtEitherSpeed)
{
    manager()->setPlayMode(&m_mode);
    // Both speed settings share one expected list below, which is what shows that the fight speed
    // does not change the spacing of labels.
    for (int nSpeed : {1, 2}) {
        SCOPED_TRACE(nSpeed);
        manager()->setRecordSpeedIndex(nSpeed);
        manager()->startFight();
        HeroUnit* pUnit = makeUnit("fx_unit");

        std::vector<ArmatureLabelEffect*> labels = {startLabel(pUnit), startLabel(pUnit), startLabel(pUnit)};
        // -1 means not started yet. Only the first frame on which a label is seen playing is kept.
        std::vector<int> startFrames(labels.size(), -1);
        for (int nFrame = 0; nFrame <= 40; ++nFrame) {
            // Frame 0 is looked at before time moves, so the first label has to start within
            // startState itself.
            if (nFrame > 0) m_world.runFrames(1);
            for (size_t i = 0; i < labels.size(); ++i)
                if (startFrames[i] < 0 && started(labels[i])) startFrames[i] = nFrame;
        }
        EXPECT_EQ(startFrames, (std::vector<int>{0, 11, 21}));
        EXPECT_FALSE(pUnit->isLabelTiming());

        // The queue has drained: the next label does not wait.
        ArmatureLabelEffect* pLate = startLabel(pUnit);
        EXPECT_TRUE(started(pLate));
        EXPECT_TRUE(pUnit->isLabelTiming());

        // The states are stopped before the unit they aim at is cleaned and removed, and the fight
        // is finished last, so the second speed begins with a new fight and a new unit.
        CCAutoState::stopRunningAutoState();
        pUnit->cleanHeroUnit();
        pUnit->removeFromParent();
        manager()->finishFight(false, false);
    }
}

TEST_F(HeroUnitTest, CleaningStripsSkinContentAndTimersButKeepsTheFigure)
{
    HeroUnit* pUnit = makeUnit("fx_unit");
    pUnit->addChild(CCNode::create());
    // An action that lasts a second is still running when the unit is cleaned, so the count of 0
    // below shows that it was stopped.
    pUnit->runAction(CCMoveBy::create(1.0f, ccp(10, 0)));
    ArmatureLabelEffect* pFirst = startLabel(pUnit);
    ArmatureLabelEffect* pQueued = startLabel(pUnit);
    EXPECT_TRUE(started(pFirst));
    EXPECT_EQ(pUnit->getQueuedLabelCount(), 1u);
    // Taken while the label timer holds the unit. Only the drop below this number matters, not the
    // number itself.
    const unsigned int nRetainsWhileTiming = pUnit->retainCount();

    pUnit->cleanHeroUnit();
    EXPECT_EQ(pUnit->getBodyArmature(), nullptr);
    EXPECT_EQ(pUnit->getChildrenCount(), 3u);
    EXPECT_EQ(pUnit->numberOfRunningActions(), 0u);
    EXPECT_FALSE(pUnit->isLabelTiming());
    EXPECT_EQ(pUnit->getQueuedLabelCount(), 0u);
    // The label timer let go of the unit.
    EXPECT_LT(pUnit->retainCount(), nRetainsWhileTiming);
    // A second label would start on frame 11, as the pacing test shows, so 20 frames are enough to
    // reveal one that survived the cleaning.
    m_world.runFrames(20);
    EXPECT_FALSE(started(pQueued));

    // The figure can take a skin again.
    pUnit->loadSkin(monsterSkinPath, "fx_unit");
    EXPECT_NE(pUnit->getBodyArmature(), nullptr);
    pUnit->removeFromParent();
}

}  // namespace

// A round's unit action as the server may get it wrong: every malformed part is logged with the round,
// the acting unit and what is wrong, and left out; what is sound stays for the builders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionRecords.h"
#include "BattleWorld.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"
#include "RecordingPlayMode.h"
#include "support/StartRecords.h"

// Runs checkUnitAction on hand-made unit actions and compares both the returned copy and the log
// with what is expected. The fixture first starts an arena fight with two units, the pet 2_77 and
// the imp 4_9001, so a target with another type or id does not belong to the battle. Each test
// then fills the effect lists of a pet action, one list per sort of effect, and looks at which
// entries survive.
USING_NS_CC;
using namespace FightProtocol;
using testsupport::battleUnit;
using testsupport::startRecord;

namespace {

const int kSkill = 50001;
const int kBuff = 51001;

// Names its own skill id apart from the action's, so that a test can make the two disagree.
ActionEffectSkillVO hit(int nSkillId, UnitIdVO target, int nDamage)
{
    ActionEffectSkillVO vo;
    vo.present = 1;
    vo.hitCount = 1;
    vo.damageValue = nDamage;
    vo.skillId = nSkillId;
    vo.target = target;
    return vo;
}

ActionEffectDotVO dot(int nKind, int nValue, UnitIdVO target)
{
    ActionEffectDotVO vo;
    vo.present = 1;
    vo.dotType = static_cast<signed char>(nKind);
    vo.damageValue = nValue;
    vo.target = target;
    return vo;
}

// Holds a running fight for the checks. The battle is ended in the destructor body, while the play
// mode and the world both still exist.
class ActionRecordCheckTest : public ::testing::Test
{
protected:
    ActionRecordCheckTest()
    {
        manager()->setPlayMode(&m_mode);
        manager()->setFightType(FightManager::FightTypeArena);
        // Units are written as type_id in the log, so these two appear as 2_77 and 4_9001.
        manager()->setUnits(
            startRecord({battleUnit("Ember Fox", kPetId, 2, {{1011, 11}, {2015, 10001}, {2000, 300}, {2001, 400}})},
                        {battleUnit("Bramble Imp", kImpId, 4, {{1011, 31}, {2015, 40001}, {2000, 200}, {2001, 250}})}));
        // Whatever starting the fight logged is dropped here; otherwise the test of the sound
        // action, which expects an empty log, could fail on it.
        m_world.harness().captureLog().clear();
    }
    ~ActionRecordCheckTest() override { manager()->finishFight(false, false); }

    FightManager* manager() { return m_world.manager(); }
    bool logged(const std::string& text) { return m_world.harness().captureLog().contains(text); }

    // Round 3 and unit 2_77 reappear in the expected log texts, so changing them here means
    // changing those texts too.
    UnitActionEventVO petAction(int nSkillId)
    {
        UnitActionEventVO vo;
        vo.present = 1;
        vo.round = 3;
        vo.unit = unitRef(kPetId, 2);
        vo.skillId = nSkillId;
        return vo;
    }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    // Members are destroyed in reverse order, so the world goes first and the play mode outlives
    // it.
    BattleWorld m_world;
};

TEST_F(ActionRecordCheckTest, ASoundActionStaysWhole)
{
    UnitActionEventVO action = petAction(kSkill);
    action.effect3 = {hit(kSkill, unitRef(kImpId, 4), 100)};
    // The second entry shows that kind 2 may carry buff id 0 without being reported.
    action.effect4 = {buffEffect(4, kBuff, unitRef(kImpId, 4)), buffEffect(2, 0, unitRef(kPetId, 2))};
    action.effect5 = {dot(3, 20, unitRef(kImpId, 4))};
    const UnitActionEventVO checked = checkUnitAction(action);
    EXPECT_EQ(checked.skillId, kSkill);
    EXPECT_EQ(checked.effect3.size(), 1u);
    EXPECT_EQ(checked.effect4.size(), 2u);
    EXPECT_EQ(checked.effect5.size(), 1u);
    EXPECT_EQ(m_world.harness().captureLog().joined(), "");
}

TEST_F(ActionRecordCheckTest, MalformedPartsAreLoggedAndLeftOut)
{
    // Every list that gets malformed entries here, apart from the attribute changes, also holds
    // one sound entry, so the test shows that a bad entry does not take its neighbours with it. Of
    // the five hits, the first stays; the others fail on an unknown id, a foreign skill, a
    // negative damage and a wrong unit type.
    UnitActionEventVO action = petAction(kSkill);
    action.effect3 = {hit(kSkill, unitRef(kImpId, 4), 100), hit(kSkill, unitRef(5555, 4), 50),
                      hit(kSkill + 1, unitRef(kImpId, 4), 50), hit(kSkill, unitRef(kImpId, 4), -5),
                      hit(kSkill, unitRef(kImpId, 3), 10)};
    action.effect4 = {buffEffect(7, kBuff, unitRef(kImpId, 4)), buffEffect(4, 999, unitRef(kImpId, 4)), buffEffect(1, kBuff, unitRef(kPetId, 2))};
    // Kind 4 and the value -1 are refused, which leaves the entry of kind 2 with 30 on the pet.
    action.effect5 = {dot(4, 10, unitRef(kImpId, 4)), dot(1, -1, unitRef(kImpId, 4)), dot(2, 30, unitRef(kPetId, 2))};
    ActionEffectAttrVO attr;
    attr.target = unitRef(42, 2);
    action.effect6 = {attr};
    ActionEffectReliveVO relive;
    relive.target = unitRef(kPetId, 2);
    action.effect8 = {relive};
    ActionEffectCallUpVO callUp;
    callUp.ownSide = 1;
    // The first unit, type 4 at position 23, stays. The second fails by its type 3 and the third
    // by its position 40.
    callUp.units = {battleUnit("a", 1, 4, {{1011, 23}}), battleUnit("b", 2, 3, {{1011, 11}}),
                    battleUnit("c", 3, 4, {{1011, 40}})};
    action.effect7 = {callUp};

    const UnitActionEventVO checked = checkUnitAction(action);
    // Sizes are asserted rather than expected where an element is read next, because indexing an
    // empty vector is undefined.
    ASSERT_EQ(checked.effect3.size(), 1u);
    EXPECT_EQ(checked.effect3[0].damageValue, 100);
    ASSERT_EQ(checked.effect4.size(), 1u);
    EXPECT_EQ(checked.effect4[0].buffOp, 1);
    ASSERT_EQ(checked.effect5.size(), 1u);
    EXPECT_EQ(checked.effect5[0].dotType, 2);
    EXPECT_TRUE(checked.effect6.empty());
    EXPECT_EQ(checked.effect8.size(), 1u);
    ASSERT_EQ(checked.effect7[0].units.size(), 1u);
    EXPECT_EQ(checked.effect7[0].units[0].unit.unitId, 1);

    // Eleven parts are left out above: four hits, two buffs, two over-time effects, one attribute
    // change and two summoned units. Each has its own text here, so a part that vanished without a
    // message would be noticed.
    for (const char* text : {"round 3, unit 2_77: a skill effect names unknown unit 4_5555; left out",
                             "skill effect of skill 50002 in an action of skill 50001",
                             "skill effect with negative damage -5", "a skill effect names unit type 3",
                             "buff 51001 of kind 7", "buff 999 has no BuffConfig row", "over-time effect of kind 4",
                             "over-time effect with negative value -1", "an attribute change names unknown unit 2_42",
                             "summoned unit of type 3", "summoned unit 4_3 at position 40"})
        EXPECT_TRUE(logged(text)) << text << "\n" << m_world.harness().captureLog().joined();
}

TEST_F(ActionRecordCheckTest, AnAttackThatCannotPlayIsLeftOutWithItsHits)
{
    struct Case
    {
        const char* name;
        UnitActionEventVO action;
        const char* log;
    };
    // The three actions differ in why the attack cannot play: a skill without a table row, an
    // attacker that is not in the battle, and no skill at all.
    UnitActionEventVO noRow = petAction(424242);
    UnitActionEventVO strangerAttacks = petAction(kSkill);
    strangerAttacks.unit = unitRef(31337, 4);
    UnitActionEventVO hitsWithoutSkill = petAction(0);
    const Case cases[] = {
        {"missing skill row", noRow, "attack of skill 424242, the skill has no SkillConfig row"},
        {"unknown attacker", strangerAttacks, "round 3, unit 4_31337: the acting unit names unknown unit 4_31337"},
        {"hits without skill", hitsWithoutSkill, "1 skill effects on an action without skill"},
    };
    // Taken by copy because the cases are const and the effects are filled in below.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from an earlier case could satisfy a later one.
        m_world.harness().captureLog().clear();
        // The hit carries the action's own skill id, so it is not refused for a mismatch but falls
        // together with the attack.
        c.action.effect3 = {hit(c.action.skillId, unitRef(kImpId, 4), 100)};
        c.action.effect5 = {dot(1, 10, unitRef(kImpId, 4))};
        const UnitActionEventVO checked = checkUnitAction(c.action);
        // Skill 0 marks an action without an attack; the last case has it from the start.
        EXPECT_EQ(checked.skillId, 0);
        EXPECT_TRUE(checked.effect3.empty());
        // What does not hang on the attack still plays.
        EXPECT_EQ(checked.effect5.size(), 1u);
        EXPECT_TRUE(logged(c.log)) << m_world.harness().captureLog().joined();
    }
}

}  // namespace

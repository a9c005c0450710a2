// What a struck unit shows, as tree text: damage segments, critical shakes, blocks, dodges, bars and death.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "Common/Common.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/ActionStrategy/ActionStrategy.h"
#include "GameEffect/ActionStrategy/DamageSegments.h"
#include "RecordingPlayMode.h"
#include "cocos-ext.h"
#include "support/StartRecords.h"
#include "support/StateTreeText.h"

// Builds the effect of a single hit from chosen protocol values and compares the resulting state
// tree with expected text, without playing it. The fixture sets up an arena fight between two
// units, and hitText fills the effect message, has makeSkillEffect turn it into a state and
// describes that state. A separate table test checks the arithmetic that splits damage into the
// figures of the labels.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace FightProtocol;
using testsupport::battleUnit;
using testsupport::startRecord;

namespace {

const int kEffectSkill = 60004;

class HitEffectTest : public ::testing::Test
{
protected:
    HitEffectTest()
    {
        manager()->setPlayMode(&m_mode);
        manager()->setFightType(FightManager::FightTypeArena);
        // Hits in these tests land on the second unit, id 9001 of type 4, which the tree text
        // writes as 4_9001.
        manager()->setUnits(
            startRecord({battleUnit("Ember Fox", 77, 2, {{1011, 11}, {2015, 10001}, {2000, 300}, {2001, 400}})},
                        {battleUnit("Bramble Imp", 9001, 4, {{1011, 31}, {2015, 40001}, {2000, 200}, {2001, 250}})}));
        CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
        for (const char* pszName : {"px_1", "px_2", "px_5", "px_7", "s_606_1_1"})
            pArmatures->addArmatureFileInfo((skillSkinPath + pszName + ejExtension).c_str());
    }
    // The fight is finished while the play mode and the world, both members, still exist.
    ~HitEffectTest() override { manager()->finishFight(false, false); }

    FightManager* manager() { return m_world.manager(); }

    std::string hitText(int nSegments, int nDamage, int nFlags, std::vector<std::pair<int, int>> attributes)
    {
        ActionEffectSkillVO effect;
        // The message holds the segment count and the flags as signed chars, so arguments have to
        // stay within -128 to 127.
        effect.hitCount = static_cast<signed char>(nSegments);
        effect.damageValue = nDamage;
        effect.hitFlags = static_cast<signed char>(nFlags);
        effect.skillId = kEffectSkill;
        effect.target.unitId = 9001;
        effect.target.unitType = 4;
        for (const auto& cell : attributes) {
            IkIvVO value;
            value.key = cell.first;
            value.value = cell.second;
            effect.attributes.push_back(value);
        }
        // The tree is built between beginFightMode and endFightMode, in the way HeroUnitTest
        // builds its units.
        manager()->beginFightMode();
        CCAutoState* pState = makeSkillEffect(nullptr, kEffectSkill, effect);
        manager()->endFightMode();
        // No state gives an empty text, so a missing effect fails the comparison instead of
        // crashing the test.
        return pState ? testsupport::describeStateTree(pState) : std::string();
    }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
};

TEST_F(HitEffectTest, SegmentsShakesDodgesBarsAndDeath)
{
    // All three cases open with this part: the struck unit's hit armature after 0.1 s, whatever
    // the damage or the flags.
    const std::string strHits = "CCParallelState()\n  CCParallelState()\n"
                                "    CCParallelState()\n      CCSerialState()\n        DelayEffect(0.1)\n"
                                "        ShouJiArmatureEffect(s_606_1_1, sky, unit 4_9001, flipped)\n";
    // 100 in 3: three labels (-33, -33, -34), the later ones beside their 0.4 s steps; 0 hit points kill.
    EXPECT_EQ(hitText(3, 100, 0, {{2000, 0}}),
              strHits + "    ArmatureLabelEffect(px_1, sky, unit 4_9001)\n    ArmatureLabelEffect(px_1, sky, unit 4_9001)\n"
                        "    CCSerialState()\n      DelayEffect(0.4)\n    ArmatureLabelEffect(px_1, sky, unit 4_9001)\n"
                        "    CCSerialState()\n      DelayEffect(0.8)\n    CCParallelState()\n"
                        "      UnitHPMPChange(4_9001, hp 0/kept)\n      UnitHPMPChange(4_9001, mp kept/kept)\n"
                        "    BucketMove(4_9001)\n    UnitDead(4_9001)\n");
    // 2 in 3, critical: only the last segment shows, with its shake; without key 2000 nobody dies.
    EXPECT_EQ(hitText(3, 2, 1, {}),
              strHits + "    ScreenMove(4_9001)\n    ArmatureLabelEffect(px_2, sky, unit 4_9001)\n"
                        "    CCSerialState()\n      DelayEffect(0.8)\n    CCParallelState()\n"
                        "      UnitHPMPChange(4_9001, hp kept/kept)\n      UnitHPMPChange(4_9001, mp kept/kept)\n"
                        "    BucketMove(4_9001)\n");
    // A dodge at 0 hit points: the hit effects, the dodge and its image label only.
    EXPECT_EQ(hitText(0, 0, 8, {{2000, 0}}),
              strHits + "    CCParallelState()\n      DodgeMove(4_9001)\n      ArmatureLabelEffect(px_5, sky, unit 4_9001)\n");
}

// The figures of a hit's segments, down to the int limits a server may send.
TEST(DamageSegmentTest, FiguresSplitTheNegatedDamageWithTheRestOnTheLast)
{
    struct Row
    {
        int damage;
        int segments;
        std::vector<int> figures;
    };
    // INT_MIN negated is 2147483648, one more than an int holds. In one segment it is therefore
    // cut to INT_MAX, while in three it fits: 2147483648 / 3 = 715827882 for the first two, and
    // 2147483648 - 2 * 715827882 = 715827884 for the last. Zero segments must give 0 and not
    // divide.
    const Row rows[] = {
        {100, 3, {-33, -33, -34}},
        {-100, 3, {33, 33, 34}},
        {2, 3, {0, 0, -2}},
        {INT_MAX, 1, {-INT_MAX}},
        {INT_MIN, 1, {INT_MAX}},
        {INT_MIN, 2, {1073741824, 1073741824}},
        {INT_MIN, 3, {715827882, 715827882, 715827884}},
        {INT_MIN, 0, {0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.damage) + " in " + std::to_string(row.segments));
        // The number of figures sets how many segments are asked for, so the row with 0 segments
        // still makes one call, for index 0.
        for (size_t i = 0; i < row.figures.size(); ++i)
            EXPECT_EQ(damageSegmentFigure(row.damage, row.segments, static_cast<int>(i)), row.figures[i]) << i;
    }
}

}  // namespace

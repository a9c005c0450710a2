// The trees of whole unit actions as the action strategy builds them from server records, one per kind of
// attack, written out and compared with the committed texts under fixtures/trees; and what building
// itself does: the round banner once per round, the own king's cool-down, the summoned units' cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionRecords.h"
#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/ActionStrategy/ActionStrategy.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "StateFixture.h"
#include "support/GoldenText.h"
#include "support/StateTreeText.h"
#include "TestPaths.h"

// Builds state trees from hand-made server records and compares their text with golden files, then
// checks the side effects of building. The fixture starts a battle with the king, the pet and two
// imps. tree() builds an action without starting it, so what the cool-down and banner tests see
// comes from building alone. The summon test is the exception: it starts the built state and runs
// it to its end.
USING_NS_CC;
using namespace FightProtocol;

namespace {

// Serves both as the hero's player id and as the id of the unit of type 0, which makes that unit
// the own king.
const long long kRoleId = 5;

const int kFullScreen = 60003;
const int kNoBullet = 60004;
const int kStunt = 60005;
const int kKingSkill = 60006;
const int kBurn = 51001;
const int kFlameWard = 51003;

// Sets up the four units that the records refer to. The fight is finished in the destructor body,
// before the StateFixture base is torn down.
class ActionTreeTest : public StateFixture
{
protected:
    ActionTreeTest()
    {
        // Stored before the battle starts, so the hero already has this id when the units are
        // placed.
        Singleton<RoleManager>::instance()->getHero()->addKeyValue(
            KeyValue(KeyValue::IntKey(RoleKey::kPlayerId), kRoleId));
        startBattle(1);
        place(kRoleId, 0, 0, 1, 1, "fx_w100");
        place(kPetId, 2, 0, 0, 1, "fx_w100");
        place(kImpId, 4, 1, 0, 1, "fx_w80");
        place(kSecondImpId, 4, 1, 0, 0, "fx_w80");
    }
    ~ActionTreeTest() override
    {
        manager()->finishFight(false, false);
    }

    // The tree of one unit action, built as the event builder builds it.
    std::string tree(const UnitActionEventVO& vo)
    {
        // The builder adds its states to a fresh serial state, so each text describes a single
        // action.
        CCSerialState* pTree = CCSerialState::create();
        doMakeFightEventActionOnce(vo, pTree);
        return testsupport::describeStateTree(pTree);
    }

    // The case name is the file name, so renaming a case means renaming its text under
    // fixtures/trees.
    static std::string goldenPath(const std::string& strName)
    {
        return std::string(GAME_TEST_DIR) + "/fixtures/trees/" + strName + ".txt";
    }
};

TEST_F(ActionTreeTest, EachKindOfActionBuildsItsTree)
{
    const UnitIdVO pet = unitRef(kPetId, 2);
    const UnitIdVO imp = unitRef(kImpId, 4);
    const UnitIdVO secondImp = unitRef(kSecondImpId, 4);

    // A critical bite in two segments; a burn before, a ward put on with the hit.
    UnitActionEventVO melee = unitAction(pet, kMelee);
    // The numbers follow the struck unit's maximum of 250: a damage of 100 leaves 150. Across the
    // cases the hits carry the flags 0, 1, 2, 8 and 16.
    melee.effect3 = {skillHit(kMelee, imp, 2, 100, 1, 150)};
    melee.effect4 = {buffEffect(1, kBurn, pet), buffEffect(4, kFlameWard, imp)};

    // One bullet per struck unit, the ward only on the unit it belongs to.
    UnitActionEventVO bullet = unitAction(pet, kBullet);
    // Both imps take 40, but the first keeps 210 and the second ends at 0, so one tree covers a
    // survivor and a unit without hit points.
    bullet.effect3 = {skillHit(kBullet, imp, 1, 40, 0, 210), skillHit(kBullet, secondImp, 1, 40, 0, 0)};
    bullet.effect4 = {buffEffect(4, kFlameWard, secondImp)};

    UnitActionEventVO fullScreen = unitAction(pet, kFullScreen);
    // The hit with flag 8 leaves the bar at its full 250 in spite of its damage of 60; the other
    // hit has three segments and leaves 150.
    fullScreen.effect3 = {skillHit(kFullScreen, imp, 1, 60, 8, 250),
                          skillHit(kFullScreen, secondImp, 3, 100, 0, 150)};

    UnitActionEventVO noBullet = unitAction(pet, kNoBullet);
    noBullet.effect3 = {skillHit(kNoBullet, imp, 1, 30, 16, 220)};

    UnitActionEventVO stunt = unitAction(pet, kStunt);
    stunt.effect3 = {skillHit(kStunt, imp, 1, 90, 2, 160)};

    UnitActionEventVO summon = unitAction(pet, kSummon);
    summon.effect7 = {twoImpsCalledUp(1)};

    // Over time, attribute changes, the actor's own bars and a revival, without an attack.
    UnitActionEventVO quiet = unitAction(imp, 0);
    // Replaces the 300 that unitAction() sets, to agree with the burn below: 300 less 25 is 275.
    quiet.attributes = hpBars(275, 400);
    quiet.effect4 = {buffEffect(0, kBurn, imp)};
    ActionEffectDotVO burn;
    burn.dotType = 1;
    burn.damageValue = 25;
    burn.target = imp;
    burn.attributes = hpBars(275, 400);
    // Copied from the burn, so it keeps the value 25 and the bars; just the kind and the target
    // change.
    ActionEffectDotVO heal = burn;
    heal.dotType = 2;
    heal.target = pet;
    quiet.effect5 = {burn, heal};
    ActionEffectAttrVO raised;
    raised.target = pet;
    // Two changes on one unit, and below a negative one on another, so that both raising and
    // lowering are built.
    raised.changes = {IkIvVO{}, IkIvVO{}};
    raised.changes[0].key = 3002;
    raised.changes[0].value = 20;
    raised.changes[1].key = 6500;
    raised.changes[1].value = 1;
    ActionEffectAttrVO lowered;
    lowered.target = imp;
    lowered.changes = {IkIvVO{}};
    lowered.changes[0].key = 3002;
    lowered.changes[0].value = -10;
    quiet.effect6 = {raised, lowered};
    ActionEffectReliveVO relive;
    relive.target = secondImp;
    relive.attributes = hpBars(100, 250);
    quiet.effect8 = {relive};

    // The pairs copy the records, so a change made to an action after this point would not reach
    // its case.
    const std::pair<const char*, UnitActionEventVO> cases[] = {
        {"melee", melee},
        {"ranged_bullet", bullet},
        {"full_screen", fullScreen},
        {"ranged_no_bullet", noBullet},
        {"stunt", stunt},
        {"summon", summon},
        {"no_skill", quiet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // All these actions belong to round 1 and a round is announced once. Clearing the list
        // makes each tree independent of the cases built before it.
        manager()->getAnnouncedRounds().clear();
        // Attribute changes lower the last built skill's cool-down: the king's here.
        setCurrentSkillId(kKingSkill);
        EXPECT_TRUE(testsupport::matchesGoldenFile(goldenPath(c.first), tree(c.second)));
    }
}

TEST_F(ActionTreeTest, TheOwnKingsSkillPutsItsButtonOnCoolDownWhileBuilding)
{
    SkillOptBar* pBar = Singleton<UIFight>::instance()->getSkillOptBar();
    // The button has to be on the bar before the tree is built, because building is what sets its
    // cool-down.
    pBar->addSkillButton(kKingSkill);
    UnitActionEventVO vo = unitAction(unitRef(kRoleId, 0), kKingSkill);
    vo.coolDown = 2;
    vo.effect3 = {skillHit(kKingSkill, unitRef(kImpId, 4), 1, 70, 0, 180)};
    EXPECT_TRUE(testsupport::matchesGoldenFile(goldenPath("king_skill"), tree(vo)));
    // The button shows one more than the record says: a cool-down of 2 gives 3.
    EXPECT_EQ(pBar->getSkillButton(kKingSkill)->getCD(), 3);

    // Another unit's action of the same skill leaves the button alone.
    pBar->setCD(kKingSkill, 0);
    // The button was just set back to 0, so a cool-down started by the pet's action would show.
    vo.unit = unitRef(kPetId, 2);
    tree(vo);
    EXPECT_EQ(pBar->getSkillButton(kKingSkill)->getCD(), 0);
}

TEST_F(ActionTreeTest, OnlyTheFirstActionOfARoundShowsTheRoundBanner)
{
    // Skill 0 keeps the attack out of the tree. The same record is built twice, and the banner
    // appears in the first text but not in the second; a new round number brings it back.
    UnitActionEventVO vo = unitAction(unitRef(kPetId, 2), 0);
    vo.round = 4;
    const std::string first = tree(vo);
    const std::string second = tree(vo);
    EXPECT_NE(first.find("EffectRound(4)"), std::string::npos) << first;
    EXPECT_EQ(second.find("EffectRound"), std::string::npos) << second;
    vo.round = 5;
    EXPECT_NE(tree(vo).find("EffectRound(5)"), std::string::npos);
}

TEST_F(ActionTreeTest, SummonedUnitsTakeTheirCellsOnTheSideTheirFlagSays)
{
    // The cells are listed in the order of the summoned units, 301 and then 302.
    struct Case
    {
        int nFlag;
        int nCells[2];
    };
    // The positions 23 and 11 stay the same and the flag picks the side. With flag 1 they become
    // cells 5 and 0; with flag 0 each lies 9 higher, at 14 and 9.
    for (const Case& c : {Case{1, {5, 0}}, Case{0, {14, 9}}}) {
        SCOPED_TRACE(c.nFlag);
        CCAutoState* pSummon = build([&] { return makeSummonAction({twoImpsCalledUp(c.nFlag)}); });
        ASSERT_NE(pSummon, nullptr);
        Completions* pDone = completions();
        pSummon->startState(pDone->call());
        for (int i = 0; i < 2; ++i) {
            const int nCell = c.nCells[i];
            // A cell number packs three indexes, nine cells to a side and three to a row: 14 gives
            // side 1, row 1, place 2.
            FightSite* pSite = field()->getFightSiteByIndex(nCell / 9, nCell % 9 / 3, nCell % 3);
            ASSERT_NE(pSite, nullptr) << "cell " << nCell;
            // Looked up right after the start, before the world runs on, so the units must hold
            // their cells from the beginning of the summon.
            EXPECT_EQ(pSite->getHeroUnit()->getId(), 301 + i) << "cell " << nCell;
        }
        m_world.runUntil([&] { return pDone->m_nCount > 0; }, 60);
        // The completion call alone would not show a state left running behind it.
        EXPECT_EQ(CCAutoState::getRunningCount(), 0u);
        // Clears the field for the next flag, after which kImpId is placed again but kSecondImpId
        // is not.
        field()->resetFightSite();
        place(kImpId, 4, 1, 0, 1, "fx_w80");
    }
}

}  // namespace

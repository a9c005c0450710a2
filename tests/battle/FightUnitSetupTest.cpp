// Both sides of a battle built from start records the way the server sends them: sites, players, bars,
// the look-ups other views make, and the units a record gets wrong, which stay out while the rest fight.

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameData/TableNames.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "cocos-ext.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "RecordingPlayMode.h"
#include "support/ScopedTableRow.h"
#include "support/StartRecords.h"
#include "support/WidgetNamed.h"

// Feeds hand-made start records to setUnits and reads the outcome from the grid, the manager's
// look-ups and the battle's head-up display. battleUnit makes one unit from a name, an id, a type
// and numbered attributes, and startRecord joins the own and the enemy list. The fight type has to
// be set before setUnits, since it affects how the units are shown. Cells are then read as side,
// column and row, each counted from 0.
USING_NS_CC;
using FightProtocol::UnitAttributesVO;

namespace {

using testsupport::battleUnit;
using testsupport::startRecord;
using testsupport::widgetNamed;

const long long kPlayerId = 1234567;
const long long kRivalId = 7654321;
const int kKing = 10101;
const int kRivalKing = 10102;

// The tests below show what the attribute numbers carry: 1011 is the position, 2015 the base id,
// 2021 the king's star, 2000 and 2001 the current and the maximum hit points, and 2006 the level.
// The own role is type 0, the opponent's role type 1, a pet type 2 and a monster type 4.
UnitAttributesVO ownRole()
{
    return battleUnit("Hero", kPlayerId, 0,
                      {{1011, 23}, {2015, kKing}, {2021, 1}, {2000, 500}, {2001, 1000}, {2006, 12}});
}

class FightUnitSetupTest : public ::testing::Test
{
protected:
    FightUnitSetupTest()
    {
        manager()->setPlayMode(&m_mode);
        manager()->setFightType(FightManager::FightTypeArena);
    }
    // Ends the battle while the mode is still alive. A test that has already finished its battle
    // simply finishes it a second time.
    ~FightUnitSetupTest() override { manager()->finishFight(false, false); }

    FightManager* manager() { return m_world.manager(); }
    FightLayer* layer() { return Singleton<FightLayer>::instance(); }
    HeroUnit* unitAt(int nSide, int nX, int nY)
    {
        // An empty cell has no site, so the null check turns it into a null unit instead of a
        // crash.
        FightSite* pSite = layer()->getFightSiteByIndex(nSide, nX, nY);
        return pSite ? pSite->getHeroUnit() : nullptr;
    }
    // Counts the occupied cells among all 18, two sides of three by three. Each comparison adds 1
    // or 0, so a unit standing in an unexpected cell shows up in the total.
    int placedCount()
    {
        int nCount = 0;
        for (int nSide = 0; nSide < 2; ++nSide)
            for (int nX = 0; nX < 3; ++nX)
                for (int nY = 0; nY < 3; ++nY)
                    nCount += layer()->getFightSiteByIndex(nSide, nX, nY) != nullptr;
        return nCount;
    }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
};

TEST_F(FightUnitSetupTest, ArenaSidesStandOnTheirCellsWithPlayersAndBars)
{
    // The tens digit of a position gives the column and the ones digit the row, both counted from
    // 1. So 11 becomes cell (0, 0), 12 becomes (0, 1) and 31 becomes (2, 0), and the same number
    // may be used once on each side.
    manager()->setUnits(startRecord(
        {ownRole(), battleUnit("Ember Fox", 77, 2, {{1011, 11}, {2015, 10001}, {2000, 300}, {2001, 400}})},
        {battleUnit("Rival", kRivalId, 1,
                    {{1011, 12}, {2015, kRivalKing}, {2021, 2}, {2000, 900}, {2001, 900}, {2006, 20}}),
         battleUnit("Bramble Imp", 9001, 4, {{1011, 31}, {2015, 40001}, {2000, 200}, {2001, 250}})}));

    // Own role at 23: side 0, column 1, row 2.
    FightSite* pRoleSite = layer()->getFightSiteByIndex(0, 1, 2);
    ASSERT_NE(pRoleSite, nullptr);
    HeroUnit* pRole = pRoleSite->getHeroUnit();
    EXPECT_EQ(pRole->getId(), kPlayerId);
    EXPECT_EQ(pRoleSite->getFightSiteNode()->getPosition(), ccp(238, 137));
    EXPECT_EQ(manager()->getRoleSite(), pRoleSite);
    EXPECT_EQ(manager()->getPlayerLeft(), pRole);
    // A king's look comes from the table row for its id and star together, so the body, the eyes
    // and the head icon are all compared with that row and not with the king's own id.
    MstKingStarVo* pStar = MstKingLookup::getMstStarVoByIdAndStar(kKing, 1);
    EXPECT_EQ(pRole->getBodyArmature()->getName(), pStar->getModel());
    EXPECT_EQ(pRole->getEyesId(), pStar->getEyes());
    EXPECT_EQ(pRole->getName(), "Hero");
    EXPECT_EQ(pRole->getLevel(), 12);
    EXPECT_EQ(pRole->getHitPoint(), 500);
    ValueProgress* pRoleBar = pRoleSite->getUnitStatusBar()->getHPProgress();
    EXPECT_EQ(pRoleBar->getHp(), 500.0f);
    EXPECT_EQ(pRoleBar->getMaxHp(), 1000.0f);
    EXPECT_EQ(Singleton<UIFight>::instance()->getLeftHeadIcon(), pStar->getHeadIcon());

    HeroUnit* pPet = unitAt(0, 0, 0);
    ASSERT_NE(pPet, nullptr);
    EXPECT_EQ(pPet->getName(), "Ember Fox");
    // The look-up goes by the base id 10001, not by the unit id 77 that the record gave this pet.
    EXPECT_EQ(manager()->getOwnPetSite(10001), pPet->getFightSite());
    EXPECT_EQ(pPet->getFightSite()->getUnitStatusBar()->getHPProgress()->getHp(), 300.0f);

    // The opponent's role is the right player with its king's head.
    HeroUnit* pRival = unitAt(1, 0, 1);
    ASSERT_NE(pRival, nullptr);
    EXPECT_EQ(manager()->getPlayerRight(), pRival);
    MstKingStarVo* pRivalStar = MstKingLookup::getMstStarVoByIdAndStar(kRivalKing, 2);
    EXPECT_EQ(Singleton<UIFight>::instance()->getRightHeadIcon(), pRivalStar->getHeadIcon());
    EXPECT_EQ(pRival->getLevel(), 20);

    // An enemy in cell (1, 2, 0) faces left.
    HeroUnit* pImp = unitAt(1, 2, 0);
    ASSERT_NE(pImp, nullptr);
    EXPECT_EQ(pImp->getFightSite()->getFightSiteNode()->getPosition(), ccp(872, 397));
    // Facing left is done by mirroring the body with a negative horizontal scale; the own side
    // keeps 1.
    EXPECT_EQ(pImp->getBodyArmature()->getScaleX(), -1.0f);
    EXPECT_EQ(pImp->getMonsterId(), 40001);
    EXPECT_FALSE(pImp->isBoss());
    EXPECT_EQ(pRole->getBodyArmature()->getScaleX(), 1.0f);
    EXPECT_EQ(placedCount(), 4);
}

TEST_F(FightUnitSetupTest, LookUpsReadEachUnitsOwnAttributes)
{
    UIFight* pHud = Singleton<UIFight>::instance();
    // A marker no table row supplies, so that an icon the battle never set can be told from one it
    // did.
    pHud->setLeftHeadIcon("unset");
    pHud->setRightHeadIcon("unset");
    manager()->setUnits(startRecord({ownRole(), battleUnit("Ember Fox", 77, 2, {{1011, 11}, {2015, 10001}})},
                                    {battleUnit("Bramble Imp", 9001, 4, {{1011, 11}, {2015, 40001}}),
                                     // No base id: not the one the unit before had.
                                     battleUnit("Cave Bat", 9002, 4, {{1011, 12}})}));
    struct Case
    {
        int nType;
        bool bEnemy;
        long long llId;
        int nBaseId;
    };
    // The own role answers with the id of its star row, while the pet and the monster answer with
    // the base id they were sent. 0 stands both for a unit that is not on the side asked and for
    // one without a base id, such as 9002. Cut to 32 bits, the last id would become 9001 and
    // wrongly give 40001.
    const Case cases[] = {
        {0, false, kPlayerId, MstKingLookup::getMstStarVoByIdAndStar(kKing, 1)->getId()},
        {2, false, 77, 10001},
        {4, true, 9001, 40001},
        {4, true, 9002, 0},
        {4, false, 9001, 0},  // only the other side has it
        {2, true, 77, 0},
        {4, true, 9001 + (1LL << 32), 0},  // the whole 64-bit id counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.llId);
        EXPECT_EQ(manager()->getDataByUnitAttributes(c.nType, c.bEnemy, c.llId), c.nBaseId);
    }
    // Only the own role has a king here: the right side's head is not touched.
    EXPECT_EQ(pHud->getLeftHeadIcon(), MstKingLookup::getMstStarVoByIdAndStar(kKing, 1)->getHeadIcon());
    EXPECT_EQ(pHud->getRightHeadIcon(), "unset");
    EXPECT_EQ(manager()->getPlayerRight(), nullptr);
}

TEST_F(FightUnitSetupTest, BossPetScaleAndTheFirstOfTwoPetsOfOneKind)
{
    // The rows exist for this test's scope and borrow models that other units already use. Type 2
    // in the monster table makes the unit a boss, and a modelSize of 1500 means a scale of 1.5.
    ScopedTableRow boss(MonsterConfig, 49001, R"({"name": "Ash King", "model": "40001", "type": 2})");
    ScopedTableRow bigPet(PetConfig, 19001, R"({"name": "Giant Fox", "model": "10001", "modelSize": 1500})");
    manager()->setFightType(FightManager::FightTypeMapStage);
    manager()->setUnits(startRecord(
        {ownRole(), battleUnit("Giant Fox", 78, 2, {{1011, 13}, {2015, 19001}})},
        {battleUnit("Ash King", 9100, 4, {{1011, 21}, {2015, 49001}, {2006, 30}, {2000, 5000}, {2001, 8000}}),
         battleUnit("Fox A", 501, 2, {{1011, 11}, {2015, 10001}}),
         battleUnit("Fox B", 502, 2, {{1011, 12}, {2015, 10001}})}));

    HeroUnit* pBoss = unitAt(1, 1, 0);
    ASSERT_NE(pBoss, nullptr);
    EXPECT_TRUE(pBoss->isBoss());
    EXPECT_EQ(pBoss->getLevel(), 30);
    // There is no opposing king here, so the boss takes the place of the right player, and its
    // name and bar replace the usual ones.
    EXPECT_EQ(manager()->getPlayerRight(), pBoss);
    UIFight* pHud = Singleton<UIFight>::instance();
    EXPECT_EQ(std::string(static_cast<ui::Label*>(pHud->getWidget("lb_name_boss"))->getStringValue()), "Ash King");
    EXPECT_TRUE(pHud->getWidget("box_boss_frame")->isVisible());
    EXPECT_FALSE(pHud->getWidget("box_role_progress_right")->isVisible()) << "the boss bar in its place";
    // The label counts the layers of the current 5000 hit points, not of the maximum 8000, and
    // adds 1 after cutting the quotient. If a layer held 2000, for example, 5000 / 2000 would be
    // cut to 2 and the label would show 3.
    EXPECT_EQ(
        std::string(
            widgetNamed<cocos2d::ui::LabelAtlas>(pHud->getUnitProgressBoss(), "lb_blood")->getStringValue()),
        std::to_string(static_cast<int>(5000 / pHud->getUnitProgressBoss()->getHpPerLayer()) + 1));

    EXPECT_FLOAT_EQ(unitAt(0, 0, 2)->getScale(), 1.5f);
    ASSERT_NE(manager()->getEnemyPetSite(10001), nullptr);
    // Units 501 and 502 share base id 10001; the one listed first in the record wins.
    EXPECT_EQ(manager()->getEnemyPetSite(10001)->getHeroUnit()->getId(), 501);
}

TEST_F(FightUnitSetupTest, GoldMonsterBossShowsNoBarsAndManaStaysHidden)
{
    ScopedTableRow boss(MonsterConfig, 49001, R"({"name": "Ash King", "model": "40001", "type": 2})");
    struct Case
    {
        FightManager::FightType eType;
        bool bBossHpShown;
    };
    const Case cases[] = {{FightManager::FightTypeGoldMonster, false},
                          {FightManager::FightTypeMapStage, true},
                          {FightManager::FightTypeArena, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eType);
        manager()->setFightType(c.eType);
        manager()->setUnits(
            startRecord({ownRole(), battleUnit("Ember Fox", 77, 2, {{1011, 11}, {2015, 10001}})},
                        {battleUnit("Ash King", 9100, 4, {{1011, 21}, {2015, 49001}}),
                         battleUnit("Bramble Imp", 9001, 4, {{1011, 11}, {2015, 40001}})}));
        // Position 21 puts the boss in column 1, row 0. Only its own frame depends on the fight
        // type; the ordinary monster beside it shows its bar in all three.
        EXPECT_EQ(unitAt(1, 1, 0)->getFightSite()->getUnitStatusBar()->getHPFrame()->isVisible(),
                  c.bBossHpShown);
        EXPECT_TRUE(unitAt(1, 0, 0)->getFightSite()->getUnitStatusBar()->getHPFrame()->isVisible());
        // Mana is not shown in battle on either side.
        for (HeroUnit* pUnit : {unitAt(0, 0, 0), unitAt(0, 1, 2), unitAt(1, 0, 0), unitAt(1, 1, 0)})
            EXPECT_FALSE(pUnit->getFightSite()->getUnitStatusBar()->getMPFrame()->isVisible());
        // Each pass places the same unit ids on the same cells, and a unit that is already placed
        // is refused, so the grid has to be emptied first.
        manager()->resetFight();
    }
}

TEST_F(FightUnitSetupTest, UnitsTheRecordGetsWrongAreLoggedAndLeftOut)
{
    struct Case
    {
        UnitAttributesVO unit;
        const char* pszReason;
    };
    // Both digits of a position must lie between 1 and 3, so 44, 10 and -11 fail, and a missing
    // position reads as 0. The king fails because it has no row for star 9. The last unit aims at
    // the free cell 13, so it is refused for its key, made of type and id, and not for its place.
    const Case cases[] = {
        {battleUnit("Off", 601, 4, {{1011, 44}, {2015, 40001}}), "position 44 is off the grid"},
        {battleUnit("Row 0", 602, 4, {{1011, 10}, {2015, 40001}}), "position 10 is off the grid"},
        {battleUnit("Nowhere", 603, 4, {{2015, 40001}}), "position 0 is off the grid"},
        {battleUnit("Below", 604, 4, {{1011, -11}, {2015, 40001}}), "position -11 is off the grid"},
        {battleUnit("Type 3", 605, 3, {{1011, 22}, {2015, 40001}}), "unknown unit type"},
        {battleUnit("Type 5", 606, 5, {{1011, 22}, {2015, 40001}}), "unknown unit type"},
        {battleUnit("No star", kRivalId, 1, {{1011, 23}, {2015, kRivalKing}, {2021, 9}}),
         "its table row is missing"},
        {battleUnit("No pet", 607, 2, {{1011, 32}, {2015, 19999}}), "its table row is missing"},
        {battleUnit("No monster", 608, 4, {{1011, 33}, {2015, 49999}}), "its table row is missing"},
        {battleUnit("Again", 9001, 4, {{1011, 13}, {2015, 40002}}), "unit key 4_9001 is already placed"},
    };
    // The sound unit comes first, so the later one with the same id is the duplicate. None of the
    // wrong units aims at its cell 11.
    std::vector<UnitAttributesVO> enemies = {battleUnit("Bramble Imp", 9001, 4, {{1011, 11}, {2015, 40001}})};
    for (const Case& c : cases) enemies.push_back(c.unit);
    manager()->setUnits(startRecord({ownRole()}, enemies));

    auto& log = m_world.harness().captureLog();
    for (const Case& c : cases) {
        const std::string line = "unit " + std::to_string(c.unit.unit.unitId) + " of type " +
                                 std::to_string(c.unit.unit.unitType) +
                                 " is left out of the battle: " + c.pszReason;
        // Each unit is reported exactly once, with its id, its type and the reason, so a doubled
        // message fails as well as a lost one.
        EXPECT_EQ(log.count(line), 1) << line << "\n" << log.joined();
    }
    // The own role and the first monster are what remains. The opposing king was left out, so
    // there is no right player either.
    EXPECT_EQ(placedCount(), 2);
    EXPECT_EQ(unitAt(1, 0, 0)->getId(), 9001);
    EXPECT_EQ(manager()->getPlayerRight(), nullptr);

    // The battle plays on with the units that stand.
    manager()->startFight();
    EXPECT_TRUE(manager()->isFighting());
}

TEST_F(FightUnitSetupTest, SecondBattleStartsOnAnEmptyGrid)
{
    manager()->setUnits(
        startRecord({ownRole()}, {battleUnit("Bramble Imp", 9001, 4, {{1011, 33}, {2015, 40001}})}));
    manager()->startFight();
    manager()->finishFight(true, false);
    // Finishing has to clear the grid and also the manager's pointers to the role's site and the
    // left player, which would otherwise refer to units of the ended battle.
    EXPECT_EQ(placedCount(), 0);
    EXPECT_EQ(manager()->getRoleSite(), nullptr);
    EXPECT_EQ(manager()->getPlayerLeft(), nullptr);

    // The own role comes back with the same id and cell, so a key or a site left from the first
    // battle would keep it out. The monster's old position 33 is cell (2, 2), which must now be
    // empty.
    manager()->setUnits(
        startRecord({ownRole()}, {battleUnit("Cave Bat", 9002, 4, {{1011, 11}, {2015, 40002}})}));
    EXPECT_EQ(placedCount(), 2);
    EXPECT_EQ(unitAt(1, 2, 2), nullptr);
    EXPECT_EQ(unitAt(1, 0, 0)->getId(), 9002);
}

TEST_F(FightUnitSetupTest, FormationRecordsAreFoundByTheirWholeId)
{
    FormatPetDataVo* pHigh = FormatPetDataVo::create();
    // 5 + 2^32 cut to 32 bits is 5 again. This record has the lower key, so a look-up that
    // compared cut ids could meet it first and return it for 5.
    pHigh->setTargetId(5 + (1LL << 32));
    FormatPetDataVo* pLow = FormatPetDataVo::create();
    pLow->setTargetId(5);
    manager()->setFomatDataVo({{11, pHigh}, {12, pLow}});
    EXPECT_EQ(manager()->getDataByTagetId(5), pLow);
    EXPECT_EQ(manager()->getDataByTagetId(5 + (1LL << 32)), pHigh);
    EXPECT_EQ(manager()->getDataByTagetId(6), nullptr);

    // The manager holds what it keeps; a new map replaces the old contents.
    const unsigned int nHeld = pLow->retainCount();
    // pHigh moves from key 11 to 13 and is in both the old and the new map, so it must survive the
    // swap. It is still found, since the look-up goes by target id and not by key.
    manager()->setFomatDataVo({{13, pHigh}});
    EXPECT_EQ(pLow->retainCount(), nHeld - 1);
    EXPECT_EQ(manager()->getDataByTagetId(5), nullptr);
    EXPECT_EQ(manager()->getDataByTagetId(5 + (1LL << 32)), pHigh);
}

}  // namespace

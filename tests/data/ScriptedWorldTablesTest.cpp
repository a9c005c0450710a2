// Every id the scripted world sends has its row in the shipped tables, and the rows agree with what the
// world says of them: a stage's area, a claimed chest's area and stars, a battle unit's kind.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "SharedModule/RecordLookup.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"
#include "support/StandInWorld.h"
#include "support/TablesOnce.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// The unit kinds of a battle record and the tables their base ids (attribute 2015) come from.
const int kBaseIdKey = 2015;
struct UnitTable
{
    int nType;
    const char* pszTable;
};
const UnitTable kUnitTables[] = {{0, MstKingConfig}, {2, PetConfig}, {4, MonsterConfig}};

class ScriptedWorldTablesTest : public ::testing::Test
{
protected:
    ScriptedWorldTablesTest() { loadTablesOnce(m_harness, GAME_RESOURCE_ROOT); }

    static bool hasRow(const char* pszTable, long long llId)
    {
        return findGameRecord(pszTable, static_cast<int>(llId)) != nullptr;
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(ScriptedWorldTablesTest, TheCampaignsStagesAndChestsAreTheShippedOnes)
{
    for (const testsupport::ScriptedStage& stage : testsupport::kScriptedStages) {
        PositionVo* pStage = findGameRecord<PositionVo>(PositionConfig, static_cast<int>(stage.id));
        ASSERT_NE(pStage, nullptr) << "stage " << stage.id;
        EXPECT_EQ(stage.areaId, pStage->getMapAreaId()) << "stage " << stage.id;
    }
    // Stages are won in their order: the first not won is the next, and the world knows its area.
    const testsupport::StageStars stars = testsupport::scriptedStageStars();
    bool bPastWon = false;
    for (const testsupport::ScriptedStage& stage : testsupport::kScriptedStages) {
        const bool bWon = stars.count(stage.id) > 0;
        EXPECT_FALSE(bWon && bPastWon) << "stage " << stage.id << " is won after one that is not";
        bPastWon = bPastWon || !bWon;
        if (bWon) {
            EXPECT_TRUE(stars.at(stage.id) >= 1 && stars.at(stage.id) <= 3) << "stage " << stage.id;
        }
    }
    EXPECT_TRUE(bPastWon) << "the world has no next stage to fight";
    for (const auto& won : stars) EXPECT_NE(0, testsupport::scriptedStageArea(won.first)) << "stage " << won.first;

    // A claimed chest is one of area 101's, and its stars are reached.
    int nFirstAreaStars = 0;
    for (const auto& won : stars)
        if (testsupport::scriptedStageArea(won.first) == 101) nFirstAreaStars += won.second;
    for (int nChest : testsupport::kScriptedClaimedChests) {
        MapStarRewardsVo* pChest = findGameRecord<MapStarRewardsVo>(MapStarRewardsConfig, nChest);
        ASSERT_NE(pChest, nullptr) << "chest " << nChest;
        EXPECT_EQ(101, pChest->getAreaId()) << "chest " << nChest;
        EXPECT_LE(pChest->getStarNum(), nFirstAreaStars) << "chest " << nChest;
    }
}

TEST_F(ScriptedWorldTablesTest, TheRolesHeroesAndGoodsAreTheShippedOnes)
{
    for (const testsupport::ScriptedHero& hero : testsupport::kScriptedHeroes)
        EXPECT_TRUE(hasRow(PetConfig, hero.baseId)) << "hero " << hero.baseId;
    for (int nEquipment : testsupport::kScriptedEquipment)
        EXPECT_TRUE(hasRow(EquipConfig, nEquipment)) << "equipment " << nEquipment;
    for (const testsupport::ScriptedStack& piece : testsupport::kScriptedSmeltPieces)
        EXPECT_TRUE(hasRow(EquipConfig, piece.baseId)) << "equipment " << piece.baseId;
    for (int nItem : testsupport::kScriptedItems) EXPECT_TRUE(hasRow(ItemConfig, nItem)) << "item " << nItem;
    for (const testsupport::ScriptedStack& stones : testsupport::kScriptedSoulStones)
        EXPECT_TRUE(hasRow(ItemConfig, stones.baseId)) << "soul stone " << stones.baseId;
    EXPECT_TRUE(hasRow(ItemConfig, testsupport::kSweepRewardGoods));
    EXPECT_TRUE(hasRow(ItemConfig, testsupport::kRewardGoods));
}

TEST_F(ScriptedWorldTablesTest, APlainPiecesOwnAttributesAreThoseOfItsRow)
{
    // A piece of star 0, unrefined and without gems: its total is its base, key by key. (The Beast Collar,
    // the third, is sent at its own star with its gem.)
    std::vector<int> pieces = {testsupport::kScriptedEquipment[0], testsupport::kScriptedEquipment[1]};
    for (const testsupport::ScriptedStack& piece : testsupport::kScriptedSmeltPieces) pieces.push_back(piece.baseId);
    for (int nBaseId : pieces) {
        EquipVo* pRow = findGameRecord<EquipVo>(EquipConfig, nBaseId);
        ASSERT_NE(pRow, nullptr) << "equipment " << nBaseId;
        const std::string strSent = testsupport::scriptedPieceAttributes(nBaseId);
        std::string strBase;
        std::istringstream sent(strSent);
        std::string strEntry;
        while (std::getline(sent, strEntry, '|')) {
            // index_key_value; the row's text is key_value.
            strBase += (strBase.empty() ? "" : "|") + strEntry.substr(strEntry.find('_') + 1);
        }
        EXPECT_FALSE(strSent.empty()) << "equipment " << nBaseId;
        EXPECT_EQ(pRow->getAttributeStr(), strBase) << "equipment " << nBaseId;
    }
}

TEST_F(ScriptedWorldTablesTest, TheStageBattlesStageUnitsAndRewardsAreTheShippedOnes)
{
    const FightProtocol::StartFightVO start = testsupport::stageBattleStart();
    EXPECT_TRUE(hasRow(PositionConfig, start.positionId));
    for (const auto* pSide : {&start.ownUnits, &start.enemyUnits}) {
        for (const FightProtocol::UnitAttributesVO& unit : *pSide) {
            const char* pszTable = nullptr;
            for (const UnitTable& table : kUnitTables)
                if (table.nType == unit.unit.unitType) pszTable = table.pszTable;
            ASSERT_NE(pszTable, nullptr) << unit.name << " is of kind " << unit.unit.unitType;
            int nBaseId = 0;
            for (const auto& attribute : unit.attributes)
                if (attribute.key == kBaseIdKey) nBaseId = attribute.value;
            EXPECT_TRUE(hasRow(pszTable, nBaseId)) << unit.name << " names " << nBaseId << " of " << pszTable;
        }
    }
    // Items and equipment by their goods id; the other kinds are resources.
    for (const FightProtocol::RewardVO& reward : testsupport::stageBattleRewards()) {
        const char* pszTable = reward.rewardType == 0 ? ItemConfig : reward.rewardType == 1 ? EquipConfig : nullptr;
        if (pszTable) {
            EXPECT_TRUE(hasRow(pszTable, reward.goodsId)) << pszTable << " " << reward.goodsId;
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "Common/Units/Utils.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameDataSetup.h"
#include "GameModule/GameMstKing/MstKingGrowModel.h"
#include "GameModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameMstKing/MstKingSkillModel.h"
#include "GameModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameTeam/PetModel.h"
#include "testing/Harness.h"

namespace {

// The kings the opening battle and the role-creation board name must carry a full ladder: stars up to a
// top star without cost, quality steps up to a top step without cost, and per grade at least four
// castable skills that exist and have a description.
TEST(ShippedKingsTest, EveryOfferedKingHasItsLadders)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    GameModuleData& data = *Singleton<GameModuleData>::instanceInit();
    if (data.getLoadedTableCount() == 0) registerAndLoadTables(data);
    MstKingTable* pKings = MstKingTable::sharedTable();
    MstKingStarTable* pStars = MstKingStarTable::sharedTable();
    MstKingGrowConfigTable* pGrows = MstKingGrowConfigTable::sharedTable();
    MstKingSkillClientTable* pSkills = MstKingSkillClientTable::sharedTable();
    ASSERT_TRUE(pKings && pStars && pGrows && pSkills);

    for (int nKingId : {10101, 10102, 10103, 10104}) {
        SCOPED_TRACE(nKingId);
        MstKingVo* pKing = pKings->indexMstKingVoByBaseId(nKingId);
        ASSERT_NE(pKing, nullptr);

        int nStar = pKing->getStarCount();
        for (MstKingStarVo* pRow = pStars->indexRecord(nKingId, nStar); pRow && !pRow->getCostItems().empty();
             pRow = pStars->indexRecord(nKingId, ++nStar)) {
            EXPECT_FALSE(pRow->getModel().empty());
            EXPECT_GT(Utils::converToInt(pRow->getHeadIcon()), 0);
            EXPECT_FALSE(pRow->getEyes().empty());
        }
        ASSERT_NE(pStars->indexRecord(nKingId, nStar), nullptr) << "the star ladder breaks off at " << nStar;

        int nStep = pKing->getQualityIdentity();
        MstKingGrowConfigVo* pGrow = pGrows->indexRecord(nKingId, nStep);
        ASSERT_NE(pGrow, nullptr);
        for (;;) {
            EXPECT_GT(pGrow->getHpMax(), 0.0f);
            MstKingSkillClientVo* pSkill = pSkills->indexRecord(nKingId, QualityUpgradeClientTable::getQuality(nStep));
            ASSERT_NE(pSkill, nullptr) << "no skills at step " << nStep;
            Utils::StringDeque skills;
            Utils::split(pSkill->getActSkill(), "|", skills, true);
            EXPECT_GE(skills.size(), 4u);
            for (const std::string& strSkill : skills) {
                EXPECT_NE(data.getRecordFromTableById(SkillConfig, strSkill), nullptr) << strSkill;
                auto* pDesc =
                    dynamic_cast<MstKingSkillDescVo*>(data.getRecordFromTableById(MstkingSkillDescConfig, strSkill));
                ASSERT_NE(pDesc, nullptr) << strSkill;
                EXPECT_GE(pDesc->getType(), 2);
                EXPECT_LE(pDesc->getType(), 5);
            }
            if (pGrow->getCostItems().empty()) break;
            MstKingGrowConfigVo* pNext = pGrows->indexNextRecord(nKingId, nStep);
            ASSERT_NE(pNext, nullptr) << "step " << nStep << " costs goods but has no next step";
            nStep = pNext->getQualityIdentity();
            pGrow = pNext;
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CCFileUtils.h"
#include "Common/Common.h"
#include "Common/Units/Utils.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "support/GameWorld.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// The shipped tables, loaded once for the process.
class ShippedKingsTest : public ::testing::Test
{
protected:
    ShippedKingsTest() : m_data(*testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT)) {}

    cocos2d::testing::Harness m_harness;
    GameModuleData& m_data;
};

// The kings the opening battle and the role-creation board name must carry a full ladder: stars up to a
// top star without cost, quality steps up to a top step without cost, and per grade at least four
// castable skills that exist and have a description.
TEST_F(ShippedKingsTest, EveryOfferedKingHasItsLadders)
{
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
                EXPECT_NE(m_data.getRecordFromTableById(SkillConfig, strSkill), nullptr) << strSkill;
                auto* pDesc =
                    dynamic_cast<MstKingSkillDescVo*>(m_data.getRecordFromTableById(MstkingSkillDescConfig, strSkill));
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

// Every star of a king, from 0 to the free top star 5, is a skin of its own: its own model and head
// picture, the picture shipped where heads are read from.
TEST_F(ShippedKingsTest, EveryStarIsASkinOfItsOwn)
{
    MstKingStarTable* pStars = MstKingStarTable::sharedTable();
    ASSERT_NE(pStars, nullptr);

    std::set<std::string> models;
    std::set<std::string> heads;
    for (int nKingId : {10101, 10102, 10103, 10104}) {
        for (int nStar = 0; nStar <= 5; ++nStar) {
            SCOPED_TRACE(::testing::Message() << nKingId << " star " << nStar);
            MstKingStarVo* pRow = pStars->indexRecord(nKingId, nStar);
            ASSERT_NE(pRow, nullptr);
            EXPECT_EQ(pRow->getId(), nKingId * 100 + nStar);
            EXPECT_EQ(pRow->getCostItems().empty(), nStar == 5);
            EXPECT_EQ(pRow->getCostMoneys().empty(), nStar == 5);
            EXPECT_TRUE(models.insert(pRow->getModel()).second) << "model " << pRow->getModel() << " is taken";
            EXPECT_TRUE(heads.insert(pRow->getHeadIcon()).second) << "head " << pRow->getHeadIcon() << " is taken";
            EXPECT_TRUE(cocos2d::CCFileUtils::sharedFileUtils()->isFileExist(uiPath + "head/" + pRow->getHeadIcon() +
                                                                            ".png"))
                << pRow->getHeadIcon();
        }
        EXPECT_EQ(pStars->indexRecord(nKingId, 6), nullptr);
    }
}

}  // namespace

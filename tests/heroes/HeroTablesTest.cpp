/*
 * Checks the hero data tables as loaded from the JSON fixtures: how a column of the wrong kind
 * reads, what a broken row does to the rest of its table, how composed keys are ordered, and how a
 * cost string splits into a stone id and a count. The fixture puts the shared tables in place, and
 * the tests query them through the table classes. One test registers two tables in a GameData of
 * its own instead, so that the log of that load can be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameRoot/GameDataSetup.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "HeroWorld.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

class HeroTablesTest : public ::testing::Test
{
protected:
    HeroTablesTest() { loadHeroWorld(m_harness); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(HeroTablesTest, FieldsTakeOnlyTheirOwnJsonKind)
{
    PetBaseAttrVo* pFox = PetBaseAttrTable::indexRecord(10001);
    PetBaseAttrVo* pGolem = PetBaseAttrTable::indexRecord(10002);
    ASSERT_TRUE(pFox && pGolem);
    // The float getter gives 0 for a whole number instead of converting it, so the way a number is
    // written in the fixture matters as much as its value.
    EXPECT_EQ(pFox->getHpGrow(), 0.0f) << "a rate written as a whole number";
    EXPECT_EQ(pGolem->getHpGrow(), 2.0f);
    EXPECT_FALSE(pFox->getBook()) << "1 is no flag";
    EXPECT_TRUE(pGolem->getBook());
    EXPECT_EQ(pFox->getFriendlyLimit(), 100);
    EXPECT_EQ(pFox->getSoulStoneNum(), 20);
    EXPECT_EQ(pFox->getMinPhysiAttack(), 100);
    EXPECT_EQ(pGolem->getMinPhysiAttack(), 0) << "a missing column";
    EXPECT_EQ(PetBaseAttrTable::indexRecordForKey("10003")->getStarCount(), 2);
    // The lookup by stone id hands back the same record object as the lookup by pet id, and null
    // for a stone that no pet uses.
    EXPECT_EQ(PetBaseAttrTable::getPetBaseAttrVoByStoneId(5002), pGolem);
    EXPECT_EQ(PetBaseAttrTable::getPetBaseAttrVoByStoneId(5009), nullptr);
}

TEST_F(HeroTablesTest, RowThatIsNotAnObjectIsSkippedWithALogLine)
{
    // Reload one table alone so its log can be read.
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/heroes/");
    GameData data;
    data.registerTable(PetConfig, "id");
    data.registerTable(EvolutionConfig, "id");
    data.loadTablesData();
    EXPECT_TRUE(harness.captureLog().contains("Table PetConfig row 2 is not an object; skipped"));
    EXPECT_TRUE(harness.captureLog().contains("Table EvolutionConfig row 1 is not an object; skipped"));
    auto* pHeroes = dynamic_cast<PetBaseAttrTable*>(data.getTableByName(PetConfig));
    ASSERT_NE(pHeroes, nullptr);
    EXPECT_NE(pHeroes->_indexRecordForKey("10003"), nullptr) << "the rows after it still load";
    auto* pEvolutions = dynamic_cast<EvolutionConfigTable*>(data.getTableByName(EvolutionConfig));
    ASSERT_NE(pEvolutions, nullptr);
    ASSERT_NE(pEvolutions->indexRecord(10001, 1), nullptr);
    EXPECT_EQ(pEvolutions->indexRecord(10001, 1)->getAfterId(), 10002);
}

TEST_F(HeroTablesTest, QualityGradeOfAnUnknownIdentityIsOne)
{
    EXPECT_EQ(QualityUpgradeClientTable::getQuality(3), 2);
    // An identity without a row falls back to grade 1, not 0. Identity 3 is grade 2 with one
    // upgrade on top.
    EXPECT_EQ(QualityUpgradeClientTable::getQuality(99), 1);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(3)->getUpgradeCount(), 1);
}

TEST_F(HeroTablesTest, TwoNumberKeysFollowTextOrder)
{
    ASSERT_NE(PetGrowUpRateTable::indexNextRecord(1, 19), nullptr);
    // The composed key is the first number times 10000 plus the second: (1, 19) makes 10019 and
    // (0, 1002) makes 1002. Compared as text, 10019 sorts before 1002 because its fourth
    // character, 1, is below 2.
    EXPECT_EQ(PetGrowUpRateTable::indexNextRecord(1, 19)->getId(), 11) << "after 10019 comes 1002";
    EXPECT_EQ(PetGrowUpRateTable::indexNextRecord(0, 1002), nullptr) << "the last key";
    EXPECT_EQ(PetGrowUpRateTable::indexNextRecord(7, 7), nullptr) << "an absent key";
    // A composed key seen twice: the first row keeps it; the second stays reachable by its id.
    EXPECT_EQ(PetGrowUpRateTable::indexRecord(10001, 1)->getId(), 1);
    EXPECT_NE(PetGrowUpRateTable::sharedTable()->_indexRecordForKey("5"), nullptr);
    EXPECT_EQ(PetStarConfigTable::indexRecord(10001, 2)->getAddAttribute(), 200);
    EXPECT_EQ(PetSkillClientTable::indexRecord(10001, 2)->getId(), 2);
    EXPECT_EQ(PetSkillClientTable::indexRecord(10001, 3), nullptr);
    EXPECT_EQ(PetGrowUpRateTable::sharedTable()->getNextQualityIdentity(10001, 1), 2);
    // Identity 3 is the last step of this pet, and 0 stands for having no next one.
    EXPECT_EQ(PetGrowUpRateTable::sharedTable()->getNextQualityIdentity(10001, 3), 0);
}

TEST_F(HeroTablesTest, StoneOfACostIsItsFirstEntry)
{
    // The cost is cut at underscores first, so 12_3|14_5 gives the pieces 12, 3|14 and 5. Reading
    // the second as a number stops at the bar and yields 3. Without an underscore there is no
    // count piece, and both values read 0.
    const struct
    {
        int m_nPetId;
        int m_nStep;
        int m_nStoneId;
        int m_nCount;
        bool m_bLogged;
    } cases[] = {
        {10001, 1, 5001, 20, false},  // 5001_20|5002_3
        {10001, 2, 12, 3, false},     // 12_3|14_5: the count piece is "3|14"
        {10001, 3, 0, 0, false},      // empty
        {10002, 1, 0, 0, true},       // 5001: no count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nStep);
        // The warning is expected from the reads below, not from the table load, and each row must
        // see just its own log.
        m_harness.captureLog().clear();
        PetGrowUpRateVo* pRow = PetGrowUpRateTable::indexRecord(c.m_nPetId, c.m_nStep);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->getConStoneId(), c.m_nStoneId);
        EXPECT_EQ(pRow->getConStoneNum(), c.m_nCount);
        EXPECT_EQ(m_harness.captureLog().contains("first entry has no count"), c.m_bLogged);
    }
    EXPECT_EQ(PetStarConfigTable::indexRecord(10001, 1)->getConStoneId(), 5001);
    EXPECT_EQ(PetStarConfigTable::indexRecord(10001, 1)->getConStoneNum(), 10);
}

TEST_F(HeroTablesTest, TopStarIsTheFirstRowWithoutCost)
{
    PetStarConfigTable* pStars = PetStarConfigTable::sharedTable();
    ASSERT_NE(pStars, nullptr);
    EXPECT_EQ(pStars->getTopStarOfPet(10001), 3);
    // 0 means that no row of the pet is free of cost, so it cannot be told apart from a top star
    // of 0.
    EXPECT_EQ(pStars->getTopStarOfPet(10002), 0) << "every star row costs something";
    EXPECT_EQ(pStars->getFirstStarWithoutCost(), 3);
    EXPECT_EQ(pStars->findRowInFileOrder(10002, 2)->getId(), 5);
    EXPECT_EQ(pStars->findRowInFileOrder(10002, 3), nullptr);
}

}  // namespace

/*
 * Loads the king tables from small JSON fixtures and checks what typed rows and lookups give back.
 * The fixture registers the record classes, loads the tables and keeps a typed pointer to four of
 * them, which the tests then query by row id or by king and step. Column values of the wrong JSON
 * kind read as zero or empty text, and broken rows are skipped with a log line. Key pairs are
 * folded into one number, so the tests also cover rows that share a key and the step from one row
 * to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDictionary.h"
#include "GameData/CostItems.h"
#include "GameData/GameData.h"
#include "GameData/PairKeyIndex.h"
#include "GameData/TableNames.h"
#include "GameRoot/GameDataSetup.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "support/JsonRow.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// The five king tables of fixtures/kings, in a registry of their own, with their table classes.
class KingTablesTest : public ::testing::Test
{
protected:
    // The order matters: the record classes and the tables must be registered before loading, and
    // the resource root must be set by then too. A table that did not get its own class leaves a
    // null pointer here, which the tests using it would trip over.
    KingTablesTest()
    {
        registerGameRecordClasses();
        m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/kings/");
        for (const char* pszTable :
             {MstKingConfig, MstKingStarConfig, MstKingGrowConfig, MstKingSkillClientConfig, MstkingSkillDescConfig})
            m_data.registerTable(pszTable, "id");
        m_data.loadTablesData();
        m_pKings = dynamic_cast<MstKingTable*>(m_data.getTableByName(MstKingConfig));
        m_pStars = dynamic_cast<MstKingStarTable*>(m_data.getTableByName(MstKingStarConfig));
        m_pGrows = dynamic_cast<MstKingGrowConfigTable*>(m_data.getTableByName(MstKingGrowConfig));
        m_pSkills = dynamic_cast<MstKingSkillClientTable*>(m_data.getTableByName(MstKingSkillClientConfig));
    }

    cocos2d::testing::Harness m_harness;
    GameData m_data;
    MstKingTable* m_pKings = nullptr;
    MstKingStarTable* m_pStars = nullptr;
    MstKingGrowConfigTable* m_pGrows = nullptr;
    MstKingSkillClientTable* m_pSkills = nullptr;
};

// A value of another kind is not converted: 3.0 in an integer column gives 0 instead of 3, and a
// plain 1 in a decimal column gives 0.0. The fixtures have to be written with the exact kind.
TEST_F(KingTablesTest, ColumnsTakeOnlyValuesOfTheirOwnJsonKind)
{
    ASSERT_NE(m_pKings, nullptr);
    MstKingVo* pTyped = m_pKings->indexMstKingVoByBaseId(1001);
    ASSERT_NE(pTyped, nullptr);
    EXPECT_EQ(pTyped->getStar(), 3);
    EXPECT_EQ(pTyped->getStarCount(), 3);
    EXPECT_EQ(pTyped->getLiveRate(), 0) << "an integer column written 3.0";
    EXPECT_EQ(pTyped->getOutPutRate(), 4);
    EXPECT_EQ(pTyped->getPositionId(), "") << "a text column written as a number";
    // The number is dropped as a whole, not cut to its low 32 bits.
    EXPECT_EQ(pTyped->getSpeed(), 0) << "beyond 32 bits";

    MstKingVo* pStarless = m_pKings->indexMstKingVoByBaseId(1002);
    ASSERT_NE(pStarless, nullptr);
    EXPECT_EQ(pStarless->getStar(), 0);
    EXPECT_EQ(pStarless->getStarCount(), 0);
    EXPECT_EQ(pStarless->getPositionId(), "12");

    ASSERT_NE(m_pGrows, nullptr);
    MstKingGrowConfigVo* pGrow = m_pGrows->indexRecord(1001, 1);
    ASSERT_NE(pGrow, nullptr);
    EXPECT_EQ(pGrow->getHpMax(), 0.0f) << "a decimal column written 1";
    EXPECT_EQ(pGrow->getPhysiAttack(), 1.0f);
    EXPECT_EQ(pGrow->getSpeed(), 25.0f) << "an exponent counts as a fraction";

    // This table has no typed pointer in the fixture, so the row is fetched through the registry
    // by table name and id, then cast.
    MstKingSkillDescVo* pDesc =
        dynamic_cast<MstKingSkillDescVo*>(m_data.getRecordFromTableById(MstkingSkillDescConfig, 50004));
    ASSERT_NE(pDesc, nullptr);
    EXPECT_EQ(pDesc->getType(), 0);
    EXPECT_EQ(pDesc->getSkillDesc(), "");
}

TEST_F(KingTablesTest, BrokenRowsAreLoggedAndSkipped)
{
    // The load ran in the constructor, and its lines are still in the log. The reference also
    // shows lines written later, such as those of the failed lookups below.
    const auto& log = m_harness.captureLog();
    EXPECT_TRUE(log.contains("Table MstKingConfig row 2 has no id; skipped"));
    EXPECT_TRUE(log.contains("Table MstKingConfig row 3: id = \"1003\" is not an integer; skipped"));
    EXPECT_TRUE(log.contains("Table MstKingGrowConfig row 6 is not an object; skipped"));
    EXPECT_EQ(m_pKings->getAllMstKings().size(), 2u);
    // This lookup is what writes the line expected next, so the two must stay in this order.
    EXPECT_EQ(m_pKings->indexMstKingVoByBaseId(1003), nullptr);
    EXPECT_TRUE(log.contains("Table MstKingConfig has no king id = 1003"));
    EXPECT_EQ(m_pStars->indexMstKingSkinVoByBaseId(99), nullptr);
    EXPECT_TRUE(log.contains("Table MstKingStarConfig has no skin id = 99"));
}

TEST_F(KingTablesTest, KingsByIdAscendingFromTheStart)
{
    std::vector<int> ids;
    // The order comes from the container itself, with no sorting here.
    for (const auto& king : m_pKings->getAllMstKings()) ids.push_back(king.second->getBaseId());
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002}));
    // The text key and the number lead to the same object, not to two equal ones.
    EXPECT_EQ(m_pKings->indexRecordForKey("1002"), m_pKings->indexMstKingVoByBaseId(1002));
    EXPECT_EQ(m_pKings->indexRecordForKey("1003"), nullptr);
}

// A row the table let go was still handed out by id after the table held another row under that id.
TEST_F(KingTablesTest, ALookupByIdGivesTheRowTheTableHoldsNow)
{
    cocos2d::CCDictionary* pRows = m_pKings->getDictionary();
    // The row starts with one reference, owned by this test, and the table adds its own in
    // setObject. That first reference is given back at the very end.
    MstKingVo* pFirst = new MstKingVo(jsonRow(R"({"id": 1009, "name": "First"})"));
    pRows->setObject(pFirst, "1009");
    EXPECT_EQ(m_pKings->indexMstKingVoByBaseId(1009), pFirst);

    // The first row is still held here, so the second one cannot take its address.
    MstKingVo* pSecond = new MstKingVo(jsonRow(R"({"id": 1009, "name": "Second"})"));
    pRows->setObject(pSecond, "1009");
    // Leaves the table as the owner of the second row, so the removal below frees it.
    pSecond->release();
    EXPECT_EQ(m_pKings->indexMstKingVoByBaseId(1009), pSecond);

    pRows->removeObjectForKey("1009");
    // The lookup has to follow the table in this direction as well: a remembered pointer would now
    // lead to a freed row.
    EXPECT_EQ(m_pKings->indexMstKingVoByBaseId(1009), nullptr);
    pFirst->release();
}

TEST_F(KingTablesTest, TwoKeyRowsFirstLoadedKeepsTheKey)
{
    // The key is the owner times 10000 plus the step: 1001 * 10000 + 3 = 10010003.
    EXPECT_EQ(pairKeyText(1001, 3), "10010003");
    ASSERT_NE(m_pGrows->indexRecord(1001, 3), nullptr);
    EXPECT_EQ(m_pGrows->indexRecord(1001, 3)->getGrowId(), 103);
    EXPECT_EQ(m_pGrows->indexRecord(1001, 5), nullptr);

    // Row 14 repeats king 1001 at star 1: row 11 answers, both stay reachable by id.
    ASSERT_NE(m_pStars->indexRecord(1001, 1), nullptr);
    // Rows 11 and 14 have the same king and star, and the first one loaded answers.
    EXPECT_EQ(m_pStars->indexRecord(1001, 1)->getId(), 11);
    EXPECT_NE(m_pStars->indexRecordForKey("14"), nullptr);
    // Row 22 repeated a key first (below); row 14 is counted in its line.
    EXPECT_TRUE(m_harness.captureLog().contains(
        "Table MstKingStarConfig: row id = 22 has the key 20000 of row id = 21; the first row keeps it; 2 rows in "
        "all repeat the owner and step of an earlier row, which keeps the key, ids 22, 14"));
    // King 1 at star 10000 and king 2 at star 0 share the key 20000.
    EXPECT_EQ(m_pStars->indexRecord(2, 0)->getId(), 21);
    // A row that lost the pair key is still found by its own id.
    EXPECT_EQ(m_pStars->indexRecordForKey("22")->getHeroId(), 2);

    MstKingStarVo* pSkin = m_pStars->indexMstKingSkinVoByBaseId(11);
    ASSERT_NE(pSkin, nullptr);
    EXPECT_EQ(pSkin->getModel(), "7");
    EXPECT_EQ(pSkin->getHeadIcon(), "31");
    EXPECT_EQ(pSkin->getEyes(), "2");

    ASSERT_NE(m_pSkills->indexRecord(1001, 2), nullptr);
    // The skill list stays one raw text; splitting it at the bar is left to the reader.
    EXPECT_EQ(m_pSkills->indexRecord(1001, 2)->getActSkill(), "50003|50004");
}

// The next step stays with the king: the byte-order successor of (1001, 3) is king 10010's key
// 100100035, and after king 1001's last step comes king 1002.
TEST_F(KingTablesTest, NextQualityStepIsTheSameKingsNext)
{
    const struct
    {
        // First half of the pair key.
        int m_nKing;
        // The step to start from; the lookup looks for the one after it.
        int m_nStep;
        int m_nNextId;  // 0 for none
    } cases[] = {
        {1001, 1, 102}, {1001, 2, 103}, {1001, 3, 104}, {1001, 4, 0}, {1001, 5, 0}, {1002, 1, 0}, {10010, 35, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_nKing) + " step " + std::to_string(c.m_nStep));
        // Step 4 is king 1001's last, so it gives none rather than the first step of king 1002.
        // Step 5 has no row of its own and gives none as well.
        MstKingGrowConfigVo* pNext = m_pGrows->indexNextRecord(c.m_nKing, c.m_nStep);
        EXPECT_EQ(pNext ? pNext->getGrowId() : 0, c.m_nNextId);
    }
}

TEST_F(KingTablesTest, StoneOfTheFirstCostEntry)
{
    // A cost text lists entries parted by bars, each an id and a count. The first entry alone is
    // read: 1001_5|1002_3 gives stone 1001, five times. Empty fields are skipped, so __7_2 reads
    // as 7 and 2, while an entry with no count gives 0 for both.
    const struct
    {
        const char* m_pszCost;
        int m_nId;
        int m_nCount;
    } cases[] = {
        {"1001_5|1002_3", 1001, 5}, {"", 0, 0}, {"1001", 0, 0}, {"__7_2", 7, 2}, {"x_y", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszCost);
        EXPECT_EQ(CostItems::getFirstGoodsId(c.m_pszCost), c.m_nId);
        EXPECT_EQ(CostItems::getFirstGoodsCount(c.m_pszCost), c.m_nCount);
    }
    // Star and growth rows answer with an id and a count from their own cost column, in line with
    // the cases above.
    EXPECT_EQ(m_pStars->indexRecord(1001, 1)->getConStoneId(), 1001);
    EXPECT_EQ(m_pStars->indexRecord(1001, 1)->getConStoneNum(), 5);
    EXPECT_EQ(m_pStars->indexRecord(1001, 2)->getConStoneNum(), 0);
    EXPECT_EQ(m_pStars->indexRecord(1001, 3)->getConStoneId(), 0);
    EXPECT_EQ(m_pGrows->indexRecord(1001, 2)->getConStoneNum(), 7);
}

}  // namespace

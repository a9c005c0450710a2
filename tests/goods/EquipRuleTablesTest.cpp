/*
 * Tests the star-rule, refine-cost and bless-value tables, partly on rows written as JSON text in
 * the test and partly on the tables that the fixture's constructor loads. Single rows go straight
 * into a value object and are read back through getters. Index tests store rows in a separate
 * table through makeRecord and look them up by level and star, so row order matters there. The
 * last test asks the shared tables, which must be loaded before it runs.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "CCDictionary.h"
#include "GameData/RecordField.h"
#include "GameData/RecordRow.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "GoodsWorld.h"
#include "support/JsonRow.h"
#include "testing/Harness.h"

namespace {

class EquipRuleTablesTest : public ::testing::Test
{
protected:
    EquipRuleTablesTest() { goodstest::loadTables(m_harness); }

    // A star-rule table of its own holding the rows, in this order, as a load stores them.
    static EquipUpgradeTable* starRules(std::initializer_list<const char*> rows)
    {
        // Made apart from sharedTable(), so the shipped rows do not mix with those of the test:
        // after four rows the count is exactly 4.
        EquipUpgradeTable* pTable =
            static_cast<EquipUpgradeTable*>(EquipUpgradeTable::create(StarRuleConfig, "level"));
        for (const char* pszRow : rows) {
            RecordRow row(jsonRow(pszRow));
            // The text is parsed a second time for the id, which becomes the record's key in the
            // dictionary; the index goes by level and star instead.
            pTable->makeRecord(row, RecordField::readInt(jsonRow(pszRow), "id"));
        }
        return pTable;
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(EquipRuleTablesTest, TheMaximumBlessIsTheFirstValueOfACertainChance)
{
    // In the first text 10 has a chance of 500000, short of certain, so 20 is the answer and 30
    // comes too late. A chance of 2000000 counts as certain too. Empty and broken pieces are
    // passed over and reading goes on after them.
    const struct
    {
        const char* pszStrongRandom;
        int nMax;
    } cases[] = {
        {"10_500000|20_1000000|30_1000000", 20},
        {"10_500000", 0},
        {"", 0},
        {"10|20_1000000", 20},
        {"||40_2000000|", 40},
        {"x_1000000|50_1000000", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszStrongRandom);
        EquipBlessValueVo row(jsonRow(std::string("{\"id\": 3, \"star\": 3, \"strongRandom\": \"") +
                                      c.pszStrongRandom + "\"}"));
        EXPECT_EQ(row.getMaxBlessValue(), c.nMax);
        EXPECT_EQ(row.getMaxWish(), c.nMax);
    }
    // Read after the loop, as the log is not cleared between cases.
    EXPECT_TRUE(m_harness.captureLog().contains("bless entry \"x_1000000\""));
    EquipBlessValueVo noChances(jsonRow("{\"id\": 4, \"star\": 4}"));
    EXPECT_EQ(noChances.getMaxBlessValue(), 0);
}

TEST_F(EquipRuleTablesTest, TheFirstRowOfALevelAndStarKeepsTheIndex)
{
    EquipUpgradeTable* pTable = starRules({
        "{\"id\": 1, \"level\": 3, \"star\": 1, \"silverPrice\": 100}",
        "{\"id\": 2, \"level\": 3, \"star\": 1, \"silverPrice\": 999}",
        "{\"id\": 3, \"level\": 3, \"star\": 2, \"silverPrice\": 200}",
        "{\"id\": 4, \"level\": 1, \"star\": 100, \"silverPrice\": 7}",
    });
    // The dictionary goes by id, so it also holds the repeated level and star (id 2) and the row
    // with star 100 (id 4), though the index leads to neither.
    EXPECT_EQ(pTable->getDictionary()->count(), 4u);
    ASSERT_NE(pTable->indexRecord(3, 1), nullptr);
    EXPECT_EQ(pTable->indexRecord(3, 1)->getId(), 1);
    EXPECT_EQ(pTable->indexRecord(3, 2)->getSilverPrice(), 200);
    EXPECT_EQ(pTable->indexRecord(3, 0), nullptr);
    // Star 100 of level 1 would be star 0 of level 2.
    EXPECT_EQ(pTable->indexRecord(2, 0), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("row id = 4 has star 100"));
}

TEST_F(EquipRuleTablesTest, FloatFieldsTakeAnyNumberAndIntFieldsOnlyIntegers)
{
    EquipUpgradeVo rule(
        jsonRow("{\"id\": 1, \"level\": 20, \"star\": 2, \"increaseCoefficient\": 2,"
                " \"costCrystal\": 5.0, \"costItems\": \"21005_1\"}"));
    EXPECT_FLOAT_EQ(rule.getIncreaseCoefficient(), 2.0f);
    // 5.0 is a number but not an integer, so the int field falls back to 0, while the integer 2 is
    // taken by the float field above.
    EXPECT_EQ(rule.getCostCrystal(), 0);
    EXPECT_EQ(rule.getCost_items(), "21005_1");
    EquipRefineCostVo refine(
        jsonRow("{\"id\": 1, \"refineLevel\": 1, \"increaseCoefficient\": 1.25, \"silverPrice\": \"9\"}"));
    EXPECT_FLOAT_EQ(refine.getIncreaseCoefficient(), 1.25f);
    // A number written as text is no number for either kind of field: "9" gives 0 here and "1.5"
    // gives 0 below.
    EXPECT_EQ(refine.getSilverPrice(), 0);
    EquipRefineCostVo text(jsonRow("{\"id\": 2, \"refineLevel\": 2, \"increaseCoefficient\": \"1.5\"}"));
    EXPECT_FLOAT_EQ(text.getIncreaseCoefficient(), 0.0f);
}

TEST_F(EquipRuleTablesTest, TheShippedTablesAreFoundByTheirOwnKeys)
{
    EquipUpgradeTable* pRules = EquipUpgradeTable::sharedTable();
    ASSERT_NE(pRules, nullptr);
    for (int nLevel : {1, 20, 30, 40})
        for (int nStar = 1; nStar <= 10; ++nStar)
            EXPECT_NE(pRules->indexRecord(nLevel, nStar), nullptr) << nLevel << "/" << nStar;
    EXPECT_EQ(pRules->indexRecord(1, 1)->getSilverPrice(), 500);
    ASSERT_NE(EquipRefineCostTable::sharedTable(), nullptr);
    ASSERT_NE(EquipRefineCostTable::sharedTable()->indexRecord(2), nullptr);
    EXPECT_EQ(EquipRefineCostTable::sharedTable()->indexRecord(2)->getId(), 2);
    EXPECT_EQ(EquipRefineCostTable::sharedTable()->indexRecord(0), nullptr);
    ASSERT_NE(EquipBlessValueTable::sharedTable(), nullptr);
    ASSERT_NE(EquipBlessValueTable::sharedTable()->indexRecord(1), nullptr);
    EXPECT_EQ(EquipBlessValueTable::sharedTable()->indexRecord(1)->getMaxBlessValue(), 20);
}

}  // namespace

// The tests' table-row helper puts back a loaded table as it was, so no test leaves its rows to the next.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDictionary.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBattelspace/ConditionModel.h"
#include "support/ScopedTableRow.h"
#include "support/TablesOnce.h"
#include "testing/Harness.h"

USING_NS_CC;

namespace {

class ScopedTableRowTest : public ::testing::Test
{
protected:
    ScopedTableRowTest()
        : m_pRows(loadTablesOnce(m_harness, GAME_RESOURCE_ROOT)->getTableDictionaryByName(ConditionConfig))
    {
    }

    // The table's keys with the address of each record, in the table's order.
    std::vector<std::pair<std::string, CCObject*>> rows() const
    {
        std::vector<std::pair<std::string, CCObject*>> held;
        CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(m_pRows, pElement) held.emplace_back(pElement->getStrKey(), pElement->getObject());
        return held;
    }

    cocos2d::testing::Harness m_harness;
    CCDictionary* m_pRows;
};

TEST_F(ScopedTableRowTest, AReplacedRowComesBackInItsPlace)
{
    ASSERT_NE(m_pRows, nullptr);
    const auto before = rows();
    ASSERT_GT(before.size(), 3u);
    const int nId = std::stoi(before[1].first);
    {
        ScopedTableRow row(ConditionConfig, nId, R"({"module": "replaced", "minLevel": 7})");
        ConditionVo* pRow = row.record<ConditionVo>();
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->getId(), nId) << "the id fills the key column";
        EXPECT_EQ(pRow->getModule(), "replaced");
        EXPECT_EQ(m_pRows->objectForKey(before[1].first), pRow);
    }
    EXPECT_EQ(rows(), before);
}

TEST_F(ScopedTableRowTest, AddedRowsGoAndRemovedRowsReturnThroughNestedScopes)
{
    ASSERT_NE(m_pRows, nullptr);
    const auto before = rows();
    {
        ScopedTable table(ConditionConfig);
        table.removeRow(std::stoi(before.front().first));
        {
            ScopedTableRow added(ConditionConfig, 98765, R"({"id": 98765, "module": "added"})");
            EXPECT_NE(m_pRows->objectForKey("98765"), nullptr);
            table.removeAllRows();
            EXPECT_EQ(m_pRows->count(), 0u);
        }
        EXPECT_EQ(m_pRows->count(), before.size() - 1) << "the inner scope puts back what it found";
        EXPECT_EQ(m_pRows->objectForKey("98765"), nullptr);
        EXPECT_EQ(m_pRows->objectForKey(before.front().first), nullptr);
    }
    EXPECT_EQ(rows(), before);
}

TEST_F(ScopedTableRowTest, ATextThatIsNoRowFailsTheTestAndChangesNothing)
{
    ASSERT_NE(m_pRows, nullptr);
    const auto before = rows();
    EXPECT_NONFATAL_FAILURE(ScopedTableRow(ConditionConfig, 98765, R"({"module": )"), "not a JSON row");
    EXPECT_NONFATAL_FAILURE(ScopedTableRow(ConditionConfig, 98765, "[98765]"), "not a JSON row");
    EXPECT_EQ(rows(), before);
}

}  // namespace

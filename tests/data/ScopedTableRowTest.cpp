// The tests' table-row helper puts back a loaded table as it was, so no test leaves its rows to the next.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCDictionary.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "support/ScopedTableRow.h"
#include "support/TablesOnce.h"
#include "testing/Harness.h"
#include "TestPaths.h"

// Each test records what a table holds, opens a scope that changes its rows, looks at what lookups
// find inside, and compares again once the scope has closed. The inner braces matter, because the
// restoring happens in the scope object's destructor. Most comparisons are of record addresses, so
// a restored row must be the very same object and not an equal one parsed anew.
USING_NS_CC;

namespace {

class ScopedTableRowTest : public ::testing::Test
{
protected:
    ScopedTableRowTest() : m_pData(loadTablesOnce(m_harness, GAME_RESOURCE_ROOT)) {}

    // The rows lookups find now: a scope puts a table of its own in force.
    CCDictionary* inForce() const { return m_pData->getTableDictionaryByName(ConditionConfig); }
    // The table's keys with the address of each record, in the table's order.
    std::vector<std::pair<std::string, CCObject*>> rows() const
    {
        // Raw pointers are kept just for comparing; nothing here retains the records.
        std::vector<std::pair<std::string, CCObject*>> held;
        CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(inForce(), pElement) held.emplace_back(pElement->getStrKey(), pElement->getObject());
        return held;
    }

    // Has to stay declared before m_pData: members are initialised in declaration order, and
    // loadTablesOnce receives the harness while m_pData is being set.
    cocos2d::testing::Harness m_harness;
    GameModuleData* m_pData;
};

TEST_F(ScopedTableRowTest, AReplacedRowComesBackInItsPlace)
{
    ASSERT_NE(inForce(), nullptr);
    const auto before = rows();
    ASSERT_GT(before.size(), 3u);
    // The second row has neighbours on both sides, so putting it back at the end instead of in its
    // place would change the order in rows() and be caught.
    const int nId = std::stoi(before[1].first);
    {
        ScopedTableRow row(ConditionConfig, nId, R"({"module": "replaced", "minLevel": 7})");
        ConditionVo* pRow = row.record<ConditionVo>();
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->getId(), nId) << "the id fills the key column";
        EXPECT_EQ(pRow->getModule(), "replaced");
        EXPECT_EQ(inForce()->objectForKey(before[1].first), pRow);
    }
    EXPECT_EQ(rows(), before);
}

TEST_F(ScopedTableRowTest, AddedRowsGoAndRemovedRowsReturnThroughNestedScopes)
{
    ASSERT_NE(inForce(), nullptr);
    const auto before = rows();
    {
        ScopedTable table(ConditionConfig);
        table.removeRow(std::stoi(before.front().first));
        {
            ScopedTableRow added(ConditionConfig, 98765, R"({"id": 98765, "module": "added"})");
            EXPECT_NE(inForce()->objectForKey("98765"), nullptr);
            // The outer scope empties the table while the inner one is still open. With 5 rows at
            // the start, the count goes 5, 4 after removeRow, 5 with the added row, 0 here, 4 when
            // the inner scope closes and 5 when the outer one does.
            table.removeAllRows();
            EXPECT_EQ(inForce()->count(), 0u);
        }
        EXPECT_EQ(inForce()->count(), before.size() - 1) << "the inner scope puts back what it found";
        EXPECT_EQ(inForce()->objectForKey("98765"), nullptr);
        EXPECT_EQ(inForce()->objectForKey(before.front().first), nullptr);
    }
    EXPECT_EQ(rows(), before);
}

// A table class that also files its rows by a second key (here the quality identity) files exactly the
// rows of the scope there while it lasts, and its first filing is back after it.
TEST_F(ScopedTableRowTest, ASecondIndexFollowsTheScopesRowsAndComesBackAfterIt)
{
    QualityUpgradeClientTable* pFirst = QualityUpgradeClientTable::sharedTable();
    ASSERT_NE(pFirst, nullptr);
    QualityUpgradeClientVo* pOne = QualityUpgradeClientTable::indexRecord(1);
    QualityUpgradeClientVo* pTwo = QualityUpgradeClientTable::indexRecord(2);
    QualityUpgradeClientVo* pThree = QualityUpgradeClientTable::indexRecord(3);
    ASSERT_TRUE(pOne && pTwo && pThree);
    // Identity 96 must be free beforehand, or finding it gone after the scope would prove nothing.
    ASSERT_EQ(QualityUpgradeClientTable::indexRecord(96), nullptr);
    {
        ScopedTable qualities(QualityConfig);
        CCObject* pAdded = qualities.setRow(96, R"({"quality": 5, "qualityIdentity": 96})");
        // The row keeps its id but changes its identity from 2 to 97, so the second index has to
        // drop one key and gain another. Both setRow and removeRow take the row's id, not its
        // identity.
        qualities.setRow(pTwo->getId(), R"({"quality": 4, "qualityIdentity": 97})");
        qualities.removeRow(pThree->getId());

        // Without this stop, a null pAdded would equal a null lookup result and the next line
        // would pass for the wrong reason.
        ASSERT_NE(pAdded, nullptr);
        EXPECT_EQ(QualityUpgradeClientTable::indexRecord(96), pAdded);
        EXPECT_EQ(QualityUpgradeClientTable::getQuality(97), 4);
        EXPECT_EQ(QualityUpgradeClientTable::indexRecord(2), nullptr) << "the replaced row's identity goes with it";
        EXPECT_EQ(QualityUpgradeClientTable::indexRecord(3), nullptr) << "the removed row's identity goes with it";
        EXPECT_EQ(QualityUpgradeClientTable::indexRecord(1), pOne) << "untouched rows stay the same records";
    }
    EXPECT_EQ(QualityUpgradeClientTable::sharedTable(), pFirst);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(96), nullptr);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(97), nullptr);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(2), pTwo);
    EXPECT_EQ(QualityUpgradeClientTable::indexRecord(3), pThree);
}

TEST_F(ScopedTableRowTest, ATextThatIsNoRowFailsTheTestAndChangesNothing)
{
    ASSERT_NE(inForce(), nullptr);
    const auto before = rows();
    // The macro passes only if its statement raises exactly one non-fatal failure containing the
    // given text. The first text is broken JSON; the second is valid JSON, but an array instead of
    // an object.
    EXPECT_NONFATAL_FAILURE(ScopedTableRow(ConditionConfig, 98765, R"({"module": )"), "not a JSON row");
    EXPECT_NONFATAL_FAILURE(ScopedTableRow(ConditionConfig, 98765, "[98765]"), "not a JSON row");
    EXPECT_EQ(rows(), before);
}

}  // namespace

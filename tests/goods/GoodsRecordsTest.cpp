/*
 * Tests how goods records are read and what goods made from them work out. Value objects are built
 * directly from JSON text, while ItemMo and EquipMo are created by base id from the loaded tables,
 * so a test that needs a special row puts it into the table before create(). Attribute text has
 * two forms: key_value in a table row and position_key_value on a piece. Broken input is skipped
 * and logged, so many cases check both the value and the captured log.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GoodsWorld.h"
#include "support/JsonRow.h"
#include "support/ScopedTableRow.h"
#include "testing/Harness.h"

namespace {

class GoodsRecordsTest : public ::testing::Test
{
protected:
    GoodsRecordsTest() { goodstest::loadTables(m_harness); }

    // Looks through everything captured since the last clear. The constructor loads tables without
    // clearing, so a test that expects a text to be absent has to clear first.
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    // A row of "EquipConfig" of that id with the attribute text and the rest of a sample row's cells.
    static std::string equipRow(int nId, const std::string& strAttribute, int nLevel = 1, int nGolden = 300)
    {
        // The attribute text goes in unescaped, so it must not hold quotes or backslashes.
        return "{\"id\": " + std::to_string(nId) +
               ", \"name\": \"Test Piece\", \"quality\": 2, \"level\": " + std::to_string(nLevel) +
               ", \"goldenPrice\": " + std::to_string(nGolden) +
               ", \"type\": 1, \"strengtheMaxLevel\": 10, \"attribute\": \"" + strAttribute + "\"}";
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(GoodsRecordsTest, CellsReadOnlyWhenOfTheirExactJsonKind)
{
    // Apart from the id, the position text, the true and the -20, these cells have the wrong kind
    // or range for their field, and each then reads as that field's empty value.
    ItemVo item(
        jsonRow("{\"id\": 5, \"name\": 7, \"quality\": \"4\", \"level\": 12.0, \"order\": 3000000000,"
                " \"canUse\": 1, \"canSales\": true, \"goldenPrice\": -20, \"type\": null,"
                " \"PositionId\": \"1_1010\"}"));
    EXPECT_EQ(item.getBaseId(), 5);
    EXPECT_EQ(item.getName(), "");
    EXPECT_EQ(item.getQuality(), 0);
    EXPECT_EQ(item.getLevel(), 0);
    // 3000000000 is an integer but larger than an int can hold (2147483647); it becomes 0 instead
    // of wrapping to a negative number.
    EXPECT_EQ(item.getOrder(), 0);
    // The number 1 does not stand for true; a bool cell needs a JSON bool.
    EXPECT_FALSE(item.getCanUse());
    EXPECT_TRUE(item.getCanSales());
    // A negative integer is a proper integer and is not cut to 0.
    EXPECT_EQ(item.getGoldenPrice(), -20);
    EXPECT_EQ(item.getType(), 0);
    EXPECT_EQ(item.getPositionId(), "1_1010");
    EXPECT_EQ(item.getGoodsType(), kGoodsTypeItem);

    // The goods type comes from the class, whatever the row holds; "strengthen" only from true.
    EquipVo piece(
        jsonRow("{\"id\": 6, \"goodsType\": 0, \"attribute\": \"3002_1\", \"strengthen\": \"true\"}"));
    EXPECT_EQ(piece.getGoodsType(), kGoodsTypeEquip);
    EXPECT_FALSE(piece.getStrengthen());
}

TEST_F(GoodsRecordsTest, TheAttributeMapKeepsTheFirstPairOfAKeyAndLogsBrokenPieces)
{
    // A repeated key keeps its first value, 120 and not 99. A piece needs exactly two numbers, so
    // "3002" and "3004_35_1" are both dropped while the good pieces beside them stay. An empty
    // piece between bars passes silently, but a wholly empty text is logged.
    const struct
    {
        const char* pszAttribute;
        std::map<int, int> expected;
        const char* pszLogged;
    } cases[] = {
        {"3002_120||3004_35", {{3002, 120}, {3004, 35}}, nullptr},
        {"3002_120|3002_99", {{3002, 120}}, nullptr},
        {"3004_35|3002_120", {{3002, 120}, {3004, 35}}, nullptr},
        {"3002", {}, "row id = 7 holds the attribute \"3002\""},
        {"3002_120|3004_35_1|x_5", {{3002, 120}}, "row id = 7 holds the attribute \"3004_35_1\""},
        {"", {}, "row id = 7 (Test Piece) has no attribute text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszAttribute);
        // Cases without an expected message check that the table is not named at all, so messages
        // of the case before must go.
        m_harness.captureLog().clear();
        EquipVo piece(jsonRow(equipRow(7, c.pszAttribute)));
        EXPECT_EQ(piece.getAttributes(), c.expected);
        if (c.pszLogged) {
            EXPECT_TRUE(logged(c.pszLogged)) << m_harness.captureLog().joined();
            EXPECT_TRUE(logged("Table EquipConfig"));
        } else {
            EXPECT_FALSE(logged("EquipConfig")) << m_harness.captureLog().joined();
        }
        // The rest of the row loads.
        EXPECT_EQ(piece.getStrengtheMaxLevel(), 10);
        // No case lists key 3001, and a key that is not listed reads as 0.
        EXPECT_EQ(piece.getValueByPropertyId(3001), 0);
    }
    EquipVo piece(jsonRow(equipRow(8, "3002_120|3004_35")));
    EXPECT_EQ(piece.getValueByPropertyId(3004), 35);
}

TEST_F(GoodsRecordsTest, LookupsByKeyTextGiveNullForAnUnknownKey)
{
    EXPECT_EQ(ItemTable::indexRecordForKey("999999"), nullptr);
    EXPECT_EQ(EquipTable::indexRecordForKey("999999"), nullptr);
    // A null key text is accepted and treated like an unknown key.
    EXPECT_EQ(ItemTable::indexRecordForKey(nullptr), nullptr);
    ASSERT_NE(EquipTable::indexRecordForKey("30001"), nullptr);
    EXPECT_EQ(EquipTable::indexRecordForKey("30001")->getName(), "Iron Sword");
    ASSERT_NE(ItemTypeConfigVo::sharedVo(16), nullptr);
    EXPECT_EQ(ItemTypeConfigVo::sharedVo(16)->getName(), "Soul stone");
    // A base id without a row makes no goods; the registry names table and id.
    EXPECT_EQ(ItemMo::create(999999), nullptr);
    EXPECT_EQ(EquipMo::create(999999), nullptr);
    EXPECT_TRUE(logged("999999"));
}

TEST_F(GoodsRecordsTest, ADisplayPieceSumsItsRecordIntoFightCapacityAndAttributeString)
{
    // The power is 120 + 35 = 155: keys 3002 and 3004 count, while the 80 of 3003 does not, and
    // 3003 with 3005 alone gives 0. The string puts a position counted from 1 before each pair.
    const struct
    {
        const char* pszAttribute;
        int nPower;
        const char* pszString;
    } cases[] = {
        {"3002_120|3003_80|3004_35", 155, "1_3002_120|2_3003_80|3_3004_35"},
        {"3003_50|3005_60", 0, "1_3003_50|2_3005_60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszAttribute);
        // Placed before create(), which looks up the base id. The object lives for one pass of the
        // loop, so both cases can use id 39001.
        ScopedTableRow row(EquipConfig, 39001, equipRow(39001, c.pszAttribute));
        EquipMo* pPiece = EquipMo::create(39001);
        ASSERT_NE(pPiece, nullptr);
        EXPECT_EQ(pPiece->getFightCapacity(), c.nPower);
        EXPECT_EQ(pPiece->getAttributes(), c.pszString);
        // A piece made from a base id alone belongs to no package, so id, grid, count and star
        // keep their empty values.
        EXPECT_EQ(pPiece->getId(), 0);
        EXPECT_EQ(pPiece->getGridIndex(), Goods::kDisplayGridIndex);
        EXPECT_EQ(pPiece->getGoodsGrid(), nullptr);
        EXPECT_EQ(pPiece->getBackpack(), kPackageNone);
        EXPECT_EQ(pPiece->getCount(), 0);
        EXPECT_EQ(pPiece->getStarLevel(), 0);
        // The row has a golden price of 300, but the sell price stays 0 until calcSellPrice() is
        // called.
        EXPECT_EQ(pPiece->getSellPrice(), 0);
        EXPECT_FALSE(pPiece->getIsCooldowning());
    }
    ItemMo* pItem = ItemMo::create(21002);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->getPlayerId(), 0);
    EXPECT_EQ(pItem->getUnitType(), 0);
    EXPECT_EQ(pItem->getBackpack(), kPackageNone);
}

TEST_F(GoodsRecordsTest, InstanceAttributesAreReadByKeyAndBrokenPiecesAreSkipped)
{
    EquipMo* pPiece = EquipMo::create(30001);
    ASSERT_NE(pPiece, nullptr);
    pPiece->setAttributes("1_3002_120|2_3004_35");
    EXPECT_EQ(pPiece->getAttrvalueByKey(3002), 120);
    EXPECT_EQ(pPiece->getAttrvalueByKey(3004), 35);
    EXPECT_EQ(pPiece->getAttrvalueByKey(3001), 0);
    // The new text replaces the old one, so 3002 falls from 120 to 0. "1_3002" lacks a part and
    // "x_y_z" has three parts that are no numbers; the entry after them is still read.
    pPiece->setAttributes("1_3002|x_y_z|3_3004_35");
    EXPECT_EQ(pPiece->getAttrvalueByKey(3002), 0);
    EXPECT_EQ(pPiece->getAttrvalueByKey(3004), 35);
    EXPECT_TRUE(logged("attribute \"1_3002\" is no position_key_value"));
    EXPECT_TRUE(logged("attribute \"x_y_z\" is no position_key_value"));
}

TEST_F(GoodsRecordsTest, AnAttributeRisesInPlaceOrComesAfterTheLast)
{
    EquipMo* pPiece = EquipMo::create(30001);
    ASSERT_NE(pPiece, nullptr);
    // A known key rises where it stands: 35 + 10 = 45. An unknown key is appended with the next
    // position, 3 after two entries and 1 in an empty text.
    const struct
    {
        const char* pszBefore;
        int nKey;
        int nAdd;
        const char* pszAfter;
    } cases[] = {
        {"1_3002_120|2_3004_35", 3004, 10, "1_3002_120|2_3004_45"},
        {"1_3002_120|2_3004_35", 3002, 1, "1_3002_121|2_3004_35"},
        {"1_3002_120|2_3004_35", 3008, 7, "1_3002_120|2_3004_35|3_3008_7"},
        {"", 3002, 75, "1_3002_75"},
        // A broken entry is kept as it was; the key after it still rises.
        {"x_y_z|2_3004_35", 3004, 5, "x_y_z|2_3004_40"},
    };
    for (const auto& c : cases) {
        // One piece serves all cases, so its text is set anew before each addition.
        pPiece->setAttributes(c.pszBefore);
        pPiece->addToAttrValue(c.nKey, c.nAdd);
        EXPECT_EQ(pPiece->getAttributes(), c.pszAfter) << c.pszBefore;
    }
}

TEST_F(GoodsRecordsTest, GemsAreTakenOutOfTheStrengthenedValue)
{
    ScopedTable items(ItemConfig);
    items.setRow(
        99001, "{\"id\": 99001, \"name\": \"Test Gem\", \"effectValue\": \"3002\", \"effectParam\": \"20\"}");
    // One value short: paired up to the shorter list.
    items.setRow(
        99002,
        "{\"id\": 99002, \"name\": \"Odd Gem\", \"effectValue\": \"3004|2001\", \"effectParam\": \"7\"}");
    EquipMo* pPiece = EquipMo::create(30001);
    pPiece->setAttributes("1_3002_120|2_3004_35|3_2001_300");
    pPiece->setGemIds({99001, 0});
    pPiece->updateGemsAttrMap();
    // 120 - 20 = 100 without the gem's share. No gem here raises 3004, so its 35 stays whole.
    EXPECT_EQ(pPiece->getStrenAttrOnlyByKey(3002), 100);
    EXPECT_EQ(pPiece->getStrenAttrOnlyByKey(3004), 35);

    pPiece->setGemIds({99002, 99099, 99001});
    // The map is built afresh, not added to: gem 99001 is in both lists, and 3002 still loses 20
    // once (100), not twice (80). The gem without a row in the middle does not stop the one after
    // it.
    pPiece->updateGemsAttrMap();
    EXPECT_EQ(pPiece->getGemsAttrByKey(3004), 7);
    // Gem 99002 names 2001 second but has one value, so 2001 gets nothing.
    EXPECT_EQ(pPiece->getGemsAttrByKey(2001), 0);
    EXPECT_EQ(pPiece->getStrenAttrOnlyByKey(3002), 100);
    EXPECT_TRUE(logged("gem 99002 names 2 attributes and 1 values"));
    EXPECT_TRUE(logged("gem 99099 has no ItemConfig row"));
}

TEST_F(GoodsRecordsTest, APieceSellsForItsGoldenPriceAndTheSilverOfItsStarRules)
{
    ScopedTableRow piece(EquipConfig, 39002, equipRow(39002, "3002_10", 20, 500));
    ScopedTable rules(StarRuleConfig);
    // The shipped star rules are taken out, so the silver comes just from the three rows below.
    rules.removeAllRows();
    for (int nStar = 1; nStar <= 3; ++nStar)
        rules.setRow(100 + nStar, "{\"id\": " + std::to_string(100 + nStar) +
                                      ", \"level\": 20, \"star\": " + std::to_string(nStar) +
                                      ", \"silverPrice\": " + std::to_string(100 * nStar) + "}");
    EquipMo* pPiece = EquipMo::create(39002);
    // At star 0 no rule is added and the golden price of 500 is the whole sum.
    pPiece->calcSellPrice();
    EXPECT_EQ(pPiece->getSellPrice(), 500);
    pPiece->setStarLevel(3);
    pPiece->calcSellPrice();
    // The rules of every star up to the current one add up: 500 + 100 + 200 + 300 = 1100.
    EXPECT_EQ(pPiece->getSellPrice(), 1100);
    // Row 102 is the rule of star 2. A missing rule counts as 0 and the sum goes on: 500 + 100 +
    // 300 = 900.
    rules.removeRow(102);
    pPiece->calcSellPrice();
    EXPECT_EQ(pPiece->getSellPrice(), 900);
}

// Both goods get id 42, so the type in front, 0 for an item and 1 for equipment, is what keeps
// their keys apart.
TEST_F(GoodsRecordsTest, IdentificationsNameTheGoodsTypeAndTheId)
{
    ItemMo* pItem = ItemMo::create(21002);
    EquipMo* pPiece = EquipMo::create(30001);
    pItem->setId(42);
    pPiece->setId(42);
    EXPECT_EQ(pItem->indentification(), "0_42");
    EXPECT_EQ(pPiece->indentification(), "1_42");
}

TEST_F(GoodsRecordsTest, AGridRetainsItsGoodsOnceAndPassesItsIndexOn)
{
    GoodsGrid* pGrid = new GoodsGrid();
    EquipMo* pPiece = EquipMo::create(30001);
    // Counts are compared with this start value, so the test does not depend on how many
    // references create() leaves.
    const unsigned int nBefore = pPiece->retainCount();
    pGrid->setGoods(pPiece);
    EXPECT_EQ(pPiece->retainCount(), nBefore + 1);
    pGrid->setGoods(pPiece);
    // Setting the goods already held must neither add a second reference nor drop the one there
    // is.
    EXPECT_EQ(pPiece->retainCount(), nBefore + 1);
    pGrid->setIndex(7);
    EXPECT_EQ(pGrid->getIndex(), 7);
    EXPECT_EQ(pPiece->getGridIndex(), 7);
    pGrid->setGoods(nullptr);
    EXPECT_EQ(pPiece->retainCount(), nBefore);
    // The grid has let go of the piece, so a new index no longer reaches it and the piece keeps 7.
    pGrid->setIndex(3);
    EXPECT_EQ(pPiece->getGridIndex(), 7);
    // The grid came from new, so the test owns its first reference and gives it back here.
    pGrid->release();
}

}  // namespace

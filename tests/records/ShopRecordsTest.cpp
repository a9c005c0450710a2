/*
 * Exercises the shop's records on a small fixture world: exchange rows and their cost texts, the
 * plain table rows, and the offers a server message describes. Exchange rows are built in memory
 * by exchangeRow and their parsed costs compared as Cost values. Offers start from a serverGoods
 * message and are completed through the shop and reward tables that the fixture's constructor
 * loads. Rejected input is checked twice, by the neutral result and by the line it leaves in the
 * harness's captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameShop/ShopModel.h"
#include "RecordWorld.h"
#include "testing/Harness.h"

namespace {

// Stands in for ExChangeCostStruct in comparisons, because EXPECT_EQ needs an equality operator
// and a printable value. An item cost has resource type 0 and a resource cost has item id 0.
struct Cost
{
    int m_nItemId;
    int m_nResourceType;
    int m_nCount;
    bool operator==(const Cost& other) const
    {
        return m_nItemId == other.m_nItemId && m_nResourceType == other.m_nResourceType && m_nCount == other.m_nCount;
    }
};

// GoogleTest finds this through the argument's namespace and prints costs as "(12, 0, 3)" when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Cost& cost)
{
    return out << "(" << cost.m_nItemId << ", " << cost.m_nResourceType << ", " << cost.m_nCount << ")";
}

std::vector<Cost> costsOf(const std::vector<ExChangeCostStruct>& costs)
{
    std::vector<Cost> out;
    for (const ExChangeCostStruct& cost : costs) out.push_back({cost.nItemId, cost.nResourceType, cost.nCount});
    return out;
}

// The two cost texts are the varying part; the other columns stay fixed, so tests can rely on id
// 44 in log lines and on target 30001.
CSJson::Value exchangeRow(const char* pszSource, const char* pszExpend)
{
    CSJson::Value row = jsonRow(R"({"id": 44, "targetType": 1, "targetID": 30001, "minLevel": 5, "showLevel": 2,
        "changeTab": 3, "vocation": 2, "successRate": 90, "countLimitFormula": "1024", "type": 0, "shopTab": 2})");
    row["sourceStuff"] = pszSource;
    row["expendResource"] = pszExpend;
    return row;
}

class ShopRecordsTest : public ::testing::Test
{
protected:
    ShopRecordsTest() { loadRecordWorld(m_harness); }
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(ShopRecordsTest, ExchangeRowReadsEveryColumn)
{
    ExchangeVo row(exchangeRow("12_3|15_1", "1800_500"));
    EXPECT_EQ(row.getId(), 44);
    EXPECT_EQ(row.getTargetType(), 1);
    EXPECT_EQ(row.getTargetId(), 30001);
    EXPECT_EQ(row.getMinLevel(), 5);
    EXPECT_EQ(row.getShowLevel(), 2);
    // The row's changeTab of 3 has to match this enumerator, so renumbering the enum breaks the
    // reading of existing rows.
    EXPECT_EQ(row.getChangeTab(), kShopExchangeHonour);
    EXPECT_EQ(row.getVocation(), 2);
    EXPECT_EQ(row.getSourceStuff(), "12_3|15_1");
    EXPECT_EQ(row.getExpendResource(), "1800_500");
    EXPECT_EQ(row.getSuccessRate(), 90);
    EXPECT_EQ(row.getCountLimit(), "1024");
    EXPECT_EQ(row.getShopTab(), 2);
    // Item costs first, in text order, then the resource costs.
    EXPECT_EQ(costsOf(row.getCostList()), (std::vector<Cost>{{12, 0, 3}, {15, 0, 1}, {0, 1800, 500}}));

    // A shop tab given as text or not given reads as 0.
    CSJson::Value textTab = exchangeRow("", "");
    // The same row is reused: first the number becomes the text "2", then the member is removed,
    // and both must read as 0 although the row started with 2.
    textTab["shopTab"] = "2";
    EXPECT_EQ(ExchangeVo(textTab).getShopTab(), 0);
    textTab.removeMember("shopTab");
    EXPECT_EQ(ExchangeVo(textTab).getShopTab(), 0);
}

TEST_F(ShopRecordsTest, CostTextsParseByTheGrammar)
{
    // Empty pieces are skipped at both levels. "1_2||3_4" gives two costs, "1__2" still reads as
    // item 1 with count 2, and a lone "|" gives none.
    const struct
    {
        const char* m_pszSource;
        const char* m_pszExpend;
        std::vector<Cost> m_costs;
    } cases[] = {
        {"", "", {}},
        {"1_2||3_4", "", {{1, 0, 2}, {3, 0, 4}}},
        {"1__2", "", {{1, 0, 2}}},
        {"", "3_10|6_200", {{0, 3, 10}, {0, 6, 200}}},
        {"|21003_5|", "|", {{21003, 0, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszSource) + " / " + c.m_pszExpend);
        EXPECT_EQ(costsOf(ExchangeVo(exchangeRow(c.m_pszSource, c.m_pszExpend)).getCostList()), c.m_costs);
    }
}

TEST_F(ShopRecordsTest, BrokenCostPairIsLeftOutAndNamed)
{
    m_harness.captureLog().clear();
    // One pair in each text is broken, "1_2_3" by a third part and "4" by a missing count. Their
    // neighbours 7_1 and 1800_9 must survive, so a bad pair may not end the parsing.
    ExchangeVo row(exchangeRow("1_2_3|7_1", "4|1800_9"));
    EXPECT_EQ(costsOf(row.getCostList()), (std::vector<Cost>{{7, 0, 1}, {0, 1800, 9}}));
    EXPECT_TRUE(logged("ExchangeConfig id = 44: cost '1_2_3' is not an item and a count"));
    EXPECT_TRUE(logged("ExchangeConfig id = 44: cost '4' is not an item and a count"));
    // The rest of the row still reads.
    EXPECT_EQ(row.getTargetId(), 30001);
}

TEST_F(ShopRecordsTest, ParsingAgainReplacesTheCopy)
{
    ExchangeVo row(exchangeRow("12_3", "1800_500"));
    std::vector<ExChangeCostStruct> costs;
    row.parseExchangeCostList(costs);
    // The second call must leave two costs, not four: the list passed in is emptied before it is
    // filled.
    row.parseExchangeCostList(costs);
    EXPECT_EQ(costsOf(costs), (std::vector<Cost>{{12, 0, 3}, {0, 1800, 500}}));

    // The one-text form appends.
    row.getCostListByTypeAndSourceStr("5_6", "itemCost", costs);
    // The type word decides which field the first number fills. "5_6" becomes (5, 0, 6) as an item
    // cost and (0, 5, 6) as a resource cost.
    row.getCostListByTypeAndSourceStr("5_6", "resourceCost", costs);
    EXPECT_EQ(costsOf(costs), (std::vector<Cost>{{12, 0, 3}, {0, 1800, 500}, {5, 0, 6}, {0, 5, 6}}));
}

TEST_F(ShopRecordsTest, CostIconsFollowTheCurrency)
{
    // Different costs can share a picture: item 21003 and resource 15 both show the soul icon, and
    // resources 2 and 6 both show honor.
    const struct
    {
        ExChangeCostStruct m_cost;
        const char* m_pszIcon;
    } cases[] = {
        {{10005, 0, 1}, "icon_res_jade_small.png"},   {{21003, 0, 1}, "icon_res_soul_small.png"},
        {{0, 3, 1}, "icon_res_crystal_small.png"},    {{0, 15, 1}, "icon_res_soul_small.png"},
        {{0, 1800, 1}, "icon_res_gold_small.png"},    {{0, 6, 1}, "icon_res_honor_small.png"},
        {{0, 2, 1}, "icon_res_honor_small.png"},
    };
    for (const auto& c : cases) {
        std::string strIcon;
        c.m_cost.getCostTypeIcon(strIcon);
        EXPECT_EQ(strIcon, c.m_pszIcon) << c.m_cost.nItemId << " / " << c.m_cost.nResourceType;
    }
    EXPECT_STREQ(getExchangeShopTitle(kShopExchangeJade), "ShopJadeTitle");
    EXPECT_STREQ(getExchangeShopTitle(kShopExchangeHonour), "ShopHonorTitle");
    EXPECT_STREQ(getExchangeShopTitle(kShopExchangeExchange), "ShopExchangeTitle");
    // A tab without a title gives an empty string rather than null, since EXPECT_STREQ tells the
    // two apart.
    EXPECT_STREQ(getExchangeShopTitle(kShopExchangeFiled2), "");
}

TEST_F(ShopRecordsTest, TableRecordsReadOnlyTheirOwnKinds)
{
    ShopMstNewBaseVo offer(jsonRow(R"({"id": 3, "group": 2, "rewardId": 70011, "resourceType": 1800})"));
    EXPECT_EQ(offer.getId(), 3);
    EXPECT_EQ(offer.getGroup(), 2);
    EXPECT_EQ(offer.getRewardId(), 70011);
    EXPECT_EQ(offer.getResourceType(), 1800);

    StarItemVo star(jsonRow(R"({"id": 4, "type": 1, "name": "Jade", "itemId": 21003, "number": 5, "count": 3})"));
    EXPECT_EQ(star.getId(), 4);
    EXPECT_EQ(star.getType(), 1);
    EXPECT_EQ(star.getName(), "Jade");
    EXPECT_EQ(star.getItemId(), 21003);
    EXPECT_EQ(star.getNumber(), 5);
    EXPECT_EQ(star.getCount(), 3);

    // A float, a numeric text or a number where text belongs gives the neutral value.
    StarItemVo odd(jsonRow(R"({"id": 5.0, "type": "1", "name": 7, "itemId": 21003.0})"));
    EXPECT_EQ(odd.getId(), 0);
    EXPECT_EQ(odd.getType(), 0);
    EXPECT_EQ(odd.getName(), "");
    EXPECT_EQ(odd.getItemId(), 0);
    EXPECT_EQ(odd.getCount(), 0);
}

// The index is narrowed to a signed char, so keep it within -128 to 127. Count 2, cost 150 and the
// bought flag are the values the offer tests expect back.
ShopProtocol::MysticalShopGoodsVO serverGoods(int nIndex, int nConfigId)
{
    ShopProtocol::MysticalShopGoodsVO goods;
    goods.present = 1;
    goods.goodsIdServer = static_cast<signed char>(nIndex);
    goods.num = 2;
    goods.configId = nConfigId;
    goods.costCount = 150;
    goods.isBought = 1;
    return goods;
}

TEST_F(ShopRecordsTest, OfferIsCompletedFromItsRows)
{
    // The message carries just the config id; base id, star and goods type come from the reward
    // row behind it. For config 2 the detail "301_4" gives base 301, star 4 and goods type 1.
    const struct
    {
        int m_nConfigId;
        int m_nBaseId;
        int m_nStar;
        short m_sGoodsType;
    } cases[] = {
        {1, 301, 0, 0},  // detail "301"
        {2, 301, 4, 1},  // detail "301_4"
        {3, 301, 0, 0},  // detail "301_4_1": three parts carry no star
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nConfigId);
        // A new offer for each case keeps a star or goods type of the previous case from hiding a
        // value that was not set.
        ShopMstGoodsElementVo offer;
        ASSERT_TRUE(offer.parseMallGoodsElementVoByMst(serverGoods(7, c.m_nConfigId)));
        EXPECT_EQ(offer.getGoodsIdServer(), 7);
        EXPECT_EQ(offer.getConfigId(), c.m_nConfigId);
        EXPECT_EQ(offer.getNum(), 2);
        EXPECT_EQ(offer.getCostCount(), 150);
        EXPECT_TRUE(offer.getIsBought());
        EXPECT_EQ(offer.getBaseId(), c.m_nBaseId);
        EXPECT_EQ(offer.getStarLevel(), c.m_nStar);
        EXPECT_EQ(offer.getGoodsType(), c.m_sGoodsType);
    }
}

TEST_F(ShopRecordsTest, OfferIconsSettleGoldOnTwo)
{
    ShopMstGoodsElementVo crystal;
    ASSERT_TRUE(crystal.parseMallGoodsElementVoByMst(serverGoods(0, 1)));
    std::string strIcon;
    crystal.getCostTypeIcon(strIcon);
    EXPECT_EQ(strIcon, "icon_res_crystal_small.png");
    crystal.getCostTypeBigIcon(strIcon);
    EXPECT_EQ(strIcon, "icon_res_crystal.png");
    EXPECT_EQ(crystal.getCostType(), 3);

    ShopMstGoodsElementVo gold;
    ASSERT_TRUE(gold.parseMallGoodsElementVoByMst(serverGoods(1, 2)));
    EXPECT_EQ(gold.getCostType(), 1800);
    // Asking for the icon changes the offer: cost type 1800 becomes 2, and the big icon must still
    // be gold afterwards. Read getCostType first if the table's value is needed. An exchange cost
    // treats 2 differently and shows honor for it.
    gold.getCostTypeIcon(strIcon);
    EXPECT_EQ(strIcon, "icon_res_gold_small.png");
    EXPECT_EQ(gold.getCostType(), 2);
    gold.getCostTypeBigIcon(strIcon);
    EXPECT_EQ(strIcon, "icon_res_gold.png");
}

TEST_F(ShopRecordsTest, OfferWithoutItsRowsIsRefused)
{
    m_harness.captureLog().clear();
    // The lookup can break at either of two steps. Config 404 has no shop row, while config 4 has
    // one that points at reward 99999, which has no row; the log names the table and id that
    // failed.
    ShopMstGoodsElementVo noOffer;
    EXPECT_FALSE(noOffer.parseMallGoodsElementVoByMst(serverGoods(3, 404)));
    EXPECT_TRUE(logged("MysticalShopConfig id = 404")) << m_harness.captureLog().joined();

    ShopMstGoodsElementVo noReward;
    EXPECT_FALSE(noReward.parseMallGoodsElementVoByMst(serverGoods(4, 4)));
    EXPECT_TRUE(logged("NewRewardConfig id = 99999")) << m_harness.captureLog().joined();
}

}  // namespace

// Purchase counts, crystal prices and sign-in.

#include "LoginFixture.h"

#include "CSJsonReader.h"
#include "GameModule/GameLogin/CrystalCostModel.h"

using testsupport::fromHex;

namespace {

// A table of its own, filled row by row as the registry fills one.
class CostTable
{
public:
    // The retain() here is matched by the release() in the destructor, which keeps the table alive
    // for the whole test. Tests declare the harness before the table, so the table is released
    // while the harness still stands.
    CostTable() : m_pTable(static_cast<CrystalCostConfigTable*>(CrystalCostConfigTable::create("CrystalCostConfig", "id")))
    {
        m_pTable->retain();
    }
    ~CostTable() { m_pTable->release(); }
    // The row goes through the JSON reader as text, and its id is passed a second time as the
    // record's key; the two must agree.
    void add(int nId, int nType, int nCount, int nCost)
    {
        CSJson::Value row;
        CSJson::Reader().parse("{\"id\": " + std::to_string(nId) + ", \"type\": " + std::to_string(nType) +
                                   ", \"buyCount\": " + std::to_string(nCount) +
                                   ", \"crystalCost\": " + std::to_string(nCost) + "}",
                               row, false);
        m_pTable->makeRecord(row, nId);
    }
    CrystalCostConfigTable* operator->() { return m_pTable; }

private:
    CrystalCostConfigTable* m_pTable;
};

// Type 0 has counts 1, 2, 3 and 5. The run from 1 breaks at the missing 4, so the maximum is 3 and
// the row for 5 is not counted. Purchases 4 and 9 therefore both fall back to row 3, at 30
// crystals.
TEST(CrystalCostTableTest, ConsecutiveCountsMakeTheMaximumAndLaterPurchasesCostTheLastRow)
{
    cocos2d::testing::Harness harness;
    CostTable table;
    table.add(1, 0, 1, 10);
    table.add(2, 0, 2, 20);
    table.add(3, 0, 3, 30);
    table.add(4, 0, 5, 50);
    table.add(5, 2, 15, 99);
    table.add(6, 1, 0, 7);
    EXPECT_EQ(table->getMaxBuyCountConfig(0), 3);
    EXPECT_EQ(table->indexPurchaseRecord(0, 4)->getId(), 3);
    EXPECT_EQ(table->indexPurchaseRecord(0, 9)->getId(), 3);
    EXPECT_EQ(table->indexPurchaseRecord(0, 2)->getCrystailCost(), 20);
    // The key is the type followed by the count in four digits, here 2 and 0015.
    EXPECT_EQ(CrystalCostConfigTable::makeCostKey(2, 15), "20015");
    EXPECT_EQ(table->indexRecord(2, 15)->getCrystailCost(), 99);

    // No row for a first purchase: no maximum, and nothing prices a purchase of that kind.
    EXPECT_EQ(table->getMaxBuyCountConfig(2), 0);
    // Type 2 has a row for count 15 alone and type 1 one for count 0 alone. indexRecord() finds
    // such rows by their exact count, but indexPurchaseRecord() needs a run that begins at 1 and
    // returns null without it.
    EXPECT_EQ(table->indexPurchaseRecord(2, 1), nullptr);
    EXPECT_EQ(table->indexRecord(2, 0), nullptr);
    EXPECT_EQ(table->indexRecord(1, 0)->getId(), 6);
    EXPECT_EQ(table->indexPurchaseRecord(1, 1), nullptr);
}

// Both rows have type 0 and count 1, so they share one key. The earlier row keeps it at cost 10,
// and the log names the id of the later one.
TEST(CrystalCostTableTest, SecondRowOfAPurchaseIsLoggedAndTheFirstPricesIt)
{
    cocos2d::testing::Harness harness;
    CostTable table;
    table.add(1, 0, 1, 10);
    table.add(2, 0, 1, 80);
    EXPECT_EQ(table->indexRecord(0, 1)->getCrystailCost(), 10);
    EXPECT_TRUE(harness.captureLog().contains("CrystalCostConfig id = 2")) << harness.captureLog().joined();
}

class LoginPurchaseTest : public LoginFixture
{
};

TEST_F(LoginPurchaseTest, ShippedTableIsLoadedWithItsOwnIndex)
{
    CrystalCostConfigTable* pTable = CrystalCostConfigTable::sharedTable();
    ASSERT_NE(pTable, nullptr);
    for (int nType : {0, 1, 2}) EXPECT_EQ(pTable->getMaxBuyCountConfig(nType), 3) << nType;
}

TEST_F(LoginPurchaseTest, CountRequestStoresTheTypeAndItsReplyTheCount)
{
    m_pLogin->reqSendGetNowBuyCount(2);
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.7"}));
    EXPECT_EQ(m_sink.last().body(), fromHex("02"));
    // The type is stored when the request is sent, before any reply. The reply holds just its
    // command 7 and the count, so the type could not be taken from it.
    EXPECT_EQ(m_pLogin->getResBuyType(), 2);
    m_sink.deliverReply(0, fromHex("07 04"));
    EXPECT_EQ(m_pLogin->getLevyCount(), 4);
    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"levyCount:4"}));
}

// One purchase: the type stored beforehand, the result byte as hex text, and the events, analytics
// lines and tip expected from the reply.
struct LevyCase
{
    int m_nBuyType;
    const char* m_pszResult;
    std::vector<std::string> m_events;
    std::vector<std::string> m_analytics;
    const char* m_pszTip;
};

class LevyResultTest : public LoginPurchaseTest, public ::testing::WithParamInterface<LevyCase>
{
};

TEST_P(LevyResultTest, ResultShowsItsTipAndSuccessActsByTheStoredType)
{
    const LevyCase& c = GetParam();
    // The reply carries no type, so the stored one decides what success does. The purchase number
    // 3 and the cost 40 set here reappear in the analytics line of type 1.
    m_pLogin->setResBuyType(c.m_nBuyType);
    m_pLogin->setLevyCount(2);
    m_pLogin->setBuyConsTimes(3);
    m_pLogin->setConsCrystalCost(40);
    m_pLogin->reqSendGoldLevy(m_pLogin->getLevyCount(), c.m_nBuyType);
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.8"}));
    // purchase number, then buy type
    EXPECT_EQ(m_sink.last().body(), fromHex("02 0" + std::to_string(c.m_nBuyType)));
    m_sink.deliverReply(0, fromHex(std::string("08 ") + c.m_pszResult));
    EXPECT_EQ(m_events.m_events, c.m_events);
    EXPECT_EQ(m_analytics.m_events, c.m_analytics);
    EXPECT_EQ(testsupport::shownTipText(), c.m_pszTip);
    // The result leaves the count at 2, even on success; a new count comes with the reply to
    // request 1.7.
    EXPECT_EQ(m_pLogin->getLevyCount(), 2);
}

// On success type 0 raises the event, type 1 reports to analytics and type 2 just shows its tip.
// Result 1 gives the same tip for types 0 and 1, with no event and no report.
INSTANTIATE_TEST_SUITE_P(
    Types, LevyResultTest,
    ::testing::Values(LevyCase{0, "00", {"levySuccess"}, {}, "Done."},
                      LevyCase{1, "00", {}, {"pointCharge:Stamina purchase 3:1:40"}, "Stamina bought."},
                      LevyCase{2, "00", {}, {}, "Battle energy bought."},
                      LevyCase{1, "01", {}, {}, "Not enough gold."},
                      LevyCase{0, "01", {}, {}, "Not enough gold."}));

TEST_F(LoginPurchaseTest, SignInReplyIsToldWhateverItsResult)
{
    m_pLogin->reqSendSignIn();
    m_pLogin->reqSendSignIn();
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.16", "1.16"}));
    EXPECT_TRUE(m_sink.last().body().empty());
    // 0x10 is command 16. The first argument picks which recorded request is answered, so the two
    // replies reach separate requests and their events come in that order.
    m_sink.deliverReply(0, fromHex("10 00"));
    m_sink.deliverReply(1, fromHex("10 06"));
    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"signIn:0", "signIn:6"}));
}

}  // namespace

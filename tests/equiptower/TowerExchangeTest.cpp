// The exchange shops' rows as the tower module files, lists, checks and sends them, on rows written here.

#include "TowerWorld.h"

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "support/ScopedTableRow.h"

namespace {

// Builds a table row as JSON text. The id must stay the first field, because setRows reads it from
// there, and the cost strings are put in unescaped, so they must hold no quotes. A cost reads
// id_amount for one exchange.
std::string row(int nId, int nKind, int nTab, int nMinLevel, int nVocation, const std::string& strItems = "",
                const std::string& strResources = "")
{
    return "{\"id\": " + std::to_string(nId) + ", \"minLevel\": " + std::to_string(nMinLevel) +
           ", \"changeTab\": " + std::to_string(nKind) + ", \"shopTab\": " + std::to_string(nTab) +
           ", \"vocation\": " + std::to_string(nVocation) + ", \"sourceStuff\": \"" + strItems +
           "\", \"expendResource\": \"" + strResources + "\"}";
}

// Replaces the exchange table's rows with those a test writes and fixes the player at level 30 and
// vocation 1, the values that the rows' level and vocation limits are measured against. Rows go in
// through setRows, since the shops are read from what the tower module filed and not from the
// table directly.
class TowerExchangeTest : public TowerWorld
{
protected:
    TowerExchangeTest() : m_rows(ExchangeConfig)
    {
        // The rows already in the table go first, so that the lists hold nothing but a test's own
        // rows.
        m_rows.removeAllRows();
        setOwnAttribute(RoleKey::kLevel, 30);
        setOwnAttribute(RoleKey::kJob, 1);
    }

    // The rows stand in the table and the shops are filed again.
    void setRows(const std::vector<std::string>& rows)
    {
        m_rows.removeAllRows();
        for (const std::string& strRow : rows) {
            // Skips the first colon and the space after it; stoi then stops at the comma, so a row
            // starting with "id": 201 is stored under 201.
            const std::size_t nAt = strRow.find(':') + 2;
            m_rows.setRow(std::stoi(strRow.substr(nAt)), strRow);
        }
        // Must come after the rows are in place: without filing them again, the module would still
        // list the shops of the earlier rows.
        tower()->initExchangeShopMap();
    }

    std::vector<int> listed(int nKind, int nTab)
    {
        // Starts with a stray -1, which would show up in the result if the module added to the
        // list without clearing it.
        std::vector<int> ids = {-1};
        tower()->getExchageShopDataSourceByTypeTab(nKind, nTab, ids);
        return ids;
    }

    // Puts a stack of item 10005 into package 0, where the cost check finds it. The 1 is the id of
    // this stack, not of the kind of item.
    void ownJade(int nCount)
    {
        ItemMo* pJade = ItemMo::create(10005);
        pJade->setId(1);
        pJade->setCount(nCount);
        Singleton<BackpackManager>::instance()->getPackage(0)->addGoods(pJade);
    }

    ScopedTable m_rows;
};

TEST_F(TowerExchangeTest, RowsOfAnUnknownKindAreFiledUnderKindFour)
{
    // Kinds 0 and 7 join the real kind 4 in table order, while kind 1 keeps its own list.
    setRows({row(1, 0, 1, 1, 0), row(2, 7, 1, 1, 0), row(3, 4, 1, 1, 0), row(4, 1, 1, 1, 0)});
    EXPECT_EQ(listed(4, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(listed(9, 1), (std::vector<int>{1, 2, 3})) << "an unknown kind asked for reads kind 4";
    EXPECT_EQ(listed(1, 1), (std::vector<int>{4}));
}

TEST_F(TowerExchangeTest, ATabListsTheOpenRowsAndTheNextLockedTier)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::string> rows;
        int nTab;
        std::vector<int> expected;
    };
    // At level 30 the open rows are listed together with the nearest locked level. With 40, 45, 40
    // and 50 that is 40, so rows 1 and 3 appear and the others stay hidden. Vocation 0 fits
    // everybody, 1 fits this player and 2 does not.
    const Case cases[] = {
        {"every row locked", {row(1, 1, 1, 40, 0), row(2, 1, 1, 45, 0), row(3, 1, 1, 40, 0), row(4, 1, 1, 50, 0)}, 1, {1, 3}},
        {"a locked row of another tab sets the tier",
         {row(1, 1, 1, 1, 0), row(2, 1, 2, 35, 0), row(3, 1, 1, 35, 0), row(4, 1, 1, 40, 0)}, 1, {1, 3}},
        {"vocations", {row(1, 1, 1, 1, 0), row(2, 1, 1, 1, 1), row(3, 1, 1, 1, 2)}, 1, {1, 2}},
        {"other tabs", {row(1, 1, 1, 1, 0), row(2, 1, 2, 1, 0)}, 2, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        setRows(c.rows);
        EXPECT_EQ(listed(1, c.nTab), c.expected);
    }
}

TEST_F(TowerExchangeTest, AnExchangeIsCheckedAgainstWhatThePlayerHoldsBeforeItIsSent)
{
    setRows({row(201, 1, 1, 1, 0, "10005_2"), row(202, 1, 1, 40, 0), row(203, 1, 1, 1, 0, "", "99_1000000")});
    ownJade(5);
    // Three exchanges at 2 each need 6 and the player holds 5, so the count has to be multiplied
    // in before the comparison.
    tower()->reqExchangeShop(201, 3);
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10305));
    // Makes sure the tip has a text, as the comparison above would also pass with two empty
    // strings.
    ASSERT_FALSE(tipOf(19, -10305).empty());

    tower()->reqExchangeShop(202, 1);
    EXPECT_EQ(testsupport::takeShownTip(), "Reach level 40 first.");
    EXPECT_TRUE(m_sink.requests().empty());

    tower()->reqExchangeShop(203, 1);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"4.80"}));
    // CB 01 is 203 as a varint, since ids above 127 take two bytes; the last byte is the count.
    EXPECT_EQ(body(0), "CB 01 01") << "an unknown resource never refuses";
    // 0x50 is 80, the message number of 4.80, and the byte after it is the result, with 0 for
    // success.
    replyTo(0, "50 00");
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, 101));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"exchanged"}));
    EXPECT_TRUE(m_analytics.m_events.empty()) << "nothing was paid in items";

    tower()->reqExchangeShop(201, 2);
    EXPECT_EQ(body(1), "C9 01 02");
    replyTo(1, "50 00");
    // Two exchanges at 2 each report 4 items used, and not before the server has accepted.
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"useItem:Tower Jade:4"}));
    // Passes the check again because the accepted reply took nothing out of the package here: it
    // still holds 5 and 4 are needed.
    tower()->reqExchangeShop(201, 2);
    replyTo(2, "50 7B");
    EXPECT_EQ(m_events.m_events.size(), 2u) << "a refused exchange tells nobody";
}

TEST_F(TowerExchangeTest, ResourceCostsAreCheckedAgainstTheRolesValues)
{
    struct Case
    {
        int nType;
        int nKey;
        int nModule;
        int nCode;
    };
    // Each resource type is tied to one of the role's values and has its own refusal tip.
    const Case cases[] = {{6, RoleKey::kHonour, 0, -57}, {15, RoleKey::kSoulPoint, 2, -69}, {1800, RoleKey::kGold, 0, -17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        setRows({row(301, 1, 1, 1, 0, "", std::to_string(c.nType) + "_50")});
        // Two exchanges at 50 cost 100, so 99 is refused and exactly 100 is enough.
        setOwnAttribute(c.nKey, 99);
        EXPECT_FALSE(tower()->checkCanExchangeItem(301, 2));
        EXPECT_EQ(testsupport::takeShownTip(), tipOf(c.nModule, c.nCode));
        setOwnAttribute(c.nKey, 100);
        EXPECT_TRUE(tower()->checkCanExchangeItem(301, 2));
    }
}

TEST_F(TowerExchangeTest, ALookUpReadsTheStoredShopKind)
{
    setRows({row(1, 1, 1, 1, 0), row(2, 3, 1, 1, 0)});
    ExchangeVo* pRow = nullptr;
    tower()->setShopExchangeType(3);
    // The second argument is the row's id. The first does not choose the kind: row 2 of kind 3 is
    // found with a 1 passed, because the stored kind is 3.
    tower()->getExchangeShopItemVo(1, 2, pRow);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->getId(), 2);
    // pRow still points to row 2 from the call before, so this also shows that a miss sets it to
    // null.
    tower()->getExchangeShopItemVo(3, 1, pRow);
    EXPECT_EQ(pRow, nullptr) << "row 1 is of kind 1";
}

}  // namespace

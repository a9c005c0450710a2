// The shop module against the recording request seam: goods replies filed under the shop they were asked
// for, purchases and refreshes with their tips, refetches and analytics, the star items, the dark shop's
// refresh hours on the server zone's clock and the refresh costs.

#include "RechargeWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameData/TipVo.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "support/ZoneInstant.h"

namespace {

// Used both for the clock's zone and for building the instants, so an hour written in a case is
// the hour the manager's server clock shows.
const int kZone = 8;

// Writes every shop event by its name.
class RecordingShopEvents : public IMallShopUpdateUIEvent
{
public:
    void onShopMstOpen(int nShopType) override { m_events.push_back("open:" + std::to_string(nShopType)); }
    // Keeps only how many counts came; their values are not checked through this event.
    void onShopStarOpen(std::vector<int> counts) override { m_events.push_back("star:" + std::to_string(counts.size())); }
    std::vector<std::string> m_events;
};

// Builds on the started recharge world. Requests pile up in m_sink and are answered by index, so a
// test that clears the sink starts again at index 0.
class MallShopManagerTest : public RechargeWorld
{
protected:
    MallShopManagerTest()
    {
        // The clock is set before the manager starts, so it starts at 09:00 zone time, between the
        // refresh hours 5 and 12.
        setServerTime(zoneInstant(kZone, 2026, 3, 10, 9, 0));
        shop()->startRun();
        shop()->m_shopEvents.addNotifyInterface(&m_shopEvents);
        // Drops what starting wrote, so that counts taken from the log cover the test alone.
        m_harness.captureLog().clear();
    }
    ~MallShopManagerTest() override
    {
        // The listener is a member of this fixture and would dangle in the manager if it stayed
        // registered. This body runs before the members are destroyed. peekInstance may give null,
        // hence the check.
        if (MallShopManager* pShop = Singleton<MallShopManager>::peekInstance())
            pShop->m_shopEvents.removeNotifyInterface(&m_shopEvents);
    }

    static MallShopManager* shop() { return Singleton<MallShopManager>::instance(); }
    static void setServerTime(long lUtcSeconds)
    {
        Clock* pClock = Singleton<Clock>::instance();
        pClock->setServerTimeZoneDiff(kZone);
        pClock->adjustServerTime(lUtcSeconds);
    }
    // Asks the goods of the shop and answers with the goods records (hex, each with its presence byte).
    void loadGoods(int nShopType, const std::string& strGoods, int nGoodsCount, int nRefreshCount = 2)
    {
        // The request just made is the last in the sink, so the reply goes to size() - 1.
        // nGoodsCount must equal the number of records in strGoods, as nothing here checks it.
        // Afterwards the sink and events are emptied, so the test's own first request has index 0.
        shop()->reqShopMstByType(nShopType);
        char szHead[16];
        std::snprintf(szHead, sizeof szHead, "04 01 %02X ", nGoodsCount);
        char szTail[16];
        std::snprintf(szTail, sizeof szTail, " %02X 00", nRefreshCount);
        replyTo(m_sink.requests().size() - 1, szHead + strGoods + szTail);
        m_sink.clear();
        m_shopEvents.m_events.clear();
    }
    // An offer: present, server id, number, config id, price, bought.
    static std::string goods(int nId, int nConfig, int nPrice = 30, int nBought = 0, int nNumber = 1)
    {
        // The number is the last argument but is written second, after the id: goods(2, 77) gives
        // "01 02 01 4D 1E 00 ". Every value takes a single byte, so keep to 0..127; replies carry
        // larger numbers in seven-bit groups.
        char szGoods[40];
        std::snprintf(szGoods, sizeof szGoods, "01 %02X %02X %02X %02X %02X ", nId, nNumber, nConfig, nPrice, nBought);
        return szGoods;
    }
    int logged(const std::string& strText) { return m_harness.captureLog().count(strText); }
    std::string shopTip(int nCode)
    {
        // Tips are keyed by module and code, such as "8_0". Unlike tipOf there is no fallback to
        // the common tips; a missing one gives an empty text.
        TipVo* pTip = Singleton<TipsManager>::instance()->getTipVoByCode("8_" + std::to_string(nCode));
        return pTip ? pTip->getTips() : "";
    }

    RecordingShopEvents m_shopEvents;
};

TEST_F(MallShopManagerTest, AGoodsReplyIsFiledByIdKeepingTheFirstOfARepeatedId)
{
    shop()->reqShopMstByType(4);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.4"}));
    EXPECT_EQ(body(0), "04");
    // ids 5, 0, 3, 1, 2, 4 and a second 3 of another row; refreshed 2 times; result 0
    replyTo(0, "04 01 07 " + goods(5, 1) + goods(0, 2) + goods(3, 4) + goods(1, 1) + goods(2, 2) + goods(4, 4) +
                   goods(3, 5) + "02 00");
    // Starts with a stray 99 to show that the call empties the vector before filling it.
    std::vector<int> ids = {99};
    shop()->getShopMstGoodsIdList(4, ids);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_NE(shop()->getShopMstEleVoByTypeAndId(4, 3), nullptr);
    // Both records with id 3 arrive, first with config 4 and then with config 5; reading 4 shows
    // that the later one did not overwrite the earlier.
    EXPECT_EQ(shop()->getShopMstEleVoByTypeAndId(4, 3)->getConfigId(), 4);
    EXPECT_EQ(shop()->getShopMstEleVoByTypeAndId(4, 3)->getShopType(), 4);
    EXPECT_EQ(shop()->getRefreshCountByType(4), 2);
    // The reply itself stamps the time of the last refresh, which checkDarkShopRefresh later
    // compares against.
    EXPECT_EQ(shop()->getLaseRefreshTime(), Singleton<Clock>::instance()->getServerUtcTimeNow());
    EXPECT_EQ(m_shopEvents.m_events, (std::vector<std::string>{"open:4"}));
}

TEST_F(MallShopManagerTest, RepliesAreFiledUnderTheShopsTheyWereAskedFor)
{
    // A goods reply carries no shop type, so the manager has to take it from the request. Both
    // requests ask for shop 4: the second reply replaces the first list and its refresh count, and
    // shop 3 stays empty with count 0.
    shop()->reqShopMstByType(4);
    shop()->reqShopMstByType(4);
    replyTo(0, "04 01 01 " + goods(1, 1) + "00 00");
    replyTo(1, "04 01 02 " + goods(1, 2) + goods(2, 2) + "03 00");
    EXPECT_EQ(m_shopEvents.m_events, (std::vector<std::string>{"open:4", "open:4"}));
    std::vector<int> ids;
    shop()->getShopMstGoodsIdList(4, ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    shop()->getShopMstGoodsIdList(3, ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(shop()->getRefreshCountByType(4), 3);
    EXPECT_EQ(shop()->getRefreshCountByType(3), 0);

    // A goods record whose rows are missing is left out, the rest stays.
    loadGoods(3, goods(1, 1) + goods(2, 77), 2);
    shop()->getShopMstGoodsIdList(3, ids);
    EXPECT_EQ(ids, (std::vector<int>{1}));
}

TEST_F(MallShopManagerTest, AnAcceptedBuyMarksItsOfferOnlyAndReportsCrystal)
{
    loadGoods(4, goods(0, 2) + goods(1, 2) + goods(2, 1), 3);
    // The analytics event is built from these values and not from the offer: the offer holds 1
    // piece, yet the event reports 2. They must be set before the request is answered.
    shop()->setItemBasdId(21001);
    shop()->setItemCount(2);
    shop()->setItemCost(30);
    shop()->setIsCrystal(true);
    shop()->reqBuyShopMst(4, 1);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.5"}));
    // goods 1, then shop 4
    EXPECT_EQ(body(0), "01 04");
    // Cleared just before the reply, so each tip counted below comes from the accepted purchase.
    m_harness.captureLog().clear();
    replyTo(0, "05 00");
    EXPECT_TRUE(shop()->getShopMstEleVoByTypeAndId(4, 1)->getIsBought());
    EXPECT_FALSE(shop()->getShopMstEleVoByTypeAndId(4, 0)->getIsBought());
    EXPECT_FALSE(shop()->getShopMstEleVoByTypeAndId(4, 2)->getIsBought());
    EXPECT_EQ(m_shopEvents.m_events, (std::vector<std::string>{"open:4"}));
    EXPECT_EQ(logged(shopTip(0)), 1);
    EXPECT_EQ(logged(shopTip(1)), 1);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"pointCharge:Stamina Potion:2:30"}));
    // The offer is marked in place; an accepted purchase does not ask for the list again.
    EXPECT_TRUE(m_sink.sentRequests().size() == 1);
}

TEST_F(MallShopManagerTest, ABuyAnsweredAfterTheListWasReplacedMarksNothing)
{
    loadGoods(4, goods(1, 2), 1);
    // The list is asked again, then offer 1 bought from the old list; the new list comes first.
    shop()->reqShopMstByType(4);
    // loadGoods emptied the sink, so the list request has index 0 and this purchase index 1.
    shop()->reqBuyShopMst(4, 1);
    replyTo(0, "04 01 01 " + goods(2, 2) + "02 00");
    m_shopEvents.m_events.clear();
    replyTo(1, "05 00");
    EXPECT_EQ(shop()->getShopMstEleVoByTypeAndId(4, 1), nullptr);
    EXPECT_FALSE(shop()->getShopMstEleVoByTypeAndId(4, 2)->getIsBought());
    EXPECT_TRUE(m_harness.captureLog().contains("the bought offer 1 of shop 4 is no longer listed"));
    // The shop event is still sent although no offer was marked.
    EXPECT_EQ(m_shopEvents.m_events, (std::vector<std::string>{"open:4"}));
}

TEST_F(MallShopManagerTest, AChangedListFetchesTheShopAgain)
{
    // The first byte is the command, 5 for a purchase and 6 for a refresh, and its second digit
    // selects the request to send. The rest is -10010 in seven-bit groups, lowest first: 66, 31,
    // 7F, 7F, 0F make FFFFD8E6.
    for (const char* pszReply : {"05 E6 B1 FF FF 0F", "06 E6 B1 FF FF 0F"}) {
        m_sink.clear();
        if (pszReply[1] == '5')
            shop()->reqBuyShopMst(3, 2);
        else
            shop()->reqRefreshShopMst(3);
        replyTo(0, pszReply);
        // -10010 asks the goods of shop 3 again
        ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{pszReply[1] == '5' ? "8.5" : "8.6", "8.4"})) << pszReply;
        EXPECT_EQ(body(1), "03");
    }
}

TEST_F(MallShopManagerTest, AnAcceptedRefreshIsReportedAndFetchesTheShop)
{
    // The times and the cost go into the analytics event as set here: refresh 3, one piece, 150
    // crystal.
    shop()->setRefreshTimes(3);
    shop()->setRefreshCost(150);
    shop()->reqRefreshShopMst(4);
    EXPECT_EQ(body(0), "04");
    replyTo(0, "06 00");
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"pointCharge:Shop refresh 3:1:150"}));
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.6", "8.4"}));
    EXPECT_EQ(body(1), "04");
}

TEST_F(MallShopManagerTest, StarPurchasesFetchTheCountsOnlyWhenAccepted)
{
    // Result 5 leaves the sink at one request. The sink is not cleared in between, so the second
    // purchase has index 1 and the fetch its acceptance causes has index 2. Replies open with the
    // command in hex: 17 is 23, 16 is 22.
    shop()->reqBuyStarGoods(2, 3);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.23"}));
    replyTo(0, "17 05");
    EXPECT_EQ(m_sink.sentRequests().size(), 1u);
    shop()->reqBuyStarGoods(2, 3);
    replyTo(1, "17 00");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.23", "1.23", "1.22"}));
    // four counts
    replyTo(2, "16 04 00 01 02 03");
    EXPECT_EQ(m_shopEvents.m_events, (std::vector<std::string>{"star:4"}));
}

TEST_F(MallShopManagerTest, RefreshHoursComeFromTheFormulaOncePerStart)
{
    EXPECT_EQ(shop()->getRefreshHours(), (std::vector<int>{5, 12, 20}));
    // A second start must yield the same three hours; appending to the old ones would give six.
    shop()->stopRun();
    shop()->startRun();
    EXPECT_EQ(shop()->getRefreshHours(), (std::vector<int>{5, 12, 20}));

    const struct
    {
        int m_nHour, m_nMinute, m_nSecond;
        // Seconds to the next refresh hour. From 13:30:15 to 20:00 it is 6 h 29 min 45 s, 23385.
        // At exactly 20:00:00 that hour counts as reached, so the wait runs to 5:00 next day, 9 h
        // or 32400.
        int m_nLeft;
    } cases[] = {{13, 30, 15, 23385}, {21, 0, 0, 28800}, {4, 59, 59, 1}, {20, 0, 0, 32400}, {19, 59, 59, 1}};
    for (const auto& c : cases) {
        setServerTime(zoneInstant(kZone, 2026, 3, 10, c.m_nHour, c.m_nMinute, c.m_nSecond));
        EXPECT_EQ(shop()->getShopDarkNextRefreshTime(), c.m_nLeft) << c.m_nHour << ":" << c.m_nMinute;
    }
}

TEST_F(MallShopManagerTest, TheDarkShopIsRenewedWhenARefreshInstantPassedTheLastLook)
{
    const long lNow = zoneInstant(kZone, 2026, 3, 10, 9, 0);
    // No goods have come in this test, so the first look renews and stores lNow; the second look
    // at the same instant then finds nothing passed.
    EXPECT_TRUE(shop()->checkDarkShopRefresh(lNow));
    EXPECT_FALSE(shop()->checkDarkShopRefresh(lNow));

    // A refresh hour between the last look and now renews, and reaching it exactly is enough: from
    // 6:00, 11:59 does not renew but 12:00 does. Past midnight the next day's 5:00 counts. A last
    // look later than now never renews.
    const struct
    {
        long m_lLast, m_lNow;
        bool m_bRenewed;
    } cases[] = {
        {zoneInstant(kZone, 2026, 3, 10, 21, 0), zoneInstant(kZone, 2026, 3, 11, 13, 0), true},
        {zoneInstant(kZone, 2026, 3, 10, 6, 0), zoneInstant(kZone, 2026, 3, 10, 11, 59), false},
        {zoneInstant(kZone, 2026, 3, 10, 6, 0), zoneInstant(kZone, 2026, 3, 10, 12, 0), true},
        {zoneInstant(kZone, 2026, 3, 10, 21, 0), zoneInstant(kZone, 2026, 3, 11, 4, 59), false},
        {zoneInstant(kZone, 2026, 3, 10, 21, 0), zoneInstant(kZone, 2026, 3, 11, 5, 0), true},
        {zoneInstant(kZone, 2026, 3, 11, 6, 0), zoneInstant(kZone, 2026, 3, 10, 6, 0), false},
    };
    for (const auto& c : cases) {
        // Sets the starting point afresh, so no case depends on the one before.
        shop()->setLaseRefreshTime(c.m_lLast);
        EXPECT_EQ(shop()->checkDarkShopRefresh(c.m_lNow), c.m_bRenewed) << c.m_lLast << " " << c.m_lNow;
        // Only a renewal moves the stored time to now; otherwise the old look stays and the next
        // check still measures from it.
        EXPECT_EQ(shop()->getLaseRefreshTime(), c.m_bRenewed ? c.m_lNow : c.m_lLast);
    }
}

TEST_F(MallShopManagerTest, RefreshCostsFollowTheShopsFormula)
{
    // 10002 is n1*50 for the space shop, 10006 n1*100 for the dark shop.
    EXPECT_EQ(shop()->getCrystalCostByRefresh(2, 3), 100);
    // Same 2 refreshes as above, but 2*100 for shop 4 against 2*50 for shop 3.
    EXPECT_EQ(shop()->getCrystalCostByRefresh(2, 4), 200);
    EXPECT_EQ(shop()->getCrystalCostByRefresh(0, 4), 0);
}

}  // namespace

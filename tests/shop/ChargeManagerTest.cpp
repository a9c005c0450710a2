// The recharge and VIP records and the recharge manager: reading rules, the top VIP level and its cache,
// the rights lines, the package ids, and the VIP gift's purchase and buy count against the recording
// request seam.

#include "RechargeWorld.h"

#include <deque>

#include "GameData/TableNames.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameShop/ChargeModel.h"
#include "SharedModule/GameShop/VipModel.h"
#include "support/ScopedTableRow.h"

namespace {

// Drives the charge manager and its records without opening a window. A test puts JSON rows or
// role attributes in place, calls charge(), and compares the results, the log and the requests
// held in m_sink. For purchases the path goes on: replyTo(0, ...) hands back the answer, and the
// buy count, m_events and m_analytics show what it changed. The package list and the cached top
// level depend on startRun and stopRun, so two tests stop the manager midway.
class ChargeManagerTest : public RechargeWorld
{
};

TEST_F(ChargeManagerTest, RecordsTakeOnlyValuesOfTheirKind)
{
    // A value of the wrong JSON kind reads as the default and is not converted: 1 is no bool,
    // "300" and 2.5 are no int, 7 is no string. 3000000000 is a whole number but exceeds the int
    // maximum of 2147483647, so it reads as 0 too.
    const struct
    {
        const char* m_pszRow;
        bool m_bWipeout10;
        int m_nVipExp;
        std::string m_strRights;
    } vipCases[] = {
        {R"({"level": 40, "wipeout10Cnt": 1, "vipExp": 300})", false, 300, ""},
        {R"({"level": 40, "wipeout10Cnt": true, "vipExp": "300"})", true, 0, ""},
        {R"({"level": 40, "wipeout10Cnt": "true", "vipExp": 3000000000, "vipRightDesc": "a"})", false, 0, "a"},
        {R"({"level": 40, "vipExp": 2.5, "vipRightDesc": 7})", false, 0, ""},
    };
    for (const auto& c : vipCases) {
        ScopedTableRow row(VipConfig, 40, c.m_pszRow);
        VipConfigVo* pVip = row.record<VipConfigVo>();
        ASSERT_NE(pVip, nullptr) << c.m_pszRow;
        EXPECT_EQ(pVip->getWipeout10Cnt(), c.m_bWipeout10) << c.m_pszRow;
        EXPECT_EQ(pVip->getVipExp(), c.m_nVipExp) << c.m_pszRow;
        EXPECT_EQ(pVip->getvipRightsDesc(), c.m_strRights) << c.m_pszRow;
    }

    ScopedTableRow vip(VipConfig, 41, R"({"level": 41, "price": 80, "realPrice": 40, "bargainId": 21001})");
    EXPECT_EQ(vip.record<VipConfigVo>()->getPrePrice(), 80);
    EXPECT_EQ(vip.record<VipConfigVo>()->getRealPrice(), 40);
    EXPECT_EQ(vip.record<VipConfigVo>()->getVipLevel(), 41);

    ScopedTableRow package(ChargeDataConfig, 90, R"({"id": 90, "rmbPrice": "6", "crystalNum": 60, "isRec": 1})");
    ChargeConfigVo* pPackage = package.record<ChargeConfigVo>();
    ASSERT_NE(pPackage, nullptr);
    // The string "6" is not parsed into a price and 1 is not taken for true, while crystalNum in
    // the same row is still read: one bad field does not spoil the record.
    EXPECT_EQ(pPackage->getRmbPrice(), 0);
    EXPECT_EQ(pPackage->getCrystalNum(), 60);
    EXPECT_FALSE(pPackage->getIsRec());
}

TEST_F(ChargeManagerTest, RightsLinesAreTheNonEmptyPiecesInOrder)
{
    const struct
    {
        const char* m_pszRow;
        std::deque<std::string> m_lines;
    } cases[] = {
        {R"({"level": 5, "vipRightDesc": "a||b|"})", {"a", "b"}},
        {R"({"level": 5, "vipRightDesc": "|one line"})", {"one line"}},
        {R"({"level": 5})", {}},
    };
    for (const auto& c : cases) {
        ScopedTableRow row(VipConfig, 5, c.m_pszRow);
        // Starting from a filled list shows that old lines are dropped, even for the row that has
        // no vipRightDesc.
        std::deque<std::string> lines = {"stale"};
        charge()->getVipRightsDataSource(5, lines);
        EXPECT_EQ(lines, c.m_lines) << c.m_pszRow;
    }

    // A level without a row is logged and shows no rights.
    std::deque<std::string> lines = {"stale"};
    charge()->getVipRightsDataSource(99, lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(m_harness.captureLog().contains("VipConfig has no level 99"));
}

TEST_F(ChargeManagerTest, TheTopLevelIsWalkedOncePerStart)
{
    // The walk counter is compared with its starting value, so earlier walks do not matter: the
    // two calls below add one.
    const int nWalks = charge()->getMaxVipLevelWalks();
    EXPECT_EQ(charge()->getMaxVipLevel(), 12);
    EXPECT_EQ(charge()->getMaxVipLevel(), 12);
    EXPECT_EQ(charge()->getMaxVipLevelWalks(), nWalks + 1);

    charge()->stopRun();
    charge()->startRun();
    {
        // The row is added after the restart and before the first question, so the new walk finds
        // 20. That is the second walk; the question after this block is answered from the cache.
        ScopedTableRow higher(VipConfig, 20, R"({"level": 20})");
        EXPECT_EQ(charge()->getMaxVipLevel(), 20);
    }
    // Kept until the next start.
    EXPECT_EQ(charge()->getMaxVipLevel(), 20);
    EXPECT_EQ(charge()->getMaxVipLevelWalks(), nWalks + 2);
}

TEST_F(ChargeManagerTest, PackageIdsReplaceWhatTheVectorHeld)
{
    std::vector<int> ids = {99, 98};
    charge()->getChargeIdList(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_NE(charge()->getChargeTypeElementVoById(3), nullptr);
    EXPECT_EQ(charge()->getChargeTypeElementVoById(3)->getChargeBaseVo()->getCrystalNum(), 300);
    EXPECT_EQ(charge()->getChargeTypeElementVoById(3)->getChargeTimes(), 0);
    EXPECT_EQ(charge()->getChargeTypeElementVoById(8), nullptr);

    // ids still holds the seven ids here, so an empty result shows that a stopped manager clears
    // the vector rather than leaving it alone.
    charge()->stopRun();
    charge()->getChargeIdList(ids);
    EXPECT_TRUE(ids.empty());
}

TEST_F(ChargeManagerTest, TheDarkShopFollowsTheVipRowAndAMissingRowKeepsItClosed)
{
    setOwnAttribute(RoleKey::kVipLevel, 1);
    EXPECT_FALSE(charge()->CheckShopDarkOpen());
    setOwnAttribute(RoleKey::kVipLevel, 2);
    EXPECT_TRUE(charge()->CheckShopDarkOpen());
    setOwnAttribute(RoleKey::kVipLevel, 77);
    EXPECT_FALSE(charge()->CheckShopDarkOpen());
    EXPECT_TRUE(m_harness.captureLog().contains("VipConfig has no level 77"));
}

TEST_F(ChargeManagerTest, AnAcceptedGiftIsCountedToldAndReported)
{
    // VIP level and price are stored up front because the answer below carries neither; they
    // return as the 5 and the 50 in the analytics line.
    charge()->setPlayerVip(5);
    charge()->setVipGiftPrice(50);
    charge()->reqBuyBargain(301, 2);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.2"}));
    // item 301, count 2
    EXPECT_EQ(body(0), "AD 02 02");
    EXPECT_EQ(charge()->getBuyBargainCount(), 0);

    replyTo(0, "02 00");
    EXPECT_EQ(logLinesReading(tipOf(0)), 1);
    // One purchase of two items raises the count by 1, not by 2.
    EXPECT_EQ(charge()->getBuyBargainCount(), 1);
    EXPECT_EQ(m_events.m_nUpdates, 1);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"pointCharge:VIP 5 gift 301:2:50"}));
}

TEST_F(ChargeManagerTest, ARefusedGiftShowsItsTipOnly)
{
    charge()->reqBuyBargain(301, 2);
    // result -1
    replyTo(0, "02 FF FF FF FF 0F");
    EXPECT_EQ(logLinesReading(tipOf(-1)), 1);
    EXPECT_EQ(charge()->getBuyBargainCount(), 0);
    EXPECT_EQ(m_events.m_nUpdates, 0);
    EXPECT_TRUE(m_analytics.m_events.empty());
}

TEST_F(ChargeManagerTest, TheBuyCountIsTakenOnlyFromAnAcceptedAnswer)
{
    // Starts at 1 so that the first row's count of 0 is a visible change. The rows build on each
    // other: the refused second and third must keep that 0, and m_nUpdates is a running total.
    charge()->setBuyBargainCount(1);
    const struct
    {
        const char* m_pszReply;
        int m_nCount;
        int m_nUpdates;
    } cases[] = {
        // present, count 0, result 0: buyable again
        {"03 01 00 00", 0, 1},
        // result 5: nothing changes
        {"03 01 01 05", 0, 1},
        // an absent record is a refusal
        {"03 00", 0, 1},
        {"03 01 01 00", 1, 2},
    };
    for (const auto& c : cases) {
        // Emptying the sink makes index 0 this row's request again for body and replyTo.
        m_sink.clear();
        charge()->reqBuyBargainState();
        ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.3"}));
        EXPECT_EQ(body(0), "");
        replyTo(0, c.m_pszReply);
        EXPECT_EQ(charge()->getBuyBargainCount(), c.m_nCount) << c.m_pszReply;
        EXPECT_EQ(m_events.m_nUpdates, c.m_nUpdates) << c.m_pszReply;
    }
    // No tip for the count either way.
    EXPECT_EQ(logLinesReading(tipOf(5)), 0);
}

}  // namespace

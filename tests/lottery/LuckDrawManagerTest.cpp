// The lottery module against recorded requests: the information reply, draws matched to their replies in
// the order sent, the questions the screens ask, the hint and analytics; and the lottery's records.
#include "LotteryWorld.h"

#include <map>

#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLuckDraw/LotteryHotRewards.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"

namespace {

class LuckDrawManagerTest : public LotteryWorld
{
protected:
    LotteryProtocol::LotteryTypeStateVO stateOf(int nTypeId)
    {
        // The state is a copy taken at the time of the call, so the tests call this again after
        // each reply.
        LotteryProtocol::LotteryTypeStateVO state;
        state.typeId = -1;
        lottery()->getLotteryTypeStateVoById(nTypeId, state);
        return state;
    }
    bool hint()
    {
        std::map<int, bool> tips;
        Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
        // Indexing the map adds a missing key as false, so a hint that was never set reads as off.
        return tips[LuckDrawManager::kLotteryHint];
    }
};

TEST_F(LuckDrawManagerTest, TheRecordsReadFlagsOnlyFromTrueAndIntsOnlyFromIntegers)
{
    // Both values have the wrong JSON type on purpose: free is the number 1 instead of true, and
    // costCount is the real 10.0 instead of an integer. They read as false and 0, while shipped
    // row 1 shows that a proper true is read.
    ScopedTableRow type(LotteryTypeConfig, 90, R"({"id": 90, "moduleId": 1, "count": 1, "free": 1, "costCount": 10.0})");
    LotteryTypeVo* pType = LotteryTypeTable::indexRecordForKey("90");
    ASSERT_NE(pType, nullptr);
    EXPECT_FALSE(pType->getFree());
    EXPECT_EQ(pType->getCrystal(), 0);
    EXPECT_TRUE(LotteryTypeTable::indexRecordForKey("1")->getFree());
    EXPECT_EQ(LotteryModuleTable::indexRecord(99), nullptr);
    ASSERT_NE(LotteryModuleTable::indexRecord(2), nullptr);
    EXPECT_EQ(LotteryModuleTable::indexRecord(2)->getName(), "Monster");
    // The empty condition and the matching pool and group would let this row through, so its hot
    // of 0 is the only reason to leave it out.
    ScopedTableRow cold(LotteryConfig, 90, R"({"id": 90, "poolId": 1, "group": 1, "rewardType": 0, "detail": "21002", "hot": 0, "condition": ""})");
    for (LuckyDrawConfigVo* pRow : LotteryHotRewards::kingRows(1, 1, MstKingTable::sharedTable()->indexRecordForKey("1")))
        EXPECT_NE(pRow->getId(), 90) << "a hot of 0 is never hot";
}

TEST_F(LuckDrawManagerTest, ARefusedInfoShowsItsTipAndChangesNothing)
{
    storeInfo(sampleModules());
    testsupport::takeShownTip();
    lottery()->reqSendGetLotteryInfo();
    // The refused reply carries different data on purpose: one module, with no free draw for type
    // 1. Had it been stored, the module count would fall from 3 to 1 and the free count from 1 to
    // 0.
    reply(26, 1, infoReply(5, {{1, {{0, 1, 1, 0}}}}));
    EXPECT_EQ(testsupport::takeShownTip(), "The lottery is closed for now.");
    EXPECT_EQ(lottery()->getLotteryInfoVO().modules.size(), 3u);
    EXPECT_EQ(stateOf(1).freeCount, 1);
    EXPECT_TRUE(m_events.m_events.empty());
}

TEST_F(LuckDrawManagerTest, AStoredInfoIsToldOnlyWhenAskedToTell)
{
    // Both calls send request 26.1 and store the answer; they differ in whether the listeners hear
    // of it. The second reply also shows that new information replaces the old instead of being
    // merged, since one module is left of three.
    lottery()->reqGetLotteryInfo();
    reply(26, 1, infoReply(0, sampleModules()));
    EXPECT_EQ(lottery()->getLotteryInfoVO().modules.size(), 3u);
    EXPECT_TRUE(m_events.m_events.empty());
    lottery()->reqSendGetLotteryInfo();
    reply(26, 1, infoReply(0, {{1, {{0, 1, 1, 0}}}}));
    EXPECT_EQ(m_events.m_events, std::vector<std::string>{"info"});
    EXPECT_EQ(lottery()->getLotteryInfoVO().modules.size(), 1u);
    EXPECT_EQ(testsupport::takeShownTip(), "Good luck with the draw!");
}

TEST_F(LuckDrawManagerTest, EachDrawReplyAnswersTheOldestDrawWaiting)
{
    // B (type 4) comes before A (type 3) in the stored order.
    storeInfo({{2, {{0, 2, 4, 0}}}, {1, {{0, 1, 3, 0}}}});
    lottery()->reqSendLottery(3);
    lottery()->reqSendLottery(4);
    ASSERT_EQ(takeRequests(), (std::vector<std::string>{"26.2 03", "26.2 04"}));
    // A draw reply does not name its type, so the module can match it only by the order of
    // sending. The index is given directly because reply() would pick the newest request; size() -
    // 2 is the draw of type 3.
    m_sink.deliverReply(m_sink.requests().size() - 2, drawReply(0, 7, 7000, 70));
    EXPECT_EQ(stateOf(3).freeCount, 7);
    EXPECT_EQ(stateOf(3).freeTime, 7000);
    EXPECT_EQ(stateOf(3).drawValue, 70);
    EXPECT_EQ(stateOf(4).freeCount, 0) << "B waits for its own reply";
    m_sink.deliverReply(m_sink.requests().size() - 1, drawReply(0, 8, 8000, 80));
    EXPECT_EQ(stateOf(4).freeCount, 8);
    EXPECT_EQ(stateOf(3).freeCount, 7);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"result 0", "result 0"}));
}

TEST_F(LuckDrawManagerTest, ARefusedDrawOrOneOfAnUnknownTypeGoesWithoutChangingAState)
{
    storeInfo({{1, {{0, 1, 3, 0}, {0, 1, 2, 0}}}});
    lottery()->reqSendLottery(3);
    lottery()->reqSendLottery(55);
    lottery()->reqSendLottery(2);
    // Each reply uses up one waiting draw, whatever its outcome. Code 4 removes type 3 without
    // touching its state, the next reply removes type 55, which no module holds, and the third
    // therefore reaches type 2. Were either of the first two left in the queue, the count of 5
    // would miss type 2. The listeners hear of all three results.
    m_sink.deliverReply(0 + m_sink.requests().size() - 3, drawReply(4, 9, 9000, 90));
    EXPECT_EQ(stateOf(3).freeCount, 0) << "refused";
    m_harness.captureLog().clear();
    m_sink.deliverReply(m_sink.requests().size() - 2, drawReply(0, 9, 9000, 90));
    EXPECT_TRUE(m_harness.captureLog().contains("no module holds lottery type 55"));
    m_sink.deliverReply(m_sink.requests().size() - 1, drawReply(0, 5, 5000, 50));
    EXPECT_EQ(stateOf(2).freeCount, 5) << "the next reply matches the next draw";
    EXPECT_EQ(stateOf(3).freeCount, 0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"result 4", "result 0", "result 0"}));
}

TEST_F(LuckDrawManagerTest, AnalyticsHearOfAPaidDrawOnlyWhenItIsAccepted)
{
    storeInfo(sampleModules());
    lottery()->reqSendLottery(2);
    reply(26, 2, drawReply(0, 0, 0, 0));
    lottery()->reqSendLottery(2);
    reply(26, 2, drawReply(3, 0, 0, 0));
    lottery()->reqSendLottery(1);
    reply(26, 2, drawReply(0, 0, 0, 0));
    // Three draws leave one event. The accepted ten-draw of type 2 is reported at 280, the same
    // draw refused with code 3 is not, and type 1 is free and has no price to report.
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>{"pointCharge:Hero10:1:280"});
}

// A draw lost at a reset would take the next draw's reply: the ten-draw's state would land on the free
// single draw and its price would go unreported.
TEST_F(LuckDrawManagerTest, DrawsLostAtAResetTakeNoLaterReply)
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    lottery()->startRun();  // joins the controller made just now
    storeInfo({{1, {{1, 1, 1, 0}, {0, 1, 2, 0}}}});
    lottery()->reqSendLottery(1);
    // Type 1 is waiting at this point and gets no reply. The clear has to empty the module's
    // waiting list too, so that type 2 becomes the oldest draw and receives the count of 3 and the
    // time of 3000.
    pNet->clearDataQueue();
    lottery()->reqSendLottery(2);
    reply(26, 2, drawReply(0, 3, 3000, 30));
    EXPECT_EQ(stateOf(2).freeCount, 3);
    EXPECT_EQ(stateOf(2).freeTime, 3000);
    EXPECT_EQ(stateOf(1).freeCount, 1) << "the lost single draw is not answered";
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>{"pointCharge:Hero10:1:280"});
}

TEST_F(LuckDrawManagerTest, TheSingleDrawNeverTakesTheKeyType)
{
    ScopedTable types(LotteryTypeConfig);
    types.removeAllRows();
    // Both types cost item 21006, the chest key, and differ only in their count. The single query
    // passes over type 1 and leaves nTypeId at -1, while the multiple query accepts type 2 at the
    // same cost. A single draw paid with a key is found through getLotteryTypeByKey instead.
    types.setRow(1, R"({"id": 1, "moduleId": 5, "poolId": 5, "count": 1, "free": false, "costType": 0, "costSubType": 21006, "costCount": 1})");
    types.setRow(2, R"({"id": 2, "moduleId": 5, "poolId": 5, "count": 10, "free": false, "costType": 0, "costSubType": 21006, "costCount": 1})");
    int nTypeId = -1;
    lottery()->getLotteryTypeId(5, false, kLuckDrawSingle, nTypeId);
    EXPECT_EQ(nTypeId, -1);
    lottery()->getLotteryTypeId(5, false, kLuckDrawMulti, nTypeId);
    EXPECT_EQ(nTypeId, 2);
}

TEST_F(LuckDrawManagerTest, TheQueriesReadTheStoredStatesAndTheTypes)
{
    storeInfo(sampleModules());
    const struct
    {
        int nModule;
        LuckDrawType kind;
        bool bFreeNow;
        bool bOffersFree;
        long long llFreeTime;
        int nFreeType;
        int nPaidType;
    } cases[] = {
        {1, kLuckDrawSingle, true, true, 0, 1, 3},
        {1, kLuckDrawMulti, false, false, 0, -1, 2},
        {2, kLuckDrawSingle, false, true, (kNow + 3600) * 1000, 4, 5},
        {3, kLuckDrawSingle, false, true, (kNow + 3600) * 1000, 7, 8},
        {3, kLuckDrawMulti, false, false, 0, -1, 9},
        {8, kLuckDrawSingle, false, false, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nModule * 10 + c.kind);
        // The queries answer through a reference parameter and may leave it untouched when nothing
        // matches, so each variable starts at the value that means "none".
        bool bFreeNow = false;
        lottery()->getLotteryTypeIdFree(c.nModule, c.kind, bFreeNow);
        EXPECT_EQ(bFreeNow, c.bFreeNow);
        bool bOffersFree = false;
        lottery()->getLotterModuleHasFree(c.nModule, c.kind, bOffersFree);
        EXPECT_EQ(bOffersFree, c.bOffersFree);
        long long llFreeTime = 0;
        lottery()->getLotteryTypeFreeTime(c.nModule, c.kind, llFreeTime);
        EXPECT_EQ(llFreeTime, c.llFreeTime);
        int nFreeType = -1;
        lottery()->getLotteryTypeId(c.nModule, true, c.kind, nFreeType);
        EXPECT_EQ(nFreeType, c.nFreeType);
        int nPaidType = -1;
        lottery()->getLotteryTypeId(c.nModule, false, c.kind, nPaidType);
        EXPECT_EQ(nPaidType, c.nPaidType);
    }
    int nGroup = -1;
    lottery()->getLotteryGroupId(3, nGroup);
    EXPECT_EQ(nGroup, 201);
    // Set back to -1 because the query for the unknown module 9 leaves the variable alone;
    // otherwise the 201 from module 3 would still be there.
    nGroup = -1;
    lottery()->getLotteryGroupId(9, nGroup);
    EXPECT_EQ(nGroup, -1);
}

TEST_F(LuckDrawManagerTest, TheHintFollowsTheFreeDrawsAndTheLastKeyCheck)
{
    // No information is stored and no key is owned yet, so neither source can turn the hint on.
    lottery()->checkLuckDrawNeedHandle();
    EXPECT_FALSE(lottery()->checkCanLotter());
    EXPECT_FALSE(hint());
    ownKeys(1);
    bool bEnough = false;
    int nKeyItem = 0;
    int nKeyType = 0;
    int nKeyCost = 0;
    // Finds the type paid with a key and whether the package holds enough of them: type 10 costs
    // one of item 21006, and one is owned. The hint does not move yet; it takes the result in only
    // at the next checkLuckDrawNeedHandle. As there is still no free draw, the key alone lights
    // it.
    lottery()->getLotteryTypeByKey(bEnough, nKeyItem, nKeyType, nKeyCost);
    EXPECT_TRUE(bEnough);
    EXPECT_EQ(nKeyItem, 21006);
    EXPECT_EQ(nKeyType, 10);
    EXPECT_EQ(nKeyCost, 1);
    EXPECT_FALSE(hint()) << "the hint is set only when asked";
    lottery()->checkLuckDrawNeedHandle();
    EXPECT_TRUE(hint());
}

TEST_F(LuckDrawManagerTest, AFreeDrawLeftAnywhereLightsTheHint)
{
    // The module without a free draw is stored first, so the search has to go on past it to find
    // the two draws of type 1.
    storeInfo({{2, {{0, 2, 4, 0}}}, {1, {{2, 1, 1, 0}}}});
    lottery()->checkLuckDrawNeedHandle();
    EXPECT_TRUE(hint());
    lottery()->reqSendLottery(1);
    // The count left is taken from the reply and not worked out from the old one: 2 - 1 would
    // leave a free draw and keep the hint on, while the reply's 0 turns it off at the next check.
    reply(26, 2, drawReply(0, 0, (kNow + 60) * 1000, 0));
    lottery()->checkLuckDrawNeedHandle();
    EXPECT_FALSE(hint());
}

}  // namespace

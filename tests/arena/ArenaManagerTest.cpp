// The arena module against the recording request seam: requests byte for byte, replies and pushes written
// by hand (command byte, then the body), on the shipped sample tables with a formula row changed where a
// test says so.

#include "ArenaWorld.h"

#include "GameData/TableNames.h"
#include "GameModule/GameArena/ArenaModel.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"

namespace {

// 2^40 + 7 as a varint: an id past 32 bits.
const long long kOpponentId = (1LL << 40) + 7;
const char* const kOpponentIdHex = "87 80 80 80 80 20";

// present; no opponents; used; bought; next fight 1,700,000,000,000 ms; rank 120; cost 40; slogan "old"
std::string pageReply(int nUsed, int nBought)
{
    return "01 01 00 " + testsupport::toHex(testsupport::Bytes{static_cast<unsigned char>(nUsed)}) + " " +
           testsupport::toHex(testsupport::Bytes{static_cast<unsigned char>(nBought)}) +
           " 80 D0 95 FF BC 31 78 28 03 6F 6C 64";
}

class ArenaManagerTest : public ArenaWorld
{
protected:
    // The page asked for and answered.
    void loadPage(int nUsed, int nBought)
    {
        arena()->reqArenaPage();
        replyTo(m_sink.requests().size() - 1, pageReply(nUsed, nBought));
        m_events.m_events.clear();
        m_harness.captureLog().clear();
    }
};

TEST_F(ArenaManagerTest, ThePageIsStoredWholeAndTold)
{
    ScopedTableRow base(FormulaConfig, 10012, R"({"id": 10012, "expression": "10"})");
    arena()->reqArenaPage();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"16.1"}));
    EXPECT_EQ(body(0), "");
    replyTo(0, pageReply(13, 3));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"page"}));
    EXPECT_EQ(arena()->getFightNum(), 13);
    EXPECT_EQ(arena()->getBuyFightTime(), 3);
    EXPECT_EQ(arena()->getFightNumTotal(), 13);
    EXPECT_EQ(arena()->getNextFightTime(), 1700000000000LL);
    EXPECT_EQ(arena()->getRank(), 120);
    EXPECT_EQ(arena()->getRemoveCdCost(), 40);
    EXPECT_EQ(arena()->getSlogan(), "old");

    // An absent page is a refusal: nothing changes, nobody hears.
    arena()->reqArenaPage();
    replyTo(1, "01 00");
    EXPECT_EQ(m_events.m_events.size(), 1u);
    EXPECT_EQ(arena()->getFightNum(), 13);
}

TEST_F(ArenaManagerTest, AFightNeedsAFightLeftAndSendsTheWholeId)
{
    ScopedTableRow base(FormulaConfig, 10012, R"({"id": 10012, "expression": "10"})");
    loadPage(13, 3);
    arena()->repFightWithPlayer(kOpponentId, 8);
    EXPECT_EQ(m_sink.requests().size(), 1u) << "only the page went out";
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(-10008));
    ASSERT_FALSE(tipOf(-10008).empty());

    loadPage(12, 3);
    arena()->repFightWithPlayer(kOpponentId, 8);
    ASSERT_EQ(m_sink.sentRequests().back(), "16.6");
    EXPECT_EQ(body(m_sink.requests().size() - 1), std::string(kOpponentIdHex) + " 08");
    replyTo(m_sink.requests().size() - 1, "06 00");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"fight:0"}));
    EXPECT_EQ(arena()->getFightNum(), 12) << "a fight's answer changes nothing";
}

TEST_F(ArenaManagerTest, ABoughtFightShowsTwoTipsRaisesBothCountsAndIsReported)
{
    loadPage(2, 3);
    const short nTotal = arena()->getFightNumTotal();
    arena()->reqAddFightNum();
    ASSERT_EQ(m_sink.sentRequests().back(), "16.4");
    EXPECT_EQ(body(1), "");
    replyTo(1, "04 00");
    EXPECT_EQ(shownTips({0, 400}), (std::vector<std::string>{tipOf(0), tipOf(400)}));
    EXPECT_EQ(arena()->getBuyFightTime(), 4);
    EXPECT_EQ(arena()->getFightNumTotal(), nTotal + 1);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"bought"}));
    // The price is formula 10034's text, "20".
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"pointCharge:Arena fight purchase 4:1:20"}));

    m_harness.captureLog().clear();
    arena()->reqAddFightNum();
    replyTo(2, "04 " + testsupport::toHex(testsupport::Bytes{0x7F}));
    EXPECT_TRUE(shownTips({0, 400}).empty());
    EXPECT_TRUE(m_harness.captureLog().contains("Module = 16 resultCode = 127 no prompt"));
    EXPECT_EQ(arena()->getBuyFightTime(), 4);
    EXPECT_EQ(m_events.m_events.size(), 1u);
    EXPECT_EQ(m_analytics.m_events.size(), 1u);
}

TEST_F(ArenaManagerTest, RemovingTheCoolDownZeroesTheTimeFirstAndKeepsTheCost)
{
    const struct
    {
        const char* m_pszUnit;
        const char* m_pszEvent;
    } cases[] = {
        {"30", "pointCharge:Arena cool-down removal 1:1:40"},
        {"0", "pointCharge:Arena cool-down removal 40:1:40"},
        {"-5", "pointCharge:Arena cool-down removal 40:1:40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszUnit);
        ScopedTableRow unit(FormulaConfig, 10035, std::string(R"({"id": 10035, "expression": ")") + c.m_pszUnit + "\"}");
        m_analytics.m_events.clear();
        loadPage(1, 0);
        arena()->reqSendRemoveFightCd();
        ASSERT_EQ(m_sink.sentRequests().back(), "16.10");
        replyTo(m_sink.requests().size() - 1, "0A 00");
        EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"cdRemoved"}));
        EXPECT_EQ(m_events.m_llNextFightTimeAtRemoval, 0);
        EXPECT_EQ(arena()->getRemoveCdCost(), 40);
        EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{c.m_pszEvent}));
    }

    // A refusal shows its tip only.
    loadPage(1, 0);
    arena()->reqSendRemoveFightCd();
    replyTo(m_sink.requests().size() - 1, "0A E8 B1 FF FF 0F");
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(arena()->getNextFightTime(), 1700000000000LL);
}

TEST_F(ArenaManagerTest, TheSloganIsStoredOnlyWhenTheServerConfirmsIt)
{
    loadPage(0, 0);
    arena()->reqSendSetSlogan("abc");
    ASSERT_EQ(m_sink.sentRequests().back(), "16.11");
    EXPECT_EQ(body(1), "03 61 62 63");
    replyTo(1, "0B 05");
    EXPECT_EQ(arena()->getSlogan(), "old");

    arena()->reqSendSetSlogan("xyz");
    EXPECT_EQ(body(2), "03 78 79 7A");
    replyTo(2, "0B 00");
    EXPECT_EQ(arena()->getSlogan(), "xyz");
    EXPECT_EQ(testsupport::takeShownTip(), "Your slogan is set.");
}

TEST_F(ArenaManagerTest, NewOpponentsReplaceTheOldOnlyOnSuccess)
{
    loadPage(0, 0);
    arena()->reqChangeFightPlayers();
    ASSERT_EQ(m_sink.sentRequests().back(), "16.3");
    // present; one opponent: present, capacity 10, king 1, level 5, "Bob", the id, prestige 0, 0, rank 8,
    // no slogan, star 0, 0; result 0
    const std::string strOpponent = std::string("01 0A 01 05 03 42 6F 62 ") + kOpponentIdHex + " 00 00 08 00 00 00";
    replyTo(1, "03 01 01 " + strOpponent + " 00");
    ASSERT_EQ(arena()->getArenaPlayer().size(), 1u);
    EXPECT_EQ(arena()->getArenaPlayer()[0].playerId, kOpponentId);
    EXPECT_EQ(arena()->getArenaPlayer()[0].rank, 8);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"players"}));

    arena()->reqChangeFightPlayers();
    replyTo(2, "03 01 00 E8 B1 FF FF 0F");
    EXPECT_EQ(arena()->getArenaPlayer().size(), 1u);
    EXPECT_EQ(m_events.m_events.size(), 1u);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(-10008));
}

TEST_F(ArenaManagerTest, TheCheckAndTheLogAnswerTheirCallbacksOnly)
{
    arena()->reqSendCheckFightableWithPlayer(kOpponentId);
    arena()->reqSendGetFightLog();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"16.14", "16.15"}));
    EXPECT_EQ(body(0), kOpponentIdHex);
    EXPECT_EQ(body(1), "");
    replyTo(0, "0E 05");
    // one entry: present, rose, battle 9, won, side 1, "Bob", the id, rank 3
    replyTo(1, std::string("0F 01 01 01 09 01 01 03 42 6F 62 ") + kOpponentIdHex + " 03");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"fightable:5", "log:1"}));
    EXPECT_EQ(testsupport::shownTipText(), "") << "no tip of their own";
}

TEST_F(ArenaManagerTest, DailyTasksFillTheTableRecordsAndSkipUnknownIds)
{
    // present, finish 2, not received, task 1; task 99 unknown; finish 5, received, task 2
    push("08 03 01 02 00 01 01 00 01 63 01 05 01 02");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"tasks"}));
    const std::vector<ArenaTaskVo*> tasks = arena()->getDailyTask();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->getTaskId(), 1);
    EXPECT_EQ(tasks[0]->getFinishNum(), 2);
    EXPECT_FALSE(tasks[0]->getReCeived());
    EXPECT_EQ(tasks[1]->getTaskId(), 2);
    EXPECT_EQ(tasks[1]->getFinishNum(), 5);
    EXPECT_TRUE(tasks[1]->getReCeived());
    EXPECT_TRUE(m_harness.captureLog().contains("daily arena task 99 skipped"));

    push("08 00");
    EXPECT_TRUE(arena()->getDailyTask().empty());
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"tasks", "tasks"}));
}

TEST_F(ArenaManagerTest, PushedRewardsAndTaskRewardsAreTold)
{
    // present; one reward (present, 1, 2, 3, 4); none in the second list
    push("02 01 01 01 01 02 03 04 00");
    EXPECT_EQ(arena()->getFightRewardVo().firstRewards.size(), 1u);
    push("09 00");
    push("09 05");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"rewards", "taskReward:0"}));

    // Stopped, the module no longer hears the server.
    arena()->stopRun();
    push("08 00");
    EXPECT_EQ(m_events.m_events.size(), 2u);
}

TEST_F(ArenaManagerTest, RankBandsAnswerTheirCounts)
{
    // Shipped bands: 1-3 (100, 20), 4-10 (50, 10), 11 on (20, 5).
    const struct
    {
        int m_nRank;
        int m_nFirst;
        int m_nSecond;
    } cases[] = {{1, 100, 20}, {3, 100, 20}, {4, 50, 10}, {5, 50, 10}, {10, 50, 10},
                 {11, 20, 5},  {500, 20, 5}, {0, 0, 0},   {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(arena()->getRewardNumByRank(c.m_nRank), c.m_nFirst) << "rank " << c.m_nRank;
        EXPECT_EQ(arena()->getRewardNumTwoByRank(c.m_nRank), c.m_nSecond) << "rank " << c.m_nRank;
    }

    ScopedTable bands(ArenaRankRewardConfig);
    bands.removeAllRows();
    EXPECT_EQ(arena()->getRewardNumByRank(5), 0) << "no bands";
    bands.setRow(1, R"({"id": 1, "beginRank": 1, "endRank": 10, "reward": "3_7"})");
    EXPECT_EQ(arena()->getRewardNumByRank(5), 7);
    EXPECT_EQ(arena()->getRewardNumTwoByRank(5), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("ArenaRankRewardConfig id = 1 carries 1 reward counts"));
}

}  // namespace

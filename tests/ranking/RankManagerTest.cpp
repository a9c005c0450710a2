// The ranking module against the recording request seam: request bodies byte for byte, replies written by
// hand (command byte, then the body), the 4-second rule on the server clock.

#include "RankingWorld.h"

namespace {

using RankManagerTest = RankingWorld;

TEST_F(RankManagerTest, EveryTabSendsItsRequestOnItsFirstSelectionWithTheRange)
{
    // Tabs 1 and 2 are crossed on the wire: tab 1 sends command 2 and tab 2 sends command 1, while
    // tabs 3 and 4 keep their numbers.
    for (int nTab : {1, 2, 3, 4}) ranks()->settabId(nTab);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"24.2", "24.1", "24.3", "24.4"}));
    // The body is the range from 1 to 100, 0x64, the same for all four tabs.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(body(i), "01 64") << i;
    EXPECT_TRUE(m_events.m_events.empty());
}

TEST_F(RankManagerTest, AFreshTabIsRedrawnFromMemoryAndAStaleOneAskedAgain)
{
    ranks()->settabId(2);
    answerLast(arenaListReply(1, 3, players(3)));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"tab:2"}));
    // Exactly 4 seconds after the reply the tab still counts as fresh, so selecting it only
    // repeats the event. One second more makes it 5, and the request goes out again.
    m_harness.advance(4.0);
    ranks()->settabId(2);
    EXPECT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"tab:2", "tab:2"}));
    m_harness.advance(1.0);
    ranks()->settabId(2);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"24.1", "24.1"}));
}

TEST_F(RankManagerTest, AReplyStampsItsOwnTabOnly)
{
    ranks()->settabId(4);
    answerLast(evilListReply(4, 1, 1, 0, 9));
    // Tab 1 has had no reply yet. With one time stamp shared by the tabs, the answer to tab 4
    // would make it look fresh and no 24.2 would be sent.
    ranks()->settabId(1);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"24.4", "24.2"}));
    // A new start makes every tab stale again.
    ranks()->stopRun();
    // The clock has not moved since the reply to tab 4, so only the restart can explain the
    // repeated request.
    ranks()->startRun();
    ranks()->settabId(4);
    EXPECT_EQ(m_sink.sentRequests().back(), "24.4");
}

TEST_F(RankManagerTest, ListsKeepTheFirstRecordOfARankAndTheOwnRank)
{
    EXPECT_EQ(ranks()->getMyMapRankVo(2), 0);
    ranks()->settabId(2);
    // Rank 2 comes twice, and the first record, player 102, wins over 103. Rank 3 is missing, so
    // its lookup gives nullptr and the list of ranks goes from 2 to 4.
    answerLast(arenaListReply(1, 7, {{1, 101}, {2, 102}, {2, 103}, {4, 104}}));
    std::vector<int> shown;
    ranks()->getRankDataSourceByTab(2, shown);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(ranks()->getRankVoByTargetIdAndTab(2, 2)->playerId, 102);
    EXPECT_EQ(ranks()->getRankVoByTargetIdAndTab(3, 2), nullptr);
    EXPECT_EQ(ranks()->getMyMapRankVo(2), 7);
    RankElementVo* pFirst = ranks()->getRankVoByTargetIdAndTab(1, 2);
    EXPECT_EQ(pFirst->name, "P1");
    EXPECT_EQ(pFirst->fightCapacity, 1001);
    EXPECT_EQ(pFirst->level, 30);
    EXPECT_EQ(pFirst->finishTime, 0);
    EXPECT_EQ(pFirst->value, 0);
}

TEST_F(RankManagerTest, EvilMonsterRowsCarryFinishAndValueOnly)
{
    ranks()->settabId(3);
    // The finish time is in milliseconds and does not fit into 32 bits, and the -1 checks that the
    // value keeps its sign.
    answerLast(evilListReply(3, 0, 1, 1741165620000LL, -1));
    RankElementVo* pRow = ranks()->getRankVoByTargetIdAndTab(1, 3);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->value, -1);
    EXPECT_EQ(pRow->finishTime, 1741165620000LL);
    EXPECT_EQ(pRow->fightCapacity, 0);
    EXPECT_EQ(pRow->level, 0);
}

TEST_F(RankManagerTest, ARebuildLetsTheOldRecordsGoOnceNoRowHoldsThem)
{
    ranks()->settabId(1);
    answerLast(arenaListReply(2, 0, players(2)));
    RankElementVo* pHeld = ranks()->getRankVoByTargetIdAndTab(1, 1);
    // Without this reference the second reply could free the record and leave pHeld dangling. It
    // also keeps the address occupied, so the comparison with the new record means something.
    pHeld->retain();
    m_harness.advance(5.0);
    ranks()->settabId(1);
    answerLast(arenaListReply(2, 0, players(2)));
    EXPECT_NE(ranks()->getRankVoByTargetIdAndTab(1, 1), pHeld);
    // Only this holder is left; the record is still whole.
    EXPECT_EQ(pHeld->retainCount(), 1u);
    EXPECT_EQ(pHeld->name, "P1");
    pHeld->release();
}

}  // namespace

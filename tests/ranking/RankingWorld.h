#ifndef TESTS_RANKING_RANKINGWORLD_H
#define TESTS_RANKING_RANKINGWORLD_H

// The shipped sample tables, texts, layouts and sheets (the ranking sheet loaded as the window does); a
// running scene holding the board controller's tree; the own role 5000000000; the ranking module started
// behind the recording request seam with the server clock on a whole second, heard by a recording
// listener. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameRanking/RankManager.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

// Writes every list notice as "tab:N".
class RecordingRankEvents : public IGameRankUIEvent
{
public:
    void onUpdateRankListByTab(int nTab) override { m_events.push_back("tab:" + std::to_string(nTab)); }

    std::vector<std::string> m_events;
};

// One listed player of a reply.
struct Listed
{
    int nRank;
    long long llPlayerId;
    int nVip = 0;
};

class RankingWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;
    static const long long kOwnId = 5000000000LL;

    RankingWorld();
    ~RankingWorld() override;

    RankManager* ranks();
    // The reply of a fight-capacity or arena list (command 1 or 2): the own rank and the players, each
    // named "P<rank>" (or the name of the same place in names) with king 1 at star 2, quality 2, fight
    // capacity 1000 + rank and level 30.
    static testsupport::Bytes arenaListReply(int nMethod, int nMyRank, const std::vector<Listed>& players,
                                             const std::vector<std::string>& names = {});
    // The reply of an evil-monster list (command 3 or 4): finish time and value given.
    static testsupport::Bytes evilListReply(int nMethod, int nMyRank, int nRank, long long llFinishMs, int nValue);
    // Ranks 1 to n, the own player at the given rank (0: not listed).
    static std::vector<Listed> players(int nCount, int nOwnRank = 0);
    // Answers the last request recorded.
    void answerLast(const testsupport::Bytes& reply);
    std::string body(std::size_t nRequest) const { return testsupport::toHex(m_sink.requests().at(nRequest).body()); }

    testsupport::RecordingRequestSink m_sink;
    RecordingRankEvents m_events;
    cocos2d::testing::Harness m_harness;
};

#endif

#ifndef TESTS_ARENA_ARENAWORLD_H
#define TESTS_ARENA_ARENAWORLD_H

// The shipped sample tables, texts, layouts and sheets; a running scene holding the board controller's
// tree; the own role 777 at level 30; the arena manager running against the recording request seam and
// heard by a recording listener; analytics recorded. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameArena/ArenaManager.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

// Writes every arena event by its name, with its value.
class RecordingArenaEvents : public IArenaUpdate
{
public:
    void backArenaMainPage() override { add("page"); }
    void backRemoveFightCd() override;
    void backArenaTask() override { add("tasks"); }
    void backGetArenaTask(int nTaskId) override { add("taskReward:" + std::to_string(nTaskId)); }
    void backChangePlayer() override { add("players"); }
    void backRewardInfo() override { add("rewards"); }
    void backBuyFightTime() override { add("bought"); }
    void backFightArena(const int& nCode) override { add("fight:" + std::to_string(nCode)); }
    void backCheckFightableWithPlayer(const int& nCode) override { add("fightable:" + std::to_string(nCode)); }
    void backSendGetFightLog(const std::vector<ArenaProtocol::ArenaFightLogVO>& logs) override
    {
        add("log:" + std::to_string(logs.size()));
    }

    std::vector<std::string> m_events;
    // The next fight time the manager held when the cool-down's removal was told.
    long long m_llNextFightTimeAtRemoval = -1;

private:
    void add(const std::string& strEvent) { m_events.push_back(strEvent); }
};

class ArenaWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;
    static const long long kOwnId = 777;

    ArenaWorld();
    ~ArenaWorld() override;

    // Delivers the reply (command byte, then the body, as hex) to the request of that index.
    void replyTo(std::size_t nRequest, const std::string& strHex);
    // A push of module 16 (command byte, then the body, as hex).
    void push(const std::string& strHex);
    std::string body(std::size_t nRequest) const { return testsupport::toHex(m_sink.requests().at(nRequest).body()); }
    // The tip text of (16, code), the common one of the code when the module has none; "" for neither.
    std::string tipOf(int nCode);
    // The tips shown since the log was last cleared, in order, as the tip table logs their texts.
    std::vector<std::string> shownTips(const std::vector<int>& candidateCodes);

    ArenaManager* arena();

    testsupport::RecordingRequestSink m_sink;
    RecordingArenaEvents m_events;
    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;
};

#endif

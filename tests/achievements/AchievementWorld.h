#ifndef TESTS_ACHIEVEMENTS_ACHIEVEMENTWORLD_H
#define TESTS_ACHIEVEMENTS_ACHIEVEMENTWORLD_H

// The shipped sample tables, texts, layouts and sheets (the achievement sheet loaded as the window does);
// a running scene holding the board controller's tree; the own role 777; the achievement module behind
// the recording request seam, heard by a recording listener; analytics recorded. Every singleton reached
// is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameAchievement/AchievementManager.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

// Writes every achievement event by its name.
class RecordingAchievementEvents : public IGameAchievementsEvent
{
public:
    void onUpdatePetAchievementsList() override { m_events.push_back("list"); }
    void onReceiveAchievements() override { m_events.push_back("received"); }
    void onUpdateCombinationList() override { m_events.push_back("combination"); }

    std::vector<std::string> m_events;
};

// One server record of the state reply.
struct HeroRecord
{
    long long llServerId;
    int nQuality;
    int nStar;
    int nGain;
};

class AchievementWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;
    static const long long kOwnId = 777;

    AchievementWorld();
    ~AchievementWorld() override;

    AchievementManager* module();
    // The roster gains the hero: star 1 unless said, the quality identity given.
    void own(int nBaseId, long long llServerId, int nQualityIdentity, int nStar = 1);
    // The state request answered with the combinations received, the crystal and the records.
    void answerState(const std::vector<int>& combinations, int nCrystal, const std::vector<HeroRecord>& records);
    // Delivers the reply (command byte, then the body, as hex) to the request of that index.
    void replyTo(std::size_t nRequest, const std::string& strHex);
    std::string body(std::size_t nRequest) const { return testsupport::toHex(m_sink.requests().at(nRequest).body()); }
    // The log lines since the last clear that are one of the texts.
    std::vector<std::string> shownTips(const std::vector<std::string>& texts);
    // Sound calls of that file since the last look.
    static int sounds(const std::string& strFile);

    testsupport::RecordingRequestSink m_sink;
    RecordingAchievementEvents m_events;
    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;
};

#endif

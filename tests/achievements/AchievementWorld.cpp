/*
 * Drives the achievement module for tests without a server. The constructor starts the shared
 * harness world, then attaches the fixture's recorders to analytics and to the module's events;
 * the destructor detaches both, because the singletons were given addresses of fixture members.
 * Helpers feed replies through the recording sink and read results back from the log and the sound
 * calls.
 */
#include "AchievementWorld.h"

#include <algorithm>

#include "Common/Common.h"
#include "cocos2d.h"
#include "Common/Singleton.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "support/AudioCalls.h"
#include "support/FeatureWorld.h"
#include "support/OwnedPets.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

USING_NS_CC;

AchievementWorld::AchievementWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "AchievementBoard/TeamAchievement0" + plistExtension).c_str());
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    module()->m_achievementEvents.addNotifyInterface(&m_events);
    takeAudioCalls("", "");
    // Cleared last, so lines logged during start-up can't turn up in shownTips.
    m_harness.captureLog().clear();
}

AchievementWorld::~AchievementWorld()
{
    if (AchievementManager* pModule = Singleton<AchievementManager>::peekInstance())
        pModule->m_achievementEvents.removeNotifyInterface(&m_events);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
}

AchievementManager* AchievementWorld::module()
{
    return Singleton<AchievementManager>::instance();
}

void AchievementWorld::own(int nBaseId, long long llServerId, int nQualityIdentity, int nStar)
{
    testsupport::ownPetRecord(testsupport::petRecord(nBaseId, llServerId, nStar, nQualityIdentity));
}

void AchievementWorld::answerState(const std::vector<int>& combinations, int nCrystal,
                                   const std::vector<HeroRecord>& records)
{
    module()->reqSendGetPetAchievements();
    testsupport::ReplyBody reply;
    // With combinations {5, 6} and crystal 30 the body runs 8, 1, count 2, 5, 6, 0, 30, then the
    // record count and the records.
    reply.int8(8).int8(1).count(combinations.size());
    for (int nId : combinations) reply.int32(nId);
    reply.int32(0).int32(nCrystal).count(records.size());
    for (const HeroRecord& record : records)
        reply.int8(1).int64(record.llServerId).int32(record.nQuality).int32(record.nStar).int32(record.nGain);
    // The request sent above is the newest one; on an empty sink this unsigned index would wrap.
    m_sink.deliverReply(m_sink.requests().size() - 1, reply.bytes());
    // Emptying the sink makes a test's own first request index 0.
    m_sink.clear();
    m_events.m_events.clear();
    m_harness.captureLog().clear();
}

void AchievementWorld::replyTo(std::size_t nRequest, const std::string& strHex)
{
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_LT(nRequest, m_sink.requests().size());
    m_sink.deliverReply(nRequest, testsupport::fromHex(strHex));
}

std::vector<std::string> AchievementWorld::shownTips(const std::vector<std::string>& texts)
{
    std::vector<std::string> shown;
    // Matches whole lines and keeps log order, so a tip shown twice is returned twice.
    for (const std::string& strLine : m_harness.captureLog().lines())
        if (std::find(texts.begin(), texts.end(), strLine) != texts.end()) shown.push_back(strLine);
    return shown;
}

int AchievementWorld::sounds(const std::string& strFile)
{
    return takeAudioCalls("playEffect", strFile);
}

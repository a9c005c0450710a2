/*
 * Sets up and tears down the running ranking feature for each test and builds the server replies
 * that tests feed into it. The constructor starts the harness, moves the clock, starts the run and
 * only then hooks up the recording listener; the destructor undoes the last two steps. The reply
 * builders turn plain values into bytes, which answerLast hands to the newest request in the sink.
 */
#include "RankingWorld.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "cocos2d.h"
#include "support/AudioCalls.h"
#include "support/FeatureWorld.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

USING_NS_CC;

RankingWorld::RankingWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "Arena/RankingList0" + plistExtension).c_str());
    Singleton<Clock>::instance()->adjustServerTime(1800000000);
    ranks()->startRun();
    ranks()->m_rankEvents.addNotifyInterface(&m_events);
    takeAudioCalls("", "");
    // Last step of the setup: log lines written while starting up are dropped, so a test finds
    // only its own.
    m_harness.captureLog().clear();
}

RankingWorld::~RankingWorld()
{
    // peekInstance may give null. The listener is a member of this fixture, so it must come off
    // before the fixture goes away.
    if (RankManager* pRanks = Singleton<RankManager>::peekInstance()) {
        pRanks->m_rankEvents.removeNotifyInterface(&m_events);
        pRanks->stopRun();
    }
}

RankManager* RankingWorld::ranks()
{
    return Singleton<RankManager>::instance();
}

testsupport::Bytes RankingWorld::arenaListReply(int nMethod, int nMyRank, const std::vector<Listed>& players,
                                                const std::vector<std::string>& names)
{
    testsupport::ReplyBody reply;
    reply.int8(static_cast<signed char>(nMethod)).int8(1).int32(nMyRank).int32(0).count(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Listed& player = players[i];
        // A short names list covers the first places only: with names {"A"}, the second player, at
        // rank 2, is still called "P2".
        const std::string strName = i < names.size() ? names[i] : "P" + std::to_string(player.nRank);
        reply.int8(1).int32(1).string(strName).int64(player.llPlayerId).int32(2);
        reply.int32(player.nRank).int32(2).int32(player.nVip).int32(1000 + player.nRank).int32(30);
    }
    return reply.bytes();
}

testsupport::Bytes RankingWorld::evilListReply(int nMethod, int nMyRank, int nRank, long long llFinishMs, int nValue)
{
    testsupport::ReplyBody reply;
    reply.int8(static_cast<signed char>(nMethod)).int8(1).int32(nMyRank).int32(0).count(1);
    reply.int8(1).int32(1).string("E").int64(77).int32(2).int32(nRank).int32(2).int32(0).int64(llFinishMs).int32(nValue);
    return reply.bytes();
}

std::vector<Listed> RankingWorld::players(int nCount, int nOwnRank)
{
    std::vector<Listed> listed;
    for (int nRank = 1; nRank <= nCount; ++nRank)
        listed.push_back({nRank, nRank == nOwnRank ? kOwnId : 9000 + nRank, nRank % 4});
    return listed;
}

void RankingWorld::answerLast(const testsupport::Bytes& reply)
{
    // A failed assertion returns here, so size() - 1 below cannot wrap around on an empty list.
    ASSERT_FALSE(m_sink.requests().empty());
    m_sink.deliverReply(m_sink.requests().size() - 1, reply);
}

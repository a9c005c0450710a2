/*
 * Fetches the ranking lists of the tabs from the server on demand and keeps them in memory.
 * Choosing a tab with settabId either tells the listeners at once or sends a request; the reply
 * callback of that tab then rebuilds the list, tells the listeners and notes the time. Listeners
 * get only the tab number and read the list through the getters. stopRun drops all lists, ranks
 * and times.
 */
#include "GameModule/GameRanking/RankManager.h"

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"

namespace {
// A list younger than this (server seconds) is redrawn from memory.
const long long kRefetchSeconds = 4;
const int kFirstRank = 1;
const int kLastRank = 100;

// One object for the whole process, so stopRun removes the same listener that startRun added.
RankProtocol::RankEvent& rankEvent()
{
    static RankProtocol::RankEvent s_event;
    return s_event;
}

long long serverSecondsNow()
{
    return static_cast<long long>(Singleton<Clock>::instance()->getServerUtcTimeNow());
}

void fillCommon(RankElementVo* pVo, int nHeroId, const std::string& strName, long long llPlayerId, int nQuality,
                int nRank, int nStar, int nVip)
{
    pVo->heroId = nHeroId;
    pVo->name = strName;
    pVo->playerId = llPlayerId;
    pVo->qualityId = nQuality;
    pVo->rank = nRank;
    pVo->star = nStar;
    pVo->vipLevel = nVip;
}

// The overload is chosen by the element type of the reply, which lets updateListByTab serve both
// kinds of list with one body.
void fill(RankElementVo* pVo, const RankProtocol::ArenaAndFCRankElementVO& element)
{
    fillCommon(pVo, element.heroId, element.roleName, element.playerId, element.qualityIdentity, element.rank,
               element.star, element.vipLevel);
    pVo->fightCapacity = element.fightCapacity;
    pVo->level = element.level;
}

void fill(RankElementVo* pVo, const RankProtocol::EvilMstRankElementVO& element)
{
    fillCommon(pVo, element.heroId, element.roleName, element.playerId, element.qualityIdentity, element.rank,
               element.star, element.vipLevel);
    pVo->finishTime = element.finishTime;
    pVo->value = element.value;
}

// Callers name only the request type; the reply type is deduced from the callback, so the callback
// alone decides which tab an answer is stored under.
template <class Request, class Reply>
void sendTab(void (RankManager::*onReply)(const Reply&))
{
    Request request;
    request.beginRank = kFirstRank;
    request.endRank = kLastRank;
    request.send(protocol::replyTo(onReply));
}
}  // namespace

RankManager::~RankManager()
{
    // Takes the listener out and releases the records even when the owner did not stop the module
    // first.
    stopRun();
    for (int nTab = kTabFightCapacity; nTab <= kTabCount; ++nTab) clearList(nTab);
}

void RankManager::startRun()
{
    m_replyTimes.clear();
    // A time of 0 counts as long ago, so the first choice of a tab fetches its list.
    for (int nTab = kTabFightCapacity; nTab <= kTabCount; ++nTab) m_replyTimes[nTab] = 0;
    // A start without a stop between (a relogin) keeps the one registration.
    if (m_bListening) return;
    RankProtocol::msgContainer().addNotifyInterface(&rankEvent());
    m_bListening = true;
}

void RankManager::stopRun()
{
    // The lists carry the account's own rank: the next login fetches its own.
    for (int nTab = kTabFightCapacity; nTab <= kTabCount; ++nTab) clearList(nTab);
    m_myRanks.clear();
    m_replyTimes.clear();
    if (!m_bListening) return;
    RankProtocol::msgContainer().removeNotifyInterface(&rankEvent());
    m_bListening = false;
}

bool RankManager::checkRankListNeedReq(int nTab) const
{
    auto found = m_replyTimes.find(nTab);
    const long long llLast = found == m_replyTimes.end() ? 0 : found->second;
    // A reply noted at second 100 is still fresh at 104 and stale at 105.
    return serverSecondsNow() - llLast > kRefetchSeconds;
}

void RankManager::settabId(int nTab)
{
    if (nTab < kTabFightCapacity || nTab > kTabCount) {
        CCLOG("RankManager: no ranking tab %d", nTab);
        return;
    }
    // Set before the listeners are told, so one that asks gettabId in its callback gets the new
    // tab.
    m_nTabId = nTab;
    if (!checkRankListNeedReq(nTab)) {
        // The listeners run inside this call, before settabId returns; after a request they run
        // only when the reply comes.
        m_rankEvents.notifyInterface([nTab](IGameRankUIEvent* p) { p->onUpdateRankListByTab(nTab); });
        return;
    }
    switch (nTab) {
        case kTabFightCapacity:
            sendTab<RankProtocol::SendGetFightCapacityRanks>(&RankManager::respSendFightCapacityRank);
            break;
        case kTabArena:
            sendTab<RankProtocol::SendGetArenaRanks>(&RankManager::respSendArenaRank);
            break;
        case kTabEvilDamage:
            sendTab<RankProtocol::SendGetEvilMstHurtRanks>(&RankManager::respSendEvilDamageRank);
            break;
        // The range check above leaves only kTabEvilLevel for this branch.
        default:
            sendTab<RankProtocol::SendGetEvilMstLevelRanks>(&RankManager::respSendEvilLevelRank);
            break;
    }
}

void RankManager::clearList(int nTab)
{
    // The index operator makes an empty list for a tab that had none, so clearing such a tab does
    // nothing further.
    RankList& list = m_lists[nTab];
    for (auto& entry : list) entry.second->release();
    list.clear();
}

template <class Reply>
void RankManager::updateListByTab(int nTab, const Reply& reply)
{
    // Rows showing a record of the old list hold their own reference to it.
    clearList(nTab);
    m_myRanks[nTab] = reply.myRank;
    RankList& list = m_lists[nTab];
    for (const auto& element : reply.elements) {
        // Overwriting the entry would lose the first record's pointer without a release. Ranks 1,
        // 2, 2, 3 leave three records.
        if (list.count(element.rank)) {
            CCLOG("RankManager: tab %d lists rank %d twice; the first stays", nTab, element.rank);
            continue;
        }
        // A new CCObject starts with a count of one, and that count is the list's own reference.
        // It is not autoreleased; clearList gives it back.
        RankElementVo* pVo = new RankElementVo();
        pVo->init();
        fill(pVo, element);
        list[element.rank] = pVo;
    }
}

void RankManager::finishReply(int nTab)
{
    // Comes after the rebuild, so listeners that read the list here get the new records.
    m_rankEvents.notifyInterface([nTab](IGameRankUIEvent* p) { p->onUpdateRankListByTab(nTab); });
    m_replyTimes[nTab] = serverSecondsNow();
}

void RankManager::respSendArenaRank(const RankProtocol::ArenaAndFCRankVO& reply)
{
    updateListByTab(kTabArena, reply);
    finishReply(kTabArena);
}

void RankManager::respSendFightCapacityRank(const RankProtocol::ArenaAndFCRankVO& reply)
{
    updateListByTab(kTabFightCapacity, reply);
    finishReply(kTabFightCapacity);
}

void RankManager::respSendEvilDamageRank(const RankProtocol::EvilMstRankVO& reply)
{
    updateListByTab(kTabEvilDamage, reply);
    finishReply(kTabEvilDamage);
}

void RankManager::respSendEvilLevelRank(const RankProtocol::EvilMstRankVO& reply)
{
    updateListByTab(kTabEvilLevel, reply);
    finishReply(kTabEvilLevel);
}

void RankManager::getRankDataSourceByTab(int nTab, std::vector<int>& ranks) const
{
    ranks.clear();
    auto list = m_lists.find(nTab);
    if (list == m_lists.end()) return;
    for (const auto& entry : list->second) ranks.push_back(entry.first);
}

// The pointer is borrowed: the next reply for the tab or stopRun releases the record, so a caller
// that keeps it must retain it.
RankElementVo* RankManager::getRankVoByTargetIdAndTab(int nRank, int nTab) const
{
    auto list = m_lists.find(nTab);
    if (list == m_lists.end()) return nullptr;
    auto found = list->second.find(nRank);
    return found == list->second.end() ? nullptr : found->second;
}

int RankManager::getMyMapRankVo(int nTab) const
{
    auto found = m_myRanks.find(nTab);
    return found == m_myRanks.end() ? 0 : found->second;
}

// The map module's traffic with the server: requests, the replies to them and what they change.

#include "GameModule/GameWorldMap/MapManager.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/WorldMapConstants.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {

// Passes the server's result code to the tip display under the map module's id. Handlers call it
// before they test the code, so 0 goes through here as well as the refusals.
void showMapTip(int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Map, nCode, -1);
}

// Reports a finished stage the way the analytics services count tasks.
void trackPassed(const std::string& strText)
{
    DataAnalysisManager* pAnalysis = Singleton<DataAnalysisManager>::instance();
    pAnalysis->trackTaskBegin(strText);
    pAnalysis->trackTaskCompleted(strText);
}

// A request whose body is the stage id alone; its reply goes to the manager's handler.
template <class Request, class Arg>
void sendForStage(long long llPositionId, void (MapManager::*onReply)(Arg))
{
    // The caller names the request type and the compiler takes Arg from the handler. Any request
    // with a positionId field and a one-argument handler fits, whether that argument is a plain
    // int or a reference to a reply record.
    Request request;
    request.positionId = llPositionId;
    request.send(protocol::replyTo(onReply));
}

// Areas are keyed by their id. The result is null when the area has no entry, or an entry of
// another type, so callers test it before use.
MapStarRewardElementVo* findAreaElement(cocos2d::CCDictionary* pAreas, int nAreaId)
{
    return dynamic_cast<MapStarRewardElementVo*>(pAreas->objectForKey(static_cast<intptr_t>(nAreaId)));
}
}  // namespace

// Has to run again after stopRun, which empties the stage and area dictionaries the reply handlers
// look their elements up in. The kind on show starts as normal, whatever was on show before the
// stop.
void MapManager::startRun()
{
    m_bRunning = true;
    initNormalAndElitePosList();
    initNormalAndEliteAreaList();
    initAllPositionInfo();
    initMapStarRewardInfo();
    m_nCurPositionType = kPositionNormal;
}

void MapManager::stopRun()
{
    m_bRunning = false;
    forgetAccount();
}

void MapManager::forgetAccount()
{
    // The stages passed, the one chosen with its counts, the last fight's rewards and the map's tips were
    // the account's; the next start builds the stages afresh and asks the server for the new account's.
    m_account = AccountState();
    // A blank element takes the place of the old selection, not null: the handlers below write to
    // m_pSelectElement without testing it, and a reply may still arrive after the stop.
    setSelectPositonElement(PositionElementVo::create());
    m_pPositionElements->removeAllObjects();
    m_pAreaElements->removeAllObjects();
}

// The reply carries a stage id and nothing else, so the flag and the kind are kept here for
// respSendPlayerEnter. The kind decides which last passed stage that id is filed under, so it has
// to be set before the reply is handled.
void MapManager::reqSendPlayerEnter(bool bFlag, int nPositionType)
{
    m_account.bEnterFlag = bFlag;
    m_nCurPositionType = static_cast<GamePositionType>(nPositionType);
    MapProtocol::SendPlayerEnter request;
    request.positionType = nPositionType;
    request.send(protocol::replyTo(&MapManager::respSendPlayerEnter));
}

// Sends the same request as reqSendPlayerEnter but leaves the flag and the kind on show alone, and
// its answer goes to onPlayerPosition. Asking from here therefore does not switch the view to
// another kind.
void MapManager::reqSendPlayerPositon(int nPositionType)
{
    MapProtocol::SendPlayerEnter request;
    request.positionType = nPositionType;
    request.send(protocol::replyTo(&MapManager::onPlayerPosition));
}

void MapManager::reqSendGetPositionInfo(long long llPositionId)
{
    MapProtocol::SendGetPositionInfo request;
    request.positionId = llPositionId;
    request.send(protocol::replyTo(&MapManager::respPositionInfo));
}

void MapManager::respPositionInfo(const MapProtocol::SinglePositionInfoVO& reply)
{
    // The element is updated first, so listeners of onPositionInfoReply can already read the new
    // counts. That second notification goes out for refused replies too, after
    // onPositionInfoRefused.
    respSendGetPositionInfo(reply);
    m_mapEvents.notifyInterface([&reply](IGameWorldMapEvent* p) { p->onPositionInfoReply(reply); });
}

// The reply is a bare result code without a stage id. The handler applies it to the selected
// element, so the selection has to stay on this stage until the reply is in.
void MapManager::reqSendResetChallengeTime(long long llPositionId)
{
    sendForStage<MapProtocol::SendResetChallengeTime>(llPositionId, &MapManager::respSendResetChallengeTime);
}

void MapManager::reqSendPlayerWipeout(long long llPositionId, int nCount)
{
    // Remembered because the handler adds this number to the stage's used challenges and reports
    // it as tickets spent.
    m_account.nPendingWipeout = nCount;
    MapProtocol::SendPlayerWipeout request;
    request.positionId = llPositionId;
    request.times = nCount;
    request.send(protocol::replyTo(&MapManager::respSendPlayerWipeout));
}

void MapManager::reqSendChallenge(long long llPositionId)
{
    sendForStage<MapProtocol::SendChallenge>(llPositionId, &MapManager::respSendChallenge);
}

void MapManager::reqSendViewTips(long long llPositionId)
{
    MapProtocol::SendViewTips request;
    request.positionId = llPositionId;
    request.send(protocol::replyTo(&MapManager::onViewTips));
}

void MapManager::getWorldMapAreaStarInfo()
{
    MapProtocol::SendGetStarInfo request;
    request.areaIds = getAllMapAreas();
    request.send(protocol::replyTo(&MapManager::onStarInfo));
}

void MapManager::getAreaStarRewardInfo()
{
    MapProtocol::SendGetStarRewardsVo request;
    request.areaIds = getAllMapAreas();
    request.send(protocol::replyTo(&MapManager::onStarRewards));
}

void MapManager::reqSendReceiveAreaStarReward(int nRewardId)
{
    // The reply says only whether the claim succeeded; onReceiveStarReward finds the chest and its
    // area again from this id.
    m_account.nPendingRewardId = nRewardId;
    MapProtocol::SendReceiveStarRewards request;
    request.rewardId = nRewardId;
    request.send(protocol::replyTo(&MapManager::onReceiveStarReward));
}

void MapManager::respSendPlayerEnter(long long llPositionId)
{
    // Null means the current kind keeps no last passed stage. The id is then not stored and the
    // next stage not worked out again, but the listeners still hear of the entry.
    if (long long* pLast = lastPassedOfKind(m_nCurPositionType)) {
        *pLast = llPositionId;
        refreshNextPosition();
    }
    // Copied before the listeners run, so one that sends a new enter request does not change the
    // flag the remaining ones receive.
    const bool bFlag = m_account.bEnterFlag;
    m_mapEvents.notifyInterface([llPositionId, bFlag](IGameWorldMapEvent* p) { p->onPlayerEnter(llPositionId, bFlag); });
}

void MapManager::onPlayerPosition(long long llPositionId)
{
    // The system bar asks for normal stages; while another kind is on show its answer would mix kinds.
    if (m_nCurPositionType != kPositionNormal) return;
    m_account.llLastPositionId = llPositionId;
    refreshNextPosition();
    m_mapEvents.notifyInterface([](IGameWorldMapEvent* p) { p->onLastPosition(); });
}

// Checks the reply from the outside in: the record, its result, then the stage inside it. The
// counters are written only when all three hold. A missing record or stage is refused with -1,
// while a server refusal passes its own code on: result 5 shows the tip for 5 and refuses with 5.
void MapManager::respSendGetPositionInfo(const MapProtocol::SinglePositionInfoVO& reply)
{
    // A view that waits for the reply takes touches again on a refusal.
    const auto refuse = [this](int nResult) {
        m_mapEvents.notifyInterface([nResult](IGameWorldMapEvent* p) { p->onPositionInfoRefused(nResult); });
    };
    if (!reply.present) {
        cocos2d::CCLog("MapManager: the stage progress reply holds no record; nothing changes");
        refuse(-1);
        return;
    }
    showMapTip(reply.result);
    if (reply.result != 0) {
        refuse(reply.result);
        return;
    }
    if (!reply.positionInfo.present) {
        cocos2d::CCLog("MapManager: the stage progress reply holds no stage; nothing changes");
        refuse(-1);
        return;
    }
    m_pSelectElement->m_nChallengeCount = reply.positionInfo.challengeCount;
    m_pSelectElement->m_nResetCount = reply.positionInfo.resetCount;
    m_pSelectElement->m_nStar = reply.positionInfo.star;
    m_mapEvents.notifyInterface([&reply](IGameWorldMapEvent* p) { p->onGetPositionInfo(reply); });
}

void MapManager::respSendResetChallengeTime(int nResult)
{
    showMapTip(nResult);
    if (nResult != 0) return;
    // Mirrors the purchase locally without asking the server again. With 3 challenges used and 1
    // reset bought, the element now holds 0 and 2, and the next price is worked out for 2 bought.
    m_pSelectElement->m_nChallengeCount = 0;
    ++m_pSelectElement->m_nResetCount;
    m_mapEvents.notifyInterface([nResult](IGameWorldMapEvent* p) { p->onResetChallengeTime(nResult); });
}

void MapManager::respSendPlayerWipeout(const MapProtocol::WipeoutResultVO& reply)
{
    // Sent before any check, so listeners learn that the sweep was answered even when it failed.
    // onPlayerWipeout below follows only a success.
    m_mapEvents.notifyInterface([](IGameWorldMapEvent* p) { p->onSweepReturn(); });
    if (!reply.present) {
        cocos2d::CCLog("MapManager: the sweep reply holds no record; nothing changes");
        return;
    }
    showMapTip(reply.result);
    if (reply.result != 0) return;
    // The ticket record serves only to name the item for the analytics; without it the sweeps are
    // still added to the stage below.
    if (GoodsVo* pTicket = findGameRecord<GoodsVo>(ItemConfig, WorldMapConstants::kSweepTicketId))
        Singleton<DataAnalysisManager>::instance()->trackUseItem(pTicket->getName(),
                                                                 m_account.nPendingWipeout);
    else
        cocos2d::CCLog("MapManager: no sweep ticket item %d to report; the sweeps still count",
                       WorldMapConstants::kSweepTicketId);
    // With 2 challenges used and a sweep of 3 the stage stands at 5. The pending number is cleared
    // only after the report and this sum have both read it.
    m_pSelectElement->m_nChallengeCount += m_account.nPendingWipeout;
    m_account.nPendingWipeout = 0;
    m_mapEvents.notifyInterface([&reply](IGameWorldMapEvent* p) { p->onPlayerWipeout(reply); });
}

void MapManager::respSendChallenge(int nResult)
{
    showMapTip(nResult);
    if (nResult != 0) return;
    m_mapEvents.notifyInterface([](IGameWorldMapEvent* p) { p->onChallenge(0); });
}

void MapManager::onViewTips(const std::vector<MapProtocol::MapTipsVO>& tips)
{
    // The new list replaces the old one whole and is stored before the listeners run, so a
    // listener reading the manager's copy sees the same tips.
    m_account.mapTips = tips;
    m_mapEvents.notifyInterface([&tips](IGameWorldMapEvent* p) { p->onViewTips(tips); });
}

// Files each star count under its stage. Entries that hold no record are passed over silently,
// those for an unknown stage are logged, and neither stops the rest. The area totals are not
// touched here; they come with onStarRewards.
void MapManager::onStarInfo(const std::vector<MapProtocol::StarInfoVO>& stars)
{
    for (const MapProtocol::StarInfoVO& entry : stars) {
        if (!entry.present) continue;
        if (PositionElementVo* pElement = findPositionElement(entry.positionId))
            pElement->m_nStar = entry.star;
        else
            cocos2d::CCLog("MapManager: stars of stage %lld, which has no element; skipped", entry.positionId);
    }
}

void MapManager::onStarRewards(const std::vector<MapProtocol::MapStarRewardsVO>& areas)
{
    for (const MapProtocol::MapStarRewardsVO& entry : areas) {
        if (!entry.present) continue;
        MapStarRewardElementVo* pElement = findAreaElement(m_pAreaElements, entry.areaId);
        if (!pElement) {
            cocos2d::CCLog("MapManager: chests of area %d, which has no element; skipped", entry.areaId);
            continue;
        }
        // The server's state replaces the local one, claimed chests included. Appending the ids
        // would list a chest twice once the same area is asked for again.
        pElement->m_nAreaId = entry.areaId;
        pElement->m_receivedRewardIds = entry.receivedRewardIds;
        pElement->m_nAreaStar = entry.areaStar;
    }
}

void MapManager::onReceiveStarReward(int nResult)
{
    // A refusal leaves the claimed list as it was and tells no listener.
    if (nResult != 0) return;
    if (m_account.nPendingRewardId != 0) {
        // The chest's own area: the view may have paged to another area before the reply came.
        MapStarRewardsVo* pChest =
            findGameRecord<MapStarRewardsVo>(MapStarRewardsConfig, m_account.nPendingRewardId);
        // A chest id without a table record ends up in the same log branch as an area without an
        // element. In both cases the listeners are still told of the claim.
        MapStarRewardElementVo* pElement = pChest ? findAreaElement(m_pAreaElements, pChest->getAreaId()) : nullptr;
        if (pElement)
            pElement->m_receivedRewardIds.push_back(m_account.nPendingRewardId);
        else
            cocos2d::CCLog("MapManager: claimed chest %d has no area element; not recorded",
                           m_account.nPendingRewardId);
    }
    m_mapEvents.notifyInterface([](IGameWorldMapEvent* p) { p->onReceiveAreaStarReward(0); });
}

// Carries the stars of a won fight, held in m_account, over to the stage element and its area
// total, then reports the result to the analytics.
void MapManager::updatePositonInfo()
{
    PositionVo* pPosition = m_account.pSelectPosition;
    PositionElementVo* pElement = pPosition ? findPositionElement(pPosition->getId()) : nullptr;
    if (!pElement) {
        cocos2d::CCLog("MapManager: the won stage has no element; its stars are not kept");
        return;
    }
    const int nBefore = pElement->m_nStar;
    // Only a better result counts. A stage with 1 star won again with 3 adds 2 to its area;
    // winning it later with 2 changes nothing and reports nothing.
    if (nBefore >= m_account.nStar) return;
    if (MapStarRewardElementVo* pArea = findAreaElement(m_pAreaElements, pPosition->getMapAreaId()))
        pArea->m_nAreaStar += m_account.nStar - nBefore;
    else
        cocos2d::CCLog("MapManager: area %d of stage %d has no chests; its star total is not kept",
                       pPosition->getMapAreaId(), pPosition->getId());
    // Written after the area total, although nBefore already holds the old value. An area without
    // chests does not keep the stage from getting its stars.
    pElement->m_nStar = m_account.nStar;

    LocalString* pTexts = Singleton<LocalString>::instance();
    const std::string strStageId = std::to_string(pPosition->getId());
    trackPassed(pTexts->replaceString("0_PassThroughMapStar", std::to_string(m_account.nStar), strStageId));
    // No stars before and some now means a first pass, which is reported on top of the star
    // result. A first win with 2 stars sends both tasks; going from 2 to 3 sends only the one
    // above.
    if (nBefore == 0) trackPassed(pTexts->replaceString("0_FirstTimePassThrough", strStageId));
}

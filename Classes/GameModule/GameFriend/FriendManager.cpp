/*
 * Keeps the friends, received applications and recommended players in one map per list, and sends
 * the requests that fill or change them. Showing a tab either redraws from the held map or fetches
 * it again, depending on when the list last came. Each map owns one reference to every record in
 * it, so records are retained on entry and released on removal. Screens are told of changes
 * through m_friendUIEvents, by list type and player id. startRun and stopRun bracket the use: the
 * first registers the server listener and makes the lists due for fetching, the second drops
 * everything held for the account.
 */
#include "GameModule/GameFriend/FriendManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreData/KeyValue.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendEvent.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"

namespace {
// A list fetched less than this many seconds ago is shown from what is held.
const long long kRefetchSeconds = 4;

// The request of a method that names one player; its reply goes to the manager's handler.
template <class Request>
void sendForPlayer(long long llPlayerId, void (FriendManager::*onReply)(int))
{
    // The handler is passed as a member pointer taking only a result code, so the reply itself
    // does not name the player; callers that need the id afterwards keep it in m_lTargetId.
    Request request;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(onReply));
}
}  // namespace

FriendManager* friends()
{
    return Singleton<FriendManager>::instance();
}

bool friendSortByPower(const FriendElementVo* pLeft, const FriendElementVo* pRight)
{
    // Strictly greater, as a sort comparison must be: two records of equal power count as
    // equivalent, and a stable sort leaves them in their earlier order.
    return pLeft->m_nPower > pRight->m_nPower;
}

FriendManager::~FriendManager()
{
    // After stopRun the flag is false and the listener already gone, so it is removed here only
    // when the manager is destroyed while running.
    if (m_bRunning) FriendProtocol::msgContainer().removeNotifyInterface(&FriendProtocol::s_FriendEvent);
    for (int nListType : {kListFriends, kListApplications, kListRecommended}) clearList(nListType);
    LeaveMsgClientVo::releaseMessages(m_myMsgList);
}

void FriendManager::startRun()
{
    m_nTabId = kListFriends;
    m_reqTimeMap.clear();
    // A time of 0 lies far behind the server clock, so the first showing of a tab fetches its
    // list.
    for (int nList = 1; nList <= kListRecommended; ++nList) m_reqTimeMap[nList] = 0;
    // The flag keeps a repeated startRun from registering the listener a second time.
    if (!m_bRunning) FriendProtocol::msgContainer().addNotifyInterface(&FriendProtocol::s_FriendEvent, false);
    m_bRunning = true;
}

void FriendManager::stopRun()
{
    if (m_bRunning) FriendProtocol::msgContainer().removeNotifyInterface(&FriendProtocol::s_FriendEvent);
    m_bRunning = false;
    m_reqTimeMap.clear();
    // Clearing releases the lists' references; a row that holds its own keeps its record alive.
    for (int nListType : {kListFriends, kListApplications, kListRecommended}) clearList(nListType);
    // The leave messages are the account's own: the next login fetches its own.
    LeaveMsgClientVo::releaseMessages(m_myMsgList);
    m_bHasNewMsg = false;
    m_bNewApply = false;
    // A reply of the old connection never comes.
    m_lTargetId = 0;
}

void FriendManager::setTabId(int nTabId)
{
    m_nTabId = nTabId;
    // Listeners are told at once only when the held list is recent enough. On the fetching path
    // nothing is announced here, since the new records are not there yet.
    if (!checkFriendListNeedReq(nTabId)) {
        // The own row is built from the local role, so it is brought up to date even when the list
        // is not fetched.
        if (nTabId == kListFriends) refreshMyselfData();
        notifyListChanged(nTabId);
        return;
    }
    if (nTabId == kListFriends) {
        reqSendFriendList();
    } else if (nTabId == kListApplications) {
        reqSendApplyList();
        // Applications and recommendations are fetched together, and the age of the application
        // list alone decides for both.
        reqSendRecommendFriendList();
    }
}

bool FriendManager::checkFriendListNeedReq(int nTabId)
{
    auto found = m_reqTimeMap.find(nTabId);
    // A list with no recorded time counts as fetched at 0 and so is due.
    const long long llLast = found == m_reqTimeMap.end() ? 0 : found->second;
    const long long llNow = static_cast<long long>(Singleton<Clock>::instance()->getServerUtcTimeNow());
    // Strict comparison in whole seconds: a list that came at 100 is still used at 104 and fetched
    // again at 105.
    return llNow - llLast > kRefetchSeconds;
}

void FriendManager::reqSendFriendList()
{
    FriendProtocol::SendFriends().sendForDisplay(protocol::replyTo(&FriendManager::respSendFriendList));
}

void FriendManager::reqSendApplyList()
{
    FriendProtocol::SendApplyList().sendForDisplay(protocol::replyTo(&FriendManager::respSendApplyList));
}

void FriendManager::reqSendRecommendFriendList()
{
    FriendProtocol::SendRecommendFriends().sendForDisplay(
        protocol::replyTo(&FriendManager::respSendRecommendFriendList));
}

void FriendManager::reqAddFriendById(long long llPlayerId)
{
    // Checked before m_lTargetId is set, so a request that is not sent leaves the id of an earlier
    // one in place.
    if (isPlayerIDInList(llPlayerId, kListFriends)) {
        showFriendTip(-10006);
        markRecommendApplied(llPlayerId);
        return;
    }
    // Set before sending, because the reply handler receives only a result code. There is one such
    // field for all requests that name a target, so it holds the latest one.
    m_lTargetId = llPlayerId;
    sendForPlayer<FriendProtocol::SendApplyForFriendById>(llPlayerId, &FriendManager::respAddFriendById);
}

void FriendManager::reqRemoveFriendById(long long llPlayerId)
{
    m_lTargetId = llPlayerId;
    sendForPlayer<FriendProtocol::SendDelFriend>(llPlayerId, &FriendManager::respRemoveFriendById);
}

void FriendManager::reqAgreeFriendApply(long long llPlayerId)
{
    // The filter has already shown the tip and dropped the application when it returns true, so
    // nothing is left to do.
    if (friendReqFilter(llPlayerId, kListApplications)) return;
    m_lTargetId = llPlayerId;
    sendForPlayer<FriendProtocol::SendAgreeApply>(llPlayerId, &FriendManager::respAgreeFriendApply);
}

void FriendManager::reqRejectFriendById(long long llPlayerId)
{
    m_lTargetId = llPlayerId;
    sendForPlayer<FriendProtocol::SendRejectApply>(llPlayerId, &FriendManager::respRejectFriendById);
}

void FriendManager::reqFightWithFriendById(long long llPlayerId)
{
    m_lTargetId = llPlayerId;
    sendForPlayer<FriendProtocol::SendFightWithFriend>(llPlayerId, &FriendManager::respFightWithFriendById);
}

void FriendManager::reqLeaveMsgToOtherPlayer(long long llPlayerId, const std::string& strText)
{
    // Unlike the requests above, this one leaves m_lTargetId alone.
    FriendProtocol::SendSendLeaveMsg request;
    request.playerId = llPlayerId;
    request.content = strText;
    request.send(protocol::replyTo(&FriendManager::respSendLeaveMsg));
}

void FriendManager::reqGetPlayerLeaveMsgsVo(long long llPlayerId)
{
    FriendProtocol::SendGetFriendLeaveMsgVOs request;
    request.playerId = llPlayerId;
    request.sendForDisplay(protocol::replyTo(&FriendManager::respGetPlayerLeaveMsgsVo));
}

// Gives access to the map itself, not a copy, so callers change the held list through it. They
// must test for null, which stands for an unknown list type.
FriendManager::FriendMap* FriendManager::listOfType(int nListType)
{
    switch (nListType) {
    case kListFriends: return &m_friendMap;
    case kListApplications: return &m_applyMap;
    case kListRecommended: return &m_recommendMap;
    default: return nullptr;
    }
}

int FriendManager::getFriendListCount(int nListType)
{
    FriendMap* pList = listOfType(nListType);
    return pList ? static_cast<int>(pList->size()) : 0;
}

bool FriendManager::isPlayerIDInList(long long llPlayerId, int nListType)
{
    return getFriendVoByTargetIdAndTab(llPlayerId, nListType) != nullptr;
}

FriendElementVo* FriendManager::getFriendVoByTargetIdAndTab(long long llPlayerId, int nListType)
{
    FriendMap* pList = listOfType(nListType);
    if (!pList) return nullptr;
    auto found = pList->find(llPlayerId);
    // The pointer is borrowed from the list: a caller that keeps it beyond the next change of the
    // list must retain it.
    return found == pList->end() ? nullptr : found->second;
}

void FriendManager::getFriendVoVectorByTab(int nListType, std::vector<FriendElementVo*>& friends)
{
    if (FriendMap* pList = listOfType(nListType))
        for (auto& entry : *pList) friends.push_back(entry.second);
    // Records the caller already had in the vector are sorted along with the added ones. The map
    // yields ascending ids, so among added records equal power leaves the lower id first.
    std::stable_sort(friends.begin(), friends.end(), friendSortByPower);
}

void FriendManager::getFriendDataSourceByType(int nListType, std::vector<long long>& ids)
{
    ids.clear();
    std::vector<FriendElementVo*> sorted;
    getFriendVoVectorByTab(nListType, sorted);
    // Walks from the weakest to the strongest. Powers 900, 700 and 500 get ranks 1, 2 and 3, and
    // the ids go out as those of 500, 700, 900. The index is unsigned, so it is tested before it
    // is lowered, which also makes an empty list run no step.
    for (std::size_t nAt = sorted.size(); nAt-- > 0;) {
        sorted[nAt]->setRank(static_cast<int>(nAt) + 1);
        ids.push_back(sorted[nAt]->m_lPlayerId);
    }
}

void FriendManager::getFriendsIdListByTab(int nListType, std::vector<long long>& ids)
{
    ids.clear();
    FriendMap* pList = listOfType(nListType);
    if (!pList) return;
    for (auto& entry : *pList) {
        // A player already applied to is left out, so the ids given are those still open for an
        // application.
        if (nListType == kListRecommended && entry.second->m_cApplied == 1) continue;
        ids.push_back(entry.first);
    }
}

void FriendManager::getMyMsgList(std::vector<LeaveMsgClientVo*>& messages) const
{
    // Copies pointers only and takes no references; the manager still owns the messages.
    messages = m_myMsgList;
}

void FriendManager::putFriendVo(int nListType, FriendElementVo* pFriend)
{
    FriendMap* pList = listOfType(nListType);
    if (!pList || !pFriend) {
        CCLOG("FriendManager: no list %d for a player record", nListType);
        return;
    }
    // Retained before the old record is released: if the same object is filed again, releasing
    // first could destroy it.
    pFriend->retain();
    // A new id creates a null slot, which tells an addition from a replacement.
    FriendElementVo*& pSlot = (*pList)[pFriend->m_lPlayerId];
    if (pSlot) pSlot->release();
    pSlot = pFriend;
    pFriend->setListType(nListType);
}

void FriendManager::clearList(int nListType)
{
    FriendMap* pList = listOfType(nListType);
    if (!pList) return;
    // The references go first, since clearing the map only discards the pointers.
    for (auto& entry : *pList) entry.second->release();
    pList->clear();
}

bool FriendManager::eraseFromList(int nListType, long long llPlayerId)
{
    FriendMap* pList = listOfType(nListType);
    if (!pList) return false;
    auto found = pList->find(llPlayerId);
    if (found == pList->end()) return false;
    // Rows showing the record hold references of their own.
    found->second->release();
    pList->erase(found);
    return true;
}

// Replaces a list with the records of a reply. The old records are released and new objects made,
// so a row still holding an old record does not see the new values.
void FriendManager::updateListByTab(int nListType, const std::vector<FriendProtocol::FriendVO>& records)
{
    FriendMap* pList = listOfType(nListType);
    if (!pList) return;
    // An empty reply keeps the recommendations already held, whereas an empty friend or
    // application list really empties its map.
    if (records.empty() && nListType == kListRecommended) return;
    clearList(nListType);
    for (const FriendProtocol::FriendVO& record : records) {
        if (record.present == 0) {
            cocos2d::CCLog("FriendManager: an absent player record in the list of type %d skipped", nListType);
            continue;
        }
        FriendElementVo*& pSlot = (*pList)[record.playerId];
        // If a reply names the same id twice, the second record refills the first one's object, so
        // the later values win and no reference is lost.
        if (!pSlot) {
            pSlot = FriendElementVo::create();
            // create returns an autoreleased object, so the list must take its own reference to
            // keep it past the frame.
            pSlot->retain();
            pSlot->setListType(nListType);
        }
        pSlot->fillFromFriendVO(record);
    }
    // Only the friend list also carries the player's own row, so that the player is ranked among
    // the friends.
    if (nListType != kListFriends) return;
    const long long llOwnId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    if (pList->count(llOwnId)) return;
    FriendElementVo* pOwn = FriendElementVo::create();
    pOwn->setListType(kListFriends);
    // The own row is not in the map yet, so the size is the number of friends: 12 records give 12.
    fillMyselfData(pOwn, static_cast<int>(pList->size()), false);
    pOwn->retain();
    (*pList)[llOwnId] = pOwn;
}

void FriendManager::fillMyselfData(FriendElementVo* pOwn, int nFriendCount, bool bKeepQuality)
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    pOwn->m_cApplied = 0;
    pOwn->m_nPower = Singleton<FormationManager>::instance()->calcTotalFightCapacity();
    pOwn->m_nFriendCount = nFriendCount;
    pOwn->m_nHeroId = pRole->getIntAttribute(RoleKey::kKingId);
    pOwn->m_nStar = pRole->getIntAttribute(RoleKey::kStar);
    pOwn->updateHeadIcon();
    pOwn->m_nLevel = pRole->getIntAttribute(RoleKey::kLevel);
    // Zero makes getLogoutState read as online, and the zero give time below makes isCanGiveCons
    // true.
    pOwn->m_lLogoutTime = 0;
    pOwn->m_strName = KeyValue::stringValue(pRole->valueForKey(RoleKey::kRoleName), "");
    pOwn->m_lNextGiveTime = 0;
    pOwn->m_lPlayerId = pRole->getLongAttribute(RoleKey::kPlayerId);
    pOwn->m_cRegard = 0;
    pOwn->m_nVip = pRole->getIntAttribute(RoleKey::kVipLevel);
    // A newly made record must take the quality from the role, while a refresh leaves the value it
    // already has.
    if (!bKeepQuality) pOwn->m_nQualityIdentity = pRole->getIntAttribute(RoleKey::kKingQuality);
}

// Updates the own row in place, so screens holding the record see the new values. It sends no
// notice itself; setTabId announces the list afterwards.
void FriendManager::refreshMyselfData()
{
    const long long llOwnId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    FriendElementVo* pOwn = getFriendVoByTargetIdAndTab(llOwnId, kListFriends);
    if (!pOwn) {
        // A friend-deleted push may name the player; the list shows the own row all the same.
        cocos2d::CCLog("FriendManager: the own record %lld was missing from the friend list; made again", llOwnId);
        pOwn = FriendElementVo::create();
        pOwn->setListType(kListFriends);
        // Counted before the insertion below, so nothing is subtracted here.
        fillMyselfData(pOwn, static_cast<int>(m_friendMap.size()), false);
        pOwn->retain();
        m_friendMap[llOwnId] = pOwn;
        return;
    }
    // The own row is in the map now and is not a friend: 13 entries mean 12 friends.
    fillMyselfData(pOwn, static_cast<int>(m_friendMap.size()) - 1, true);
}

bool FriendManager::friendReqFilter(long long llPlayerId, int nListType)
{
    // The friend list itself is exempt, otherwise each friend in it would match and be erased.
    if (nListType == kListFriends || !isPlayerIDInList(llPlayerId, kListFriends)) return false;
    showFriendTip(-10006);
    // Erased before the notice, so listeners that query the list no longer find the applicant.
    eraseFromList(nListType, llPlayerId);
    notifyItemDeleted(nListType, llPlayerId);
    return true;
}

void FriendManager::markRecommendApplied(long long llPlayerId)
{
    FriendElementVo* pRecommended = getFriendVoByTargetIdAndTab(llPlayerId, kListRecommended);
    if (!pRecommended) return;
    // The record stays in the list for its row to show, but getFriendsIdListByTab now skips it.
    pRecommended->m_cApplied = 1;
    notifyItemChanged(kListRecommended, llPlayerId);
}


void FriendManager::notifyListChanged(int nListType)
{
    // Listeners get only the list type and must read the records from the manager, so the map has
    // to be changed before this is called.
    m_friendUIEvents.notifyInterface([nListType](IGameFriendUIEvent* p) { p->onUpdateFriendListByTab(nListType); });
}

void FriendManager::notifyItemChanged(int nListType, long long llPlayerId)
{
    m_friendUIEvents.notifyInterface(
        [nListType, llPlayerId](IGameFriendUIEvent* p) { p->onUpdateFriendItemById(nListType, llPlayerId); });
}

void FriendManager::notifyItemDeleted(int nListType, long long llPlayerId)
{
    m_friendUIEvents.notifyInterface(
        [nListType, llPlayerId](IGameFriendUIEvent* p) { p->onDeleteFriendItemById(nListType, llPlayerId); });
}

void FriendManager::reportHomeDots(MainUITipManager& tips)
{
    // Reports the stored flag and does not count the applications held.
    tips.changeTipValue(MainUITipManager::kTipFriendApply, getNewApply());
}

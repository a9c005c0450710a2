// The friend module's handling of the replies and pushes of server module 14.

#include "CCConsole.h"
#include "CCNotificationCenter.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/FrameTips/TipsManager.h"

const char* const FRIEND_UPDATE_LIST = "friend_update_list";

namespace {
// These codes pass through showFriendTip just as the server's nonzero results do, so both share
// one numbering under Module_Friend.
const int kTipApplied = 6;
const int kTipRemoved = 7;
const int kTipAgreedAll = 9;
const int kTipRegardedAll = 12;
const int kTipMessageSent = 15;
const int kTipNewFriend = 101;
const cocos2d::ccColor3B kGiftTipColor = {169, 255, 0};

void setHint(int nHint, bool bOn)
{
    Singleton<MainUITipManager>::instance()->changeTipValue(nHint, bOn);
}
}  // namespace

void FriendManager::showFriendTip(int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Friend, nCode, -1);
}

// Zero means success. For any other code the player sees the tip of that number, and the caller
// has to return before it changes a list.
bool FriendManager::replyAccepted(int nResult)
{
    if (nResult == 0) return true;
    showFriendTip(nResult);
    return false;
}

void FriendManager::setReplyTimeNow(int nListType)
{
    m_reqTimeMap[nListType] = static_cast<long long>(Singleton<Clock>::instance()->getServerUtcTimeNow());
}

// The flag and the main screen's hint both follow from whether the applications map is empty, so
// this must run after the map has changed. Rejecting one of two applications leaves both on;
// rejecting the last turns them off.
void FriendManager::updateApplyHint()
{
    m_bNewApply = !m_applyMap.empty();
    setHint(MainUITipManager::kTipFriendApply, m_bNewApply);
}

void FriendManager::respSendFriendList(const std::vector<FriendProtocol::FriendVO>& friends)
{
    updateListByTab(kListFriends, friends);
    notifyListChanged(kListFriends);
    setReplyTimeNow(kListFriends);
}

void FriendManager::respSendApplyList(const std::vector<FriendProtocol::FriendVO>& applications)
{
    updateListByTab(kListApplications, applications);
    updateApplyHint();
    notifyListChanged(kListApplications);
    setReplyTimeNow(kListApplications);
}

void FriendManager::respSendRecommendFriendList(const std::vector<FriendProtocol::FriendVO>& recommended)
{
    updateListByTab(kListRecommended, recommended);
    notifyListChanged(kListRecommended);
    setReplyTimeNow(kListRecommended);
}

void FriendManager::respAddFriendById(int nResult)
{
    if (!replyAccepted(nResult)) return;
    // The reply carries only a result, so the player it concerns comes from m_lTargetId, which is
    // therefore used before it is cleared. A refused reply returns earlier and leaves the id set.
    markRecommendApplied(m_lTargetId);
    m_lTargetId = 0;
    showFriendTip(kTipApplied);
}

void FriendManager::respAddFriendsByIdList(int nResult)
{
    if (!replyAccepted(nResult)) return;
    for (auto& entry : m_recommendMap) entry.second->m_cApplied = 1;
    notifyListChanged(kListRecommended);
    showFriendTip(kTipApplied);
}

void FriendManager::respApplyForFriendByName(int nResult)
{
    // One tip either way: 0 shows tip 6, a result of 3 shows tip 3. No list changes, as the reply
    // does not tell which player the name belonged to.
    showFriendTip(nResult == 0 ? kTipApplied : nResult);
}

void FriendManager::respRemoveFriendById(int nResult)
{
    if (!replyAccepted(nResult)) return;
    const long long llPlayerId = m_lTargetId;
    eraseFromList(kListFriends, llPlayerId);
    notifyItemDeleted(kListFriends, llPlayerId);
    m_lTargetId = 0;
    showFriendTip(kTipRemoved);
}

void FriendManager::respAgreeFriendApply(int nResult)
{
    if (!replyAccepted(nResult)) return;
    const long long llPlayerId = m_lTargetId;
    // The record moves as it is, list type 4 included.
    FriendElementVo* pApplicant = getFriendVoByTargetIdAndTab(llPlayerId, kListApplications);
    // The friend map takes its own reference before the application's entry is erased below. A
    // player who is already a friend is left alone, because overwriting the entry would lose a
    // pointer that still holds a retain.
    if (pApplicant && !isPlayerIDInList(llPlayerId, kListFriends)) {
        pApplicant->retain();
        m_friendMap[llPlayerId] = pApplicant;
    }
    eraseFromList(kListApplications, llPlayerId);
    updateApplyHint();
    notifyItemDeleted(kListApplications, llPlayerId);
    m_lTargetId = 0;
}

void FriendManager::respAgreeAllFriendApply(const FriendProtocol::FriendAgreeInfoVO& reply)
{
    // Presence is tested first, as the result has a meaning only when the reply holds a record.
    if (reply.present == 0) {
        cocos2d::CCLog("FriendManager: the agree-all reply holds no record; nothing changes");
        return;
    }
    if (!replyAccepted(reply.result)) return;
    for (long long llPlayerId : reply.playerIds) {
        FriendElementVo* pApplicant = getFriendVoByTargetIdAndTab(llPlayerId, kListApplications);
        // Skips ids without an application and ids already in the friend list. That also covers an
        // id repeated in the reply, since its first turn put it in the friend map.
        if (!pApplicant || isPlayerIDInList(llPlayerId, kListFriends)) continue;
        pApplicant->retain();
        m_friendMap[llPlayerId] = pApplicant;
    }
    // The whole applications list goes, not just the ids in the reply; the records moved above
    // live on through their retain.
    clearList(kListApplications);
    updateApplyHint();
    notifyListChanged(kListApplications);
    // The tip gets the number of ids in the reply, not of records moved: with five ids, one of
    // them a friend already, four records move and the tip is given 5.
    Singleton<TipsManager>::instance()->showNetOptTipWithRegex(Module_Friend, kTipAgreedAll,
                                                               {static_cast<int>(reply.playerIds.size())});
}

void FriendManager::respRejectFriendById(int nResult)
{
    if (!replyAccepted(nResult)) return;
    const long long llPlayerId = m_lTargetId;
    eraseFromList(kListApplications, llPlayerId);
    updateApplyHint();
    notifyItemDeleted(kListApplications, llPlayerId);
    m_lTargetId = 0;
}

void FriendManager::respRegardFriendById(int nResult)
{
    if (!replyAccepted(nResult)) return;
    const long long llPlayerId = m_lTargetId;
    // The friend may have left the list through a delete push before this reply came, so the
    // lookup can give null.
    if (FriendElementVo* pFriend = getFriendVoByTargetIdAndTab(llPlayerId, kListFriends)) pFriend->m_cRegard = 0;
    notifyItemChanged(kListFriends, llPlayerId);
    m_lTargetId = 0;
}

void FriendManager::respRegardAllFriends(int nResult)
{
    if (!replyAccepted(nResult)) return;
    for (auto& entry : m_friendMap) entry.second->m_cRegard = 0;
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(FRIEND_UPDATE_LIST);
    showFriendTip(kTipRegardedAll);
    // The marks are already cleared locally; the fresh list comes back through respSendFriendList.
    reqSendFriendList();
}

void FriendManager::respSendGiveConsValue(const FriendProtocol::FriendGiveConsValueVO& reply)
{
    if (reply.present == 0) {
        cocos2d::CCLog("FriendManager: the stamina gift reply holds no record; nothing changes");
        return;
    }
    if (!replyAccepted(reply.result)) return;
    const long long llPlayerId = m_lTargetId;
    if (FriendElementVo* pFriend = getFriendVoByTargetIdAndTab(llPlayerId, kListFriends))
        pFriend->m_lNextGiveTime = reply.nextGiveTime;
    notifyItemChanged(kListFriends, llPlayerId);
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(
        Singleton<LocalString>::instance()->getStringByKey("3_sendTiliSuccessTips"), kGiftTipColor);
    m_lTargetId = 0;
}

void FriendManager::respFightWithFriendById(int nResult)
{
    if (!replyAccepted(nResult)) return;
    m_friendUIEvents.notifyInterface([](IGameFriendUIEvent* p) { p->onChallengeFriend(0); });
    m_lTargetId = 0;
}

void FriendManager::respSendLeaveMsg(int nResult)
{
    showFriendTip(nResult);
    if (nResult == 0) showFriendTip(kTipMessageSent);
}

void FriendManager::respGetPlayerLeaveMsgsVo(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages)
{
    ViewOtherPlayerManager* pViewer = Singleton<ViewOtherPlayerManager>::instance();
    // One reply serves two boards. While another player is being viewed, the messages go to that
    // view, and the player's own list and new-message flag stay untouched.
    if (pViewer->getPlayerIdViewing() > 0) {
        pViewer->respMsgVosFromOther(messages);
        return;
    }
    parseMyMsgVoList(messages);
    // Listeners get onRemindNewMsg both here, with the flag off, and in respPushNewLeaveMessage,
    // with it on. The flag is therefore set before the call in both places.
    setHasNewMsg(false);
    m_friendUIEvents.notifyInterface([](IGameFriendUIEvent* p) { p->onRemindNewMsg(); });
}

void FriendManager::parseMyMsgVoList(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages)
{
    LeaveMsgClientVo::replaceMessages(m_myMsgList, messages);
    m_friendUIEvents.notifyInterface([](IGameFriendUIEvent* p) { p->onUpdateMyMsgList(); });
}

void FriendManager::respMyFriendListAddFriend(const FriendProtocol::FriendVO& friendVo)
{
    if (friendVo.present == 0) {
        cocos2d::CCLog("FriendManager: the new-friend push holds no record; nothing changes");
        return;
    }
    // A repeated push neither replaces the record already held nor shows a second tip.
    if (isPlayerIDInList(friendVo.playerId, kListFriends)) return;
    FriendElementVo* pFriend = FriendElementVo::create();
    pFriend->fillFromFriendVO(friendVo);
    // A pushed friend is a friend like any other: the friend table crowns it by its rank.
    pFriend->setListType(kListFriends);
    pFriend->retain();
    m_friendMap[friendVo.playerId] = pFriend;
    if (m_nTabId == kListFriends) notifyListChanged(kListFriends);
    showFriendTip(kTipNewFriend);
}

void FriendManager::respMyFriendListDeleteFriend(long long llPlayerId)
{
    eraseFromList(kListFriends, llPlayerId);
    notifyItemDeleted(kListFriends, llPlayerId);
}

// The pushed message is not added to m_myMsgList. The push only raises the flag and the hint; the
// list is filled by respGetPlayerLeaveMsgsVo.
void FriendManager::respPushNewLeaveMessage(const FriendProtocol::FriendLeaveMsgVO&)
{
    setHasNewMsg(true);
    m_friendUIEvents.notifyInterface([](IGameFriendUIEvent* p) { p->onRemindNewMsg(); });
    setHint(MainUITipManager::kTipLeaveMessage, true);
}

// The push brings no application with it, so the map may still be empty and updateApplyHint would
// turn the hint off. The flag is set directly instead, and the next applications list works it out
// from the map again.
void FriendManager::respPushNewFriendApply()
{
    setNewApply(true);
    setHint(MainUITipManager::kTipFriendApply, true);
}

#include "GameModule/GameFriend/FriendManager.h"

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameUI/CommonUI/TipsManager.h"

namespace {
const int kFriendModule = 14;
}  // namespace

FriendManager::~FriendManager()
{
    for (int nListType : {kListFriends, kListApplications, kListRecommended}) clearList(nListType);
}

std::map<long long, FriendElementVo*>* FriendManager::listOfType(int nListType)
{
    switch (nListType) {
    case kListFriends: return &m_friendMap;
    case kListApplications: return &m_applyMap;
    case kListRecommended: return &m_recommendMap;
    default: return nullptr;
    }
}

void FriendManager::putFriendVo(int nListType, FriendElementVo* pFriend)
{
    std::map<long long, FriendElementVo*>* pList = listOfType(nListType);
    if (!pList || !pFriend) {
        CCLOG("FriendManager: no list %d for a player record", nListType);
        return;
    }
    pFriend->retain();
    FriendElementVo*& pSlot = (*pList)[pFriend->m_lPlayerId];
    if (pSlot) pSlot->release();
    pSlot = pFriend;
    pFriend->setListType(nListType);
}

void FriendManager::clearList(int nListType)
{
    std::map<long long, FriendElementVo*>* pList = listOfType(nListType);
    if (!pList) return;
    for (auto& entry : *pList) entry.second->release();
    pList->clear();
}

bool FriendManager::isPlayerIDInList(long long llPlayerId, int nListType)
{
    return getFriendVoByTargetIdAndTab(llPlayerId, nListType) != nullptr;
}

FriendElementVo* FriendManager::getFriendVoByTargetIdAndTab(long long llPlayerId, int nListType)
{
    std::map<long long, FriendElementVo*>* pList = listOfType(nListType);
    if (!pList) return nullptr;
    auto found = pList->find(llPlayerId);
    return found == pList->end() ? nullptr : found->second;
}

void FriendManager::reqSendFriendList()
{
    FriendProtocol::SendFriends().sendForDisplay();
}

void FriendManager::reqSendApplyList()
{
    FriendProtocol::SendApplyList().sendForDisplay();
}

void FriendManager::reqGetPlayerLeaveMsgsVo(long long llPlayerId)
{
    FriendProtocol::SendGetFriendLeaveMsgVOs request;
    request.playerId = llPlayerId;
    request.sendForDisplay();
}

void FriendManager::reqFightWithFriendById(long long llPlayerId)
{
    m_llFightFriendId = llPlayerId;
    FriendProtocol::SendFightWithFriend request;
    request.playerId = llPlayerId;
    // The module lives for the process, so the reply always finds it.
    request.send([](const int& nResult) { Singleton<FriendManager>::instance()->respFightWithFriend(nResult); });
}

void FriendManager::respFightWithFriend(int nResult)
{
    if (nResult != 0) {
        Singleton<TipsManager>::instance()->showNetOptTip(kFriendModule, nResult, -1);
        return;
    }
    m_llFightFriendId = 0;
    m_friendUIEvents.notifyInterface([nResult](IGameFriendUIEvent* pListener) { pListener->onChallengeFriend(nResult); });
}

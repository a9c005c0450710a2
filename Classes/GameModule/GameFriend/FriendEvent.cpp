#include "GameModule/GameFriend/FriendEvent.h"

#include "Common/Singleton.h"
#include "GameModule/GameFriend/FriendManager.h"

namespace FriendProtocol {

FriendEvent s_FriendEvent;

namespace {
FriendManager* manager()
{
    return Singleton<FriendManager>::instance();
}
}  // namespace

void FriendEvent::msgSendApplyForFriend(const int& nResult)
{
    manager()->respAddFriendsByIdList(nResult);
}

void FriendEvent::msgSendApplyForFriendByName(const int& nResult)
{
    manager()->respApplyForFriendByName(nResult);
}

void FriendEvent::msgSendAgreeAllApply(const FriendAgreeInfoVO& reply)
{
    manager()->respAgreeAllFriendApply(reply);
}

void FriendEvent::msgSendRegardFriend(const int& nResult)
{
    manager()->respRegardFriendById(nResult);
}

void FriendEvent::msgSendRegardAllFriends(const int& nResult)
{
    manager()->respRegardAllFriends(nResult);
}

void FriendEvent::msgSendGiveConsValue(const FriendGiveConsValueVO& reply)
{
    manager()->respSendGiveConsValue(reply);
}

void FriendEvent::msgSendPushNewFriend(const FriendVO& friendVo)
{
    manager()->respMyFriendListAddFriend(friendVo);
}

void FriendEvent::msgSendPushDelFriend(const long long& llPlayerId)
{
    manager()->respMyFriendListDeleteFriend(llPlayerId);
}

void FriendEvent::msgSendPushNewLeaveMessage(const FriendLeaveMsgVO& message)
{
    manager()->respPushNewLeaveMessage(message);
}

// The pushed applicant is not used: the application list is fetched when the tab shows.
void FriendEvent::msgSendPushNewFriendApply(const long long&)
{
    manager()->respPushNewFriendApply();
}

}  // namespace FriendProtocol

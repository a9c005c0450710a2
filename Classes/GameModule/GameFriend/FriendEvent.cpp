/*
 * Hands what arrives from the server's friend module to the friend manager, one manager method per
 * message, keeping no state and deciding nothing itself. The manager registers the shared instance
 * in startRun and removes it in stopRun or its destructor, so messages arrive only in between.
 */
#include "GameModule/GameFriend/FriendEvent.h"

#include "Common/Singleton.h"
#include "GameModule/GameFriend/FriendManager.h"

namespace FriendProtocol {

// Registered and removed by its address, so it must outlive the registration.
FriendEvent s_FriendEvent;

void FriendEvent::msgSendApplyForFriend(const int& nResult)
{
    // Not respAddFriendById, which is the callback reqAddFriendById passes with its own request.
    friends()->respAddFriendsByIdList(nResult);
}

void FriendEvent::msgSendApplyForFriendByName(const int& nResult)
{
    friends()->respApplyForFriendByName(nResult);
}

void FriendEvent::msgSendAgreeAllApply(const FriendAgreeInfoVO& reply)
{
    friends()->respAgreeAllFriendApply(reply);
}

void FriendEvent::msgSendRegardFriend(const int& nResult)
{
    friends()->respRegardFriendById(nResult);
}

void FriendEvent::msgSendRegardAllFriends(const int& nResult)
{
    friends()->respRegardAllFriends(nResult);
}

void FriendEvent::msgSendGiveConsValue(const FriendGiveConsValueVO& reply)
{
    friends()->respSendGiveConsValue(reply);
}

void FriendEvent::msgSendPushNewFriend(const FriendVO& friendVo)
{
    friends()->respMyFriendListAddFriend(friendVo);
}

void FriendEvent::msgSendPushDelFriend(const long long& llPlayerId)
{
    // Only the id arrives here, where a new friend comes as a whole record.
    friends()->respMyFriendListDeleteFriend(llPlayerId);
}

void FriendEvent::msgSendPushNewLeaveMessage(const FriendLeaveMsgVO& message)
{
    friends()->respPushNewLeaveMessage(message);
}

// The pushed applicant is not used: the application list is fetched when the tab shows.
void FriendEvent::msgSendPushNewFriendApply(const long long&)
{
    friends()->respPushNewFriendApply();
}

}  // namespace FriendProtocol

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

void FriendEvent::msgSendFriends(const std::vector<FriendVO>& friends)
{
    manager()->respSendFriendList(friends);
}

void FriendEvent::msgSendApplyList(const std::vector<FriendVO>& applications)
{
    manager()->respSendApplyList(applications);
}

void FriendEvent::msgSendRecommendFriends(const std::vector<FriendVO>& recommended)
{
    manager()->respSendRecommendFriendList(recommended);
}

void FriendEvent::msgSendApplyForFriendById(const int& nResult)
{
    manager()->respAddFriendById(nResult);
}

void FriendEvent::msgSendApplyForFriend(const int& nResult)
{
    manager()->respAddFriendsByIdList(nResult);
}

void FriendEvent::msgSendApplyForFriendByName(const int& nResult)
{
    manager()->respApplyForFriendByName(nResult);
}

void FriendEvent::msgSendDelFriend(const int& nResult)
{
    manager()->respRemoveFriendById(nResult);
}

void FriendEvent::msgSendAgreeApply(const int& nResult)
{
    manager()->respAgreeFriendApply(nResult);
}

void FriendEvent::msgSendAgreeAllApply(const FriendAgreeInfoVO& reply)
{
    manager()->respAgreeAllFriendApply(reply);
}

void FriendEvent::msgSendRejectApply(const int& nResult)
{
    manager()->respRejectFriendById(nResult);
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

void FriendEvent::msgSendFightWithFriend(const int& nResult)
{
    manager()->respFightWithFriendById(nResult);
}

void FriendEvent::msgSendSendLeaveMsg(const int& nResult)
{
    manager()->respSendLeaveMsg(nResult);
}

void FriendEvent::msgSendGetFriendLeaveMsgVOs(const std::vector<FriendLeaveMsgVO>& messages)
{
    manager()->respGetPlayerLeaveMsgsVo(messages);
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

#ifndef GAMEMODULE_GAMEFRIEND_FRIENDEVENT_H
#define GAMEMODULE_GAMEFRIEND_FRIENDEVENT_H

#include "CoreNetwork/Protocol/FriendProtocol.h"

namespace FriendProtocol {
// The friend module's ear on server module 14 while the module runs: hands every reply and push to
// the module.
class FriendEvent : public IMsgEvent
{
public:
    void msgSendFriends(const std::vector<FriendVO>& friends) override;
    void msgSendApplyList(const std::vector<FriendVO>& applications) override;
    void msgSendRecommendFriends(const std::vector<FriendVO>& recommended) override;
    void msgSendApplyForFriendById(const int& nResult) override;
    void msgSendApplyForFriend(const int& nResult) override;
    void msgSendApplyForFriendByName(const int& nResult) override;
    void msgSendDelFriend(const int& nResult) override;
    void msgSendAgreeApply(const int& nResult) override;
    void msgSendAgreeAllApply(const FriendAgreeInfoVO& reply) override;
    void msgSendRejectApply(const int& nResult) override;
    void msgSendRegardFriend(const int& nResult) override;
    void msgSendRegardAllFriends(const int& nResult) override;
    void msgSendGiveConsValue(const FriendGiveConsValueVO& reply) override;
    void msgSendFightWithFriend(const int& nResult) override;
    void msgSendSendLeaveMsg(const int& nResult) override;
    void msgSendGetFriendLeaveMsgVOs(const std::vector<FriendLeaveMsgVO>& messages) override;
    void msgSendPushNewFriend(const FriendVO& friendVo) override;
    void msgSendPushDelFriend(const long long& llPlayerId) override;
    void msgSendPushNewLeaveMessage(const FriendLeaveMsgVO& message) override;
    void msgSendPushNewFriendApply(const long long& llPlayerId) override;
};

extern FriendEvent s_FriendEvent;
}  // namespace FriendProtocol

#endif

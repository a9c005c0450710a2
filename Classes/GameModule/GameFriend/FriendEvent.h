#ifndef GAMEMODULE_GAMEFRIEND_FRIENDEVENT_H
#define GAMEMODULE_GAMEFRIEND_FRIENDEVENT_H

#include "CoreNetwork/Protocol/FriendProtocol.h"

namespace FriendProtocol {
// The friend module's ear on server module 14 while the module runs: hands what the server sends unasked
// to the module. Replies come back to the callbacks of their requests.
class FriendEvent : public IMsgEvent
{
public:
    void msgSendApplyForFriend(const int& nResult) override;
    void msgSendApplyForFriendByName(const int& nResult) override;
    void msgSendAgreeAllApply(const FriendAgreeInfoVO& reply) override;
    void msgSendRegardFriend(const int& nResult) override;
    void msgSendRegardAllFriends(const int& nResult) override;
    void msgSendGiveConsValue(const FriendGiveConsValueVO& reply) override;
    void msgSendPushNewFriend(const FriendVO& friendVo) override;
    void msgSendPushDelFriend(const long long& llPlayerId) override;
    void msgSendPushNewLeaveMessage(const FriendLeaveMsgVO& message) override;
    void msgSendPushNewFriendApply(const long long& llPlayerId) override;
};

extern FriendEvent s_FriendEvent;
}  // namespace FriendProtocol

#endif

#pragma once

// Server module 14: friends. The friend list, the applications to the player,
// the players the server recommends, applying, removing, agreeing, rejecting,
// fighting a friend and the leave-message boards; pushes of a new friend, a
// removed friend, a new message on the player's board and a new application.
//
// The client has no request of methods 5, 6, 9, 11, 12 and 13; their replies
// are decoded and reach the listeners all the same. No reply repeats the
// player id of its request: the sender keeps it.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace FriendProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Friend, "FriendProtocol"};

// One player of the friend, application or recommendation list. Times are
// milliseconds since 1970; logoutTime is 0 while the player is online. The
// head is selected by heroId and star, its frame by qualityIdentity.
struct FriendVO
{
    PROTOCOL_RECORD((signed char, applied),
                    (int, fightCapacity),
                    (int, friendCount),
                    (int, heroId),
                    (int, level),
                    (long long, logoutTime),
                    (std::string, roleName),
                    (long long, nextGiveTime),
                    (long long, playerId),
                    (int, qualityIdentity),
                    (signed char, canRegard),
                    (int, star),
                    (int, vipLevel))
};

// The answer to agreeing to every application: the applicants who became friends.
struct FriendAgreeInfoVO
{
    PROTOCOL_RECORD((std::vector<long long>, playerIds), (int, result))
};

// The answer to giving stamina: when this friend may be given stamina again.
struct FriendGiveConsValueVO
{
    PROTOCOL_RECORD((long long, nextGiveTime), (int, result))
};

// One message of a leave-message board; it does not carry the writer's id.
struct FriendLeaveMsgVO
{
    PROTOCOL_RECORD((int, heroId),
                    (std::string, content),
                    (std::string, senderName),
                    (int, qualityIdentity),
                    (int, star),
                    (long long, sendTime),
                    (signed char, vipLevel))
};

// Listener of module 14: every reply (the requests go without callbacks) and
// the pushes.
#define FRIEND_PROTOCOL_MESSAGES(REPLY, MESSAGE)        \
    REPLY(SendFriends)                                  \
    REPLY(SendApplyList)                                \
    REPLY(SendRecommendFriends)                         \
    REPLY(SendApplyForFriendById)                       \
    MESSAGE(ApplyForFriend, 5, int)                     \
    MESSAGE(ApplyForFriendByName, 6, int)               \
    REPLY(SendDelFriend)                                \
    REPLY(SendAgreeApply)                               \
    MESSAGE(AgreeAllApply, 9, FriendAgreeInfoVO)        \
    REPLY(SendRejectApply)                              \
    MESSAGE(RegardFriend, 11, int)                      \
    MESSAGE(RegardAllFriends, 12, int)                  \
    MESSAGE(GiveConsValue, 13, FriendGiveConsValueVO)   \
    REPLY(SendFightWithFriend)                          \
    REPLY(SendSendLeaveMsg)                             \
    REPLY(SendGetFriendLeaveMsgVOs)                     \
    MESSAGE(PushNewFriend, 101, FriendVO)               \
    MESSAGE(PushDelFriend, 102, long long)              \
    MESSAGE(PushNewLeaveMessage, 103, FriendLeaveMsgVO) \
    MESSAGE(PushNewFriendApply, 104, long long)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(FriendVO)
PROTOCOL_READER(FriendAgreeInfoVO)
PROTOCOL_READER(FriendLeaveMsgVO)

// The body of the requests about one player: the player applied to, the
// friend, the applicant, or the owner of a message board (0 the player's own).
struct PlayerIdBody
{
    PROTOCOL_FIELDS((long long, playerId))
};

struct SendFriends : Request<SendFriends, 1, std::vector<FriendVO>>
{
};

struct SendApplyList : Request<SendApplyList, 2, std::vector<FriendVO>>
{
};

struct SendRecommendFriends : Request<SendRecommendFriends, 3, std::vector<FriendVO>>
{
};

struct SendApplyForFriendById : RequestWithBody<SendApplyForFriendById, 4, int, PlayerIdBody>
{
};

struct SendDelFriend : RequestWithBody<SendDelFriend, 7, int, PlayerIdBody>
{
};

struct SendAgreeApply : RequestWithBody<SendAgreeApply, 8, int, PlayerIdBody>
{
};

struct SendRejectApply : RequestWithBody<SendRejectApply, 10, int, PlayerIdBody>
{
};

struct SendFightWithFriend : RequestWithBody<SendFightWithFriend, 14, int, PlayerIdBody>
{
};

// A message on the board of playerId.
struct SendSendLeaveMsg : Request<SendSendLeaveMsg, 15, int>
{
    PROTOCOL_FIELDS((long long, playerId), (std::string, content))
};

struct SendGetFriendLeaveMsgVOs
    : RequestWithBody<SendGetFriendLeaveMsgVOs, 16, std::vector<FriendLeaveMsgVO>, PlayerIdBody>
{
};

PROTOCOL_LISTENER(IMsgEvent, FRIEND_PROTOCOL_MESSAGES)

}  // namespace FriendProtocol

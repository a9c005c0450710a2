#pragma once

// Server module 1: the account and the player. Login, role creation and
// selection, reconnection, heartbeat and the kick-off push; the role's
// attributes, purchases, sign-in, guide state, push switch and star items.
//
// The login requests carry passwords, login keys and reconnect keys: the
// kernel never logs request or reply bodies, and nothing here may either.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace UserProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_User, "UserProtocol"};

// The account login (reply 19): the server answers it, the client has no request class for it.
inline constexpr int kAccountLoginMethod = 19;

// One role of the account.
struct PlayerInfoVO
{
    PROTOCOL_RECORD((int, value1),
                    (long long, playerId),
                    (int, value2),
                    (std::string, roleName),
                    (int, value3),
                    (int, value4))
};

// The answer to a login.
struct AccountVO
{
    PROTOCOL_RECORD((std::string, userName),
                    (std::vector<PlayerInfoVO>, roles),
                    (int, result),
                    (std::string, loginKey))
};

// The answer to role creation.
struct CreatePlayerVO
{
    PROTOCOL_RECORD((std::vector<PlayerInfoVO>, roles), (int, result))
};

// The answer to role selection and to reconnection; serverTime is in
// milliseconds, timeZoneDiff in hours.
struct BindPlayerVO
{
    PROTOCOL_RECORD((long long, serverTime), (int, result), (int, timeZoneDiff))
};

template <int ModuleId>
struct IkIvRecord
{
    PROTOCOL_RECORD((int, key), (int, value))
};
// One field list, a type per module: each module that carries the record
// names its own instance, so the records of two modules never mix.
using IkIvVO = IkIvRecord<kModule.id>;

struct IkLvVO
{
    PROTOCOL_RECORD((int, key), (long long, value))
};

struct IkSvVO
{
    PROTOCOL_RECORD((int, key), (std::string, value))
};

// The unit whose attributes these are; targetType 0 the player's role, 2 a pet.
struct AttributesTargetVO
{
    PROTOCOL_RECORD((long long, targetId), (int, targetType))
};

// Attribute values of one unit, by the width in which each travels.
struct AttributesVO
{
    PROTOCOL_RECORD((std::vector<IkIvVO>, intAttributes),
                    (std::vector<IkLvVO>, longAttributes),
                    (std::vector<IkSvVO>, stringAttributes),
                    (AttributesTargetVO, target))
};

// Listener of module 1: replies whose request had no callback, and pushes.
#define USER_PROTOCOL_MESSAGES(REPLY, MESSAGE)      \
    REPLY(SendHeartBeat)                            \
    REPLY(SendVisitorLogin)                         \
    REPLY(SendCreate)                               \
    REPLY(SendSelect)                               \
    REPLY(SendAttributes)                           \
    REPLY(SendGetNowBuyCount)                       \
    REPLY(SendBuyAttribute)                         \
    MESSAGE(AddConsVal, 10, int)                    \
    MESSAGE(AddVigour, 11, int)                     \
    REPLY(SendReconnect)                            \
    REPLY(SendSignIn)                               \
    REPLY(SendSetGuideState)                        \
    MESSAGE(Login, kAccountLoginMethod, AccountVO)  \
    MESSAGE(VisitorToPlatformUser, 20, int)         \
    REPLY(SendSetReceivePushMsgState)               \
    REPLY(SendGetBuyStarItemCount)                  \
    REPLY(SendBuyStarItem)                          \
    MESSAGE(LoginForIiapple, 24, AccountVO)         \
    MESSAGE(LoginForKuaiYong, 25, AccountVO)        \
    REPLY(SendLoginForPP)                           \
    MESSAGE(LoginForTongBu, 27, AccountVO)          \
    MESSAGE(LoginForTarnvel, 28, AccountVO)         \
    MESSAGE(LoginForI4, 29, AccountVO)              \
    MESSAGE(PushPlayerKickoff, 100, int)            \
    MESSAGE(PushPlayerAttribute, 101, AttributesVO) \
    MESSAGE(PushVisitor, 103, std::string)          \
    MESSAGE(PushPackageFull, 104, int)

PROTOCOL_MODULE(IMsgEvent)

// Readers of the records that have one; each reads the presence flag first.
PROTOCOL_READER(AccountVO)
PROTOCOL_READER(CreatePlayerVO)
PROTOCOL_READER(PlayerInfoVO)
PROTOCOL_READER(AttributesVO)
PROTOCOL_READER(IkSvVO)

struct SendHeartBeat : Request<SendHeartBeat, 0, long long>
{
};

struct SendVisitorLogin : Request<SendVisitorLogin, 1, AccountVO>
{
    PROTOCOL_FIELDS((std::string, userName), (std::string, password))
};

struct SendCreate : Request<SendCreate, 2, CreatePlayerVO>
{
    PROTOCOL_FIELDS((std::string, userName),
                    (std::string, loginKey),
                    (int, roleHeadId),
                    (std::string, roleName))
};

struct SendSelect : Request<SendSelect, 3, BindPlayerVO>
{
    PROTOCOL_FIELDS((std::string, userName), (std::string, loginKey), (long long, playerId))
};

struct SendAttributes : Request<SendAttributes, 4, AttributesVO>
{
    PROTOCOL_FIELDS((long long, playerId), (std::vector<int>, keys))
};

// buyType: 0 gold, 1 stamina, 2 battle energy.
struct SendGetNowBuyCount : Request<SendGetNowBuyCount, 7, int>
{
    PROTOCOL_FIELDS((int, buyType))
};

struct SendBuyAttribute : Request<SendBuyAttribute, 8, int>
{
    PROTOCOL_FIELDS((int, buyCount), (int, buyType))
};

struct SendReconnect : Request<SendReconnect, 15, BindPlayerVO>
{
    PROTOCOL_FIELDS((std::string, userName),
                    (std::string, password),
                    (long long, playerId),
                    (long long, reconnectKey))
};

struct SendSignIn : Request<SendSignIn, 16, int>
{
};

struct SendSetGuideState : Request<SendSetGuideState, 18, int>
{
    PROTOCOL_FIELDS((std::string, guideState))
};

// pushState: 1 turns push messages off, 0 on.
struct SendSetReceivePushMsgState : Request<SendSetReceivePushMsgState, 21, int>
{
    PROTOCOL_FIELDS((signed char, pushState))
};

struct SendGetBuyStarItemCount : Request<SendGetBuyStarItemCount, 22, std::vector<int>>
{
};

struct SendBuyStarItem : Request<SendBuyStarItem, 23, int>
{
    PROTOCOL_FIELDS((int, costType), (int, buyCount))
};

struct SendLoginForPP : Request<SendLoginForPP, 26, AccountVO>
{
    PROTOCOL_FIELDS((std::string, loginString))
};

PROTOCOL_LISTENER(IMsgEvent, USER_PROTOCOL_MESSAGES)

}  // namespace UserProtocol

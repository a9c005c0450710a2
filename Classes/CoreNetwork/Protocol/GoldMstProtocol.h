#pragma once

// Server module 15: the gold monsters (store, sites, interaction, gold
// cropping) and the evil monsters (one monster, the list, hit points, kill
// rewards, fights and fight logs), with pushes of new and hidden monsters,
// shop and friend events, random rewards and evil-monster events. Times are
// milliseconds since 1970 UTC.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

namespace GoldMstProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_GoldMst, "GoldMstProtocol"};

// One evil monster: in time while the server time is before endTime; it
// appeared at endTime - stayTime; hp below 1 means killed, and its reward
// waits until rewardReceived is set. seen 0: new to the player.
struct EvilMstVO
{
    PROTOCOL_RECORD((long long, stayTime),
                    (int, monsterId),
                    (long long, endTime),
                    (signed char, seen),
                    (int, hp),
                    (int, maxHp),
                    (long long, evilMstId),
                    (int, level),
                    (std::string, ownerName),
                    (long long, ownerId),
                    (signed char, rewardReceived))
};

struct EvilMstInfoVO
{
    PROTOCOL_RECORD((EvilMstVO, evilMst), (int, value), (int, exp))
};

struct EvilMstsShow
{
    PROTOCOL_RECORD((std::vector<EvilMstVO>, evilMsts), (signed char, flag))
};

struct EvilMstHpVO
{
    PROTOCOL_RECORD((int, hp), (int, maxHp))
};

// result: 0 challenging, 1 failed, 2 succeeded, 3 a picture only, 4 over.
// friendState: 0 may be asked, 1 request pending, 2 a friend, 3 not offered.
struct EvilMstFightLogVO
{
    PROTOCOL_RECORD((int, damage),
                    (int, challengeCount),
                    (signed char, result),
                    (signed char, friendState),
                    (std::string, roleName),
                    (long long, playerId),
                    (signed char, flag))
};

// The evil monster that leaves last; evilMstId 0 or less: none present.
struct EvilMstDesktopNoticeVO
{
    PROTOCOL_RECORD((long long, endTime), (long long, evilMstId))
};

// The evil monster on the gold-monster tower; monsterId 1 or more: one is there.
struct MstInteractInfoVO
{
    PROTOCOL_RECORD((int, monsterId),
                    (long long, endTime),
                    (int, hp),
                    (int, maxHp),
                    (long long, interactEndTime))
};

// The monster of a map fight comes in the same record.
using MapFightEvilMstVO = MstInteractInfoVO;

// rewardType: 0 item, 1 equipment (id is their table id), else a resource.
using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

struct RewardReceiveVO
{
    PROTOCOL_RECORD((int, value), (std::vector<RewardVO>, rewards))
};

struct FriendRecommendVO
{
    PROTOCOL_RECORD((int, value),
                    (int, heroId),
                    (int, level),
                    (std::string, roleName),
                    (long long, playerId),
                    (int, quality),
                    (int, star))
};

using IkIvVO = UserProtocol::IkIvRecord<kModule.id>;

struct GoldMstStoreVO
{
    PROTOCOL_RECORD((std::vector<IkIvVO>, firstPairs),
                    (std::vector<int>, firstIds),
                    (std::vector<int>, secondIds),
                    (std::vector<IkIvVO>, secondPairs))
};

struct GoldMstSiteVO
{
    PROTOCOL_RECORD((short, site), (long long, longValue), (int, value1), (signed char, flag), (int, value2))
};

struct GainGoldVO
{
    PROTOCOL_RECORD((int, value), (long long, gold))
};

PROTOCOL_READER(GoldMstStoreVO)
PROTOCOL_READER(GoldMstSiteVO)
PROTOCOL_READER(MstInteractInfoVO)
PROTOCOL_READER(EvilMstsShow)
PROTOCOL_READER(RewardReceiveVO)
PROTOCOL_READER(EvilMstFightLogVO)
PROTOCOL_READER(FriendRecommendVO)
PROTOCOL_READER(MapFightEvilMstVO)
PROTOCOL_READER(EvilMstVO)

// Listener of module 15: replies, and the pushes from 101 on.
#define GOLD_MST_PROTOCOL_MESSAGES(REPLY, MESSAGE)                 \
    MESSAGE(ShowMstStore, 1, GoldMstStoreVO)                       \
    MESSAGE(RemoveMstNewState, 2, int)                             \
    MESSAGE(ActivateHideMst, 3, int)                               \
    MESSAGE(ShowMstSites, 4, std::vector<GoldMstSiteVO>)           \
    REPLY(SendGetMstInteractInfo)                                  \
    MESSAGE(InteractWithMst, 7, int)                               \
    MESSAGE(CropGold, 8, GainGoldVO)                               \
    MESSAGE(UpdateMstSite, 9, GainGoldVO)                          \
    MESSAGE(GetEvilMst, 15, EvilMstInfoVO)                         \
    MESSAGE(GetEvilMstHp, 16, EvilMstHpVO)                         \
    MESSAGE(ListEvilMsts, 17, EvilMstsShow)                        \
    MESSAGE(ReceiveAllEvilMstRewards, 18, RewardReceiveVO)         \
    MESSAGE(ReceiveEvilMstRewards, 19, RewardReceiveVO)            \
    MESSAGE(FightWithEvilMst, 20, int)                             \
    MESSAGE(FightLogOfEvilMst, 22, std::vector<EvilMstFightLogVO>) \
    MESSAGE(GetLatestEndMst, 23, EvilMstDesktopNoticeVO)           \
    MESSAGE(PushNewMstId, 101, IkIvVO)                             \
    MESSAGE(PushHideMstFm, 102, IkIvVO)                            \
    MESSAGE(PushEventMysticalShop, 103, long long)                 \
    MESSAGE(PushEventFriendRecommend, 104, FriendRecommendVO)      \
    MESSAGE(PushEventRandRewards, 105, std::vector<RewardVO>)      \
    MESSAGE(PushEventEvilMst, 106, MstInteractInfoVO)              \
    MESSAGE(PushEvilMstAppear, 108, EvilMstDesktopNoticeVO)        \
    MESSAGE(PushEvilMstDie, 109, EvilMstDesktopNoticeVO)           \
    MESSAGE(PushMapFightEvilMstVO, 110, MapFightEvilMstVO)

PROTOCOL_MODULE(IMsgEvent)

// Sent without callbacks: the reply reaches the listeners as command 6.
struct SendGetMstInteractInfo : protocol::Request<SendGetMstInteractInfo, kModule, 6, MstInteractInfoVO>
{
};

PROTOCOL_LISTENER(IMsgEvent, GOLD_MST_PROTOCOL_MESSAGES)

}  // namespace GoldMstProtocol

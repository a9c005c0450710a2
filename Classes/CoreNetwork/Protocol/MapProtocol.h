#pragma once

// Server module 9: the world map's campaign. Stage kinds (positionType) are
// 0 normal, 1 elite, 2 hell. Entering a kind, a stage's daily state, buying
// a reset, sweeps, the stage battle, strategy replays, stars and star chests.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace MapProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Map, "MapProtocol"};

// The daily state of one stage; star 0 to 3.
struct PositionInfoVO
{
    PROTOCOL_RECORD((int, challengeCount), (long long, positionId), (int, resetCount), (int, star))
};

// An absent positionInfo still has result after it.
struct SinglePositionInfoVO
{
    PROTOCOL_RECORD((PositionInfoVO, positionInfo), (int, result))
};

struct AllPassedPositionInfoVO
{
    PROTOCOL_RECORD((std::vector<PositionInfoVO>, positions), (int, result))
};

// rewardType is the wire reward kind; starLevel for an equipment reward.
struct RewardVO
{
    PROTOCOL_RECORD((int, goodsId), (int, count), (int, rewardType), (int, starLevel))
};

// The rewards of one sweep.
struct RewardArrayVO
{
    PROTOCOL_RECORD((std::vector<RewardVO>, rewards))
};

// One entry per sweep, in order.
struct WipeoutResultVO
{
    PROTOCOL_RECORD((int, result), (std::vector<RewardArrayVO>, sweepRewards))
};

// A notable pass of a stage; fightId names its stored battle.
struct MapTipsVO
{
    PROTOCOL_RECORD((int, fightCapacity),
                    (int, level),
                    (std::string, roleName),
                    (long long, fightId),
                    (int, extra))
};

struct StarInfoVO
{
    PROTOCOL_RECORD((long long, positionId), (int, star))
};

// The star chests of one area: the opened ones and the stars earned there.
struct MapStarRewardsVO
{
    PROTOCOL_RECORD((int, areaId), (std::vector<int>, receivedRewardIds), (int, areaStar))
};

PROTOCOL_READER(SinglePositionInfoVO)
PROTOCOL_READER(AllPassedPositionInfoVO)
PROTOCOL_READER(WipeoutResultVO)
PROTOCOL_READER(RewardArrayVO)
PROTOCOL_READER(MapTipsVO)
PROTOCOL_READER(MapStarRewardsVO)

// Listener of module 9; command 3 has no request class here.
#define MAP_PROTOCOL_MESSAGES(REPLY, MESSAGE)                     \
    REPLY(SendPlayerEnter)                                        \
    REPLY(SendGetPositionInfo)                                    \
    MESSAGE(GetAllPassedPositionInfo, 3, AllPassedPositionInfoVO) \
    REPLY(SendResetChallengeTime)                                 \
    REPLY(SendPlayerWipeout)                                      \
    REPLY(SendChallenge)                                          \
    REPLY(SendViewTips)                                           \
    REPLY(SendGetStarInfo)                                        \
    REPLY(SendGetStarRewardsVo)                                   \
    REPLY(SendReceiveStarRewards)

PROTOCOL_MODULE(IMsgEvent)

// The reply is the id of the last stage of that kind passed, 0 when none.
struct SendPlayerEnter : Request<SendPlayerEnter, 1, long long>
{
    PROTOCOL_FIELDS((int, positionType))
};

struct SendGetPositionInfo : Request<SendGetPositionInfo, 2, SinglePositionInfoVO>
{
    PROTOCOL_FIELDS((long long, positionId))
};

struct SendResetChallengeTime : Request<SendResetChallengeTime, 4, int>
{
    PROTOCOL_FIELDS((long long, positionId))
};

struct SendPlayerWipeout : Request<SendPlayerWipeout, 5, WipeoutResultVO>
{
    PROTOCOL_FIELDS((long long, positionId), (int, times))
};

struct SendChallenge : Request<SendChallenge, 6, int>
{
    PROTOCOL_FIELDS((long long, positionId))
};

struct SendViewTips : Request<SendViewTips, 7, std::vector<MapTipsVO>>
{
    PROTOCOL_FIELDS((long long, positionId))
};

struct SendGetStarInfo : Request<SendGetStarInfo, 8, std::vector<StarInfoVO>>
{
    PROTOCOL_FIELDS((std::vector<int>, areaIds))
};

struct SendGetStarRewardsVo : Request<SendGetStarRewardsVo, 9, std::vector<MapStarRewardsVO>>
{
    PROTOCOL_FIELDS((std::vector<int>, areaIds))
};

// rewardId: a star chest, a "MapStarRewardsConfig" row.
struct SendReceiveStarRewards : Request<SendReceiveStarRewards, 10, int>
{
    PROTOCOL_FIELDS((int, rewardId))
};

PROTOCOL_LISTENER(IMsgEvent, MAP_PROTOCOL_MESSAGES)

}  // namespace MapProtocol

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
    int present = 0;
    int challengeCount = 0;
    long long positionId = 0;
    int resetCount = 0;
    int star = 0;
    PROTOCOL_FIELDS(challengeCount, positionId, resetCount, star)
};

// An absent positionInfo still has result after it.
struct SinglePositionInfoVO
{
    int present = 0;
    PositionInfoVO positionInfo;
    int result = 0;
    PROTOCOL_FIELDS(positionInfo, result)
};

struct AllPassedPositionInfoVO
{
    int present = 0;
    std::vector<PositionInfoVO> positions;
    int result = 0;
    PROTOCOL_FIELDS(positions, result)
};

// rewardType is the wire reward kind; starLevel for an equipment reward.
struct RewardVO
{
    int present = 0;
    int goodsId = 0;
    int count = 0;
    int rewardType = 0;
    int starLevel = 0;
    PROTOCOL_FIELDS(goodsId, count, rewardType, starLevel)
};

// The rewards of one sweep.
struct RewardArrayVO
{
    int present = 0;
    std::vector<RewardVO> rewards;
    PROTOCOL_FIELDS(rewards)
};

// One entry per sweep, in order.
struct WipeoutResultVO
{
    int present = 0;
    int result = 0;
    std::vector<RewardArrayVO> sweepRewards;
    PROTOCOL_FIELDS(result, sweepRewards)
};

// A notable pass of a stage; fightId names its stored battle.
struct MapTipsVO
{
    int present = 0;
    int fightCapacity = 0;
    int level = 0;
    std::string roleName;
    long long fightId = 0;
    int extra = 0;
    PROTOCOL_FIELDS(fightCapacity, level, roleName, fightId, extra)
};

struct StarInfoVO
{
    int present = 0;
    long long positionId = 0;
    int star = 0;
    PROTOCOL_FIELDS(positionId, star)
};

// The star chests of one area: the opened ones and the stars earned there.
struct MapStarRewardsVO
{
    int present = 0;
    int areaId = 0;
    std::vector<int> receivedRewardIds;
    int areaStar = 0;
    PROTOCOL_FIELDS(areaId, receivedRewardIds, areaStar)
};

PROTOCOL_READER(SinglePositionInfoVO)
PROTOCOL_READER(AllPassedPositionInfoVO)
PROTOCOL_READER(WipeoutResultVO)
PROTOCOL_READER(RewardArrayVO)
PROTOCOL_READER(MapTipsVO)
PROTOCOL_READER(MapStarRewardsVO)

// Listener of module 9; command 3 has no request class here.
class IMsgEvent
{
public:
    virtual void msgSendPlayerEnter(const long long&) {}
    virtual void msgSendGetPositionInfo(const SinglePositionInfoVO&) {}
    virtual void msgSendGetAllPassedPositionInfo(const AllPassedPositionInfoVO&) {}
    virtual void msgSendResetChallengeTime(const int&) {}
    virtual void msgSendPlayerWipeout(const WipeoutResultVO&) {}
    virtual void msgSendChallenge(const int&) {}
    virtual void msgSendViewTips(const std::vector<MapTipsVO>&) {}
    virtual void msgSendGetStarInfo(const std::vector<StarInfoVO>&) {}
    virtual void msgSendGetStarRewardsVo(const std::vector<MapStarRewardsVO>&) {}
    virtual void msgSendReceiveStarRewards(const int&) {}
};

PROTOCOL_MODULE(IMsgEvent)

// The reply is the id of the last stage of that kind passed, 0 when none.
struct SendPlayerEnter : Request<SendPlayerEnter, 1, long long>
{
    int positionType = 0;
    PROTOCOL_FIELDS(positionType)
};

struct SendGetPositionInfo : Request<SendGetPositionInfo, 2, SinglePositionInfoVO>
{
    long long positionId = 0;
    PROTOCOL_FIELDS(positionId)
};

struct SendResetChallengeTime : Request<SendResetChallengeTime, 4, int>
{
    long long positionId = 0;
    PROTOCOL_FIELDS(positionId)
};

struct SendPlayerWipeout : Request<SendPlayerWipeout, 5, WipeoutResultVO>
{
    long long positionId = 0;
    int times = 0;
    PROTOCOL_FIELDS(positionId, times)
};

struct SendChallenge : Request<SendChallenge, 6, int>
{
    long long positionId = 0;
    PROTOCOL_FIELDS(positionId)
};

struct SendViewTips : Request<SendViewTips, 7, std::vector<MapTipsVO>>
{
    long long positionId = 0;
    PROTOCOL_FIELDS(positionId)
};

struct SendGetStarInfo : Request<SendGetStarInfo, 8, std::vector<StarInfoVO>>
{
    std::vector<int> areaIds;
    PROTOCOL_FIELDS(areaIds)
};

struct SendGetStarRewardsVo : Request<SendGetStarRewardsVo, 9, std::vector<MapStarRewardsVO>>
{
    std::vector<int> areaIds;
    PROTOCOL_FIELDS(areaIds)
};

// rewardId: a star chest, a "MapStarRewardsConfig" row.
struct SendReceiveStarRewards : Request<SendReceiveStarRewards, 10, int>
{
    int rewardId = 0;
    PROTOCOL_FIELDS(rewardId)
};

}  // namespace MapProtocol

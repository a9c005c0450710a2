#pragma once

// Server module 16: the arena ladder against other players' defence
// formations: the arena page, new opponents, extra fights, challenges, the
// cool-down, the slogan, challenge checks and the fight log. Times are
// milliseconds since 1970 UTC. No pushes.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

namespace ArenaProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Arena, "ArenaProtocol"};

// One opponent; heroId with star picks the monster-king figure of its card.
struct ArenaPlayerVO
{
    int present = 0;
    int fightCapacity = 0;
    int heroId = 0;
    int level = 0;
    std::string roleName;
    long long playerId = 0;
    int prestige = 0;
    int value1 = 0;
    int rank = 0;
    std::string slogan;
    int star = 0;
    int value2 = 0;
    PROTOCOL_FIELDS(fightCapacity, heroId, level, roleName, playerId, prestige, value1, rank, slogan, star,
                    value2)
};

// fightNum: fights used today; buyFightTime: fights bought today;
// nextFightTime: end of the cool-down.
struct ArenaPageVO
{
    int present = 0;
    std::vector<ArenaPlayerVO> players;
    short fightNum = 0;
    short buyFightTime = 0;
    long long nextFightTime = 0;
    int rank = 0;
    short removeCdCost = 0;
    std::string slogan;
    PROTOCOL_FIELDS(players, fightNum, buyFightTime, nextFightTime, rank, removeCdCost, slogan)
};

// The new opponents replace the page's only when result is 0.
struct ArenaChangePlayersVO
{
    int present = 0;
    std::vector<ArenaPlayerVO> players;
    int result = 0;
    PROTOCOL_FIELDS(players, result)
};

// rankTrend 1 rise, 2 fall; win 1 the player won; fightId names the stored
// battle for a replay.
struct ArenaFightLogVO
{
    int present = 0;
    int rankTrend = 0;
    long long fightId = 0;
    int win = 0;
    int challengeFlag = 0;
    std::string roleName;
    long long playerId = 0;
    int rank = 0;
    PROTOCOL_FIELDS(rankTrend, fightId, win, challengeFlag, roleName, playerId, rank)
};

struct ArenaDailyTaskVO
{
    int present = 0;
    int finishNum = 0;
    signed char received = 0;
    int taskId = 0;
    PROTOCOL_FIELDS(finishNum, received, taskId)
};

using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

struct ArenaFightRewardVO
{
    int present = 0;
    std::vector<RewardVO> firstRewards;
    std::vector<RewardVO> secondRewards;
    PROTOCOL_FIELDS(firstRewards, secondRewards)
};

PROTOCOL_READER(ArenaPageVO)
PROTOCOL_READER(ArenaPlayerVO)
PROTOCOL_READER(ArenaChangePlayersVO)
PROTOCOL_READER(ArenaFightLogVO)
PROTOCOL_READER(ArenaFightRewardVO)

// Listener of module 16: replies whose request had no callback.
class IMsgEvent
{
public:
    virtual void msgSendArenaPage(const ArenaPageVO&) {}
    virtual void msgSendViewTargetRewards(const ArenaFightRewardVO&) {}
    virtual void msgSendChangeFightPlayers(const ArenaChangePlayersVO&) {}
    virtual void msgSendAddFightNum(const int&) {}
    virtual void msgSendFightWithPlayer(const int&) {}
    virtual void msgSendDailyTask(const std::vector<ArenaDailyTaskVO>&) {}
    virtual void msgSendReceiveDailyTaskReward(const int&) {}
    virtual void msgSendRemoveFightCd(const int&) {}
    virtual void msgSendSetSlogan(const int&) {}
    virtual void msgSendCheckFightableWithPlayer(const int&) {}
    virtual void msgSendGetFightLog(const std::vector<ArenaFightLogVO>&) {}
};

PROTOCOL_MODULE(IMsgEvent)

struct SendArenaPage : Request<SendArenaPage, 1, ArenaPageVO>
{
};

struct SendChangeFightPlayers : Request<SendChangeFightPlayers, 3, ArenaChangePlayersVO>
{
};

struct SendAddFightNum : Request<SendAddFightNum, 4, int>
{
};

// rank: the opponent's rank as last seen, 0 when unknown. The reply is 0 for
// an accepted challenge, the opponent's new rank when it moved, else a refusal.
struct SendFightWithPlayer : Request<SendFightWithPlayer, 6, int>
{
    long long playerId = 0;
    int rank = 0;
    PROTOCOL_FIELDS(playerId, rank)
};

struct SendRemoveFightCd : Request<SendRemoveFightCd, 10, int>
{
};

struct SendSetSlogan : Request<SendSetSlogan, 11, int>
{
    std::string slogan;
    PROTOCOL_FIELDS(slogan)
};

struct SendCheckFightableWithPlayer : Request<SendCheckFightableWithPlayer, 14, int>
{
    long long playerId = 0;
    PROTOCOL_FIELDS(playerId)
};

struct SendGetFightLog : Request<SendGetFightLog, 15, std::vector<ArenaFightLogVO>>
{
};

}  // namespace ArenaProtocol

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
    PROTOCOL_RECORD((int, fightCapacity),
                    (int, heroId),
                    (int, level),
                    (std::string, roleName),
                    (long long, playerId),
                    (int, prestige),
                    (int, value1),
                    (int, rank),
                    (std::string, slogan),
                    (int, star),
                    (int, value2))
};

// fightNum: fights used today; buyFightTime: fights bought today;
// nextFightTime: end of the cool-down.
struct ArenaPageVO
{
    PROTOCOL_RECORD((std::vector<ArenaPlayerVO>, players),
                    (short, fightNum),
                    (short, buyFightTime),
                    (long long, nextFightTime),
                    (int, rank),
                    (short, removeCdCost),
                    (std::string, slogan))
};

// The new opponents replace the page's only when result is 0.
struct ArenaChangePlayersVO
{
    PROTOCOL_RECORD((std::vector<ArenaPlayerVO>, players), (int, result))
};

// rankTrend 1 rise, 2 fall; win 1 the player won; fightId names the stored
// battle for a replay.
struct ArenaFightLogVO
{
    PROTOCOL_RECORD((int, rankTrend),
                    (long long, fightId),
                    (int, win),
                    (int, challengeFlag),
                    (std::string, roleName),
                    (long long, playerId),
                    (int, rank))
};

struct ArenaDailyTaskVO
{
    PROTOCOL_RECORD((int, finishNum), (signed char, received), (int, taskId))
};

using RewardVO = ItemProtocol::RewardRecord<kModule.id>;

struct ArenaFightRewardVO
{
    PROTOCOL_RECORD((std::vector<RewardVO>, firstRewards), (std::vector<RewardVO>, secondRewards))
};

PROTOCOL_READER(ArenaPageVO)
PROTOCOL_READER(ArenaPlayerVO)
PROTOCOL_READER(ArenaChangePlayersVO)
PROTOCOL_READER(ArenaFightLogVO)
PROTOCOL_READER(ArenaFightRewardVO)

// Listener of module 16: replies whose request had no callback.
#define ARENA_PROTOCOL_MESSAGES(REPLY, MESSAGE)          \
    REPLY(SendArenaPage)                                 \
    MESSAGE(ViewTargetRewards, 2, ArenaFightRewardVO)    \
    REPLY(SendChangeFightPlayers)                        \
    REPLY(SendAddFightNum)                               \
    REPLY(SendFightWithPlayer)                           \
    MESSAGE(DailyTask, 8, std::vector<ArenaDailyTaskVO>) \
    MESSAGE(ReceiveDailyTaskReward, 9, int)              \
    REPLY(SendRemoveFightCd)                             \
    REPLY(SendSetSlogan)                                 \
    REPLY(SendCheckFightableWithPlayer)                  \
    REPLY(SendGetFightLog)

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
    PROTOCOL_FIELDS((long long, playerId), (int, rank))
};

struct SendRemoveFightCd : Request<SendRemoveFightCd, 10, int>
{
};

struct SendSetSlogan : Request<SendSetSlogan, 11, int>
{
    PROTOCOL_FIELDS((std::string, slogan))
};

struct SendCheckFightableWithPlayer : Request<SendCheckFightableWithPlayer, 14, int>
{
    PROTOCOL_FIELDS((long long, playerId))
};

struct SendGetFightLog : Request<SendGetFightLog, 15, std::vector<ArenaFightLogVO>>
{
};

PROTOCOL_LISTENER(IMsgEvent, ARENA_PROTOCOL_MESSAGES)

}  // namespace ArenaProtocol

#pragma once

// Server module 24: the four ranking lists, each fetched as one page of
// places. Arena and fight-capacity pages share one shape, the two evil-monster
// pages (damage dealt, level reached) another.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"

namespace RankProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Rank, "RankProtocol"};

// What every list shows of a ranked player, first in each element. The head is
// selected by heroId and star, its frame by qualityIdentity; rank 1 is the top.
#define RANK_PROTOCOL_PLAYER_FIELDS                                                                     \
    (int, heroId), (std::string, roleName), (long long, playerId), (int, qualityIdentity), (int, rank), \
        (int, star), (int, vipLevel)

// One ranked player of the arena or fight-capacity list.
struct ArenaAndFCRankElementVO
{
    PROTOCOL_RECORD(RANK_PROTOCOL_PLAYER_FIELDS, (int, fightCapacity), (int, level))
};

// A page of a ranking. myRank is 0 when the player is not on the list; value2
// is not read by the client.
template <class Element>
struct RankPageRecord
{
    PROTOCOL_RECORD((int, myRank), (int, value2), (std::vector<Element>, elements))
};

// A page of the arena or fight-capacity ranking.
using ArenaAndFCRankVO = RankPageRecord<ArenaAndFCRankElementVO>;

// One ranked player of an evil-monster list: when the result was achieved
// (milliseconds since 1970) and the result itself, the damage dealt or the
// level reached.
struct EvilMstRankElementVO
{
    PROTOCOL_RECORD(RANK_PROTOCOL_PLAYER_FIELDS, (long long, finishTime), (int, value))
};

// A page of an evil-monster ranking.
using EvilMstRankVO = RankPageRecord<EvilMstRankElementVO>;

// Listener of module 24: replies whose request had an empty callback.
#define RANK_PROTOCOL_MESSAGES(REPLY, MESSAGE) \
    REPLY(SendGetArenaRanks)                   \
    REPLY(SendGetFightCapacityRanks)           \
    REPLY(SendGetEvilMstHurtRanks)             \
    REPLY(SendGetEvilMstLevelRanks)

PROTOCOL_MODULE(IMsgEvent)

PROTOCOL_READER(ArenaAndFCRankVO)
PROTOCOL_READER(ArenaAndFCRankElementVO)
PROTOCOL_READER(EvilMstRankVO)
PROTOCOL_READER(EvilMstRankElementVO)

// The places of the page asked for; the client asks for 1 to 100.
struct RankRangeBody
{
    PROTOCOL_FIELDS((int, beginRank), (int, endRank))
};

// The four requests differ only in method and page shape.
template <class Self, int Method, class Reply>
using RankRangeRequest = RequestWithBody<Self, Method, Reply, RankRangeBody>;

struct SendGetArenaRanks : RankRangeRequest<SendGetArenaRanks, 1, ArenaAndFCRankVO>
{
};

struct SendGetFightCapacityRanks : RankRangeRequest<SendGetFightCapacityRanks, 2, ArenaAndFCRankVO>
{
};

struct SendGetEvilMstHurtRanks : RankRangeRequest<SendGetEvilMstHurtRanks, 3, EvilMstRankVO>
{
};

struct SendGetEvilMstLevelRanks : RankRangeRequest<SendGetEvilMstLevelRanks, 4, EvilMstRankVO>
{
};

PROTOCOL_LISTENER(IMsgEvent, RANK_PROTOCOL_MESSAGES)

}  // namespace RankProtocol

#pragma once

// The stage battle the scripted game server fights with the scripted role: the start reply with both
// sides and the opening round, a pushed round after each accepted choice (the second decides it, won with
// three stars and two rewards), the end reply and the stage challenge. Bodies without their command byte.

#include <functional>
#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "support/ScriptedGameServer.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The stage of the battle (sample map 1) and the units on both sides.
const long long kStageBattleStage = 1010;
const long long kStageBattleRole = 1234567;
const long long kStageBattlePet = 77;
const long long kStageBattleMonster = 9001;
// The skills the pet and the king strike with.
const int kStageBattlePetSkill = 60004;
const int kStageBattleKingSkill = 50006;
// The stars each round's message names; the battle is won with them.
const int kStageBattleStars = 3;
// The round pushes of the fight module.
const int kPushFightEvent = 102;

// A present reward of that goods (0 for a resource), count and kind.
FightProtocol::RewardVO reward(int nGoods, int nCount, int nKind);

// One skill hit of the attacker on the target, leaving it nHpLeft hit points.
FightProtocol::UnitActionEventVO unitHit(const FightProtocol::UnitIdVO& attacker, int nSkill,
                                         const FightProtocol::UnitIdVO& target, int nDamage, int nHpLeft, int nRound);

FightProtocol::StartFightVO stageBattleStart();
// The rewards of the round that decides the battle: gold and a small stamina drink.
std::vector<FightProtocol::RewardVO> stageBattleRewards();
// Round 1 goes on; round 2 decides the battle with that end mark (1 won).
FightProtocol::FightEventVO stageBattleRound(int nRound, int nEndMark = 1);

Bytes stageBattleStartBody(int nResult = 0);
Bytes stageBattleRoundBody(int nRound, int nEndMark = 1);
// The end reply: the rewards so far.
Bytes stageBattleEndBody();
// A stored battle as the replay and opening replies carry it.
Bytes playbackBody(const FightProtocol::FightPlaybackVO& vo);

using ResponderWrap = std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>;

// The answers of a live battle: the fight module's start (3/3) with the start record, each choice (3/4:
// result 0, then the next of the rounds pushed, the last deciding the battle, followed by what
// afterDecision adds) and the end (3/5) with the rewards of the last round.
struct LiveBattleAnswers
{
    ScriptedGameServer::Responder start;
    ScriptedGameServer::Responder choice;
    ScriptedGameServer::Responder end;
};
LiveBattleAnswers liveBattleAnswers(const FightProtocol::StartFightVO& start,
                                    const std::vector<FightProtocol::FightEventVO>& rounds,
                                    const std::function<void(ServerOutput&)>& afterDecision = {});

// Answers a live battle: the fight module's start (3/3) with the start record, each choice (3/4: result 0,
// then the next of the rounds pushed, the last deciding the battle) and the end (3/5) with the rewards of
// the last round. Each answer goes through wrap when given; afterDecision, when given, adds to the output
// of the choice whose round decides the battle.
void scriptLiveBattle(ScriptedGameServer& server, const FightProtocol::StartFightVO& start,
                      const std::vector<FightProtocol::FightEventVO>& rounds, const ResponderWrap& wrap = {},
                      const std::function<void(ServerOutput&)>& afterDecision = {});

// The stage battle as a live battle, and the map module's stage challenge (9/6: result 0).
void scriptStageBattle(ScriptedGameServer& server, const ResponderWrap& wrap = {},
                       const std::function<void(ServerOutput&)>& afterDecision = {});

}  // namespace testsupport

/*
 * Builds complete battle records in memory and scripts the game server to serve them. A record
 * joins a start, which holds the units of both sides, with a list of two rounds, and playback
 * wraps the two as a present reply. For the replay request the battle id picks the arena record,
 * the stage record or a refusal, while the request for the opening battle gets one fixed record.
 */
#include "support/ReplayScript.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"
#include "support/StartRecords.h"

namespace testsupport {

namespace {

using namespace FightProtocol;

const long long kArenaScenery = 107;
const long long kFirstStrategy = 7001;
const long long kLastStrategy = 7003;

FightPlaybackVO playback(const StartFightVO& start, const std::vector<FightEventVO>& rounds)
{
    FightPlaybackVO vo;
    vo.present = 1;
    vo.startFight = start;
    vo.fightEvents = rounds;
    return vo;
}

FightEventVO arenaRound(int nRound, int nEndMark)
{
    // Both rounds hit the same pet, which starts with 350: round 1 passes 100 and 250, round 2
    // passes 250 and 0. These numbers form a chain with the start and the opening event, so a
    // change to one has to be carried through the others.
    const UnitIdVO target{1, kArenaOpponentPet, 2};
    FightEventVO vo;
    vo.present = 1;
    vo.fightMsg.present = 1;
    const bool bLast = nRound >= 2;
    vo.unitActions.push_back(
        bLast ? unitHit({1, kStageBattlePet, 2}, kStageBattlePetSkill, target, 250, 0, nRound + 1)
              : unitHit({1, kStageBattleRole, 0}, kStageBattleKingSkill, target, 100, 250, nRound + 1));
    // Before the last round nEndMark is ignored and fightEnd keeps its default.
    if (bLast) vo.fightEnd = nEndMark;
    return vo;
}

Bytes replayReply(const Bytes& requestBody)
{
    const std::vector<long long> request = requestVarints(requestBody);
    // A body without numbers counts as id 0, which falls through to the refusal.
    const long long llFightId = request.empty() ? 0 : request[0];
    if (llFightId == kArenaReplayId) return playbackBody(arenaReplay());
    // The ids 7001, 7002 and 7003 all get the same record.
    if (llFightId >= kFirstStrategy && llFightId <= kLastStrategy) return playbackBody(stageReplay());
    FightPlaybackVO refused;
    refused.present = 1;
    refused.startFight.present = 1;
    refused.startFight.result = kReplayGone;
    return playbackBody(refused);
}

}  // namespace

FightPlaybackVO arenaReplay(int nLastEnd)
{
    StartFightVO start;
    start.present = 1;
    start.ownUnits = {
        battleUnit("Hero", kStageBattleRole, 0, {{1011, 22}, {2015, 10101}, {2021, 1}, {2000, 500}, {2001, 1000}}),
        battleUnit("Ember Fox", kStageBattlePet, 2, {{1011, 11}, {2015, 10001}, {2000, 300}, {2001, 400}})};
    start.enemyUnits = {
        // A king of more hit points than one layer of the bar holds: the bar shows its count of layers.
        battleUnit("Rowan", kArenaOpponentRole, 1, {{1011, 22}, {2015, 10101}, {2021, 1}, {2000, 2450}, {2001, 2900}}),
        battleUnit("Ember Fox", kArenaOpponentPet, 2, {{1011, 12}, {2015, 10001}, {2000, 350}, {2001, 400}})};
    start.openingEvent.present = 1;
    start.openingEvent.unitActions.push_back(
        unitHit({1, kStageBattlePet, 2}, kStageBattlePetSkill, {1, kArenaOpponentPet, 2}, 0, 350, 1));
    start.positionId = kArenaScenery;
    return playback(start, {arenaRound(1, 0), arenaRound(2, nLastEnd)});
}

FightPlaybackVO stageReplay(int nLastEnd)
{
    return playback(stageBattleStart(), {stageBattleRound(1), stageBattleRound(2, nLastEnd)});
}

FightPlaybackVO openingRecord()
{
    return stageReplay(1);
}

void scriptReplays(ScriptedGameServer& server,
                   const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    // Capturing by reference is enough here, because the lambda is used only before scriptReplays
    // returns.
    auto answer = [&server, &wrap](int nMethod, ScriptedGameServer::Responder responder) {
        server.on(Module_Fight, nMethod, wrap ? wrap(std::move(responder)) : std::move(responder));
    };
    answer(6, ScriptedGameServer::replyTo(replayReply));
    // This record is built and encoded once, when the server is scripted.
    answer(7, ScriptedGameServer::replyWith(playbackBody(openingRecord())));
}

}  // namespace testsupport

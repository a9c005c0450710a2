#pragma once

// The stored battles the scripted game server serves: an arena battle and the strategies of the stage
// battle's stage for the replay request (3/6), and the new player's opening battle (3/7).

#include <functional>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "support/ScriptedGameServer.h"

namespace testsupport {

// The stored arena battle; the strategies of the stage battle's stage are 7001 to 7003.
const long long kArenaReplayId = 8001;
const long long kArenaOpponentRole = 7654321;
const long long kArenaOpponentPet = 88;
// The replay request's refusal: the record is no longer kept.
const int kReplayGone = 5;

// The role and its hero against another role (king 10101 too) and its hero, on the arena's scenery 107;
// the first round goes on, the second decides with that end mark.
FightProtocol::FightPlaybackVO arenaReplay(int nLastEnd = 1);
// A strategy of the stage battle's stage: its sides and its two rounds.
FightProtocol::FightPlaybackVO stageReplay(int nLastEnd = 1);
// The opening battle: the stage battle's sides, its opening event and two rounds, won.
FightProtocol::FightPlaybackVO openingRecord();

// Answers the replay request by battle id (the arena battle, a strategy, else the refusal) and the
// opening battle's request. Each answer goes through wrap when given.
void scriptReplays(ScriptedGameServer& server,
                   const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap = {});

}  // namespace testsupport

#pragma once

// The time-limited dungeons of the sample tables as the scripted game server keeps them for the scripted
// role: in dungeon 1 stage 1 is opened with one win and stage 2 never fought; in dungeon 2 stage 4 has two
// wins; any other dungeon has no stage records. Every stage fight is accepted.

#include <functional>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The stage list of the dungeon the request body names (25/1).
Bytes timeDungeonStagesReply(const Bytes& requestBody);

// Answers the dungeon module's stage lists (25/1) and fights (25/2: result 0). Each answer goes through
// wrap when given.
void scriptTimeDungeon(ScriptedGameServer& server,
                       const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap = {});

}  // namespace testsupport

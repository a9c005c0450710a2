#pragma once

// The stand-in world "hostile": the default role among other players who wrote into every text they own
// what a hostile client can. Its friends (in the friend list, their profiles, the mail writer's list) are
// named by kHostileNames, one kind each: 3,000 characters, a name of eight lines, accented letters of
// several scripts, and zero-width characters only. Its private mails come from them, under themes of 48
// characters, of line feeds, of accented letters and of zero-width characters, with bodies as long. The
// arena's opponents carry the same names and slogans of 5,000 characters, of 20,000 line feeds, of
// accented letters and of zero-width characters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedGameServer.h"
#include "support/StandInWorld.h"

namespace testsupport {

// The friends' names, in the order of the friend list (ids kFirstHostileFriend on).
const std::vector<std::string>& hostileNames();
const long long kFirstHostileFriend = 20001;

// Installs the world's own answers over the default script's.
void scriptHostileWorld(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

#pragma once

// The stand-in world "new-player" past the role's creation: what a game server gives a new role, so that
// the guide's main line can be played through in one run. The king stands alone on the formation (on 21,
// leaving the middle of the front row for the sixth stage's step) and the role owns no hero, so no editor
// offers to fill a place before the guide asks: the lottery's free draw gives the first hero, which the
// third stage's step places, and Thorn Wolf's summon the second, which the sixth stage's step places;
// the eighth stage's step finds its marked place free. The role holds the Luck Stones and gold of the
// king's first rise and one soul stone short of Thorn Wolf's summon, which the story task's reward
// completes (support/GuideTeamWorld.h); the daily tasks the last group points at wait
// (support/GuideLateWorld.h). The formation and the heroes are kept as the role's requests change them,
// so a list asked for again (each level-up asks for the heroes) shows what the player did.

#include <functional>
#include <memory>

#include "support/ScriptedGameServer.h"

namespace testsupport {

class StandInWorld;

// The site the new role's king stands on.
const int kNewPlayerKingSite = 21;

// Installs the world's own answers over the default script's.
void scriptNewPlayerWorld(
    ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

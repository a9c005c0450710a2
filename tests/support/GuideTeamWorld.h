#pragma once

// The stand-in world "guide-team": the default role at level 4 whose guide was left before the team's
// hero upgrade. It holds the Luck Stones and the gold of the king's first quality rise, and one soul
// stone short of Thorn Wolf's and of Frost Owl's summons; the story task's reward brings Thorn Wolf's
// last one. The king's rise and the summon are the world's, paid as a game server pays them: the reply,
// then the pushes of the role's values and of the goods they took.

#include <functional>
#include <memory>

#include "support/ScriptedGameServer.h"
#include "support/StandInWorld.h"

namespace testsupport {

// The role's gold: the king's first quality rise (1000 in the sample tables) and Thorn Wolf's summon (10).
const int kGuideTeamGold = 1010;
// The gold of "guide-team-short": short of the king's rise until a won stage's 500 come.
const int kGuideTeamShortGold = 600;

// Installs the world's own answers over the default script's (its level and guide task are in kGuideWorlds).
// summoned, when given, hears of Thorn Wolf's summon once it is paid.
void scriptGuideTeamWorld(
    ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap,
    std::function<void()> summoned = nullptr);

}  // namespace testsupport

#pragma once

#include <functional>
#include <memory>

#include "support/ScriptedGameServer.h"
#include "support/StandInWorld.h"

namespace testsupport {

// The game server of the run command: every login (an account with one role, or without a role when
// bWithRole is false, which gets one from the create request, named as the player chose), role
// selection and reconnect,
// heartbeats, the role's attributes at the level given, the last story task, the notices, the hero
// list, the (empty) friend list, the formations, the goods, the campaign's progress, the stage battle, the
// stored battles to replay and a new player's opening battle, the home screen's lists (mail, tasks, pet
// achievements, friend applications); after the stage battle's end the backpack push with its reward.
// Every request's body is checked against its shape (support/RequestShapes.h).
// Each responder goes through wrap first (the stand-alone server prints the requests it reads). The role's
// world (its gold, stars and level) is handed back for a stand-in world's own answers.
std::shared_ptr<StandInWorld> installDefaultScript(
    ScriptedGameServer& server, int nRoleLevel, bool bWithRole,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

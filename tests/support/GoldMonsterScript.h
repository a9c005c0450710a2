#pragma once

// The gold-monster tower as the scripted game server plays it for the scripted role: an evil monster
// (the sample's cave bat) stands in the tower for two more hours with 3,000 of its 5,000 hit points, and the
// tower's lucky draw is offered for half an hour. Each time the player comes back to the tower (every
// interaction-state request after the first) the server pushes the tower's random rewards: a stack of the
// sample's item first, then a piece of equipment and gold.

#include <functional>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

const int kScriptedEvilMonster = 40002;
const int kScriptedEvilMonsterHp = 3000;
const int kScriptedEvilMonsterHpMax = 5000;
const int kScriptedRewardItem = 10005;
const int kScriptedRewardCount = 30;

// The interaction state (15/6) at the server's moment.
Bytes towerInteractInfoReply(long long llNowMillis);
// The random rewards push (15/105).
Bytes towerRandRewardsPush();

// Answers the tower's interaction-state request (15/6) and pushes the rewards from its second on.
void scriptGoldMonster(ScriptedGameServer& server,
                       const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

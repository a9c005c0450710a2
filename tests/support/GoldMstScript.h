#pragma once

// The gold-monster tower as the scripted game server keeps it.

#include <functional>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The tower's evil monster (the sample's cave bat, whose skin has a hit rectangle) stands there for two more
// hours with 3,000 of its 5,000 hit points, and the lucky draw is offered for half an hour. Each time the
// player comes back to the tower (every interaction-state request after the first) the server pushes the
// tower's random rewards: a stack of the sample's item first, then a piece of equipment and gold.
const int kScriptedTowerEvilMonster = 40002;
const int kScriptedTowerEvilMonsterHp = 3000;
const int kScriptedTowerEvilMonsterHpMax = 5000;
const int kScriptedRewardItem = 10005;
const int kScriptedRewardCount = 30;
// The interaction state (15/6) at the server's moment, in milliseconds, and the random rewards push (15/105).
Bytes towerInteractInfoReply(long long llNowMillis);
Bytes towerRandRewardsPush();

// Answers the gold-monster module's one request, the interaction state, pushing the tower's rewards after
// the second state on. Each answer goes through wrap when given.
void scriptGoldMonsters(ScriptedGameServer& server,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap = {});

}  // namespace testsupport

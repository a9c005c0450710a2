#pragma once

// The equipment tower as the scripted game server keeps it for the scripted role: floor 4 won, no reset
// used today (a VIP 0 role may reset twice a day, the default world's at VIP 1 once), three friends (two on floor 3, one on floor 7). Every floor shows the same enemies (the
// enemy king on 22 and two heroes) and the same kept state of the player: the king on 22 with the first
// two heroes on 11 and 33, the first wounded, the third hero dead off the formation. Challenges, resets
// and exchanges are accepted; today's rewards are a piece of equipment, an item and gold.

#include <functional>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

const int kScriptedTowerLayer = 4;
const int kScriptedTowerResets = 0;
// The friends on the floors, by player id: the smaller one on floor 3 shows.
struct ScriptedTowerFriend
{
    long long playerId;
    int kingId;
    int layer;
};
const ScriptedTowerFriend kScriptedTowerFriends[] = {{30002, 1, 3}, {30001, 1, 3}, {30003, 1, 7}};
// The player's tower formation and kept hit points.
const char* const kScriptedTowerFormation = ":22_10001_0#11_2000001_2#33_2000002_2";
const int kScriptedTowerRoleHp = 1500;
const long long kScriptedTowerWounded = 2000001;
const long long kScriptedTowerDead = 2000003;

// The enter reply (19/1) and the friends' floors (19/6).
Bytes towerEnterReply();
Bytes towerFriendsReply();
// The floor the request names (19/2), the same for every floor.
Bytes towerFloorReply();
// Today's rewards (19/7).
Bytes towerRewardsReply();

// Answers the tower module's requests (19/1, 2, 3, 5, 6, 7) and the item module's exchange (4/80). Each
// answer goes through wrap when given.
void scriptEquipTower(ScriptedGameServer& server,
                      const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap = {});

}  // namespace testsupport

#pragma once

// The evil monsters raiding the scripted role's tower, as the scripted game server keeps them: two in time,
// from when the list is asked for, the first with a 64-bit id, the second staying longer (the list shows it
// first). Asked for one, the
// server answers with that monster and the role's last damage to it; an id it does not keep gets an absent
// record.

#include <functional>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

struct ScriptedEvilMonster
{
    long long evilMstId;
    int monsterId;
    int level;
    int hp;
    int maxHp;
    const char* owner;
    long long stayMilliseconds;
};
const ScriptedEvilMonster kScriptedEvilMonsters[] = {{(1LL << 36) + 1, 40004, 12, 2500, 4000, "Brann", 2 * 3600 * 1000LL},
                                                     {70002, 40002, 8, 600, 1600, "Cora", 3 * 3600 * 1000LL}};
const int kScriptedEvilMonsterDamage = 320;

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

// The list (15/17) and one monster (15/15) at the server time given, in milliseconds.
Bytes evilMonsterListReply(long long llNowMilliseconds);
Bytes evilMonsterReply(long long llEvilMstId, long long llNowMilliseconds);

// Answers the gold-monster module's list, one-monster and interaction-state requests, pushing the tower's
// rewards after the second state on. Each answer goes through wrap when given.
void scriptGoldMonsters(ScriptedGameServer& server,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap = {});

}  // namespace testsupport

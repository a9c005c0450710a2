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

// The list (15/17) and one monster (15/15) at the server time given, in milliseconds.
Bytes evilMonsterListReply(long long llNowMilliseconds);
Bytes evilMonsterReply(long long llEvilMstId, long long llNowMilliseconds);

// Answers the gold-monster module's list and one-monster requests. Each answer goes through wrap when given.
void scriptGoldMonsters(ScriptedGameServer& server,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap = {});

}  // namespace testsupport

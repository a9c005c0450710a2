#pragma once

#include <functional>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

// The lottery module's information as the server keeps it at that moment: the hero module with its free
// single draw ready (reward group 1), the monster module whose free draw comes back in an hour (group 2),
// the equipment module whose free draw comes back in two (group 201).
Bytes lotteryInfoReply(long long llNowMs);
// A draw of the type: the free hero draw gives the hero of "LotteryConfig" row 1 (new to the role), the hero
// multiple draw ten rewards with a hero among them; any other type one Luck Stone. Each spends its type's
// free draw and names the next in a day.
Bytes lotteryDrawReply(int nTypeId, long long llNowMs);

// The lottery module's requests: the information, and every draw accepted.
void scriptLottery(ScriptedGameServer& server,
                   const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

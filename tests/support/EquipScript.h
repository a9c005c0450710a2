#pragma once

// The equipment module's enhancements as the scripted game server plays them on the pieces of the
// package list: an upgrade below the top star that the role pays (gold, and crystals or stones, from its
// world) succeeds (the piece keeps its star, bless 0) and one it cannot pay is refused as short of gold, a
// refine below the top refine level succeeds and the backpack hears the piece's new level, a transfer moves
// the source's star and refine level onto the receiver (both pushed), and a smelt takes the pieces out of
// the backpack (pushed) and gives the role two Star Stones and gold. A piece the server does not hold, or one at its
// top, is refused with code kScriptedEquipRefused. A one-key put-on fills each free slot of the unit with the
// unworn piece of that slot with the lowest goods id, and its reply names the pieces.

#include <functional>
#include <memory>

#include "support/ScriptedGameServer.h"
#include "support/StandInWorld.h"

namespace testsupport {

const int kScriptedEquipRefused = 2;
// What a smelt gives: Star Stones (a goods reward) and gold.
const int kScriptedSmeltStone = 21005;
const int kScriptedSmeltStones = 2;
const int kScriptedSmeltGold = 500;

// A piece put on or taken off (one by one, all of a unit's, or swapped between two units) moves between the
// unit and the main backpack, pushed as it lands, and the king's attributes follow what it wears.
// Answers the pieces asked for (4/61), the put-ons and take-offs (4/62, 4/63, 4/65, 4/67), the one-key
// put-on (4/66), upgrade (13/1), smelt (13/6), transfer (13/7) and refine (13/9)
// requests from one world per script, paid from and given to the role's world; each answer goes through wrap.
void scriptEquipment(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pRole,
                     const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

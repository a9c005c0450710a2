#pragma once

// The stand-in world "edge": the default role (level 15, fifty experience short of 16) at VIP level 3 at
// the edges a player reaches in play, so that the boards they bring can be shown: its gold and crystals
// spent, a hero off its formation with a place free, a stage's fights of the day used, its king at the top
// star, the arena's cool-down after its last fight still running, its stage battles lost, and a recharge
// made on the device that the server credits the next time the VIP page asks for the gift's count (VIP
// level 4 and the crystals bought). Stage battles end in a loss: the arena's battles are not played here.
// The backpack holds two Hero Scrolls, goods above purple that may be sold, and the role's worn
// Leather Armour carries bless from failed upgrades.

#include <functional>
#include <memory>

#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"
#include "support/StandInWorld.h"

namespace testsupport {

// The king's top star (MstKingStarConfig of the sample tables).
const int kEdgeKingStar = 5;
// The arena's cool-down left at every look at the arena page.
const long long kEdgeArenaCoolDownMs = 10 * 60 * 1000;
// The stage whose fights of the day are all used (PositionConfig gives it five).
const long long kEdgeSpentStage = 1030;
const int kEdgeSpentFights = 5;
// The recharge the server credits: the VIP level it reaches and the crystals it brings.
const int kEdgeCreditedVipLevel = 4;
const int kEdgeCreditedCrystal = 300;
// The Hero Scrolls (quality 5) in the backpack.
const ScriptedStack kEdgeHeroScrolls = {23001, 2, 900030};
// The worn Leather Armour's goods id and the bless it carries.
const long long kEdgeBlessedPiece = 900002;
const int kEdgeBless = 40;

// Installs the world's own answers over the default script's.
void scriptEdgeWorld(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
                     const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

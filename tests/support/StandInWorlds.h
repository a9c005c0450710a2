#pragma once

// The stand-in worlds the scripted game server plays, by name, for the scenarios ("world NAME") and the
// server run by hand (tools/scripted-server --world NAME), so both serve the same world:
//   default     the level-15 role of the default script (support/DefaultScript.h) at VIP level 1 with
//               a hundred crystals, fifty experience short of level 16
//   new-player  an account without a role: the role the player creates starts at level 1 with what a
//               new role holds for the guide's main line (support/NewPlayerWorld.h)
//   vip         the default role at VIP level 3 with the crystals a VIP has bought, whose own gift it may buy
//   grower      the default role with the gold and the stones of its heroes' and king's next rises
//   guide-midway the default role at level 3, its first two stages won and its guide left at the task
//                before the third stage's formation, with the king and one hero on the formation: the
//                login resumes the guide there
//   guide-team   the default role at level 4, its first three stages won and its guide left where
//                guide-midway ends, before the team's hero upgrade: the login resumes the guide there
//                (support/GuideTeamWorld.h)
//   guide-team-short guide-team with too little gold for the king's quality rise: the guide's step on the
//                rise lets go, and the gold a won stage brings lets it go on
//   guide-late   the role as the guide's summoning group leaves it, the guide resumed at the sixth stage
//                (support/GuideLateWorld.h)
//   edge         the default role at VIP level 3 at the edges play reaches: gold and crystals spent, the
//                king at its top star, the arena's cool-down running, stage battles lost, a recharge
//                credited at the next look at the VIP gift (support/EdgeWorld.h)
//   hostile      the default role among other players whose names, mail themes and bodies and arena
//                slogans hold what a hostile client can write (support/HostileWorld.h)

#include <functional>
#include <memory>
#include <string>

#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

class StandInWorld;

const char* const kStandInWorlds[] = {"default", "new-player", "vip", "grower", "guide-midway", "guide-team",
                                      "guide-late", "edge", "guide-team-short", "hostile"};
// The names above, separated by "|", for usage lines.
std::string standInWorldNames();
bool isStandInWorld(const std::string& strWorld);

// The VIP level of the role of "vip"; the crystals of the roles of "vip" and "default", and the experience
// of the role of "default".
const int kVipWorldLevel = 3;
const int kBoughtCrystal = 100;
const int kDefaultWorldExperience = 22450;
// The gold of the role of "grower", and the stones it holds besides the default role's: the king's star
// and quality stones (Luck Stones) and Ember Fox's quality stones.
const int kGrowerGold = 100000;
const ScriptedStack kGrowerStacks[] = {{21002, 5, 900020}, {20001, 10, 900021}};
// A role whose guide was left midway: its level (a new role's after as many wins, less one) and its last
// guide task, under way, which the login resumes.
struct GuideWorld
{
    const char* name;
    int level;
    int task;
};
const GuideWorld kGuideWorlds[] = {{"guide-midway", 3, 6004}, {"guide-team", 4, 6006}, {"guide-late", 6, 6011},
                                   {"guide-team-short", 4, 6006}};
// Installs the world of that name and gives its role's state (null, installing nothing, for an unknown
// name); each answer goes through wrap. nRoleLevel, when above 0, is the role's level in place of the
// world's own.
std::shared_ptr<StandInWorld> installStandInWorld(ScriptedGameServer& server, const std::string& strWorld,
                         const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap,
                         int nRoleLevel = 0);

// A request as the logs name it: "request 16/1 (arena module; connection 1, 12 bytes)". Bodies are left
// out: login requests carry keys.
std::string describeRequest(const ClientFrame& request);
// The name of a server module ("arena"), "unknown" for a module the client does not know.
const char* serverModuleName(int nModule);

}  // namespace testsupport

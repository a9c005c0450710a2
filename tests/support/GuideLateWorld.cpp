#include "support/GuideLateWorld.h"

#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

// The daily tasks the guide points at: the first daily reward, finished and waiting, and a stage fight,
// which its reward accepts.
const std::vector<DailyTask> kGuideDailyTasks = {{4999, 1, 0}, {4002, 0, 4999}};
// The formation as the guide leaves it at the summoning, two of the level's three places taken: the
// third stage's formation step placed the third scripted hero on 32 and the king stands on 21, which
// leaves the middle of the front row, where the sixth stage's step places the summoned hero, free. The
// eighth stage's step then moves the hero on 32 to 33, the marked place.
const int kThirdStagePlace = 32;
const int kKingPlace = 21;
const int kEmptyPlaces[] = {11, 22, 33};

}  // namespace

void setGuideDailyTasks(StandInWorld& world)
{
    world.setDailyTasks(kGuideDailyTasks);
}

void scriptGuideLateWorld(
    ScriptedGameServer& server, StandInWorld& world,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    setGuideDailyTasks(world);
    server.on(Module_Pet, 2, wrap(ScriptedGameServer::replyWith(heroListReply({kGuideLateSummoned}))));
    std::vector<std::pair<int, long long>> placed = {{kThirdStagePlace, kScriptedHeroes[2].serverId},
                                                     {kKingPlace, kScriptedRoleId}};
    for (int nPlace : kEmptyPlaces) placed.push_back({nPlace, 0});
    server.on(Module_Formation, 1, wrap(ScriptedGameServer::replyWith(formationsReply(placed))));
}

}  // namespace testsupport

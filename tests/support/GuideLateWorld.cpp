#include "support/GuideLateWorld.h"

#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

// The daily tasks the guide points at: the first daily reward, finished and waiting, and a stage task
// accepted; each as done count, state (1 accepted, 2 done) and id.
const int kDailyKind = 0;
const int kFirstRewardTask = 4999;
const int kStageTask = 4002;
// The formation as the guide leaves it at the summoning, two of the level's three places taken: the
// third stage's formation step placed the third scripted hero on 32 and the king stands on 21, which
// leaves the middle of the front row, where the sixth stage's step places the summoned hero, free. The
// eighth stage's step then moves the hero on 32 to 33, the marked place.
const int kThirdStagePlace = 32;
const int kKingPlace = 21;
const int kEmptyPlaces[] = {11, 22, 33};

Bytes dailyTasksReply()
{
    ReplyBody body;
    body.count(2);
    body.int8(1).int32(1).int8(3).int32(kFirstRewardTask);
    body.int8(1).int32(0).int8(1).int32(kStageTask);
    return body.bytes();
}

}  // namespace

void scriptGuideDailyTasks(
    ScriptedGameServer& server,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    server.on(Module_Task, 1, wrap(ScriptedGameServer::replyTo([](const Bytes& body) {
        const int nKind = body.empty() ? -1 : body[0];
        return nKind == kDailyKind ? dailyTasksReply() : taskUnitsReply(nKind);
    })));
}

void scriptGuideLateWorld(
    ScriptedGameServer& server,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    scriptGuideDailyTasks(server, wrap);
    server.on(Module_Pet, 2, wrap(ScriptedGameServer::replyWith(heroListReply({kGuideLateSummoned}))));
    std::vector<std::pair<int, long long>> placed = {{kThirdStagePlace, kScriptedHeroes[2].serverId},
                                                     {kKingPlace, kScriptedRoleId}};
    for (int nPlace : kEmptyPlaces) placed.push_back({nPlace, 0});
    server.on(Module_Formation, 1, wrap(ScriptedGameServer::replyWith(formationsReply(placed))));
}

}  // namespace testsupport

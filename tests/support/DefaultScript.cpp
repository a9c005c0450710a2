#include "support/DefaultScript.h"

#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ActivityReplies.h"
#include "support/ChatScript.h"
#include "support/EquipScript.h"
#include "support/FriendScript.h"
#include "support/GoldMstScript.h"
#include "support/MailScript.h"
#include "support/ReplayScript.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"
#include "support/StandInWorld.h"
#include "support/TimeDungeonScript.h"
#include "support/TowerScript.h"

namespace testsupport {

namespace {

// The notice module's push of a notice added.
const int kPushNoticeAdd = 101;
// The daily tasks: "Press gold" done, "Fight three stages" under way.
const std::vector<DailyTask> kScriptedDailyTasks = {{81009, 1, 0}, {81003, 0, 0}};

// A reply made when the request comes, from the server's clock.
ScriptedGameServer::Responder replyNow(std::function<Bytes(long long)> body)
{
    return [body](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, body(serverNowMilliseconds()));
    };
}

}  // namespace

std::shared_ptr<StandInWorld> installDefaultScript(
    ScriptedGameServer& server, int nRoleLevel, bool bWithRole,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    server.checkRequests(requestShapeCheck(defaultRequestShapes()));
    // The role's world, which every answer below that pays or gives reads and writes; each answer is
    // followed by the pushes of what it changed.
    std::shared_ptr<StandInWorld> pWorld = std::make_shared<StandInWorld>(nRoleLevel, bWithRole);
    const auto wrapped = [pWorld, wrap](ScriptedGameServer::Responder responder) {
        return wrap(withChangePushes(pWorld, std::move(responder)));
    };
    server.on(Module_User, 0, wrapped(replyNow(heartBeatReply)));
    server.on(Module_User, 3, wrapped(replyNow([](long long ms) { return bindPlayerReply(ms, 0); })));
    server.on(Module_User, 15, wrapped(replyNow([](long long ms) { return bindPlayerReply(ms, 0); })));
    // A finished daily task whose reward waits beside one that counts the stage fights.
    pWorld->setDailyTasks(kScriptedDailyTasks);
    // The last task of a kind and the task lists, as the role's doings leave them (the world's); the named
    // units are the seven-day ones; the day's seven-day post is accepted (a reward received is the world's).
    server.on(Module_Task, 2, wrapped([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->lastTaskReply(request.body));
    }));
    server.on(Module_Task, 1, wrapped([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->taskUnitsReply(request.body));
    }));
    server.on(Module_Task, 8, wrapped(ScriptedGameServer::replyWith(taskUnitsReply(2))));
    server.on(Module_Task, 9, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    // The loop round, and every phase reward received.
    // The home screen asks for the loop round as it opens, which is when the server announces the feast of
    // the activity centre.
    server.on(Module_Task, 10, wrapped([](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, loopTaskInfoReply());
        out.frame(Module_Notice, kPushNoticeAdd, activityNoticePush(serverNowMilliseconds()));
    }));
    server.on(Module_Task, 11, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Notice, 1, wrapped(replyNow(noticesReply)));
    // The switch of push messages, taken (this world sends none to a device).
    server.on(Module_User, 21, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    // Nothing waits in the shop's backpack: taking goods from it is refused.
    server.on(Module_Item, 3, wrapped(ScriptedGameServer::replyWith(resultReply(kRefusedRequest))));
    // The king and two heroes stand on the formation.
    server.on(Module_Formation, 1, wrapped(ScriptedGameServer::replyWith(formationsReply())));
    // A unit put on a place of the formation or taken off it, accepted.
    for (int nMethod : {2, 3}) server.on(Module_Formation, nMethod, wrapped(ScriptedGameServer::replyWith(guardSavedReply())));
    // Friends, applications, recommendations and other players' profiles.
    scriptFriends(server, wrapped);
    // The role's guard formation, and its save, accepted.
    server.on(Module_Formation, 7, wrapped(ScriptedGameServer::replyTo([](const Bytes& body) {
        const long long llId = requestedPlayerId("i", body);
        return guardFormationReply(llId == 0 ? kScriptedRoleId : llId);
    })));
    server.on(Module_Formation, 8, wrapped(ScriptedGameServer::replyWith(guardSavedReply())));
    // The world chat, its lines and the goods they link.
    scriptChat(server, wrapped);
    // Items used, several at once, and items sold.
    server.on(Module_Item, 22, wrapped(ScriptedGameServer::replyWith(useItemReply())));
    server.on(Module_Item, 23, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    // Pieces of equipment sold.
    server.on(Module_Equip, 8, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    // One-key put-ons, upgrades, smelts, transfers and refines of the package list's pieces.
    scriptEquipment(server, pWorld, wrapped);
    // The account and its role, the role's attributes, the campaign's progress (normal stages passed up to
    // the sample's third, with their stars and two chests), the stage battle and its reward in the backpack.
    scriptStandInWorld(server, pWorld, wrapped);
    // Stored battles to replay and the new player's opening battle.
    scriptReplays(server, wrapped);
    // The time-limited dungeons' stage lists and fights.
    scriptTimeDungeon(server, wrapped);
    // A stage's strategies and bought challenges, accepted (its sweeps are the world's).
    server.on(Module_Map, 4, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Map, 7, wrapped(ScriptedGameServer::replyWith(mapViewTipsReply())));
    // The arena's slogans, accepted; every opponent can be fought; the fight records.
    server.on(Module_Arena, 11, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Arena, 14, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Arena, 15, wrapped(ScriptedGameServer::replyWith(arenaFightLogReply())));
    // The equipment tower: its floors, the player's kept state there, resets, friends, rewards and exchanges.
    scriptEquipTower(server, wrapped);
    // The evil monsters raiding the tower, each of them on its own, and the tower's state and rewards.
    scriptGoldMonsters(server, wrapped);
    // The arena, fight-capacity and evil-monster rankings.
    for (int nMethod : {1, 2, 3, 4})
        server.on(Module_Rank, nMethod, wrapped([pWorld, nMethod](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method, pWorld->rankListReply(nMethod));
        }));
    // Tasks of a kind taken on their own, accepted.
    server.on(Module_Task, 5, wrapped(ScriptedGameServer::replyWith(resultReply(0))));
    // The system and private mail boxes, the writer's recent visitors, and every mail action accepted.
    scriptMail(server, wrapped);
    return pWorld;
}

}  // namespace testsupport

#include "support/DefaultScript.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ActivityReplies.h"
#include "support/ChatScript.h"
#include "support/EquipScript.h"
#include "support/FriendScript.h"
#include "support/GoldMstScript.h"
#include "support/LotteryScript.h"
#include "support/MailScript.h"
#include "support/ReplayScript.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"
#include "support/ShopReplies.h"
#include "support/StandInWorld.h"
#include "support/TimeDungeonScript.h"
#include "support/TowerScript.h"

namespace testsupport {

namespace {

// The notice module's push of a notice added.
const int kPushNoticeAdd = 101;
// The tutorial's last step: the scripted role is past the tutorial.
const int kScriptedLastTask = 6018;
// A role of level 1 is new: its last story task is the tutorial's first, not yet done.
const int kNewRoleLevel = 1;
const int kFirstGuideTask = 6001;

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
    server.on(Module_User, 0, wrap(replyNow(heartBeatReply)));
    server.on(Module_User, 3, wrap(replyNow([](long long ms) { return bindPlayerReply(ms, 0); })));
    server.on(Module_User, 15, wrap(replyNow([](long long ms) { return bindPlayerReply(ms, 0); })));
    const bool bNewRole = nRoleLevel == kNewRoleLevel;
    server.on(Module_Task, 2, wrap(ScriptedGameServer::replyWith(
                                  bNewRole ? lastTaskReply(kFirstGuideTask, 0) : lastTaskReply(kScriptedLastTask, 2))));
    // The task lists by the kind asked for (the first byte of the body: every kind is below 128); the named
    // units are the seven-day ones; every reward is received and the day's seven-day post accepted.
    server.on(Module_Task, 1, wrap(ScriptedGameServer::replyTo([](const Bytes& body) {
        return taskUnitsReply(body.empty() ? -1 : body[0]);
    })));
    server.on(Module_Task, 8, wrap(ScriptedGameServer::replyWith(taskUnitsReply(2))));
    server.on(Module_Task, 7, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Task, 9, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // The loop round, and every phase reward received.
    // The home screen asks for the loop round as it opens, which is when the server announces the feast of
    // the activity centre.
    server.on(Module_Task, 10, wrap([](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, loopTaskInfoReply());
        out.frame(Module_Notice, kPushNoticeAdd, activityNoticePush(serverNowMilliseconds()));
    }));
    server.on(Module_Task, 11, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Notice, 1, wrap(replyNow(noticesReply)));
    // The role owns three heroes.
    server.on(Module_Pet, 2, wrap(ScriptedGameServer::replyWith(heroListReply())));
    // Every summon is accepted.
    server.on(Module_Pet, 1,
              wrap(ScriptedGameServer::replyTo([](const Bytes& body) { return recruitReply(body); })));
    // Every quality upgrade of a hero or the king, and every star rise of the king, is accepted.
    server.on(Module_Pet, 5, wrap(ScriptedGameServer::replyTo(heroEvolutionReply)));
    server.on(Module_Hero, 5, wrap(ScriptedGameServer::replyWith(kingEvolutionReply())));
    server.on(Module_Hero, 6, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // The king and two heroes stand on the formation.
    server.on(Module_Formation, 1, wrap(ScriptedGameServer::replyWith(formationsReply())));
    // A unit put on a place of the formation or taken off it, accepted.
    for (int nMethod : {2, 3}) server.on(Module_Formation, nMethod, wrap(ScriptedGameServer::replyWith(guardSavedReply())));
    // Friends, applications, recommendations and other players' profiles.
    scriptFriends(server, wrap);
    // The role's guard formation, and its save, accepted.
    server.on(Module_Formation, 7, wrap(ScriptedGameServer::replyTo([](const Bytes& body) {
        const long long llId = requestedPlayerId("i", body);
        return guardFormationReply(llId == 0 ? kScriptedRoleId : llId);
    })));
    server.on(Module_Formation, 8, wrap(ScriptedGameServer::replyWith(guardSavedReply())));
    // The world chat, its lines and the goods they link.
    scriptChat(server, wrap);
    // The role's goods for the backpack's load step.
    server.on(Module_Item, 1, wrap(ScriptedGameServer::replyWith(packageListReply())));
    // Items used, several at once, and items sold.
    server.on(Module_Item, 22, wrap(ScriptedGameServer::replyWith(useItemReply())));
    server.on(Module_Item, 23, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // Pieces of equipment sold.
    server.on(Module_Equip, 8, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // One-key put-ons, upgrades, smelts, transfers and refines of the package list's pieces.
    scriptEquipment(server, wrap);
    // The account and its role, the role's attributes, the campaign's progress (normal stages passed up to
    // the sample's third, with their stars and two chests), the stage battle and its reward in the backpack.
    std::shared_ptr<StandInWorld> pWorld = scriptStandInWorld(server, nRoleLevel, bWithRole, wrap);
    // Stored battles to replay and the new player's opening battle.
    scriptReplays(server, wrap);
    // The time-limited dungeons' stage lists and fights.
    scriptTimeDungeon(server, wrap);
    // A stage's strategies, sweeps and bought challenges, all accepted.
    server.on(Module_Map, 4, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Map, 5, wrap(ScriptedGameServer::replyTo(mapWipeoutReply)));
    server.on(Module_Map, 7, wrap(ScriptedGameServer::replyWith(mapViewTipsReply())));
    // The arena's purchases of a fight, cool-down removals and slogans, all accepted (its page, opponents
    // and challenges are the stand-in world's).
    for (int nMethod : {4, 10, 11}) server.on(Module_Arena, nMethod, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // Every opponent can be fought; the fight records.
    server.on(Module_Arena, 14, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Arena, 15, wrap(ScriptedGameServer::replyWith(arenaFightLogReply())));
    // The equipment tower: its floors, the player's kept state there, resets, friends, rewards and exchanges.
    scriptEquipTower(server, wrap);
    // The evil monsters raiding the tower, each of them on its own, and the tower's state and rewards.
    scriptGoldMonsters(server, wrap);
    // The VIP gift: not bought today (present, count 0, result 0), and a purchase accepted.
    server.on(Module_Vip, 3, wrap(ScriptedGameServer::replyWith(Bytes{1, 0, 0})));
    server.on(Module_Vip, 2, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // The arena and fight-capacity rankings.
    for (int nMethod : {1, 2}) server.on(Module_Rank, nMethod, wrap(ScriptedGameServer::replyWith(rankListReply(nMethod))));
    // The mystical shops' goods, whichever shop is asked for, and their purchases and refreshes, all accepted.
    server.on(Module_Shop, 4, wrap(ScriptedGameServer::replyWith(mysticalShopReply())));
    for (int nMethod : {5, 6}) server.on(Module_Shop, nMethod, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // The star items bought today, and their purchases, accepted.
    server.on(Module_User, 22, wrap(ScriptedGameServer::replyWith(starItemCountsReply())));
    server.on(Module_User, 23, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // The system and private mail boxes, the writer's recent visitors, and every mail action accepted.
    scriptMail(server, wrap);
    // The lottery's modules and free draws, and every draw accepted.
    scriptLottery(server, wrap);
    return pWorld;
}

}  // namespace testsupport

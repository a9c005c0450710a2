#include "support/TowerScript.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

void friendRecords(ReplyBody& body)
{
    body.count(sizeof(kScriptedTowerFriends) / sizeof(kScriptedTowerFriends[0]));
    // present, king id, player id, floor, quality, stars
    for (const ScriptedTowerFriend& record : kScriptedTowerFriends)
        body.int8(1).int32(record.kingId).int64(record.playerId).int8(static_cast<signed char>(record.layer)).int32(1).int32(2);
}

// present, base id, capacity, id, model, quality, site, speed, stars, type; then maximum and current hp
void enemyUnit(ReplyBody& body, int baseId, long long id, int site, int type, int maxHp, int hp)
{
    body.int8(1);
    body.int8(1).int32(baseId).int32(900).int64(id).int32(baseId).int32(1).int8(static_cast<signed char>(site));
    body.int32(100 + site).int32(2).int8(static_cast<signed char>(type));
    body.int32(maxHp).int32(hp);
}
}  // namespace

Bytes towerEnterReply()
{
    ReplyBody body;
    body.int8(1);
    friendRecords(body);
    return body.int32(kScriptedTowerLayer).int32(kScriptedTowerResets).int32(0).bytes();
}

Bytes towerFriendsReply()
{
    ReplyBody body;
    friendRecords(body);
    return body.bytes();
}

Bytes towerFloorReply()
{
    ReplyBody body;
    body.int8(1);
    // the dead heroes, formation level and id, the role's hit points, an unused value
    body.count(1).int64(kScriptedTowerDead);
    body.int32(1).int32(1).int32(kScriptedTowerRoleHp).int32(0);
    // the heroes' hit points: present, maximum, current, id; the dead one listed with none left as well
    body.count(3);
    body.int8(1).int32(1000).int32(600).int64(kScriptedTowerWounded);
    body.int8(1).int32(800).int32(800).int64(2000002);
    body.int8(1).int32(900).int32(0).int64(kScriptedTowerDead);
    body.int32(0).string(kScriptedTowerFormation);
    // no enemy combination; the enemy king on 22, two heroes on 11 and 33
    body.count(0).count(3);
    enemyUnit(body, 1, 40001, 22, 0, 2000, 2000);
    enemyUnit(body, 10002, 40002, 11, 2, 1200, 700);
    enemyUnit(body, 10003, 40003, 33, 2, 1200, 1200);
    return body.bytes();
}

Bytes towerRewardsReply()
{
    ReplyBody body;
    // present, goods id, count, kind (0 item, 1 equipment, other a resource), star
    body.count(3);
    body.int8(1).int32(30001).int32(1).int32(1).int32(2);
    body.int8(1).int32(10005).int32(30).int32(0).int32(0);
    body.int8(1).int32(1800).int32(5000).int32(2).int32(0);
    return body.bytes();
}

void scriptEquipTower(ScriptedGameServer& server,
                      const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    const auto through = [&wrap](ScriptedGameServer::Responder responder) {
        return wrap ? wrap(responder) : responder;
    };
    server.on(Module_EquipTower, 1, through(ScriptedGameServer::replyWith(towerEnterReply())));
    server.on(Module_EquipTower, 2, through(ScriptedGameServer::replyWith(towerFloorReply())));
    for (int nMethod : {3, 5}) {
        server.on(Module_EquipTower, nMethod, through(ScriptedGameServer::replyWith(resultReply(0))));
    }
    server.on(Module_EquipTower, 6, through(ScriptedGameServer::replyWith(towerFriendsReply())));
    server.on(Module_EquipTower, 7, through(ScriptedGameServer::replyWith(towerRewardsReply())));
    server.on(Module_Item, 80, through(ScriptedGameServer::replyWith(resultReply(0))));
}

}  // namespace testsupport

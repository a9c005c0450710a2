#include "support/FriendScript.h"

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/FriendReplies.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

const ScriptedFriend* findScripted(long long llPlayerId)
{
    for (const std::vector<ScriptedFriend>* pList : {&scriptedFriends(), &scriptedApplicants(), &scriptedRecommended()})
        for (const ScriptedFriend& player : *pList)
            if (player.playerId == llPlayerId) return &player;
    return nullptr;
}
}  // namespace

long long requestedPlayerId(const std::string& strShape, const Bytes& body)
{
    std::vector<std::string> values;
    if (!readBodyFields(strShape, body, values).empty() || values.empty()) return 0;
    return std::stoll(values[0]);
}

bool scriptedPlayerAttributes(long long llPlayerId, long long, Bytes& reply)
{
    const ScriptedFriend* pPlayer = findScripted(llPlayerId);
    if (!pPlayer) return false;
    reply = otherPlayerAttributesBody(*pPlayer);
    return true;
}

void scriptFriends(ScriptedGameServer& server,
                   const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    server.on(Module_Friend, 1, wrap(ScriptedGameServer::replyWith(friendListBody(scriptedFriends()))));
    server.on(Module_Friend, 2, wrap(ScriptedGameServer::replyWith(friendListBody(scriptedApplicants()))));
    server.on(Module_Friend, 3, wrap(ScriptedGameServer::replyWith(friendListBody(scriptedRecommended()))));
    // Applying, removing, agreeing and refusing are accepted.
    for (int nMethod : {4, 7, 8, 10}) server.on(Module_Friend, nMethod, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // Three messages on any board, the newest first; one holds a masked word. A message left is accepted.
    server.on(Module_Friend, 16, wrap([](const ClientFrame& request, ServerOutput& out) {
        const long long hour = 60LL * 60 * 1000;
        const long long now = serverNowMilliseconds();
        out.frame(request.module, request.method,
                  leaveMessagesBody({{"Dorn", "See you in the tower", now - hour},
                                     {"Cleo", "Do not cheat at the arena", now - 2 * hour},
                                     {"Brann", "Good fight today!", now - 3 * hour}}));
    }));
    server.on(Module_Friend, 15, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // A profile: two heroes of the sample beside the king on the formation, the king wearing an Iron Sword
    // and the first hero a Leather Armour. The own role's formation stays the king alone.
    server.on(Module_Pet, 7, wrap(ScriptedGameServer::replyWith(otherPlayerHeroesBody(scriptedViewedHeroes()))));
    server.on(Module_Formation, 6, wrap(ScriptedGameServer::replyTo([](const Bytes& body) {
        const long long llId = requestedPlayerId("i", body);
        if (llId == 0 || llId == kScriptedRoleId) return currentFormationReply(kScriptedRoleId);
        return viewedFormationReply(llId, scriptedViewedHeroes());
    })));
    server.on(Module_Item, 64, wrap(ScriptedGameServer::replyTo([](const Bytes& body) {
        const long long llId = requestedPlayerId("i", body);
        return wornEquipmentReply({{30001, 960001, llId, 0}, {30002, 960002, scriptedViewedHeroes()[0].petId, 2}});
    })));
}

}  // namespace testsupport

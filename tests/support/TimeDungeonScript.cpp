/*
 * Builds a dungeon's stage list and registers the module's answers with the scripted server. The
 * list is worked out from each request body, while the fight's reply is one body built at
 * registration.
 */
#include "support/TimeDungeonScript.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

Bytes timeDungeonStagesReply(const Bytes& requestBody)
{
    const std::vector<long long> request = requestVarints(requestBody);
    // A body without varints counts as dungeon 0 and so gets the empty list.
    const long long dungeon = request.empty() ? 0 : request[0];
    ReplyBody body;
    // records: present, wins, stage id, last fight (ms), opened
    if (dungeon == 1) {
        body.count(2);
        body.int8(1).int32(1).int32(1).int64(0).int8(1);
        body.int8(1).int32(0).int32(2).int64(0).int8(0);
    } else if (dungeon == 2) {
        body.count(1);
        body.int8(1).int32(2).int32(4).int64(0).int8(1);
    } else {
        body.count(0);
    }
    return body.bytes();
}

void scriptTimeDungeon(ScriptedGameServer& server,
                       const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    // An empty wrap tests false and must not be called, as that would throw
    // std::bad_function_call.
    const auto through = [&wrap](ScriptedGameServer::Responder responder) {
        return wrap ? wrap(responder) : responder;
    };
    server.on(Module_TimeDungeon, 1, through(ScriptedGameServer::replyTo(timeDungeonStagesReply)));
    server.on(Module_TimeDungeon, 2, through(ScriptedGameServer::replyWith(resultReply(0))));
}

}  // namespace testsupport

#pragma once

// The scripted world's friends (module 14) and the profiles of its other players: the friend list,
// applications and recommendations of support/FriendReplies.h, every friend action accepted, and the
// four replies of a profile fetch for any of those players.

#include <functional>
#include <string>

#include "support/ScriptedGameServer.h"

namespace testsupport {

// The player id a request body of that shape starts with (support/RequestShapes.h); 0 when the body
// does not have the shape.
long long requestedPlayerId(const std::string& strShape, const Bytes& body);
// The attributes reply of a player of the scripted lists; false for any other id.
bool scriptedPlayerAttributes(long long llPlayerId, long long serverMilliseconds, Bytes& reply);

void scriptFriends(ScriptedGameServer& server,
                   const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

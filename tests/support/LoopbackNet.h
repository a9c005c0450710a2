#pragma once

#include <functional>

class NetWorkCtrl;

namespace testsupport {

class ScriptedGameServer;

// Starts the scripted server with its account reply and the network controller against it, as the
// game's own connection: a request waits 20 s, a heartbeat goes out every fHeartBeatSeconds.
void startLoopbackNet(NetWorkCtrl& ctrl, ScriptedGameServer& server, float fHeartBeatSeconds);
// Runs a frame after each moment the network thread had, until the condition holds; false after 20 s of
// real time.
bool runUntilNet(NetWorkCtrl& ctrl, const std::function<bool()>& reached,
                 const std::function<void()>& runFrame);
// Logs in at the server through the controller; false when the login does not come back in time.
bool logInOverNet(NetWorkCtrl& ctrl, const std::function<void()>& runFrame);

}  // namespace testsupport

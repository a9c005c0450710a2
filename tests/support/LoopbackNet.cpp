/*
 * Joins a network controller to a scripted server on loopback and drives it frame by frame.
 * startLoopbackNet comes first; logInOverNet then waits through runUntilNet for the login callback
 * to set its flag.
 */
#include "support/LoopbackNet.h"

#include <gtest/gtest.h>

#include <chrono>

#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

void startLoopbackNet(NetWorkCtrl& ctrl, ScriptedGameServer& server, float fHeartBeatSeconds)
{
    // The server must be running before its port is read below, and the account reply is in place
    // before the controller starts.
    EXPECT_TRUE(server.start());
    server.on(Module_User, 1, ScriptedGameServer::replyWith(accountReply(0)));
    ctrl.setLoopInterval(2);
    ctrl.setIp("127.0.0.1", server.port());
    ctrl.setLoginInfo("player", "secret");
    NetSettings settings;
    settings.transTimeout = 20.0f;
    settings.heartBeat = fHeartBeatSeconds;
    ctrl.startNet(settings);
}

bool runUntilNet(NetWorkCtrl& ctrl, const std::function<bool()>& reached,
                 const std::function<void()>& runFrame)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame.
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ctrl.waitForMainWork(2);
        runFrame();
    }
    return true;
}

bool logInOverNet(NetWorkCtrl& ctrl, const std::function<void()>& runFrame)
{
    bool bLoggedIn = false;
    ctrl.loginGame([&bLoggedIn]() { bLoggedIn = true; });
    return runUntilNet(
        ctrl, [&bLoggedIn]() { return bLoggedIn; }, runFrame);
}

}  // namespace testsupport

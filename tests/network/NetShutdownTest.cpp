// The controller as the game holds it: the process-wide singleton, logged in,
// then the process ends with or without the explicit shutdown. Each case runs
// in a process of its own, so the end of the process is what is checked: under
// AddressSanitizer any use of a destroyed object fails the exit code.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "Common/CommonImp.h"
#include "CoreNetwork/Net.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"

using testsupport::ScriptedGameServer;

namespace {

// Logs in through the singleton, then leaves the process by exit(), as the
// application's exit path does once its own work is done.
void loginAndExit(bool bShutDown)
{
    ScriptedGameServer server;
    if (!server.start()) std::_Exit(3);
    server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));

    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    pNet->setLoopInterval(2);
    pNet->setIp("127.0.0.1", server.port());
    pNet->setLoginInfo("player", "secret");
    pNet->startNet(NetSettings());
    bool bDone = false;
    pNet->loginGame([&bDone]() { bDone = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bDone && std::chrono::steady_clock::now() < deadline) {
        pNet->waitForMainWork(5);
        pNet->update(0.0f);
    }
    if (!bDone) std::_Exit(4);
    // A request still queued and the connection still open at the end.
    UserProtocol::SendSignIn().send([](const int&) {});
    if (bShutDown) pNet->shutdown();
    server.stop();
    std::exit(0);
}

class NetShutdownTest : public testing::TestWithParam<bool>
{
protected:
    NetShutdownTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(NetShutdownTest, ProcessHoldingTheSingletonExitsCleanly)
{
    EXPECT_EXIT(loginAndExit(GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(ExitPath, NetShutdownTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("AfterShutdown") : std::string("WithoutShutdown");
                         });

}  // namespace

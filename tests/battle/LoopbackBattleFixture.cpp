#include "LoopbackBattleFixture.h"

#include <chrono>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ScriptedReplies.h"

using testsupport::ScriptedGameServer;

LoopbackBattleFixture::LoopbackBattleFixture() : LiveBattleFixture(false)
{
    EXPECT_TRUE(m_server.start());
    m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));
    m_ctrl.setLoopInterval(2);
    m_ctrl.setIp("127.0.0.1", m_server.port());
    m_ctrl.setLoginInfo("player", "secret");
    NetSettings settings;
    settings.transTimeout = 20.0f;
    settings.heartBeat = 60.0f;
    m_ctrl.startNet(settings);
}

LoopbackBattleFixture::~LoopbackBattleFixture()
{
    manager()->existFight();
    m_ctrl.shutdown();
    EXPECT_TRUE(m_server.errors().empty()) << ::testing::PrintToString(m_server.errors());
}

bool LoopbackBattleFixture::logIn()
{
    bool bLoggedIn = false;
    m_ctrl.loginGame([&bLoggedIn]() { bLoggedIn = true; });
    return runUntilNet([&bLoggedIn]() { return bLoggedIn; });
}

bool LoopbackBattleFixture::runUntilNet(const std::function<bool()>& reached)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        m_ctrl.waitForMainWork(2);
        runFrames(1);
    }
    return true;
}

std::vector<std::string> LoopbackBattleFixture::battleRequests() const
{
    std::vector<std::string> requests;
    for (const testsupport::ClientFrame& frame : m_server.frames())
        if (frame.module == Module_Fight || frame.module == Module_Map)
            requests.push_back(std::to_string(frame.module) + "." + std::to_string(frame.method));
    return requests;
}

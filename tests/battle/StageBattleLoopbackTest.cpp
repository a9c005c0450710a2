// The stage battle over a real connection: the client logged in to the scripted game server on loopback
// fights the server's stage battle from its start to the result board.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "LiveBattleFixture.h"
#include "support/Hex.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"

using testsupport::ScriptedGameServer;

namespace {

class StageBattleLoopbackTest : public LiveBattleFixture
{
protected:
    StageBattleLoopbackTest() : LiveBattleFixture(false)
    {
        EXPECT_TRUE(m_server.start());
        m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));
        testsupport::scriptStageBattle(m_server);
        m_ctrl.setLoopInterval(2);
        m_ctrl.setIp("127.0.0.1", m_server.port());
        m_ctrl.setLoginInfo("player", "secret");
        NetSettings settings;
        settings.transTimeout = 20.0f;
        settings.heartBeat = 60.0f;
        m_ctrl.startNet(settings);
    }
    ~StageBattleLoopbackTest() override
    {
        manager()->existFight();
        m_ctrl.shutdown();
        EXPECT_TRUE(m_server.errors().empty()) << testing::PrintToString(m_server.errors());
    }

    // Frames, each after the network thread had a moment, until the condition holds; a real-time bound.
    bool runUntilNet(const std::function<bool()>& reached)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!reached()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_ctrl.waitForMainWork(2);
            runFrames(1);
        }
        return true;
    }
    // The battle's requests as the server read them, "module.method".
    std::vector<std::string> battleRequests() const
    {
        std::vector<std::string> requests;
        for (const testsupport::ClientFrame& frame : m_server.frames())
            if (frame.module == Module_Fight || frame.module == Module_Map)
                requests.push_back(std::to_string(frame.module) + "." + std::to_string(frame.method));
        return requests;
    }

    ScriptedGameServer m_server;
    NetWorkCtrl m_ctrl;
};

TEST_F(StageBattleLoopbackTest, TheScriptedServersStageBattleReachesTheResultBoard)
{
    bool bLoggedIn = false;
    m_ctrl.loginGame([&bLoggedIn]() { bLoggedIn = true; });
    ASSERT_TRUE(runUntilNet([&bLoggedIn]() { return bLoggedIn; }));

    mode()->startFight(FightManager::FightTypeMapStage);
    ASSERT_TRUE(runUntilNet([this]() { return mode()->isWaitSelect(); }));
    tapSkill(50003);
    ASSERT_TRUE(runUntilNet([this]() { return mode()->isWaitSelect(); })) << "the pushed round has played";
    mode()->setAutoMode(true);
    ASSERT_TRUE(runUntilNet([this]() {
        ResultBoard* pBoard = resultBoard();
        return pBoard && pBoard->getEndStepCount() > 0;
    }));

    EXPECT_EQ(battleRequests(), (std::vector<std::string>{"3.3", "3.4", "3.4"}));
    const std::vector<testsupport::ClientFrame> choices = m_server.framesOf(Module_Fight, 4);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].body, testsupport::fromHex("D3 86 03"));
    EXPECT_EQ(choices[1].body, testsupport::fromHex("D6 86 03"));
    EXPECT_TRUE(manager()->isWin());
    EXPECT_EQ(resultBoard()->getIconList()->count(), 2u);
}

}  // namespace

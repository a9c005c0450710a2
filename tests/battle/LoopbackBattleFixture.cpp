/*
 * Runs the live battle over a real loopback connection to a scripted server. Frames and network
 * progress are interleaved by passing runFrames to the network helpers.
 */
#include "LoopbackBattleFixture.h"

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/LoopbackNet.h"

// False leaves out the recording sink, so requests really reach the network controller.
LoopbackBattleFixture::LoopbackBattleFixture() : LiveBattleFixture(false)
{
    testsupport::startLoopbackNet(m_ctrl, m_server, 60.0f);
}

LoopbackBattleFixture::~LoopbackBattleFixture()
{
    // The battle ends while the controller still works. The server's errors are read after the
    // shutdown, so they cover the whole connection.
    manager()->existFight();
    m_ctrl.shutdown();
    EXPECT_TRUE(m_server.errors().empty()) << ::testing::PrintToString(m_server.errors());
}

bool LoopbackBattleFixture::logIn()
{
    return testsupport::logInOverNet(m_ctrl, [this]() { runFrames(1); });
}

bool LoopbackBattleFixture::runUntilNet(const std::function<bool()>& reached)
{
    return testsupport::runUntilNet(m_ctrl, reached, [this]() { runFrames(1); });
}

std::vector<std::string> LoopbackBattleFixture::battleRequests() const
{
    std::vector<std::string> requests;
    for (const testsupport::ClientFrame& frame : m_server.frames())
        if (frame.module == Module_Fight || frame.module == Module_Map)
            requests.push_back(std::to_string(frame.module) + "." + std::to_string(frame.method));
    return requests;
}

// A copy of the process made by fork while the network thread works (a tool presses a control in a copy):
// the copy has no network thread, so nothing in it may wait for one, and the parent's connection goes on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "NetFixture.h"

namespace {

// The copy's exit status, or -1 when it had not ended within the time (it is killed then).
int waitForCopy(pid_t pid, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    int nStatus = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &nStatus, WNOHANG) == pid) return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &nStatus, 0);
    return -1;
}

class NetForkTest : public NetFixture
{
};

TEST_F(NetForkTest, ACopyClosesItsConnectionWithoutTheThreadAndTheParentGoesOn)
{
    m_server.on(Module_User, 7, testsupport::ScriptedGameServer::echo());
    loginAccepted();
    for (int nCopy = 0; nCopy < 5; ++nCopy) {
        m_ctrl.lockForFork();
        const pid_t pid = fork();
        if (pid == 0) {
            m_ctrl.goOnWithoutThread();
            // Leaving for the login closes the connection: with no thread to wait for, it is done here.
            m_ctrl.closeNet();
            std::_Exit(m_ctrl.isConnected() ? 1 : 0);
        }
        m_ctrl.unlockAfterFork();
        ASSERT_GT(pid, 0);
        EXPECT_EQ(waitForCopy(pid, kWaitMs), 0) << "copy " << nCopy;
    }
    // The copies closed only their own handle of the socket: the server still answers here.
    std::vector<int> replies;
    sendBuyCount(4, [&replies](const int& value) { replies.push_back(value); });
    ASSERT_TRUE(pumpUntil([&]() { return !replies.empty(); }));
    EXPECT_EQ(std::vector<int>{4}, replies);
    EXPECT_EQ(1, m_server.connectionCount());
}

}  // namespace

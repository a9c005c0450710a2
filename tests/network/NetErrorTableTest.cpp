// The error handlers as the network thread's reports reach them, by the state
// the connection is in.
#include "NetFixture.h"

using testsupport::ScriptedGameServer;

namespace {

class NetErrorTableTest : public NetFixture
{
protected:
    // Logging in with a server that never answers the login.
    void reachLoggingIn()
    {
        m_ctrl.loginGame(nullptr);
        ASSERT_TRUE(pumpUntil([&]() { return m_server.frames().size() == 1; }));
        ASSERT_EQ(NetEnvState::eLoggingIn, m_ctrl.getNetState());
    }

    // Reconnecting with a server that never answers the reconnect.
    void reachReconnecting()
    {
        loginAccepted();
        m_server.closeConnection();
        ASSERT_TRUE(pumpUntil([&]() { return m_server.framesOf(Module_User, 15).size() == 1; }));
        ASSERT_EQ(NetEnvState::eReconnecting, m_ctrl.getNetState());
    }
};

TEST_F(NetErrorTableTest, SendErrorWhileLoggedInKeepsTheWait)
{
    loginAccepted();
    sendBuyCount(1);  // never answered
    ASSERT_TRUE(m_ctrl.isTrans());
    m_ctrl.onNetSendError();
    EXPECT_EQ(std::vector<int>{kNetErrorSendLoggedIn}, m_errors);
    EXPECT_TRUE(m_ctrl.isTrans());
    EXPECT_EQ(1, m_ctrl.getInteractLock()->getRefCount());
}

TEST_F(NetErrorTableTest, SendErrorDuringALoginIsARefusal)
{
    reachLoggingIn();
    m_ctrl.onNetSendError();
    EXPECT_EQ(std::vector<int>{kNetErrorLoginRefused}, m_errors);
    EXPECT_EQ("stop", m_tip.m_calls.back());
}

TEST_F(NetErrorTableTest, FailuresDuringAReconnectAreReconnectFailures)
{
    reachReconnecting();
    m_ctrl.onNetSendError();
    m_ctrl.onNetRecvError();
    m_ctrl.onNetTransError();
    EXPECT_EQ(
        (std::vector<int>{kNetErrorReconnectFailed, kNetErrorReconnectFailed, kNetErrorReconnectFailed}),
        m_errors);
}

TEST_F(NetErrorTableTest, LossesWhileLoggingInAreConnectionLosses)
{
    reachLoggingIn();
    m_ctrl.onNetRecvError();
    m_ctrl.onNetTransError();
    EXPECT_EQ((std::vector<int>{kNetErrorConnectionLost, kNetErrorConnectionLost}), m_errors);
}

TEST_F(NetErrorTableTest, LossAfterALongAbsenceIsLeftToTheRelogin)
{
    loginAccepted();
    m_ctrl.setProcessState();
    m_ctrl.closeNet();
    m_ctrl.onNetRecvError();
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(kNetErrorLostIdle, m_ctrl.getErrorType());
    EXPECT_FALSE(m_ctrl.isDoBuilding()) << "no automatic reconnect";
}

TEST_F(NetErrorTableTest, ReportsWithNoConnectionInUseAreIgnored)
{
    m_ctrl.onNetRecvError();
    m_ctrl.onNetSendError();
    EXPECT_TRUE(m_errors.empty());
    EXPECT_TRUE(m_harness.captureLog().contains("ignored"));
}

}  // namespace

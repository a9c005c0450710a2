// The error handlers as the network thread's reports reach them: one row per
// state of the connection and handler, with the error it reports. The
// network thread closes the socket before it posts any of them; so does
// each row before it calls the handler.
#include "NetFixture.h"

using testsupport::ScriptedGameServer;

namespace {

enum class State
{
    kNoConnection,
    kLoggingIn,
    kReconnecting,
    kLoggedIn,
    kLoggedInRelogin,
    kLoggedInKicked,
};

enum class Handler
{
    kSend,
    kRecv,
    kTrans,
};

struct ErrorRow
{
    State state;
    Handler handler;
    // What the game controller hears; empty when nothing is reported.
    std::vector<int> reports;
    // The stored error type afterwards.
    int errorType;
    // An automatic reconnect was started.
    bool bReconnects;
};

void PrintTo(const ErrorRow& row, std::ostream* out)
{
    *out << "state " << int(row.state) << ", handler " << int(row.handler);
}

std::string rowName(const testing::TestParamInfo<ErrorRow>& info)
{
    static const char* const kStates[] = {"NoConnection", "LoggingIn",       "Reconnecting",
                                          "LoggedIn",     "LoggedInRelogin", "LoggedInKicked"};
    static const char* const kHandlers[] = {"SendError", "RecvError", "TransError"};
    return std::string(kStates[int(info.param.state)]) + "_" + kHandlers[int(info.param.handler)];
}

class NetErrorTableTest : public NetFixture, public testing::WithParamInterface<ErrorRow>
{
protected:
    void reach(State state)
    {
        switch (state) {
            case State::kNoConnection:
                return;
            case State::kLoggingIn:
                // The server never answers the login.
                m_ctrl.loginGame(nullptr);
                ASSERT_TRUE(pumpUntil([&]() { return m_server.frames().size() == 1; }));
                ASSERT_EQ(NetEnvState::eLoggingIn, m_ctrl.getNetState());
                return;
            case State::kReconnecting:
                // The server never answers the reconnect.
                loginAccepted();
                m_server.closeConnection();
                ASSERT_TRUE(pumpUntil([&]() { return m_server.framesOf(Module_User, 15).size() == 1; }));
                ASSERT_EQ(NetEnvState::eReconnecting, m_ctrl.getNetState());
                return;
            case State::kLoggedIn:
                loginAccepted();
                return;
            case State::kLoggedInRelogin:
                loginAccepted();
                m_ctrl.setProcessState();
                return;
            case State::kLoggedInKicked:
                loginAccepted();
                m_ctrl.onActiveKick(5);
                return;
        }
    }

    void call(Handler handler)
    {
        switch (handler) {
            case Handler::kSend:
                m_ctrl.onNetSendError();
                return;
            case Handler::kRecv:
                m_ctrl.onNetRecvError();
                return;
            case Handler::kTrans:
                m_ctrl.onNetTransError();
                return;
        }
    }
};

TEST_P(NetErrorTableTest, ReportsTheErrorOfItsState)
{
    const ErrorRow& row = GetParam();
    reach(row.state);
    const int connections = m_server.connectionCount();
    m_ctrl.closeNet();
    call(row.handler);
    EXPECT_EQ(row.reports, m_errors);
    EXPECT_EQ(row.errorType, m_ctrl.getErrorType());
    if (row.bReconnects) {
        EXPECT_TRUE(m_server.waitForConnections(connections + 1));
    } else {
        settleNetwork();
        EXPECT_EQ(connections, m_server.connectionCount());
    }
    if (row.state == State::kNoConnection && row.reports.empty()) {
        EXPECT_TRUE(m_harness.captureLog().contains("ignored"));
    }
    if ((row.state == State::kLoggingIn || row.state == State::kReconnecting) && !row.reports.empty()) {
        EXPECT_EQ("stop", m_tip.m_calls.back()) << "the connect tip is stopped";
    }
}

class NetSendErrorTest : public NetFixture
{
};

TEST_F(NetSendErrorTest, SendErrorWhileLoggedInKeepsTheWait)
{
    loginAccepted();
    sendBuyCount(1);  // never answered
    ASSERT_TRUE(m_ctrl.isTrans());
    m_ctrl.onNetSendError();
    EXPECT_EQ(std::vector<int>{kNetErrorSendLoggedIn}, m_errors);
    EXPECT_TRUE(m_ctrl.isTrans());
    EXPECT_EQ(1, m_ctrl.getInteractLock()->getRefCount());
}

const int kNone = kNetErrorNone;

INSTANTIATE_TEST_SUITE_P(
    Rows, NetErrorTableTest,
    testing::Values(
        // Nothing in use: a late report of an old connection.
        ErrorRow{State::kNoConnection, Handler::kSend, {}, kNone, false},
        ErrorRow{State::kNoConnection, Handler::kRecv, {}, kNone, false},
        ErrorRow{State::kNoConnection, Handler::kTrans, {kNetErrorLostInFlight}, kNetErrorLostInFlight, false},
        // A login fails.
        ErrorRow{State::kLoggingIn, Handler::kSend, {kNetErrorLoginRefused}, kNetErrorLoginRefused, false},
        ErrorRow{State::kLoggingIn, Handler::kRecv, {kNetErrorConnectionLost}, kNetErrorConnectionLost, false},
        ErrorRow{State::kLoggingIn, Handler::kTrans, {kNetErrorConnectionLost}, kNetErrorConnectionLost, false},
        // A reconnect fails, whatever failed.
        ErrorRow{State::kReconnecting, Handler::kSend, {kNetErrorReconnectFailed}, kNetErrorReconnectFailed, false},
        ErrorRow{State::kReconnecting, Handler::kRecv, {kNetErrorReconnectFailed}, kNetErrorReconnectFailed, false},
        ErrorRow{State::kReconnecting, Handler::kTrans, {kNetErrorReconnectFailed}, kNetErrorReconnectFailed,
                 false},
        // Logged in: an idle loss reconnects silently; a loss in flight or a failed send is reported.
        ErrorRow{State::kLoggedIn, Handler::kSend, {kNetErrorSendLoggedIn}, kNetErrorSendLoggedIn, false},
        ErrorRow{State::kLoggedIn, Handler::kRecv, {}, kNetErrorLostIdle, true},
        ErrorRow{State::kLoggedIn, Handler::kTrans, {kNetErrorLostInFlight}, kNetErrorLostInFlight, false},
        // After a long absence the game's relogin takes over.
        ErrorRow{State::kLoggedInRelogin, Handler::kRecv, {}, kNetErrorLostIdle, false},
        // Kicked off: the close that follows reports the kick.
        ErrorRow{State::kLoggedInKicked, Handler::kRecv, {kNetErrorKicked}, kNetErrorKicked, false},
        ErrorRow{State::kLoggedInKicked, Handler::kTrans, {kNetErrorKicked}, kNetErrorKicked, false}),
    rowName);

}  // namespace

// Connecting and logging in, refusals and the kick-off.
#include "NetFixture.h"
#include "NetThreadHold.h"
#include "support/ClosedPort.h"

using testsupport::Bytes;
using testsupport::ReplyBody;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

// Keeps the events in the order they arrive, so that one comparison checks both which came and in
// what order. Login events also carry the account's user name.
class RecordingNetEvent : public INetEvent
{
public:
    void onLogin(void* record) override { m_calls.push_back("onLogin:" + userName(record)); }
    void onLoginPP(void* record) override { m_calls.push_back("onLoginPP:" + userName(record)); }
    void onNetReset() override { m_calls.push_back("onNetReset"); }

    static std::string userName(void* record)
    {
        // The record arrives as a bare pointer and the cast checks nothing, so this may be used
        // only for events whose record is an AccountVO, as both login events' records are.
        return static_cast<UserProtocol::AccountVO*>(record)->userName;
    }

    std::vector<std::string> m_calls;
};

class NetLoginTest : public NetFixture
{
protected:
    void SetUp() override
    {
        // The base starts the controller, so the listener is added to one that is already running
        // and no login has begun yet.
        NetFixture::SetUp();
        m_ctrl.m_netEvents.addNotifyInterface(&m_events);
    }

    RecordingNetEvent m_events;
};

TEST_F(NetLoginTest, AcceptedLoginNotifiesListenersAndStartsTheSession)
{
    loginAccepted();
    // The queues are emptied for the new session first.
    EXPECT_EQ((std::vector<std::string>{"onNetReset", "onLogin:player"}), m_events.m_calls);
    EXPECT_EQ((std::vector<std::string>{"connect", "stop"}), m_tip.m_calls);
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(kProcessNone, m_ctrl.getProcessState());
    EXPECT_FALSE(m_ctrl.isDoBuilding());
    EXPECT_TRUE(m_ctrl.isHeartBeat());

    const std::vector<testsupport::ClientFrame> frames = m_server.frames();
    ASSERT_EQ(1u, frames.size());
    // The first packet of a new session carries sequence 0, and its body is the two strings given
    // to setLoginInfo, in that order.
    EXPECT_EQ(0, frames[0].sequence);
    EXPECT_EQ(ReplyBody().string("player").string("secret").bytes(), frames[0].body);
}

TEST_F(NetLoginTest, RoleOfTheAcceptedLoginCanBeSelected)
{
    std::vector<UserProtocol::AccountVO> accounts;
    class AccountListener : public INetEvent
    {
    public:
        explicit AccountListener(std::vector<UserProtocol::AccountVO>& accounts) : m_accounts(accounts) {}
        // Copies the whole record during the call, so the test does not depend on how long the
        // pointer stays valid. The roles are needed later for the select request.
        void onLogin(void* record) override { m_accounts.push_back(*static_cast<UserProtocol::AccountVO*>(record)); }
        std::vector<UserProtocol::AccountVO>& m_accounts;
    } listener(accounts);
    m_ctrl.m_netEvents.addNotifyInterface(&listener);
    m_server.on(Module_User, 3, ScriptedGameServer::replyWith(testsupport::bindPlayerReply(1700000000000LL, 0)));
    loginAccepted();
    // The listener is a local object registered by its address, so it has to be taken off before
    // it goes out of scope.
    m_ctrl.m_netEvents.removeNotifyInterface(&listener);
    ASSERT_EQ(1u, accounts.size());
    ASSERT_EQ(1u, accounts[0].roles.size());
    EXPECT_EQ(testsupport::kScriptedRoleId, accounts[0].roles[0].playerId);
    EXPECT_EQ(testsupport::kScriptedRoleName, accounts[0].roles[0].roleName);

    std::vector<UserProtocol::BindPlayerVO> binds;
    UserProtocol::SendSelect select;
    select.userName = accounts[0].userName;
    select.playerId = accounts[0].roles[0].playerId;
    select.send([&binds](const UserProtocol::BindPlayerVO& bind) { binds.push_back(bind); });
    ASSERT_TRUE(pumpUntil([&]() { return !binds.empty(); }));
    EXPECT_EQ(1, binds[0].present);
    EXPECT_EQ(0, binds[0].result);
    ASSERT_EQ(1u, m_server.framesOf(Module_User, 3).size());
    EXPECT_EQ(ReplyBody().string("player").string("").int64(testsupport::kScriptedRoleId).bytes(),
              m_server.framesOf(Module_User, 3)[0].body);
}

TEST_F(NetLoginTest, ChannelLoginSendsItsLoginStringAndNotifiesOnLoginPP)
{
    m_server.on(Module_User, 26, ScriptedGameServer::replyWith(testsupport::accountReply(0, "pp")));
    // Only the first string goes into this login's body, as the check of the received frame at the
    // end shows.
    m_ctrl.setLoginInfo("token", "");
    m_ctrl.loginPPGame(nullptr);
    // Two events are expected, the reset and then the login, so a single one does not end the
    // wait.
    ASSERT_TRUE(pumpUntil([&]() { return m_events.m_calls.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"onNetReset", "onLoginPP:pp"}), m_events.m_calls);
    ASSERT_EQ(1u, m_server.framesOf(Module_User, 26).size());
    EXPECT_EQ(ReplyBody().string("token").bytes(), m_server.framesOf(Module_User, 26)[0].body);
}

TEST_F(NetLoginTest, RefusedLoginClosesAndReportsSeven)
{
    // A result of 3 in place of 0 makes the server's answer a refusal. The login's own callback
    // then stays uncalled, and the error callback is the only way the game hears of it.
    m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(3)));
    bool bDone = false;
    m_ctrl.loginGame([&bDone]() { bDone = true; });
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorLoginRefused}, m_errors);
    EXPECT_FALSE(bDone);
    EXPECT_FALSE(m_ctrl.isConnected()) << "the close is synchronous";
    EXPECT_TRUE(m_server.waitForClientClosed());
    EXPECT_EQ(kProcessNone, m_ctrl.getProcessState());
    // The state stays at the stage the login had reached: here the socket was connected, whereas a
    // dead port leaves eConnecting.
    EXPECT_EQ(NetEnvState::eLoggingIn, m_ctrl.getNetState());
    EXPECT_EQ(std::vector<std::string>{"onNetReset"}, m_events.m_calls);
}

TEST_F(NetLoginTest, DeadPortReportsSixAndReleasesTheLock)
{
    testsupport::ClosedPort closed;
    m_ctrl.setIp("127.0.0.1", closed.port());
    m_ctrl.loginGame(nullptr);
    // loginGame takes the lock at once, before any frame has run. The failed connect has to give
    // it back, or the count would stay at 1 with no attempt under way.
    EXPECT_EQ(1, m_ctrl.getInteractLock()->getRefCount());
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorConnectFailed}, m_errors);
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
    EXPECT_EQ((std::vector<std::string>{"connect", "stop"}), m_tip.m_calls);
    EXPECT_EQ(NetEnvState::eConnecting, m_ctrl.getNetState());
    EXPECT_FALSE(m_ctrl.isDoBuilding());
}

TEST_F(NetLoginTest, SecondLoginWhileOneIsPendingIsRefused)
{
    m_ctrl.loginGame(nullptr);
    // While a login is pending, another is turned down with a log line and no exception. Once
    // logged in, the same call throws instead.
    m_ctrl.loginGame(nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("loginGame refused"));
    ASSERT_TRUE(pumpUntil([&]() { return m_server.frames().size() == 1; }));
    // One login has arrived by now; these passes give a second one time to show up before the
    // counts are checked.
    settleNetwork();
    EXPECT_EQ(1, m_server.connectionCount());
    EXPECT_EQ(1u, m_server.frames().size());
}

// Whatever ends a login without an accepted reply is a refusal the game can
// start over from: tip stopped, socket closed, a new login possible.
TEST_F(NetLoginTest, LoginThatGetsNoUsableReplyIsRefusedAndCanBeStartedAgain)
{
    struct Case
    {
        const char* name;
        ScriptedGameServer::Responder answer;
        double silence;  // seconds of game time the reply may take
    };
    const Bytes accepted = testsupport::accountReply(0);
    // 21 seconds is one more than the 20-second transTimeout, for answers that leave the login
    // waiting. Zero marks answers that fail as soon as they are handled, with no need to move the
    // clock.
    const Case cases[] = {
        {"silent server", ScriptedGameServer::silence(), 21.0},
        {"reply cut short", ScriptedGameServer::replyWith(Bytes(accepted.begin(), accepted.begin() + 3)), 0.0},
        {"absent record", ScriptedGameServer::replyWith(ReplyBody().int8(0).bytes()), 0.0},
        {"reply to another method",
         [](const testsupport::ClientFrame& request, ServerOutput& out) {
             // The frame is well formed but carries the select request's method, so it does not
             // answer the login, which goes on waiting until it times out.
             out.frame(request.module, UserProtocol::SendSelect::kMethod, testsupport::bindPlayerReply(1, 0));
         },
         21.0},
        {"stops inside the frame",
         [accepted](const testsupport::ClientFrame& request, ServerOutput& out) {
             const Bytes frame = testsupport::serverFrame(request.module, request.method, accepted);
             // Nine bytes are the seven up to and including the command, plus two of the body. The
             // length in front promises more, so no frame is ever complete.
             out.raw(Bytes(frame.begin(), frame.begin() + 9));
         },
         21.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_errors.clear();
        m_tip.m_calls.clear();
        // The answer is set for one login only, so each round has to set its own before loginGame
        // is called.
        m_server.once(Module_User, 1, c.answer);
        m_ctrl.resetNet(true);
        // The server keeps the frames of earlier rounds. This round's login is recognised by the
        // count growing past this number, not by a frame being there.
        const std::size_t sent = m_server.framesOf(Module_User, 1).size();
        m_ctrl.loginGame(nullptr);
        if (c.silence > 0) {
            ASSERT_TRUE(
                pumpUntil([&]() { return m_server.framesOf(Module_User, 1).size() > sent && m_ctrl.isTrans(); }));
            // A message received restarts the wait: what the server wrote is read and handled before
            // the clock moves.
            ASSERT_TRUE(m_server.waitForAnswered(m_server.frames().size()));
            settleNetwork();
            // Frames run until nothing received is left, so that no late message can restart the
            // wait after the clock has begun to move.
            ASSERT_TRUE(pumpUntil([&]() { return m_ctrl.getReceivedCount() == 0; }));
            // With 21 seconds this moves 19.5, still under the 20-second limit. The 1.5 that
            // follow make 21 and pass it, so the error is pinned between the two steps.
            advance(c.silence - 1.5);
            EXPECT_TRUE(m_errors.empty()) << "not before the time-out";
            advance(1.5);
        } else {
            ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
        }
        EXPECT_EQ(std::vector<int>{kNetErrorLoginRefused}, m_errors);
        // Other tip calls may come before it, so only the last one is checked: whatever was shown
        // must be stopped in the end.
        EXPECT_EQ("stop", m_tip.m_calls.back());
        EXPECT_FALSE(m_ctrl.isConnected());
        EXPECT_FALSE(m_ctrl.isDoBuilding());
        EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
    }

    // The game's relogin.
    m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));
    m_ctrl.resetNet(true);
    bool bDone = false;
    ASSERT_NO_THROW(m_ctrl.loginGame([&bDone]() { bDone = true; }));
    ASSERT_TRUE(pumpUntil([&bDone]() { return bDone; }));
    EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
}

TEST_F(NetLoginTest, OnlyAResetThatDropsRequestsTellsTheListeners)
{
    // Called with false, the reset keeps the queued requests, so listeners have nothing to start
    // over from and hear nothing.
    m_ctrl.resetNet(false);
    EXPECT_TRUE(m_events.m_calls.empty());
    m_ctrl.resetNet(true);
    EXPECT_EQ(std::vector<std::string>{"onNetReset"}, m_events.m_calls);
}

TEST_F(NetLoginTest, KickOffIsReportedWithItsCode)
{
    loginAccepted();
    m_server.kick(7);
    // Push and close are both read before the main thread sees either.
    ASSERT_TRUE(waitUntil([&]() { return !m_ctrl.isConnected(); }));
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    // Exactly one error is expected: the close that comes with the kick must not add a
    // connection-lost error of its own. The code 7 is the one passed to kick.
    EXPECT_EQ(std::vector<int>{kNetErrorKicked}, m_errors);
    EXPECT_EQ(7, m_ctrl.getKickCode());
    settleNetwork();
    EXPECT_EQ(1, m_server.connectionCount()) << "a kicked player is not reconnected";
}

TEST_F(NetLoginTest, ConnectAfterADroppedAttemptThatSucceededReachesItsOwnServer)
{
    ScriptedGameServer other;
    ASSERT_TRUE(other.start());
    std::vector<bool> first;
    std::vector<bool> second;
    m_ctrl.connectNet([&first](bool bConnected) { first.push_back(bConnected); });
    // The network thread has connected; the main thread has not heard of it yet.
    ASSERT_TRUE(waitUntil([&]() { return m_ctrl.isConnected(); }));
    // The result of the first attempt is still on its way to the main thread. After this reset its
    // callback must not run, so `first` has to stay empty to the end.
    m_ctrl.resetNet(true);
    // The second attempt goes to another port. If the controller took over the socket that is
    // already open, the connection would show at the wrong server.
    m_ctrl.setIp("127.0.0.1", other.port());
    m_ctrl.connectNet([&second](bool bConnected) { second.push_back(bConnected); });
    // The new attempt runs before the main thread hears of the dropped one.
    settleNetwork();

    ASSERT_TRUE(pumpUntil([&]() { return !second.empty(); }));
    EXPECT_EQ(std::vector<bool>{true}, second);
    EXPECT_TRUE(other.waitForConnections(1)) << "not the dropped attempt's connection";
    EXPECT_TRUE(m_server.waitForClientClosed());

    // The dropped attempt's late close leaves the new connection open.
    ASSERT_TRUE(pumpUntil([&]() {
        return m_harness.captureLog().contains("result of an abandoned connection attempt dropped");
    }));
    // The log line shows that the old result has been handled. These passes let a close that came
    // from it take effect before the new connection is checked.
    settleNetwork();
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(m_errors.empty());
    EXPECT_TRUE(m_ctrl.isConnected());
    EXPECT_TRUE(other.isClientConnected());
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
}

TEST_F(NetLoginTest, LoginWhileLoggedInIsAProgrammingError)
{
    loginAccepted();
    // Being logged in makes this an assertion, not the logged refusal that a pending login gets,
    // so a caller must close the connection first.
    EXPECT_THROW(m_ctrl.loginGame(nullptr), cocos2d::CCAssertionError);
    m_ctrl.resetNet(true);
    EXPECT_THROW(m_ctrl.loginGame(nullptr), cocos2d::CCAssertionError)
        << "a reset alone does not close a connection the game knows of";
    // Neither call got as far as opening a socket: the one connection is that of the accepted
    // login.
    EXPECT_EQ(1, m_server.connectionCount());
}

TEST_F(NetLoginTest, LoginRightAfterResetDroppedAnAttemptThatSucceededConnectsAnew)
{
    m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));
    std::vector<bool> first;
    m_ctrl.connectNet([&first](bool bConnected) { first.push_back(bConnected); });
    // The network thread has connected; the main thread has not heard of it yet.
    ASSERT_TRUE(waitUntil([&]() { return m_ctrl.isConnected(); }));
    // The socket is open, but its result has not been delivered, so the game does not know of it.
    // That is why the login below is allowed, while after a login that was reported a reset is not
    // enough.
    m_ctrl.resetNet(true);

    bool bDone = false;
    ASSERT_NO_THROW(m_ctrl.loginGame([&bDone]() { bDone = true; }));
    ASSERT_TRUE(pumpUntil([&bDone]() { return bDone; }));
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
    // The dropped attempt counts as connection 1 and the login's as 2. Nothing was sent on the
    // first, so the only frame the server has is the login.
    EXPECT_EQ(2, m_server.connectionCount());
    ASSERT_EQ(1u, m_server.frames().size());
    EXPECT_EQ(2, m_server.frames()[0].connection) << "the login went out on the new connection";
    // The dropped attempt's result may still be queued behind the login's: it unlocks when it runs.
    EXPECT_TRUE(pumpUntil([&]() { return m_ctrl.getInteractLock()->getRefCount() == 0; }));
}

TEST_F(NetLoginTest, CloseBeforeAQueuedConnectRunsLeavesNoConnectionOpen)
{
    loginAccepted();
    std::vector<bool> results;
    {
        // Held while closing the lost connection, the network thread takes
        // the connect and the close only once both are queued.
        NetThreadHold hold(m_ctrl, "Close socket!", 2);
        m_server.closeConnection();
        ASSERT_TRUE(hold.waitHeld(kWaitMs));
        m_ctrl.connectNet([&results](bool bConnected) { results.push_back(bConnected); });
        m_ctrl.closeNet();
        // Confirms that the queued tasks let the thread go on, so the order this test depends on
        // really occurred.
        EXPECT_TRUE(hold.wasReleasedByTasks());
    }
    // Outside the block the hold is gone, so the thread can make its passes.
    settleNetwork();
    EXPECT_FALSE(m_ctrl.isConnected()) << "the closed attempt opened a socket";
    ASSERT_TRUE(pumpUntil([&]() {
        return m_harness.captureLog().contains("result of an abandoned connection attempt dropped");
    }));
    settleNetwork();
    EXPECT_FALSE(m_ctrl.isConnected());
    // Only the login's connection was ever opened: the connect that was closed in the queue never
    // reached the server.
    EXPECT_EQ(1, m_server.connectionCount());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(m_errors.empty());
    // The abandoned attempt gets no callback and no error, yet it still has to give back the lock
    // it took.
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
}

}  // namespace

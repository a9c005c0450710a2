// Losing the connection, reconnecting, and replies that never come.
#include <chrono>
#include <future>

#include "NetFixture.h"

using testsupport::ReplyBody;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

// Dividing by 1000 as integers drops the 456 ms, so the tests expect 1700000123 seconds in
// m_serverTimes.
const long long kServerMilliseconds = 1700000123456LL;

class NetReconnectTest : public NetFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The ids 77 and 88 come back in the body of the
        // reconnect request, and the 0 in the reply to method 15 accepts a reconnect unless a test
        // registers another answer.
        NetFixture::SetUp();
        m_ctrl.setRoleId(77);
        m_ctrl.setReconnectId(88);
        m_server.on(Module_User, 15,
                    ScriptedGameServer::replyWith(testsupport::bindPlayerReply(kServerMilliseconds, 0)));
    }

    // The logged-in state alone proves nothing, since it still holds until the loss is noticed.
    // The count of exactly one reconnect frame makes this usable for the first reconnect of a test
    // only.
    bool reconnected()
    {
        return m_server.framesOf(Module_User, 15).size() == 1 &&
               m_ctrl.getNetState() == NetEnvState::eLoggedIn && !m_ctrl.isDoBuilding();
    }
};

TEST_F(NetReconnectTest, LossWhileIdleReconnectsBeforeTheQueuedRequests)
{
    loginAccepted();
    m_server.on(Module_User, 7, ScriptedGameServer::echo());
    // The server holds its answer to the reconnect until the test has queued
    // its request: a fast machine would otherwise finish the whole reconnect
    // inside one frame, and the test would never see it under way.
    std::promise<void> release;
    // A shared_future can be copied into the responder's capture; a plain future can only be
    // moved.
    std::shared_future<void> released = release.get_future().share();
    const testsupport::Bytes accepted = testsupport::bindPlayerReply(kServerMilliseconds, 0);
    m_server.on(Module_User, 15, [released, accepted](const testsupport::ClientFrame&, ServerOutput& out) {
        // The wait is bounded, so a test that stalls before set_value cannot hold the server for
        // ever.
        released.wait_for(std::chrono::milliseconds(kWaitMs));
        out.frame(Module_User, 15, accepted);
    });
    m_server.closeConnection();
    // Either state counts as under way, because which of them a frame gets to see depends on
    // timing.
    ASSERT_TRUE(pumpUntil([&]() {
        const NetEnvState state = m_ctrl.getNetState();
        return state == NetEnvState::eConnecting || state == NetEnvState::eReconnecting;
    }));

    // Queued during the loss, behind the reconnect request.
    std::vector<int> replies;
    sendBuyCount(5, [&replies](const int& value) { replies.push_back(value); });
    release.set_value();
    ASSERT_TRUE(pumpUntil([&]() { return !replies.empty(); }));

    EXPECT_TRUE(m_errors.empty()) << "an automatic reconnect reports nothing";
    // One connection for the login and one for the reconnect.
    EXPECT_EQ(2, m_server.connectionCount());
    std::vector<testsupport::ClientFrame> second;
    // Connections are numbered from 1, so 2 picks what was sent after the loss. The size is
    // asserted next, before the elements are indexed.
    for (const testsupport::ClientFrame& frame : m_server.frames())
        if (frame.connection == 2) second.push_back(frame);
    ASSERT_EQ(2u, second.size());
    EXPECT_EQ(15, second[0].method);
    EXPECT_EQ(0, second[0].sequence) << "the sequence restarts with the connection";
    EXPECT_EQ(ReplyBody().string("player").string("").int64(77).int64(88).bytes(), second[0].body);
    EXPECT_EQ(7, second[1].method);
    // A single entry also shows that the time was taken once for the one reconnect.
    EXPECT_EQ(std::vector<long long>{kServerMilliseconds / 1000}, m_serverTimes);
    EXPECT_EQ(kNetErrorNone, m_ctrl.getErrorType());
    EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
}

TEST_F(NetReconnectTest, RefusedReconnectReportsEight)
{
    // A result of 2 instead of 0 refuses the reconnect. The time in the reply is still valid,
    // which the last check relies on.
    m_server.on(Module_User, 15,
                ScriptedGameServer::replyWith(testsupport::bindPlayerReply(kServerMilliseconds, 2)));
    loginAccepted();
    m_server.closeConnection();
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorReconnectFailed}, m_errors);
    EXPECT_EQ(std::vector<long long>{kServerMilliseconds / 1000}, m_serverTimes)
        << "taken whatever the result";
}

TEST_F(NetReconnectTest, LossWithARequestInFlightReportsFour)
{
    loginAccepted();
    // The server closes instead of answering, so the request is already on the wire when the
    // connection goes. Unlike an idle loss, this is reported and not followed by an automatic
    // reconnect, hence the single connection below.
    m_server.on(Module_User, 7, [](const testsupport::ClientFrame&, ServerOutput& out) { out.close(); });
    sendBuyCount(1);
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorLostInFlight}, m_errors);
    EXPECT_FALSE(m_ctrl.isTrans());
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
    EXPECT_EQ(1, m_server.connectionCount());
}

TEST_F(NetReconnectTest, SilentServerShowsTheTipThenTimesOut)
{
    loginAccepted();
    // Calls recorded during the login would spoil the exact comparisons below.
    m_tip.m_calls.clear();
    sendBuyCount(1);
    // Frame 1 is the login and frame 2 the request.
    ASSERT_TRUE(m_server.waitForFrames(2));

    // The 0.2-second timer measures the wait, so the edges are a frame or a tick wide.
    advance(1.25);
    EXPECT_TRUE(m_tip.m_calls.empty()) << "not before NetTipTime";
    // 1.25 + 0.75 makes 2.0 s of waiting, by which time the tip must be up.
    advance(0.75);
    EXPECT_EQ(std::vector<std::string>{"wait"}, m_tip.m_calls);
    EXPECT_TRUE(m_ctrl.isTipShown());

    // The total is now 19.5 s; the next step takes it to 20.5 s, past the 20 s time-out.
    advance(17.5);
    EXPECT_TRUE(m_errors.empty()) << "not before NetTransTimeout";
    advance(1.0);
    EXPECT_EQ(std::vector<int>{kNetErrorTimeout}, m_errors);
    EXPECT_FALSE(m_ctrl.isConnected());
    EXPECT_TRUE(m_server.waitForClientClosed());
    EXPECT_EQ((std::vector<std::string>{"wait", "stop"}), m_tip.m_calls);
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
}

TEST_F(NetReconnectTest, PushRestartsTheWaitingClock)
{
    loginAccepted();
    sendBuyCount(1);
    ASSERT_TRUE(m_server.waitForFrames(2));
    advance(15.0);
    m_server.write(ServerOutput().frame(Module_User, 104, ReplyBody().int32(1).bytes()));
    ASSERT_TRUE(pumpUntil([&]() { return m_ctrl.getTransTime() == 0.0f; }));
    EXPECT_TRUE(m_ctrl.isTrans()) << "a push does not end the wait";
    // 30 s have passed since the request went out but only 15 s since the push, so nothing is
    // reported yet. The 6 s that follow make 21 s since the push and end the wait.
    advance(15.0);
    EXPECT_TRUE(m_errors.empty());
    advance(6.0);
    EXPECT_EQ(std::vector<int>{kNetErrorTimeout}, m_errors);
}

TEST_F(NetReconnectTest, TimeOutAfterAnAutomaticReconnectIsStillATimeOut)
{
    loginAccepted();
    m_server.closeConnection();
    // The reconnect has to be finished first: a wait that runs out during it is reported as a
    // reconnect failure instead.
    ASSERT_TRUE(pumpUntil([&]() { return reconnected(); }));
    ASSERT_TRUE(m_errors.empty());

    sendBuyCount(1);
    // Login, reconnect and this request make three frames.
    ASSERT_TRUE(m_server.waitForFrames(3));
    advance(21.0);
    EXPECT_EQ(std::vector<int>{kNetErrorTimeout}, m_errors);
}

TEST_F(NetReconnectTest, ErrorOfAConnectionResetMeanwhileIsDropped)
{
    loginAccepted();
    m_server.closeConnection();
    // Waiting without running frames leaves the loss queued for the main thread, so the reset
    // below comes before it is handled.
    ASSERT_TRUE(waitUntil([&]() { return !m_ctrl.isConnected(); }));
    m_ctrl.resetNet(true);
    settleNetwork();
    // The log line proves that the late error did arrive and was dropped. Without it, an empty
    // m_errors could just mean that the error had not come yet.
    ASSERT_TRUE(
        pumpUntil([&]() { return m_harness.captureLog().contains("of an earlier connection dropped"); }));
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(NetEnvState::eDisConnected, m_ctrl.getNetState());
    EXPECT_EQ(1, m_server.connectionCount()) << "no reconnect for a connection given up";
}

TEST_F(NetReconnectTest, ReconnectRightAfterResetDroppedAnAttemptThatSucceededConnectsAnew)
{
    m_ctrl.connectNet(nullptr);
    // The network thread has connected; the main thread has not heard of it yet.
    ASSERT_TRUE(waitUntil([&]() { return m_ctrl.isConnected(); }));
    m_ctrl.resetNet(false);

    bool bDone = false;
    ASSERT_NO_THROW(m_ctrl.reactiveGame([&bDone]() { bDone = true; }));
    // The callback and the accepted reconnect are both awaited, so exactly one frame of method 15
    // exists when element 0 is read below.
    ASSERT_TRUE(pumpUntil([&]() { return bDone && reconnected(); }));
    EXPECT_TRUE(m_errors.empty());
    // The dropped attempt had already reached the server as connection 1.
    EXPECT_EQ(2, m_server.connectionCount());
    EXPECT_EQ(2, m_server.framesOf(Module_User, 15)[0].connection) << "sent on the new connection";
    // The dropped attempt's result may still be queued behind the reconnect's: it unlocks when it runs.
    EXPECT_TRUE(pumpUntil([&]() { return m_ctrl.getInteractLock()->getRefCount() == 0; }));
}

}  // namespace

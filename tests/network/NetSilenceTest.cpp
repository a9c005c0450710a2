// Servers that stop answering, close again and again, or kick while a request
// goes out: every failure ends in a report or a bounded recovery.
#include "NetFixture.h"

using testsupport::Bytes;
using testsupport::ReplyBody;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

// Only fills the replies that accept a reconnect; no test here reads the time back.
const long long kSilentServerMilliseconds = 1700000123456LL;

class NetSilenceTest : public NetFixture
{
protected:
    void SetUp() override
    {
        NetFixture::SetUp();
        m_server.on(Module_User, 15,
                    ScriptedGameServer::replyWith(testsupport::bindPlayerReply(kSilentServerMilliseconds, 0)));
    }

    // Runs frames until the idle connection queues its heartbeat.
    void stepUntilHeartBeatQueued()
    {
        // The limit of 900 frames turns a missing heartbeat into a failed assertion instead of an
        // endless loop. That assertion leaves only this helper, and the calling test runs on.
        for (int frame = 0; frame < 30 * 30 && m_ctrl.getRequestCount() == 0; ++frame) m_harness.step(1);
        ASSERT_EQ(1u, m_ctrl.getRequestCount());
    }

    // Both counts cover the whole test over all its connections, so callers that loop compare them
    // with a count taken earlier.
    std::size_t heartBeats() const { return m_server.framesOf(Module_User, 0).size(); }
    std::size_t reconnects() const { return m_server.framesOf(Module_User, 15).size(); }

    // The idle loss was handled: the reconnect it started has been answered.
    bool reconnectedAfter(std::size_t before)
    {
        // The state can still read logged in before a loss is noticed, so a new reconnect frame is
        // required as well.
        return reconnects() > before && m_ctrl.getNetState() == NetEnvState::eLoggedIn &&
               !m_ctrl.isDoBuilding() && m_ctrl.isConnected();
    }
};

// The heartbeat goes out after 20 s idle (looked at every 2 s); its wait ends
// 20 s later: within the time-out plus one heartbeat interval and a check.
TEST_F(NetSilenceTest, ServerThatStopsAnsweringAfterLoginIsFoundAndReconnectedSilently)
{
    struct Case
    {
        const char* name;
        ScriptedGameServer::Responder heartBeat;
    };
    const Case cases[] = {
        {"silent", ScriptedGameServer::silence()},
        {"stops inside the frame",
         [](const testsupport::ClientFrame& request, ServerOutput& out) {
             const Bytes frame =
                 testsupport::serverFrame(request.module, request.method, testsupport::heartBeatReply(5));
             // Only the first 5 bytes of the frame are sent and the connection stays open, so the
             // client is left waiting for the rest.
             out.raw(Bytes(frame.begin(), frame.begin() + 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the next heartbeat is mishandled. The second case carries on with the connection
        // that the first one's reconnect left, so the login runs once.
        m_server.once(Module_User, 0, c.heartBeat);
        if (m_ctrl.getNetState() != NetEnvState::eLoggedIn) loginAccepted();
        const std::size_t beats = heartBeats();
        const std::size_t before = reconnects();
        stepUntilHeartBeatQueued();
        ASSERT_TRUE(pumpUntil([&]() { return heartBeats() == beats + 1 && m_ctrl.isTrans(); }));
        EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount()) << "the player does not wait on a heartbeat";
        m_tip.m_calls.clear();
        // 18 s is still inside the 20 s wait, so no reconnect may have started.
        advance(18.0);
        EXPECT_EQ(before, reconnects());
        EXPECT_TRUE(m_tip.m_calls.empty()) << "no waiting tip for a heartbeat";

        // The second loss in a row reconnects after a rest of a second.
        advance(3.5);
        ASSERT_TRUE(pumpUntil([&]() { return reconnectedAfter(before); }));
        EXPECT_TRUE(m_errors.empty()) << "an idle loss reconnects without a report";
        EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
        // The newest connection has the number connectionCount(), so this looks only at what was
        // sent since the reconnect.
        for (const testsupport::ClientFrame& frame : m_server.frames()) {
            if (frame.connection == m_server.connectionCount()) {
                EXPECT_NE(0, frame.method) << "the stale heartbeat went out again";
            }
        }
    }
}

TEST_F(NetSilenceTest, ServerThatClosesAfterEveryReconnectIsReportedAfterGrowingRests)
{
    loginAccepted();
    // Each reconnect is accepted and then lost at once, so the losses count as being in a row
    // although every reconnect succeeds.
    m_server.on(Module_User, 15, [](const testsupport::ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, testsupport::bindPlayerReply(kSilentServerMilliseconds, 0)).close();
    });
    m_server.closeConnection();
    ASSERT_TRUE(pumpUntil([&]() { return reconnects() == 1; })) << "the first reconnect goes at once";

    // Each later one waits out a longer rest after the loss before it.
    const double rests[] = {1.0, 2.0, 4.0};
    // For i = 0 the loss after the first reconnect raises the count to 2. At 0.8 s there is still
    // one reconnect, and at 1.1 s, past the rest of 1.0 s, the second one goes out.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rests[i]);
        ASSERT_TRUE(pumpUntil([&]() {
            return m_ctrl.getAutoReconnectCount() == i + 2 && !m_ctrl.isDoBuilding() && !m_ctrl.isConnected();
        }));
        advance(rests[i] - 0.2);
        settleNetwork();
        EXPECT_EQ(std::size_t(i + 1), reconnects()) << "reconnected before its rest";
        advance(0.3);
        ASSERT_TRUE(pumpUntil([&]() { return reconnects() == std::size_t(i + 2); }));
    }
    // The fourth reconnect is lost too, and now the loss is reported instead of being followed by
    // another rest.
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorLostIdle}, m_errors);
    advance(20.0);
    settleNetwork();
    // One login and four reconnects.
    EXPECT_EQ(1 + 4, m_server.connectionCount()) << "no reconnect after the report";

    // The player's retry starts over.
    m_server.on(Module_User, 15,
                ScriptedGameServer::replyWith(testsupport::bindPlayerReply(kSilentServerMilliseconds, 0)));
    // The server keeps the connection open from here on, so the retry can finish.
    m_ctrl.resetNet(false);
    bool bDone = false;
    m_ctrl.reactiveGame([&bDone]() { bDone = true; });
    ASSERT_TRUE(pumpUntil([&]() { return bDone; }));
    EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
}

TEST_F(NetSilenceTest, RequestSentAgainAfterAReconnectWaitsForItsReply)
{
    loginAccepted();
    // The first try is lost with the connection; the second is never answered.
    m_server.once(Module_User, 7, [](const testsupport::ClientFrame&, ServerOutput& out) { out.close(); });
    sendBuyCount(1);
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    ASSERT_EQ(std::vector<int>{kNetErrorLostInFlight}, m_errors);
    ASSERT_EQ(1u, m_ctrl.getRequestCount()) << "kept for the retry";

    m_errors.clear();
    m_ctrl.resetNet(false);
    m_ctrl.reactiveGame(nullptr);
    // Two frames of method 7 mean that the kept request was sent again without a new call by the
    // test.
    ASSERT_TRUE(pumpUntil([&]() { return m_server.framesOf(Module_User, 7).size() == 2 && m_ctrl.isTrans(); }));
    EXPECT_EQ(1, m_ctrl.getInteractLock()->getRefCount());
    // The second wait is timed afresh: nothing at 19 s, the time-out by 21 s.
    advance(19.0);
    EXPECT_TRUE(m_errors.empty());
    advance(2.0);
    EXPECT_EQ(std::vector<int>{kNetErrorTimeout}, m_errors);
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
}

TEST_F(NetSilenceTest, SilentReconnectIsAReconnectFailure)
{
    loginAccepted();
    // Only the reconnect goes unanswered; the login before it was normal.
    m_server.once(Module_User, 15, ScriptedGameServer::silence());
    m_server.closeConnection();
    ASSERT_TRUE(pumpUntil([&]() { return reconnects() == 1 && m_ctrl.isTrans(); }));
    // The same 20 s wait runs out here, but during a reconnect it is reported as a reconnect
    // failure and not as a time-out.
    advance(21.0);
    EXPECT_EQ(std::vector<int>{kNetErrorReconnectFailed}, m_errors);
    EXPECT_FALSE(m_ctrl.isConnected());
    EXPECT_FALSE(m_ctrl.isDoBuilding());
}

TEST_F(NetSilenceTest, TruncatedReconnectReplyIsRefusedAndTheRetryWorks)
{
    loginAccepted();
    const Bytes accepted = testsupport::bindPlayerReply(kSilentServerMilliseconds, 0);
    // Four bytes are too few to read the reply. As this answer is given once, the retry below
    // meets the accepting one from SetUp.
    m_server.once(Module_User, 15, ScriptedGameServer::replyWith(Bytes(accepted.begin(), accepted.begin() + 4)));
    m_server.closeConnection();
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorReconnectFailed}, m_errors);
    EXPECT_FALSE(m_ctrl.isConnected());
    // The last call must be the stop, or the waiting tip would stay up after the failure.
    EXPECT_EQ("stop", m_tip.m_calls.back());

    m_ctrl.resetNet(false);
    bool bDone = false;
    m_ctrl.reactiveGame([&bDone]() { bDone = true; });
    ASSERT_TRUE(pumpUntil([&]() { return bDone; }));
    EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
}

TEST_F(NetSilenceTest, KickStaysTheReportWhenARequestWentIntoTheClosingConnection)
{
    loginAccepted();
    m_server.once(Module_User, 7, [](const testsupport::ClientFrame&, ServerOutput& out) {
        // The kick and the close leave together while request 7 is unanswered. The loss alone
        // would be reported as lost in flight, but the kick read before it has to remain the only
        // report.
        out.frame(Module_User, 100, testsupport::kickOffBody(6)).close();
    });
    sendBuyCount(1);
    ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); }));
    EXPECT_EQ(std::vector<int>{kNetErrorKicked}, m_errors);
    EXPECT_EQ(6, m_ctrl.getKickCode());
}

TEST_F(NetSilenceTest, LossWithOnlyAHeartBeatOnTheWireIsAnIdleLoss)
{
    loginAccepted();
    m_server.once(Module_User, 0, [](const testsupport::ClientFrame&, ServerOutput& out) { out.close(); });
    // 20 s idle plus up to 2 s until the next check brings the heartbeat out, and the server
    // closes on it.
    advance(22.0);
    // No reconnect has happened yet in this test, so 0 is the count to exceed.
    ASSERT_TRUE(pumpUntil([&]() { return reconnectedAfter(0); }));
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(1u, heartBeats()) << "the stale heartbeat is not sent again";
    EXPECT_EQ(0u, m_ctrl.getRequestCount());
}

}  // namespace

// Requests, replies and pushes through the controller's queues and thread.
#include "NetFixture.h"
#include "support/RecordingUserListener.h"

using testsupport::Bytes;
using testsupport::ReplyBody;
using testsupport::ServerOutput;

namespace {

class NetQueueTest : public NetFixture
{
};

TEST_F(NetQueueTest, SecondRequestGoesOutOnlyAfterTheFirstReply)
{
    loginAccepted();
    std::vector<int> replies;
    std::vector<std::thread::id> threads;
    // Each reply's thread is recorded as well, to show that handlers run on the main thread
    // although the network thread reads the data.
    auto onReply = [&](const int& value) {
        replies.push_back(value);
        threads.push_back(std::this_thread::get_id());
    };
    sendBuyCount(1, onReply);
    sendBuyCount(2, onReply);
    EXPECT_TRUE(m_ctrl.isTrans());
    // Both requests share one wait and one hold on the lock: the count is 1, not 2, and it drops
    // only after the last reply.
    EXPECT_EQ(1, m_ctrl.getInteractLock()->getRefCount());

    // Two frames are the login and the first request.
    ASSERT_TRUE(m_server.waitForFrames(2));
    settleNetwork();
    EXPECT_EQ(1u, m_server.framesOf(Module_User, 7).size()) << "the second request went out early";

    // The second reply is written only once the second request has arrived, so the wait can be
    // observed between the two replies whatever the threads' timing.
    m_server.write(ServerOutput().frame(Module_User, 7, ReplyBody().int32(1).bytes()));
    ASSERT_TRUE(pumpUntil([&]() { return replies.size() == 1; }));
    EXPECT_TRUE(m_ctrl.isTrans()) << "the wait lasts until the last reply";

    // No frames run during this wait: with the first reply handled, the network thread sends the
    // next request by itself.
    ASSERT_TRUE(waitUntil([&]() { return m_server.framesOf(Module_User, 7).size() == 2; }));
    m_server.write(ServerOutput().frame(Module_User, 7, ReplyBody().int32(2).bytes()));
    ASSERT_TRUE(pumpUntil([&]() { return replies.size() == 2; }));
    EXPECT_EQ((std::vector<int>{1, 2}), replies);
    EXPECT_EQ(m_mainThread, threads[0]);
    EXPECT_EQ(m_mainThread, threads[1]);
    EXPECT_FALSE(m_ctrl.isTrans());
    EXPECT_EQ(0, m_ctrl.getInteractLock()->getRefCount());
    EXPECT_EQ(2u, m_server.framesOf(Module_User, 7).size());
}

TEST_F(NetQueueTest, PushesReadTogetherAreHandledInOneFrame)
{
    loginAccepted();
    testsupport::RecordingUserListener listener;
    ServerOutput pushes;
    // All ten frames are gathered in one output and written together, numbered so that the order
    // can be checked.
    for (int i = 0; i < 10; ++i) pushes.frame(Module_User, 104, ReplyBody().int32(i).bytes());
    m_server.write(pushes);
    // Waiting without frames lets all ten pile up unhandled. The single update below must then
    // deliver every one of them, not one per frame.
    ASSERT_TRUE(waitUntil([&]() { return m_ctrl.getReceivedCount() == 10; }));

    m_ctrl.update(0.0f);
    ASSERT_EQ(10u, listener.size());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i, listener.value<int>(i));
}

struct DeliveryCase
{
    const char* name;
    std::size_t piece;  // 0: one write
};

TEST_F(NetQueueTest, ReplySplitOrMergedWithAPushGivesTheSameMessages)
{
    const DeliveryCase cases[] = {{"merged in one write", 0}, {"one byte per write", 1}, {"three bytes", 3}};
    loginAccepted();
    testsupport::RecordingUserListener listener;
    int round = 0;
    for (const DeliveryCase& c : cases) {
        ++round;
        const std::size_t piece = c.piece;
        m_server.once(Module_User, 7,
                      [round, piece](const testsupport::ClientFrame& request, ServerOutput& out) {
                          out.frame(request.module, request.method, request.body)
                              .frame(Module_User, 104, ReplyBody().int32(round).bytes())
                              .split(piece);
                      });
        std::vector<int> replies;
        // Values differ from round to round so that a late message cannot pass for a new one. In
        // round 2 the request sends 20 and the push brings 2, found at index 1 because the
        // listener is never cleared.
        sendBuyCount(round * 10, [&replies](const int& value) { replies.push_back(value); });
        ASSERT_TRUE(pumpUntil([&]() { return replies.size() == 1 && listener.size() == std::size_t(round); }))
            << c.name;
        EXPECT_EQ(round * 10, replies[0]) << c.name;
        EXPECT_EQ(round, listener.value<int>(round - 1)) << c.name;
    }
}

TEST_F(NetQueueTest, ImplausibleFrameLengthsAreFramingErrors)
{
    const std::uint32_t lengths[] = {0, 1, 6, netframe::kMaxFrameLength + 1};
    for (std::uint32_t length : lengths) {
        // Errors and log are emptied each round; otherwise the previous round's entries would end
        // the wait below and satisfy the checks.
        m_errors.clear();
        m_harness.captureLog().clear();
        m_ctrl.resetNet(true);
        Bytes header(4);
        netframe::writeLength(reinterpret_cast<char*>(header.data()), length);
        // The login is answered with four length bytes and nothing else, so the error can only
        // come from the length itself.
        m_server.once(Module_User, 1,
                      [header](const testsupport::ClientFrame&, ServerOutput& out) { out.raw(header); });
        m_ctrl.loginGame(nullptr);
        ASSERT_TRUE(pumpUntil([&]() { return !m_errors.empty(); })) << "length " << length;
        // A bad length counts as a lost connection even while a login is pending, unlike an
        // unusable or missing reply, which reports kNetErrorLoginRefused.
        EXPECT_EQ(std::vector<int>{kNetErrorConnectionLost}, m_errors) << "length " << length;
        EXPECT_TRUE(m_harness.captureLog().contains("Data Length Error: " + std::to_string(length)));
        EXPECT_FALSE(m_ctrl.isConnected());
    }
}

TEST_F(NetQueueTest, RepliesThatAnswerNoRequestOnTheWireReachTheModuleDecoder)
{
    loginAccepted();
    testsupport::RecordingUserListener listener;
    // Nothing waits for this reply.
    m_server.write(ServerOutput().frame(Module_User, 7, ReplyBody().int32(5).bytes()));
    ASSERT_TRUE(pumpUntil([&]() { return listener.size() == 1; }));
    // With no request there is no handler to call, so the reply is decoded by its method number
    // and given to the module's listeners.
    EXPECT_EQ("msgSendGetNowBuyCount", listener.names()[0]);
    EXPECT_EQ(5, listener.value<int>(0));
    EXPECT_TRUE(m_harness.captureLog().contains("reply 7 of module 1 with no request waiting"));

    // A reply to another method than the one on the wire leaves the request waiting.
    m_server.once(Module_User, 7, [](const testsupport::ClientFrame& request, ServerOutput& out) {
        out.frame(Module_User, 8, ReplyBody().int32(6).bytes())
            .frame(request.module, request.method, request.body);
    });
    std::vector<int> replies;
    sendBuyCount(3, [&replies](const int& value) { replies.push_back(value); });
    ASSERT_TRUE(pumpUntil([&]() { return !replies.empty(); }));
    // Only the 3 reaches the handler. The 6 that came first belongs to method 8, and it neither
    // completes nor removes the waiting request.
    EXPECT_EQ(std::vector<int>{3}, replies);
    EXPECT_TRUE(m_harness.captureLog().contains("reply 8 of module 1 does not answer request 7 of module 1"));
    // The listener holds the unrequested 5 and the mismatched 6. The real answer went to the
    // request's own handler and is not announced here as well.
    ASSERT_EQ(2u, listener.size());
    EXPECT_EQ("msgSendBuyAttribute", listener.names()[1]);
    EXPECT_EQ(6, listener.value<int>(1));
    EXPECT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
    EXPECT_FALSE(m_ctrl.isTrans());
}

TEST_F(NetQueueTest, ResetKeepsOrDropsQueuedRequestsWithoutCallingHandlers)
{
    int calls = 0;
    UserProtocol::SendGetNowBuyCount request;
    // Both callbacks of both requests raise the same counter, so 0 at the end shows that a reset
    // calls none of them.
    request.send([&calls](const int&) { ++calls; }, [&calls]() { ++calls; });
    request.send([&calls](const int&) { ++calls; }, [&calls]() { ++calls; });
    EXPECT_EQ(2u, m_ctrl.getRequestCount());
    EXPECT_FALSE(m_ctrl.isTrans()) << "no wait starts while not connected";

    // There was no login, so nothing could be sent: both requests are still in the queue, and
    // false leaves them there.
    m_ctrl.resetNet(false);
    EXPECT_EQ(2u, m_ctrl.getRequestCount());
    m_ctrl.resetNet(true);
    EXPECT_EQ(0u, m_ctrl.getRequestCount());
    EXPECT_EQ(0, calls);
}

TEST_F(NetQueueTest, PacketWhoseLengthDisagreesWithItsHeaderIsRefused)
{
    // The first four bytes give a length of 9, but 8 bytes are passed. The packet is turned down
    // before it is queued, so the request count stays at 0.
    const char packet[8] = {0, 0, 0, 9, 1, 7, 0, 0};
    m_ctrl.sendPacket(Module_User, 7, packet, sizeof(packet), nullptr, nullptr);
    EXPECT_EQ(0u, m_ctrl.getRequestCount());
    EXPECT_TRUE(m_harness.captureLog().contains("does not match its header"));
}

}  // namespace

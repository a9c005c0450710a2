// Large replies, long chains of requests and floods of pushes: the network
// thread reads what arrives at once, the main thread drains a backlog within
// a frame's budget, and neither queue nor frame can claim unbounded memory.
#include <vector>

#include "CoreNetwork/Message.h"
#include "NetFixture.h"
#include "support/AllocationMeter.h"
#include "support/CallRecorder.h"
#include "support/RandomSweep.h"
#include "support/RecordingUserListener.h"

using testsupport::Bytes;
using testsupport::ReplyBody;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

class NetBacklogTest : public NetFixture
{
protected:
    // A rest far longer than any wait below: a thread that rested between
    // reads or between a reply and the next request could not finish in time.
    NetBacklogTest() { m_ctrl.setLoopInterval(60 * 1000); }

    // Asks for a reply that comes behind `pushes` pushes and waits until the network thread has read them all.
    void queueReplyBehindPushes(int pushes, std::vector<int>& replies)
    {
        // The bodies are made before the request, so the wait below times the network alone.
        std::vector<Bytes> bodies;
        for (int i = 0; i < pushes; ++i) bodies.push_back(ReplyBody().int32(i).bytes());
        m_server.on(Module_User, 7, [bodies](const testsupport::ClientFrame& request, ServerOutput& out) {
            for (const Bytes& body : bodies) out.frame(Module_User, 104, body);
            out.frame(request.module, request.method, request.body);
        });
        sendBuyCount(9, [&replies](const int& value) { replies.push_back(value); });
        ASSERT_TRUE(waitUntil([&]() { return m_ctrl.getReceivedCount() == std::size_t(pushes + 1); }));
    }

    // A chain of `links` requests asking 0, 1, ... in turn, each sent by the listener of the reply before it.
    void startChain(int links, std::vector<int>& replies)
    {
        m_server.on(Module_User, 7, ScriptedGameServer::echo());
        m_nextLink = [this, links, &replies](const int& value) {
            replies.push_back(value);
            if (value + 1 < links) sendBuyCount(value + 1, m_nextLink);
        };
        sendBuyCount(0, m_nextLink);
    }

    std::function<void(const int&)> m_nextLink;
};

TEST_F(NetBacklogTest, LargeReplyIsReadAsItArrivesNotPacedByTheLoop)
{
    loginAccepted();
    // The int the request asks for, then 200 KB the reply carries beyond it.
    m_server.on(Module_User, 7, [](const testsupport::ClientFrame& request, ServerOutput& out) {
        Bytes body = request.body;
        body.resize(body.size() + 200 * 1024, 0x01);
        out.frame(request.module, request.method, body).split(16 * 1024);
    });
    std::vector<int> replies;
    sendBuyCount(42, [&replies](const int& value) { replies.push_back(value); });
    ASSERT_TRUE(pumpUntil([&]() { return !replies.empty(); }, 5000));
    EXPECT_EQ(std::vector<int>{42}, replies);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(NetBacklogTest, ChainedRequestsGoOutAsSoonAsEachReplyIsRead)
{
    loginAccepted();
    const int kCount = 300;
    std::vector<int> replies;
    startChain(kCount, replies);
    ASSERT_TRUE(pumpUntil([&]() { return replies.size() == std::size_t(kCount); }, 10000))
        << replies.size() << " replies";
    EXPECT_EQ(kCount - 1, replies.back());
    EXPECT_FALSE(m_ctrl.isTrans());
}

// The shell's rest between frames: each reply is handled as it arrives and its listener's request goes out
// at once, so a chain of requests needs no frame (no update) between its links.
TEST_F(NetBacklogTest, ARestBetweenFramesRunsAChainOfRequestsToItsEnd)
{
    loginAccepted();
    std::vector<int> replies;
    startChain(5, replies);
    m_ctrl.runMainWorkFor(1.0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), replies);
    EXPECT_EQ(0u, m_ctrl.getRequestCount());
}

// Pushes that each cost the main thread some time, on the clock the frame's budget is measured by.
class CostlyPushListener : public testsupport::RecordingUserListener
{
public:
    CostlyPushListener(cocos2d::CCManualTimeSource& clock, double cost) : m_clock(clock), m_cost(cost) {}
    void msgSendPushPackageFull(const int& value) override
    {
        RecordingUserListener::msgSendPushPackageFull(value);
        m_clock.advance(m_cost);
    }

private:
    cocos2d::CCManualTimeSource& m_clock;
    double m_cost;
};

TEST_F(NetBacklogTest, FrameHandlesTheWholeBacklogWhileItsBudgetLasts)
{
    loginAccepted();
    const int kPushes = 10000;
    testsupport::RecordingUserListener listener;
    std::vector<int> replies;
    ASSERT_NO_FATAL_FAILURE(queueReplyBehindPushes(kPushes, replies));

    // The clock stands still: the budget is never spent, one frame handles all.
    m_ctrl.update(0.0f);
    EXPECT_EQ(std::vector<int>{9}, replies);
    EXPECT_EQ(std::size_t(kPushes), listener.size());
    EXPECT_EQ(kPushes - 1, listener.value<int>(kPushes - 1));
    EXPECT_EQ(0u, m_ctrl.getReceivedCount());
}

TEST_F(NetBacklogTest, FrameStopsHandlingOnceItsBudgetIsSpent)
{
    loginAccepted();
    const int kPushes = 10;
    // 3 ms each: the third ends the 8 ms budget.
    CostlyPushListener listener(m_harness.clock(), 0.003);
    std::vector<int> replies;
    ASSERT_NO_FATAL_FAILURE(queueReplyBehindPushes(kPushes, replies));

    const std::size_t handledAfter[] = {3, 6, 9};
    for (std::size_t handled : handledAfter) {
        m_ctrl.update(0.0f);
        EXPECT_EQ(handled, listener.size());
        EXPECT_TRUE(replies.empty());
    }
    m_ctrl.update(0.0f);
    EXPECT_EQ(std::size_t(kPushes), listener.size());
    EXPECT_EQ(std::vector<int>{9}, replies);
    EXPECT_EQ(0u, m_ctrl.getReceivedCount());
}

TEST_F(NetBacklogTest, FloodPastTheQueueBoundEndsTheConnection)
{
    loginAccepted();
    m_server.on(Module_User, 15, ScriptedGameServer::replyWith(testsupport::bindPlayerReply(1, 0)));
    ServerOutput flood;
    const Bytes push = testsupport::serverFrame(Module_User, 104, ReplyBody().int32(1).bytes());
    for (std::size_t i = 0; i <= NetWorkCtrl::kMaxReceivedMessages; ++i) flood.raw(push);
    // Nothing handles messages meanwhile: the main thread is busy elsewhere.
    m_server.write(flood);
    ASSERT_TRUE(m_server.waitForClientClosed());
    EXPECT_TRUE(m_harness.captureLog().contains("messages wait for the main thread, the server floods us"));
    EXPECT_EQ(NetWorkCtrl::kMaxReceivedMessages, m_ctrl.getReceivedCount());

    // What came before the cut is handled; then the idle loss reconnects.
    testsupport::RecordingUserListener listener;
    ASSERT_TRUE(pumpUntil([&]() { return m_server.framesOf(Module_User, 15).size() == 1; }));
    EXPECT_EQ(NetWorkCtrl::kMaxReceivedMessages, listener.size());
}

// Frames of the largest size fill the byte bound long before the count bound.
TEST_F(NetBacklogTest, FloodOfLargeFramesEndsTheConnectionAtTheByteBound)
{
    loginAccepted();
    const Bytes body(netframe::kMaxFrameLength - netframe::kFrameHeaderSize, 0);
    const Bytes push = testsupport::serverFrame(Module_User, 104, body);
    ServerOutput flood;
    for (std::size_t i = 0; i <= NetWorkCtrl::kMaxReceivedBytes / body.size(); ++i) flood.raw(push);
    m_server.write(flood);
    ASSERT_TRUE(m_server.waitForClientClosed());
    EXPECT_TRUE(m_harness.captureLog().contains("bytes wait for the main thread, the server floods us"));
    EXPECT_LE(m_ctrl.getReceivedBytes(), NetWorkCtrl::kMaxReceivedBytes);
    // Full up to the bound: the next frame was the one that did not fit.
    EXPECT_GT(m_ctrl.getReceivedBytes() + body.size() + 1, NetWorkCtrl::kMaxReceivedBytes);
    EXPECT_EQ(NetWorkCtrl::kMaxReceivedBytes / (body.size() + 1), m_ctrl.getReceivedCount());
}

// A fight playback whose events each hold 32,767 absent actions: one byte on
// the wire each, a whole record in memory. Its lists are charged against the
// message's budget before they are sized, so the decode stops long before it
// could claim hundreds of megabytes.
TEST(NetFrameBudgetTest, LargestFrameOfAbsentRecordsStaysWithinItsBudget)
{
    if (!testsupport::AllocationMeter::isAvailable()) {
        GTEST_SKIP() << "allocations can be measured only in builds with AddressSanitizer";
    }
    cocos2d::testing::Harness harness;
    ReplyBody event;
    event.int8(1).count(32767);
    Bytes message{6};  // the playback reply
    message.push_back(1);
    const Bytes eventHead = event.bytes();
    const std::size_t eventSize = eventHead.size() + 32767 + 3;
    const std::size_t events = (netframe::kMaxFrameLength - netframe::kFrameHeaderSize - 4) / eventSize;
    ReplyBody count;
    count.count(events);
    const Bytes countBytes = count.bytes();
    message.insert(message.end(), countBytes.begin(), countBytes.end());
    for (std::size_t i = 0; i < events; ++i) {
        message.insert(message.end(), eventHead.begin(), eventHead.end());
        message.insert(message.end(), 32767 + 3, 0);  // absent actions, fight message, flag, end
    }
    ASSERT_LE(message.size() + netframe::kFrameHeaderSize - 1, netframe::kMaxFrameLength);

    std::size_t allocated = 0;
    {
        testsupport::AllocationMeter meter;
        DoMessage(Module_Fight, 6, reinterpret_cast<const char*>(message.data()), message.size());
        allocated = meter.totalBytes();
    }
    EXPECT_LE(allocated, ByteCompressReader::kBudgetFloor + ByteCompressReader::kBudgetPerByte * message.size() +
                             64 * 1024);
    EXPECT_TRUE(harness.captureLog().contains("claims more memory than its size allows"));
}

// Messages of several KiB, made of the bytes that matter to the codec: what
// their decode claims stays a small multiple of their size.
TEST(NetFrameBudgetTest, LargeRandomMessagesAllocateASmallMultipleOfTheirSize)
{
    if (!testsupport::AllocationMeter::isAvailable()) {
        GTEST_SKIP() << "allocations can be measured only in builds with AddressSanitizer";
    }
    testsupport::RandomSweepConfig config;
    config.name = "fight messages of several KiB";
    config.seed = 19;
    config.count = 400;
    config.commands = {3, 5, 6, 7, 101, 102};
    config.minBodyLength = 4 * 1024;
    config.maxBodyLength = 16 * 1024;
    // The budget per byte, its floor spread over the smallest message, and
    // the recorded copy of what reached a listener.
    config.bytesPerInputByte = 2 * (ByteCompressReader::kBudgetPerByte +
                                    ByteCompressReader::kBudgetFloor / config.minBodyLength);
    testsupport::CallRecorder calls;
    const testsupport::RandomSweepStats stats =
        testsupport::sweepModuleRandomMessages(config, Module_Fight, calls);
    EXPECT_EQ(config.count, stats.buffers);
    EXPECT_GT(stats.mostBytesAllocated, 0u);
}

}  // namespace

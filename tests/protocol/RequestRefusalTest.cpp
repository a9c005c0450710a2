// Requests that cannot be encoded whole are refused before anything is queued.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using namespace UserProtocol;
using testsupport::RecordingRequestSink;

namespace {

// The requests are sent without naming a sink, so the one held here has to exist before a test
// sends anything. Each test gets a new sink and log, which is why the counts start at zero.
class RequestRefusalTest : public testing::Test
{
protected:
    RecordingRequestSink m_sink;
    cocos2d::testing::LogCapture m_log;
};

// A guide-state string of n bytes takes 2 count bytes for n from 128 to 16,383,
// so 10,230 bytes fill the 10,240-byte packet exactly.
TEST_F(RequestRefusalTest, BodyFillingThePacketExactlyIsSentOneByteMoreIsRefused)
{
    // 10,230 bytes of text and 2 of count make 10,232, which leaves 8 of the 10,240 for the rest
    // of the packet.
    SendSetGuideState fits;
    fits.guideState.assign(10230, 'g');
    fits.send([](const int&) {});
    ASSERT_EQ(1u, m_sink.requests().size());
    EXPECT_EQ(10240u, m_sink.last().packet.size());

    SendSetGuideState tooLong;
    tooLong.guideState.assign(10231, 'g');
    tooLong.send([](const int&) {});
    // Still the one request from above: the refused one added nothing.
    EXPECT_EQ(1u, m_sink.requests().size());
    EXPECT_EQ(1, m_log.count("UserProtocol: request 18 refused"));
}

TEST_F(RequestRefusalTest, ListBodyOverThePacketSizeIsRefused)
{
    SendAttributes request;
    // 2100 * 5 = 10,500 bytes, over the packet size, while 2100 elements are well below the list
    // limit of 32,767. So it is the packet size that refuses this request.
    request.keys.assign(2100, -1);  // 5 bytes each
    request.send([](const AttributesVO&) {});
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(1, m_log.count("UserProtocol: request 4 refused"));
}

TEST_F(RequestRefusalTest, StringOf32768BytesIsRefusedAndTheLogShowsNoSecret)
{
    SendVisitorLogin request;
    // One byte over the string limit. The text would not fit the packet either, so the log line is
    // what shows which rule refused it.
    request.userName.assign(32768, 'u');
    request.password = "hunter2";
    request.send([](const AccountVO&) {});
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(1, m_log.count("string longer than 32767 bytes"));
    EXPECT_FALSE(m_log.contains("hunter2"));
}

TEST_F(RequestRefusalTest, ListOf32768ElementsIsRefused)
{
    SendAttributes request;
    // One element over the list limit; the log line again tells this refusal from one for packet
    // size.
    request.keys.assign(32768, 0);
    request.send([](const AttributesVO&) {});
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(1, m_log.count("list longer than 32767 elements"));
}

}  // namespace

namespace {

// A plain test without the fixture, so no sink is there to take the request. send() has to return
// normally and leave only the log line.
TEST(RequestWithoutNetwork, IsDroppedWithALogLine)
{
    cocos2d::testing::LogCapture log;
    SendHeartBeat().send();
    EXPECT_EQ(1, log.count("no network controller for request 0 of module 1"));
}

}  // namespace

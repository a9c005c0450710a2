// Who receives a message of module 1: the reply callback, the listeners, or
// nobody.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/RecordingRequestSink.h"
#include "support/RecordingUserListener.h"
#include "testing/LogCapture.h"

using namespace UserProtocol;
using testsupport::Bytes;
using testsupport::fromHex;
using testsupport::RecordingRequestSink;
using testsupport::RecordingUserListener;

namespace {

// Sends requests into a recording sink, hands reply bytes back by request index and checks who
// hears of them. The first byte of a message is its command, and a reply callback runs only for a
// message of its own request's command. In the checks here deliverReply returns true when one of
// the request's callbacks took the reply, and false when the message went to the listeners
// instead. Pushes skip the requests and enter by module number.
const Bytes kAccountReply = fromHex("01  01 03 61 62 63 00 00 00");  // command 1, userName "abc"
const Bytes kHeartBeatReply = fromHex("00  05");
const Bytes kKickPush = fromHex("64  02");

// googletest builds a new fixture for each test, so index 0 is the first request of that test.
// Members are destroyed in reverse order, so the sink goes before the listener.
class UserRoutingTest : public testing::Test
{
protected:
    RecordingUserListener m_listener;
    RecordingRequestSink m_sink;
    cocos2d::testing::LogCapture m_log;
};

TEST_F(UserRoutingTest, ReplyWithCallbackReachesOnlyTheCallback)
{
    std::vector<AccountVO> replies;
    SendVisitorLogin().send([&replies](const AccountVO& vo) { replies.push_back(vo); });
    EXPECT_TRUE(m_sink.deliverReply(0, kAccountReply));
    // ASSERT rather than EXPECT, since reading replies[0] from an empty vector would be undefined.
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("abc", replies[0].userName);
    EXPECT_TRUE(m_listener.empty());
}

TEST_F(UserRoutingTest, ReplyWithoutCallbackReachesOnlyTheListeners)
{
    SendHeartBeat().send();
    EXPECT_FALSE(m_sink.deliverReply(0, kHeartBeatReply));
    ASSERT_EQ(1u, m_listener.size());
    EXPECT_EQ("msgSendHeartBeat", m_listener.names()[0]);
    EXPECT_EQ(5, m_listener.value<long long>(0));
}

TEST_F(UserRoutingTest, PushReachesTheListeners)
{
    RecordingRequestSink::deliverPush(Module_User, kKickPush);
    ASSERT_EQ(1u, m_listener.size());
    EXPECT_EQ("msgSendPushPlayerKickoff", m_listener.names()[0]);
}

TEST_F(UserRoutingTest, PushHandedToAReplyHandlerStillReachesOnlyTheListeners)
{
    int replies = 0;
    SendVisitorLogin().send([&replies](const AccountVO&) { ++replies; });
    // The push carries command 100 (64 hex) and the login expects 1, so the waiting callback stays
    // untouched.
    EXPECT_FALSE(m_sink.deliverReply(0, kKickPush));
    EXPECT_EQ(0, replies);
    ASSERT_EQ(1u, m_listener.size());
    EXPECT_EQ("msgSendPushPlayerKickoff", m_listener.names()[0]);
}

// The network controller logs such a reply (tests/network).
TEST_F(UserRoutingTest, ReplyOfAnotherCommandGoesToTheDecoder)
{
    int replies = 0;
    SendVisitorLogin().send([&replies](const AccountVO&) { ++replies; });
    m_sink.deliverReply(0, fromHex("03  01 01 00 08"));  // a BindPlayerVO
    EXPECT_EQ(0, replies);
    ASSERT_EQ(1u, m_listener.size());
    EXPECT_EQ("msgSendSelect", m_listener.names()[0]);
}

// What the network controller pairs with the request reaches its callback, or
// its failure callback when it cannot be read.
TEST_F(UserRoutingTest, FailureCallbackRunsOnlyForAReplyThatCannotBeRead)
{
    struct Case
    {
        const char* name;
        Bytes reply;
        int replies;
        int failures;
    };
    // 10 hex is 16, the sign-in command. Alone it lacks its value; in FF the high bit announces a
    // further byte that never comes.
    const Case cases[] = {
        {"whole reply", fromHex("10 01"), 1, 0},
        {"value cut short", fromHex("10"), 0, 1},
        {"value cut inside a varint", fromHex("10 FF"), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The callbacks hold references to these counters, so the reply has to be delivered within
        // the same iteration.
        int replies = 0;
        int failures = 0;
        SendSignIn().send([&replies](const int&) { ++replies; }, [&failures] { ++failures; });
        // The sink keeps the requests of earlier iterations, so the newest is the last one. An
        // unreadable reply also yields true, because the failure callback has dealt with it.
        EXPECT_TRUE(m_sink.deliverReply(m_sink.requests().size() - 1, c.reply));
        EXPECT_EQ(c.replies, replies);
        EXPECT_EQ(c.failures, failures);
        EXPECT_TRUE(m_listener.empty());
    }
}

TEST_F(UserRoutingTest, WithoutAReplyCallbackTheListenersHearAndNoFailureIsReported)
{
    int failures = 0;
    // A failure callback alone does not claim the reply; it goes to the listeners as if no
    // callback had been given.
    SendSignIn().send(nullptr, [&failures] { ++failures; });
    EXPECT_FALSE(m_sink.deliverReply(0, fromHex("10 01")));
    EXPECT_EQ(0, failures);
    ASSERT_EQ(1u, m_listener.size());
    EXPECT_EQ("msgSendSignIn", m_listener.names()[0]);
}

TEST_F(UserRoutingTest, ModulesWithoutADecoderAreDropped)
{
    // The same bytes do reach the listener under Module_User, so here only the module number keeps
    // them out.
    for (int module : {0, 2, 5, 12, 17, 29, 127}) {
        SCOPED_TRACE(module);
        RecordingRequestSink::deliverPush(module, kKickPush);
    }
    EXPECT_TRUE(m_listener.empty());
}

TEST_F(UserRoutingTest, DecoderGoesByTheCommandInsideTheMessage)
{
    // The 55 passed in disagrees with the message's first byte, 64 hex or 100, and the call for
    // 100 is the one that arrives.
    DoMessage(Module_User, 55, reinterpret_cast<const char*>(kKickPush.data()), kKickPush.size());
    ASSERT_EQ(1u, m_listener.size());
    EXPECT_EQ("msgSendPushPlayerKickoff", m_listener.names()[0]);
}

}  // namespace

/*
 * Checks where a server message ends up: with the listeners, with the callback of one request, or
 * with nobody. Each helper starts its recorders first, then delivers through RecordingRequestSink
 * and compares what was counted. Listener calls are compared as before and after totals, so calls
 * from earlier steps do no harm.
 */
#include "support/ModuleRouting.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CallRecorder.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

namespace testsupport {

void expectPushDecodes(int moduleId, const Bytes& message, const CallRecorder& calls,
                       const std::function<void(const CallRecorder&)>& check)
{
    cocos2d::testing::LogCapture log;
    RecordingRequestSink::deliverPush(moduleId, message);
    check(calls);
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

void expectReplyReachesItsCallbackAlone(int moduleId, const Bytes& reply, const SendRequest& sendRequest,
                                        const std::function<std::size_t()>& listenerCalls)
{
    RecordingRequestSink sink;
    int replies = 0;
    // Taken before the request goes out, so a listener told during the sending would show in the
    // final comparison too.
    const std::size_t before = listenerCalls();
    sendRequest([&replies] { ++replies; });
    // These two assertions guard the reads of sink.last() and reply[0] below; a reply's first byte
    // is its method.
    ASSERT_EQ(1u, sink.requests().size());
    ASSERT_FALSE(reply.empty());
    EXPECT_EQ(moduleId, sink.last().module);
    EXPECT_EQ(reply[0], sink.last().method);
    EXPECT_TRUE(sink.deliverReply(0, reply));
    EXPECT_EQ(1, replies);
    EXPECT_EQ(before, listenerCalls());
}

void expectCommandsNotifyNobody(int moduleId, const std::vector<int>& commands, const Bytes& body,
                                const std::function<std::size_t()>& listenerCalls)
{
    for (int command : commands) {
        SCOPED_TRACE("module " + std::to_string(moduleId) + ", command " + std::to_string(command));
        Bytes message{static_cast<unsigned char>(command)};
        message.insert(message.end(), body.begin(), body.end());
        const std::size_t before = listenerCalls();
        // A new capture for each command keeps the expected count at one line, whatever earlier
        // commands logged.
        cocos2d::testing::LogCapture log;
        RecordingRequestSink::deliverPush(moduleId, message);
        EXPECT_EQ(before, listenerCalls());
        EXPECT_EQ(1u, log.lines().size()) << log.joined();
        EXPECT_EQ(1, log.count("command " + std::to_string(command) + " is not handled")) << log.joined();
    }
}

}  // namespace testsupport

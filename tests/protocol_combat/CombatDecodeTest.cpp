// Decoding of modules 3, 6, 8, 9, 13, 25 and 26: every hand-computed vector
// reaches exactly one operation of its own module as the value it describes.
#include <gtest/gtest.h>

#include "CombatListeners.h"
#include "CombatVectors.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::RecordingRequestSink;

namespace {

TEST(CombatDecode, EveryVectorReachesItsListenerOperation)
{
    for (const CombatVector& vector : combatVectors()) {
        SCOPED_TRACE(vector.name);
        CombatListeners listeners;
        cocos2d::testing::LogCapture log;
        RecordingRequestSink::deliverPush(vector.module, vector.message);
        vector.check(listeners.calls);
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }
}

TEST(CombatDecode, EveryReplyVectorReachesItsCallbackAlone)
{
    for (const CombatVector& vector : combatVectors()) {
        if (!vector.sendRequest) continue;
        SCOPED_TRACE(vector.name);
        CombatListeners listeners;
        RecordingRequestSink sink;
        int replies = 0;
        vector.sendRequest([&replies] { ++replies; });
        ASSERT_EQ(1u, sink.requests().size());
        EXPECT_EQ(vector.module, sink.last().module);
        EXPECT_EQ(vector.message[0], sink.last().method);
        EXPECT_TRUE(sink.deliverReply(0, vector.message));
        EXPECT_EQ(1, replies);
        EXPECT_TRUE(listeners.calls.empty());
    }
}

}  // namespace

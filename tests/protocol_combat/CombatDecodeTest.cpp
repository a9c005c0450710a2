// Decoding of modules 3, 6, 8, 9, 13, 25 and 26: every hand-computed vector
// reaches exactly one operation of its own module as the value it describes.
#include <gtest/gtest.h>

#include "CombatListeners.h"
#include "CombatVectors.h"
#include "support/AllocationMeter.h"
#include "support/ModuleRouting.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::RecordingRequestSink;

namespace {

TEST(CombatDecode, EveryVectorReachesItsListenerOperation)
{
    for (const CombatVector& vector : combatVectors()) {
        SCOPED_TRACE(vector.name);
        CombatListeners listeners;
        testsupport::expectPushDecodes(vector.module, vector.message, listeners.calls, vector.check);
    }
}

TEST(CombatDecode, EveryReplyVectorReachesItsCallbackAlone)
{
    for (const CombatVector& vector : combatVectors()) {
        if (!vector.sendRequest) continue;
        SCOPED_TRACE(vector.name);
        CombatListeners listeners;
        testsupport::expectReplyReachesItsCallbackAlone(vector.module, vector.message, vector.sendRequest,
                                                        [&listeners] { return listeners.calls.size(); });
    }
}

// Combination ids claiming 32,767 entries with one byte behind the count: an
// overrun, dropped before anything is sized by the count.
TEST(CombatDecode, CombinationCountBeyondTheMessageIsDroppedUnallocated)
{
    CombatListeners listeners;
    cocos2d::testing::LogCapture log;
    std::size_t largestBlock = 0;
    {
        testsupport::AllocationMeter meter;
        RecordingRequestSink::deliverPush(Module_Formation, testsupport::fromHex("02  01  FF FF 01  05"));
        largestBlock = meter.largestBlock();
    }
    EXPECT_TRUE(listeners.calls.empty());
    EXPECT_EQ(1, log.count("FormationProtocol: message 2"));
    // The log line's formatting buffer is the largest block; 32,767 ints would be far more.
    EXPECT_LT(largestBlock, 32767u * sizeof(int));
}

}  // namespace

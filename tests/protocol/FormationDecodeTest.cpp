// Decoding of module 6 beyond its module case: a list count the message does
// not back.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "protocol/ModuleCase.h"
#include "support/AllocationMeter.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::RecordingRequestSink;

namespace {

// Combination ids claiming 32,767 entries with one byte behind the count: an
// overrun, dropped before anything is sized by the count.
TEST(FormationDecode, CombinationCountBeyondTheMessageIsDroppedUnallocated)
{
    protocoltest::EveryModuleListening listeners;
    cocos2d::testing::LogCapture log;
    std::size_t largestBlock = 0;
    {
        testsupport::AllocationMeter meter;
        RecordingRequestSink::deliverPush(Module_Formation, testsupport::fromHex("02  01  FF FF 01  05"));
        largestBlock = meter.largestBlock();
    }
    EXPECT_EQ(0u, listeners.totalCalls());
    EXPECT_EQ(1, log.count("FormationProtocol: message 2"));
    // The log line's formatting buffer is the largest block; 32,767 ints would be far more.
    EXPECT_LT(largestBlock, 32767u * sizeof(int));
}

}  // namespace

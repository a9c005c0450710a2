#include "GrowthModule.h"

#include <gtest/gtest.h>

#include "support/RecordingRequestSink.h"

using testsupport::fromHex;
using testsupport::RecordingRequestSink;
using testsupport::toHex;

std::vector<const GrowthModule*> growthModules()
{
    return {&itemModule(), &petModule(),     &heroModule(),      &arenaModule(),
            &bossModule(), &goldMstModule(), &equipTowerModule()};
}

void expectSingleCall(const testsupport::CallRecorder& calls, const char* operation)
{
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(operation, calls.names()[0]);
}

void expectRequestPackets(const std::vector<RequestRow>& rows)
{
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingRequestSink sink;
        row.send();
        ASSERT_EQ(1u, sink.requests().size());
        const testsupport::Bytes& packet = sink.last().packet;
        ASSERT_GE(packet.size(), 8u);
        EXPECT_EQ(toHex(fromHex(row.header)), toHex(packet.data(), 6));
        EXPECT_EQ(toHex(fromHex(row.body)), toHex(sink.last().body()));
    }
}

/*
 * Sends requests one row at a time and compares each recorded packet with hex written by hand.
 */
#include "support/RequestPacketRows.h"

#include <gtest/gtest.h>

#include "support/Hex.h"
#include "support/RecordingRequestSink.h"

namespace testsupport {

void expectRequestPacketRows(const std::vector<RequestPacketRow>& rows)
{
    for (const RequestPacketRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new sink for each row, so the count below covers this row's request alone.
        RecordingRequestSink sink;
        row.send();
        // A failed ASSERT returns from the function, so the remaining rows are not run either.
        ASSERT_EQ(1u, sink.requests().size());
        const RecordedRequest& request = sink.last();
        const Bytes header = fromHex(row.header);
        const Bytes body = fromHex(row.body);
        // Guards the reads of header[4] and header[5] below.
        ASSERT_EQ(6u, header.size());
        ASSERT_GE(request.packet.size(), 8u);
        EXPECT_EQ(header[4], request.module);
        EXPECT_EQ(header[5], request.method);
        EXPECT_EQ(toHex(header), toHex(request.packet.data(), 6));
        EXPECT_EQ(toHex(body), toHex(request.body()));
        EXPECT_EQ(8 + body.size(), request.packet.size());
        // Every request carries a reply handler, with or without a callback.
        EXPECT_TRUE(static_cast<bool>(request.handler));
    }
}

}  // namespace testsupport

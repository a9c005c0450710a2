/*
 * Runs hand-computed request rows by sending each into a fresh recording sink and comparing the
 * recorded packet. The sink must exist before the send so that it catches the request.
 */
#include "RequestRows.h"

#include <gtest/gtest.h>

#include "support/Hex.h"
#include "support/RecordingRequestSink.h"

using testsupport::fromHex;
using testsupport::toHex;

void expectRequestRows(const std::vector<RequestRow>& rows)
{
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::RecordingRequestSink sink;
        row.send();
        // A failed assertion leaves the whole function, so later rows do not run.
        ASSERT_EQ(1u, sink.requests().size());
        const testsupport::RecordedRequest& request = sink.last();
        const testsupport::Bytes header = fromHex(row.header);
        ASSERT_EQ(6u, header.size());
        EXPECT_EQ(header[4], request.module);
        EXPECT_EQ(header[5], request.method);
        // Compared as text, so a row's header must be spelled as toHex prints it, whereas the body
        // is normalised first and may use extra blanks.
        EXPECT_EQ(row.header, toHex(request.packet.data(), 6));
        EXPECT_EQ(toHex(fromHex(row.body)), toHex(request.body()));
        EXPECT_EQ(request.packet.size(), 8 + fromHex(row.body).size());
    }
}

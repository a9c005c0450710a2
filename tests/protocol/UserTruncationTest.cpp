// Every proper prefix of every module-1 vector, through the decoder and
// through the reply handler of its request: nothing is over-read, nobody is
// told, and each dropped message is one log line without its secrets.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "UserDecodeVectors.h"
#include "support/RecordingRequestSink.h"
#include "support/RecordingUserListener.h"
#include "support/TruncationSweep.h"

using testsupport::RecordingRequestSink;
using testsupport::RecordingUserListener;
using testsupport::sweepTruncations;

namespace {

TEST(UserTruncation, DecoderDropsEveryProperPrefix)
{
    RecordingUserListener listener;
    for (const UserDecodeVector& vector : userDecodeVectors()) {
        sweepTruncations(
            vector.name, vector.message,
            [](const char* data, std::size_t length) {
                DoMessage(Module_User, length > 0 ? static_cast<unsigned char>(data[0]) : 0, data, length);
            },
            [&listener] { return listener.size(); }, vector.secret);
    }
}

TEST(UserTruncation, ReplyHandlerDropsEveryProperPrefix)
{
    RecordingUserListener listener;
    for (const UserDecodeVector& vector : userDecodeVectors()) {
        if (!vector.sendRequest) continue;
        RecordingRequestSink sink;
        std::size_t replies = 0;
        vector.sendRequest([&replies] { ++replies; });
        const testsupport::RecordedRequest request = sink.last();
        sweepTruncations(
            vector.name, vector.message,
            [&request](const char* data, std::size_t length) {
                testsupport::handOverReply(request, data, length);
            },
            [&listener, &replies] { return listener.size() + replies; }, vector.secret);
    }
}

}  // namespace

// Every proper prefix of every vector of these modules, through the decoder and
// through the reply handler of its request: nothing is over-read, nobody is
// told, and each dropped message is one log line.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "SocialModuleCases.h"
#include "support/RecordingRequestSink.h"
#include "support/TruncationSweep.h"

using testsupport::CallRecorder;
using testsupport::sweepTruncations;

namespace {

TEST(SocialTruncation, DecoderDropsEveryProperPrefix)
{
    forEachVector([](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        const int moduleId = module.moduleId;
        sweepTruncations(
            vector.name, vector.message,
            [moduleId](const char* data, std::size_t length) {
                DoMessage(moduleId, length > 0 ? static_cast<unsigned char>(data[0]) : 0, data, length);
            },
            [&listener] { return listener->size(); });
    });
}

TEST(SocialTruncation, ReplyHandlerDropsEveryProperPrefix)
{
    forEachReplyVector([](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        testsupport::RecordingRequestSink sink;
        CallRecorder callback;
        vector.sendRequest(&callback, vector.operation);
        const testsupport::RecordedRequest request = sink.last();
        sweepTruncations(
            vector.name, vector.message,
            [&request](const char* data, std::size_t length) {
                testsupport::handOverReply(request, data, length);
            },
            [&listener, &callback] { return listener->size() + callback.size(); });
    });
}

}  // namespace

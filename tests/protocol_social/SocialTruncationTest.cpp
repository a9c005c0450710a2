// Every proper prefix of every vector of these modules, through the decoder and
// through the reply handler of its request: nothing is over-read, nobody is
// told, and each dropped message is one log line.
#include <gtest/gtest.h>

#include "SocialModuleCases.h"
#include "support/ModuleTruncationSweep.h"

using testsupport::CallRecorder;

namespace {

TEST(SocialTruncation, DecoderDropsEveryProperPrefix)
{
    forEachVector([](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        testsupport::sweepDecoderTruncations(vector.name, module.moduleId, vector.message,
                                             [&listener] { return listener->size(); });
    });
}

TEST(SocialTruncation, ReplyHandlerDropsEveryProperPrefix)
{
    forEachReplyVector([](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        // The callback records into its own recorder, counted with the listener's calls.
        CallRecorder callback;
        testsupport::sweepReplyTruncations(
            vector.name, vector.message,
            [&callback, &vector](std::function<void()>) { vector.sendRequest(&callback, vector.operation); },
            [&listener, &callback] { return listener->size() + callback.size(); });
    });
}

}  // namespace

// Decoding of every module of this folder: each hand-computed message reaches
// the listeners as the record it describes, or the callback of its request
// alone; commands outside a module's table notify nobody.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "GrowthModule.h"
#include "support/ModuleRouting.h"
#include "support/RecordingRequestSink.h"

using testsupport::Bytes;
using testsupport::RecordingRequestSink;

namespace {

TEST(GrowthDecode, EveryVectorReachesTheListenersAsItsRecord)
{
    for (const GrowthModule* module : growthModules()) {
        for (const DecodeVector& vector : module->vectors) {
            SCOPED_TRACE(std::string(module->name) + ": " + vector.name);
            auto listener = module->makeListener();
            testsupport::expectPushDecodes(module->moduleId, vector.message, *listener, vector.check);
        }
    }
}

TEST(GrowthDecode, EveryReplyVectorReachesItsCallbackAlone)
{
    for (const GrowthModule* module : growthModules()) {
        for (const DecodeVector& vector : module->vectors) {
            if (!vector.sendRequest) continue;
            SCOPED_TRACE(std::string(module->name) + ": " + vector.name);
            auto listener = module->makeListener();
            testsupport::expectReplyReachesItsCallbackAlone(module->moduleId, vector.message,
                                                            vector.sendRequest,
                                                            [&listener] { return listener->size(); });
        }
    }
}

TEST(GrowthDecode, CommandsOutsideEachTableNotifyNobody)
{
    for (const GrowthModule* module : growthModules()) {
        SCOPED_TRACE(module->name);
        auto listener = module->makeListener();
        testsupport::expectCommandsNotifyNobody(module->moduleId, module->ignored, Bytes{0x01, 0x01, 0x01},
                                                [&listener] { return listener->size(); });
    }
}

// Every listed command has a decoder entry: an all-zero body is a valid
// message of every shape (absent record, empty list, zero number).
TEST(GrowthDecode, EveryListedCommandReachesOneOperation)
{
    for (const GrowthModule* module : growthModules()) {
        for (int command : module->commands) {
            SCOPED_TRACE(std::string(module->name) + ": command " + std::to_string(command));
            auto listener = module->makeListener();
            RecordingRequestSink::deliverPush(module->moduleId,
                                              Bytes{static_cast<unsigned char>(command), 0x00});
            EXPECT_EQ(1u, listener->size());
        }
    }
}

}  // namespace

// Malformed input for every module of this folder: every proper prefix of
// every hand-computed message, through the decoder and through the reply
// handler of its request, and a seeded random sweep per module.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "GrowthModule.h"
#include "support/RandomSweep.h"
#include "support/RecordingRequestSink.h"
#include "support/TruncationSweep.h"

using testsupport::RecordingRequestSink;
using testsupport::sweepTruncations;

namespace {

TEST(GrowthSweep, DecoderDropsEveryProperPrefix)
{
    for (const GrowthModule* module : growthModules()) {
        auto listener = module->makeListener();
        const int moduleId = module->moduleId;
        for (const DecodeVector& vector : module->vectors) {
            sweepTruncations(
                std::string(module->name) + ": " + vector.name, vector.message,
                [moduleId](const char* data, std::size_t length) {
                    DoMessage(moduleId, length > 0 ? static_cast<unsigned char>(data[0]) : 0, data, length);
                },
                [&listener] { return listener->size(); });
        }
    }
}

TEST(GrowthSweep, ReplyHandlerDropsEveryProperPrefix)
{
    for (const GrowthModule* module : growthModules()) {
        auto listener = module->makeListener();
        for (const DecodeVector& vector : module->vectors) {
            if (!vector.sendRequest) continue;
            RecordingRequestSink sink;
            std::size_t replies = 0;
            vector.sendRequest([&replies] { ++replies; });
            const testsupport::RecordedRequest request = sink.last();
            sweepTruncations(
                std::string(module->name) + ": " + vector.name, vector.message,
                [&request](const char* data, std::size_t length) {
                    testsupport::handOverReply(request, data, length);
                },
                [&listener, &replies] { return listener->size() + replies; });
        }
    }
}

TEST(GrowthSweep, RandomMessagesOfEachModule)
{
    for (const GrowthModule* module : growthModules()) {
        testsupport::RandomSweepConfig config;
        config.name = module->name;
        config.seed = 0x5EED0000u + static_cast<std::uint32_t>(module->moduleId);
        config.count = 100000;
        config.commands = module->commands;
        for (const DecodeVector& vector : module->vectors) {
            config.seeds.push_back(vector.message);
        }
        auto listener = module->makeListener();
        const int moduleId = module->moduleId;
        const testsupport::RandomSweepStats stats = testsupport::sweepRandomMessages(
            config,
            [moduleId, &listener](const char* data, std::size_t length) {
                DoMessage(moduleId, length > 0 ? static_cast<unsigned char>(data[0]) : 0, data, length);
            },
            [&listener] {
                // Only the number of calls matters; dropping the copies keeps memory flat.
                static std::size_t s_nCalls = 0;
                s_nCalls += listener->size();
                listener->clear();
                return s_nCalls;
            });
        SCOPED_TRACE(module->name);
        EXPECT_EQ(config.count, stats.buffers);
        // A sweep whose messages all fail at their first bytes would prove little.
        EXPECT_GT(stats.delivered, config.count / 20);
    }
}

}  // namespace

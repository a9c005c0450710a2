// Malformed input for every module of this folder: every proper prefix of
// every hand-computed message, through the decoder and through the reply
// handler of its request, and a seeded random sweep per module.
#include <gtest/gtest.h>

#include "GrowthModule.h"
#include "support/ModuleTruncationSweep.h"
#include "support/RandomSweep.h"

namespace {

TEST(GrowthSweep, DecoderDropsEveryProperPrefix)
{
    for (const GrowthModule* module : growthModules()) {
        auto listener = module->makeListener();
        for (const DecodeVector& vector : module->vectors) {
            testsupport::sweepDecoderTruncations(std::string(module->name) + ": " + vector.name,
                                                 module->moduleId, vector.message,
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
            testsupport::sweepReplyTruncations(std::string(module->name) + ": " + vector.name, vector.message,
                                               vector.sendRequest, [&listener] { return listener->size(); });
        }
    }
}

class GrowthRandomSweep : public testing::TestWithParam<const GrowthModule*>
{
};

TEST_P(GrowthRandomSweep, HundredThousandMessagesOfTheModule)
{
    const GrowthModule& module = *GetParam();
    testsupport::RandomSweepConfig config;
    config.name = module.name;
    config.seed = 0x5EED0000u + static_cast<std::uint32_t>(module.moduleId);
    config.count = 100000;
    config.commands = module.commands;
    for (const DecodeVector& vector : module.vectors) {
        config.seeds.push_back(vector.message);
    }
    auto listener = module.makeListener();
    const testsupport::RandomSweepStats stats =
        testsupport::sweepModuleRandomMessages(config, module.moduleId, *listener);
    EXPECT_EQ(config.count, stats.buffers);
    // A sweep whose messages all failed at their first bytes would prove little.
    EXPECT_GT(stats.delivered, config.count / 5);
    EXPECT_GT(stats.logLines, config.count / 5);
}

INSTANTIATE_TEST_SUITE_P(EachModule, GrowthRandomSweep, testing::ValuesIn(growthModules()),
                         [](const testing::TestParamInfo<const GrowthModule*>& info) {
                             return std::string(info.param->name);
                         });

}  // namespace

// A seeded sweep of pseudo-random messages through the decoder of each of
// modules 3, 6, 8, 9, 13, 25 and 26: no over-read, no allocation sized by a
// count the message does not back with bytes.
#include <gtest/gtest.h>

#include "CombatListeners.h"
#include "CombatVectors.h"
#include "support/RandomSweep.h"

namespace {

struct SweptModule
{
    int module;
    std::vector<int> commands;
};

TEST(CombatRandomSweep, RandomMessagesOfEachModule)
{
    const SweptModule modules[] = {
        {Module_Fight, {3, 4, 5, 6, 7, 101, 102}},
        {Module_Formation, {1, 2, 3, 4, 6, 7, 8}},
        {Module_Shop, {4, 5, 6}},
        {Module_Map, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {Module_Equip, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Module_TimeDungeon, {1, 2}},
        {Module_Lottery, {1, 2}},
    };
    for (const SweptModule& swept : modules) {
        SCOPED_TRACE(swept.module);
        testsupport::RandomSweepConfig config;
        config.name = "module " + std::to_string(swept.module);
        config.seed = 0xC0B0000u + static_cast<std::uint32_t>(swept.module);
        config.count = 20000;
        config.commands = swept.commands;
        for (const CombatVector& vector : combatVectors()) {
            if (vector.module == swept.module) config.seeds.push_back(vector.message);
        }
        ASSERT_FALSE(config.seeds.empty());

        CombatListeners listeners;
        const testsupport::RandomSweepStats stats =
            testsupport::sweepModuleRandomMessages(config, swept.module, listeners.calls);
        EXPECT_EQ(config.count, stats.buffers);
        // Mutated vectors must decode often enough for the sweep to reach deep fields.
        EXPECT_GT(stats.delivered, config.count / 20);
        EXPECT_LT(stats.delivered, config.count);
    }
}

}  // namespace

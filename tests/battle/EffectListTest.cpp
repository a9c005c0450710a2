// Skill effect lists as the designers write them, mended where they are wrong, each mend logged.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "GameEffect/ActionStrategy/EffectList.h"

namespace {

// Feeds readEffectList pairs of name and delay lists split at "|", then compares the entries and
// the log with a table. The rows pin the mending: a delay of 0 or a missing one becomes 0.1, a
// negative one 0, a missing layer 1. Surplus delays are ignored, and a name that leaves the folder
// is dropped while its neighbours stay.
TEST(EffectListTest, DelaysLayersAndNamesAreReadAndMended)
{
    BattleWorld world;
    struct Case
    {
        const char* names;
        const char* delays;
        std::vector<std::string> read;  // name@delay/layer
        const char* log;
    };
    // Both -0.5 and -1 read as 0, but only -1 must be logged.
    const Case cases[] = {
        {"a_1_2_0|b_1_2_1", "0|0.25", {"a_1_2_0@0.1/0", "b_1_2_1@0.25/1"}, ""},
        {"a_1_2_1", "-0.5", {"a_1_2_1@0/1"}, ""},
        {"a_1_2_1", "-1", {"a_1_2_1@0/1"}, "has delay -1; plays without delay"},
        {"a_1_2_1|b_1_2_0", "0.5", {"a_1_2_1@0.5/1", "b_1_2_0@0.1/0"}, "effect b_1_2_0 has no delay"},
        {"a_1_2_1", "0|0.3", {"a_1_2_1@0.1/1"}, "lists 2 delays for 1 effects"},
        {"bolt", "0", {"bolt@0.1/1"}, "effect bolt names no layer"},
        {"../x_1_2_1|/abs_1_2_1|ok_1_2_0", "0|0|0", {"ok_1_2_0@0.1/0"}, "names the armature ../x_1_2_1 outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        world.harness().captureLog().clear();
        std::vector<std::string> read;
        for (const EffectListEntry& entry : readEffectList(c.names, c.delays, 60001)) {
            char text[96];
            snprintf(text, sizeof(text), "%s@%g/%d", entry.strName.c_str(), entry.fDelay, static_cast<int>(entry.eLayer));
            read.push_back(text);
        }
        EXPECT_EQ(read, c.read);
        // An empty expected log is the stricter case: nothing may have been logged.
        if (*c.log)
            EXPECT_TRUE(world.harness().captureLog().contains(c.log)) << world.harness().captureLog().joined();
        else
            EXPECT_EQ(world.harness().captureLog().joined(), "");
    }
}

}  // namespace

// The stand-in world behind the scripted server: the role the player creates and the reward that joins
// the backpack.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/Hex.h"
#include "support/ScriptedReplies.h"
#include "support/StandInWorld.h"

namespace {

using testsupport::Bytes;

bool holds(const Bytes& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

TEST(StandInWorldTest, TheRoleTheCreateRequestNamesIsTheAccountsFromThenOn)
{
    testsupport::StandInWorld world(1, false);
    EXPECT_EQ(testsupport::roleLessAccountReply(0), world.accountReply());
    const Bytes create = testsupport::fromHex(
        "06 70 6C 61 79 65 72"  // account "player"
        "00"                    // login key ""
        "02"                    // head 2
        "04 4C 65 6E 61");      // role name "Lena"
    EXPECT_EQ(testsupport::createPlayerReply(0, "Lena"), world.createRole(create));
    EXPECT_EQ(testsupport::accountReply(0, "player", "Lena"), world.accountReply());
    EXPECT_TRUE(holds(world.attributesReply(0), "Lena"));
    EXPECT_FALSE(holds(world.attributesReply(0), testsupport::kScriptedRoleName));
}

TEST(StandInWorldTest, EachRewardGrowsTheStackThePushCarries)
{
    testsupport::StandInWorld world(15, true);
    EXPECT_EQ(testsupport::kRewardStackStart, world.getRewardStackCount());
    const Bytes push = world.takeReward();
    EXPECT_EQ(testsupport::fromHex("01"        // backpack present
                                   "00"        // no equipment
                                   "01"        // one item
                                   "01 01"     // item present, goods present
                                   "00"        // main backpack
                                   "E9 07"     // base 1001
                                   "03"        // count 3
                                   "00 00 00"  // no expiry, flag 0, grid 0
                                   "A4 F7 36"),  // stack 900004
              push);
    world.takeReward();
    EXPECT_EQ(testsupport::kRewardStackStart + 2, world.getRewardStackCount());
}

}  // namespace

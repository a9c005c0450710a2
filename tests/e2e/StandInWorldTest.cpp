// The stand-in world behind the scripted server: the role the player creates, the rewards that join
// the backpack and the role's gold, and the stars a stage is won with.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "support/Hex.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"
#include "support/StandInArena.h"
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
    EXPECT_TRUE(world.getStageStars().empty()) << "a new role has won no stage";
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

TEST(StandInWorldTest, TheStageBattlesRewardsGrowTheStackAndTheGoldThePushesCarry)
{
    testsupport::StandInWorld world(15, true);
    EXPECT_EQ(testsupport::kRewardStackStart, world.getRewardStackCount());
    EXPECT_EQ(testsupport::kScriptedRoleGold, world.getGold());
    world.takeRewards(testsupport::stageBattleRewards());
    EXPECT_EQ(testsupport::fromHex("01"        // backpack present
                                   "00"        // no equipment
                                   "01"        // one item
                                   "01 01"     // item present, goods present
                                   "00"        // main backpack
                                   "E9 07"     // base 1001
                                   "03"        // count 3
                                   "00 00 00"  // no expiry, flag 0, grid 0
                                   "A4 F7 36"),  // stack 900004
              world.backpackPush());
    EXPECT_EQ(testsupport::fromHex("01"           // attributes present
                                   "01"           // one int value
                                   "01 88 0E"     // present, key 1800 (gold)
                                   "FE 03"        // 510: the 10 held and the 500 won
                                   "00 00"        // no long or text values
                                   "01 91 4E 00"),  // the scripted role (10001), kind 0
              world.goldPush());
    // The new gold is the role's from then on, in the attributes a later login reads.
    EXPECT_EQ(testsupport::roleAttributesReply(0, 15, testsupport::kScriptedRoleName, 510), world.attributesReply(0));

    // Other kinds and other goods change neither.
    world.takeRewards({testsupport::reward(0, 40, 3), testsupport::reward(1002, 1, 0), testsupport::reward(1001, 2, 1)});
    EXPECT_EQ(3, world.getRewardStackCount());
    EXPECT_EQ(510, world.getGold());
    world.takeRewards(testsupport::stageBattleRewards());
    EXPECT_EQ(4, world.getRewardStackCount());
    EXPECT_EQ(1010, world.getGold());
}

TEST(StandInWorldTest, AStageChallengedAndWonKeepsItsStarsInEveryProgressReply)
{
    testsupport::StandInWorld world(15, true);
    const Bytes stage1040 = testsupport::fromHex("90 08");
    const Bytes stage1030 = testsupport::fromHex("86 08");
    const Bytes normalKind = testsupport::fromHex("00");
    const testsupport::StageStars before = world.getStageStars();
    // Before the fight stage 1040 has no stars, and the furthest stage passed is 1030.
    EXPECT_EQ(testsupport::mapPositionInfoReply(stage1040, {}), testsupport::mapPositionInfoReply(stage1040, before));
    EXPECT_EQ(testsupport::mapEnterReply(normalKind, {{1030, 1}}), testsupport::mapEnterReply(normalKind, before));

    // A battle without a challenge wins no stage; a lost challenge neither.
    world.winChallenged(3);
    EXPECT_EQ(before, world.getStageStars());
    world.challenge(stage1040);
    EXPECT_EQ(before, world.getStageStars());

    world.winChallenged(testsupport::kStageBattleStars);
    testsupport::StageStars after = before;
    after[1040] = testsupport::kStageBattleStars;
    EXPECT_EQ(after, world.getStageStars());
    EXPECT_EQ(testsupport::fromHex("01 01 00 90 08 00 03 00"),  // present, progress of 1040 with 3 stars, result 0
              testsupport::mapPositionInfoReply(stage1040, world.getStageStars()));
    EXPECT_EQ(testsupport::fromHex("02"                       // two areas
                                   "01 65 02 01 02 08"        // area 101: chests 1 and 2, 8 stars
                                   "01 66 00 03"),            // area 102: no chest, 3 stars
              testsupport::mapStarRewardsReply(world.getStageStars()));
    EXPECT_EQ(testsupport::mapEnterReply(normalKind, {{1040, 1}}), testsupport::mapEnterReply(normalKind, world.getStageStars()));

    // A stage won again keeps its best.
    world.challenge(stage1030);
    world.winChallenged(1);
    EXPECT_EQ(2, world.getStageStars()[1030]);
}

TEST(StandInWorldTest, AYoungRoleRisesALevelWithEachWinUpToLevelNineToldOnceEach)
{
    testsupport::StandInWorld world(1, true);
    const Bytes stage1010 = testsupport::fromHex("F2 07");
    EXPECT_TRUE(world.levelPush().empty()) << "no win yet";
    world.challenge(stage1010);
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_EQ(testsupport::fromHex("01"           // attributes present
                                   "01"           // one int value
                                   "01 D6 0F"     // present, key 2006 (level)
                                   "02"           // level 2
                                   "00 00"        // no long or text values
                                   "01 91 4E 00"),  // the scripted role (10001), kind 0
              world.levelPush());
    EXPECT_TRUE(world.levelPush().empty()) << "the rise is told once";
    EXPECT_EQ(testsupport::roleAttributesReply(0, 2, testsupport::kScriptedRoleName, testsupport::kScriptedRoleGold),
              world.attributesReply(0));
    // Seven more wins reach level 9; the next raises nothing. A battle without a challenge raises nothing.
    for (int nLevel = 3; nLevel <= 9; ++nLevel) {
        world.winChallenged(testsupport::kStageBattleStars);
        EXPECT_EQ(testsupport::fromHex("01 01 01 D6 0F 0" + std::to_string(nLevel) + " 00 00 01 91 4E 00"),
                  world.levelPush())
            << nLevel;
    }
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(world.levelPush().empty()) << "level 9 is the last a win gives";
    testsupport::StandInWorld unchallenged(1, true);
    unchallenged.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(unchallenged.levelPush().empty());
    testsupport::StandInWorld grown(15, true);
    grown.challenge(stage1010);
    grown.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(grown.levelPush().empty());
}

TEST(StandInWorldTest, AGuideRecordedIsTheRolesInTheNextAttributesAndAnUnreadableRecordIsRefused)
{
    testsupport::StandInWorld world(15, true);
    EXPECT_FALSE(holds(world.attributesReply(0), "1001_"));
    EXPECT_EQ(testsupport::fromHex("00"), world.recordGuides(testsupport::fromHex("05 31 30 30 31 5F")));  // "1001_"
    EXPECT_TRUE(holds(world.attributesReply(0), "1001_"));
    EXPECT_EQ(testsupport::fromHex("01"                 // attributes present
                                   "00 00"              // no int or long values
                                   "01 01 81 08"        // one text: present, key 1025
                                   "05 31 30 30 31 5F"  // "1001_"
                                   "01 91 4E 00"),      // the scripted role (10001), kind 0
              world.guidesPush());
    // A count past the body's end is no text: refused, and the guides stay as they were.
    EXPECT_EQ(testsupport::fromHex("01"), world.recordGuides(testsupport::fromHex("09 31 30")));
    EXPECT_TRUE(holds(world.attributesReply(0), "1001_"));
}

TEST(StandInWorldTest, TheArenaTakesAChallengeOfAShownOpponentAtItsRankAndAWonBattleMovesTheRoleUp)
{
    struct Case
    {
        const char* what;
        const char* request;  // player id, rank as seen
        const char* reply;
        int fightsUsed;
    };
    const Case cases[] = {
        {"a player not on the page", "B9 EA 01 74", "FF FF FF FF 0F", 0},   // 30009: not shown yet
        {"an opponent that moved", "B5 EA 01 7C", "74", 0},                 // Garrick seen at 124, stands at 116
        {"a body that is no challenge", "B5 EA", "FF FF FF FF 0F", 0},
        {"the opponent at its rank", "B5 EA 01 74", "00", 1},              // Garrick at 116
    };
    testsupport::StandInArena arena;
    for (const Case& c : cases) {
        EXPECT_EQ(testsupport::fromHex(c.reply), arena.challenge(testsupport::fromHex(c.request))) << c.what;
        EXPECT_EQ(c.fightsUsed, arena.getFightsUsed()) << c.what;
    }
    EXPECT_EQ(testsupport::kScriptedArenaRank, arena.getRank());
    // The battle that starts is the challenge's, once; a won one puts the role at Garrick's 116.
    EXPECT_TRUE(arena.startBattle());
    arena.winBattle();
    EXPECT_EQ(116, arena.getRank());
    EXPECT_FALSE(arena.startBattle()) << "a second battle without a challenge is no arena battle";
    EXPECT_EQ(testsupport::arenaPageReply(
                  {{30001, 124, "Rowan", 1, 1, "Try me"}, {30002, 122, "Mira", 10101, 1, ""},
                   {30003, 120, "Tobin", 1, 3, "No mercy"}, {30004, 118, "Ilse", 10101, 2, ""},
                   {30005, 126, "Garrick", 1, 5, "Top ten soon"}},
                  1, 116),
              arena.pageReply());

    // A stage challenged drops the arena's challenge waiting; new opponents are the other five, then back.
    EXPECT_EQ(testsupport::fromHex("00"), arena.challenge(testsupport::fromHex("B1 EA 01 7C")));  // Rowan at 124
    arena.dropChallenge();
    EXPECT_FALSE(arena.startBattle());
    EXPECT_EQ(testsupport::arenaOpponentsReply({std::begin(testsupport::kScriptedOtherOpponents),
                                                std::end(testsupport::kScriptedOtherOpponents)}),
              arena.changeOpponents());
    EXPECT_EQ(testsupport::fromHex("FF FF FF FF 0F"), arena.challenge(testsupport::fromHex("B1 EA 01 7C")))
        << "Rowan is no longer shown";
    EXPECT_EQ(testsupport::fromHex("00"), arena.challenge(testsupport::fromHex("B9 EA 01 77")));  // Emory at 119
    arena.changeOpponents();
    EXPECT_EQ(testsupport::fromHex("00"), arena.challenge(testsupport::fromHex("B1 EA 01 7C")));
}

}  // namespace

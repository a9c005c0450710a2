// The stand-in world behind the scripted server: the role the player creates, the rewards that join
// the backpack and the role's gold, and the stars a stage is won with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

#include "support/Hex.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"
#include "support/StandInArena.h"
#include "support/StandInWorld.h"
#include "support/StandInWorlds.h"

namespace {

using testsupport::Bytes;

bool holds(const Bytes& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// What the world pushes now, as the server writes it after an answer.
Bytes pushesOf(testsupport::StandInWorld& world)
{
    testsupport::ServerOutput out;
    world.pushChanges(out);
    return out.bytes();
}

// The whole-number value of a key in an attributes reply, as the client reads it; -1 without one.
int attributeOf(const Bytes& reply, int nKey)
{
    ByteCompressReader reader(reinterpret_cast<const char*>(reply.data()), reply.size());
    UserProtocol::AttributesVO attributes;
    protocol::readValue(reader, attributes);
    for (const UserProtocol::IkIvVO& value : attributes.intAttributes)
        if (value.key == nKey) return value.value;
    return -1;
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
    world.attributesReply(0);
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
    EXPECT_EQ(testsupport::serverFrame(1, 101,
                                       testsupport::fromHex("01"           // attributes present
                                                            "01"           // one int value
                                                            "01 88 0E"     // present, key 1800 (gold)
                                                            "FE 03"        // 510: the 10 held and the 500 won
                                                            "00 00"        // no long or text values
                                                            "01 91 4E 00")),  // the scripted role (10001), kind 0
              pushesOf(world));
    EXPECT_TRUE(pushesOf(world).empty()) << "a change is told once";
    // The new gold is the role's from then on, in the attributes a later login reads.
    EXPECT_EQ(510, attributeOf(world.attributesReply(0), 1800));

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
    world.attributesReply(0);
    EXPECT_TRUE(pushesOf(world).empty()) << "no win yet";
    world.challenge(stage1010);
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_EQ(testsupport::serverFrame(1, 101,
                                       testsupport::fromHex("01"           // attributes present
                                                            "02"           // two int values
                                                            "01 D6 0F 02"  // present, key 2006 (level), 2
                                                            "01 DE 0F 3E"  // present, key 2014 (most stamina), 62
                                                            "00 00"        // no long or text values
                                                            "01 91 4E 00")),  // the scripted role (10001), kind 0
              pushesOf(world));
    EXPECT_TRUE(pushesOf(world).empty()) << "the rise is told once";
    EXPECT_EQ(2, attributeOf(world.attributesReply(0), 2006));
    // Seven more wins reach level 9; the next raises nothing. A battle without a challenge raises nothing.
    for (int nLevel = 3; nLevel <= 9; ++nLevel) {
        world.winChallenged(testsupport::kStageBattleStars);
        char szLimit[3];
        std::snprintf(szLimit, sizeof(szLimit), "%02X", 60 + nLevel);
        EXPECT_EQ(testsupport::serverFrame(1, 101,
                                           testsupport::fromHex("01 02 01 D6 0F 0" + std::to_string(nLevel) +
                                                                " 01 DE 0F " + szLimit + " 00 00 01 91 4E 00")),
                  pushesOf(world))
            << nLevel;
    }
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(pushesOf(world).empty()) << "level 9 is the last a win gives";
    testsupport::StandInWorld unchallenged(1, true);
    unchallenged.attributesReply(0);
    unchallenged.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(pushesOf(unchallenged).empty());
    testsupport::StandInWorld grown(15, true);
    grown.attributesReply(0);
    grown.challenge(stage1010);
    grown.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(pushesOf(grown).empty());
}

// The default world's answer to one request: its reply body (from after the command byte) and the value
// of each key its attribute pushes carry, and the count of each stack its backpack pushes carry.
struct Answer
{
    Bytes reply;
    std::map<int, int> pushed;
    std::map<int, int> stacks;
};

Answer answer(testsupport::ScriptedGameServer& server, int nModule, int nMethod, const std::string& strBody)
{
    testsupport::ClientFrame request;
    request.module = nModule;
    request.method = nMethod;
    request.body = testsupport::fromHex(strBody);
    testsupport::ServerOutput out;
    Answer result;
    if (!server.answer(request, out)) return result;
    for (const testsupport::ServerFrame& frame : testsupport::serverFrames(out.bytes())) {
        ByteCompressReader reader(reinterpret_cast<const char*>(frame.body.data()), frame.body.size());
        if (frame.module == nModule && frame.command == nMethod) {
            result.reply = frame.body;
        } else if (frame.module == 1 && frame.command == 101) {
            UserProtocol::AttributesVO attributes;
            protocol::readValue(reader, attributes);
            for (const UserProtocol::IkIvVO& value : attributes.intAttributes) result.pushed[value.key] = value.value;
        } else if (frame.module == 4 && frame.command == 101) {
            ItemProtocol::BackpackVO backpack;
            protocol::readValue(reader, backpack);
            for (const ItemProtocol::ItemVO& item : backpack.items) result.stacks[item.goods.baseId] = item.goods.count;
        }
    }
    return result;
}

TEST(StandInWorldTest, EveryAnswerOfTheDefaultWorldPaysAndGivesFromTheOneRoleAndPushesWhatChanged)
{
    testsupport::ScriptedGameServer server;
    testsupport::installStandInWorld(server, "default",
                                     [](testsupport::ScriptedGameServer::Responder responder) { return responder; });
    const Answer attributes = answer(server, 1, 4, "91 4E 00");
    EXPECT_EQ(10, attributeOf(attributes.reply, 1800)) << "gold";
    EXPECT_EQ(75, attributeOf(attributes.reply, 2012)) << "stamina, full at level 15";
    struct Step
    {
        const char* what;
        int module;
        int method;
        const char* body;
        const char* reply;
        std::map<int, int> pushed;
        std::map<int, int> stacks;
    };
    const Step steps[] = {
        {"the fourth day signed: 1000 gold", 1, 16, "", "01", {{1020, 4}, {1021, 1}, {1800, 1010}}, {}},
        {"a signed day signs nothing more", 1, 16, "", "00", {{1020, 4}, {1021, 1}}, {}},
        {"the daily task's reward: 50 crystals, 100 experience", 11, 7, "F1 F8 04", "00", {{1801, 60}, {2004, 110}}, {}},
        {"a reward received once", 11, 7, "F1 F8 04", "FF FF FF FF 0F", {}, {}},
        {"the seven-day reward: 50 crystals", 11, 7, "BA 88 05", "00", {{1801, 110}}, {}},
        {"a stage challenged takes 6 stamina", 9, 6, "90 08", "00", {{2012, 69}}, {}},
        {"the first stamina purchase of the day is the first", 1, 7, "01", "01", {}, {}},
        {"it costs 50 crystals and gives 60 stamina", 1, 8, "01 01", "00", {{1801, 60}, {2012, 129}}, {}},
        {"VIP 1 buys stamina once a day", 1, 8, "02 01", "DA B1 FF FF 0F", {}, {}},
        {"a purchase number not the next is refused", 1, 8, "03 00", "FF FF FF FF 0F", {}, {}},
        {"the gold press: 20 crystals for 5 gold", 1, 8, "01 00", "00", {{1800, 1015}, {1801, 40}}, {}},
        {"Thorn Wolf summoned: 10 gold and its 10 stones", 10, 1, "94 4E", "", {{1800, 1005}}, {{20004, 0}}},
        {"the king's quality: 1000 gold and a Luck Stone", 21, 5, "", "01 01 02 00", {{1800, 5}, {1030, 2}}, {{21002, 0}}},
        {"the next takes 2000 gold the role lacks", 21, 5, "", "01 01 02 EF FF FF FF 0F", {}, {}},
        {"a 500-gold forge upgrade with 5 gold", 13, 1, "A2 F7 36 02", "01 00 00 EF FF FF FF 0F 00", {}, {}},
        {"the Iron Sword on the king raises its attack", 4, 66, "00", "", {{2000, 130}, {2001, 130}, {3002, 60}, {3008, 100}}, {}},
        {"two sweeps: 12 stamina, 200 gold, two potions", 9, 5, "90 08 02", "", {{1800, 205}, {2012, 117}}, {{21001, 2}}},
        {"ten sweeps of an elite stage take more stamina than the role holds", 9, 5, "DA 0F 0A", "01 04 00", {}, {}},
    };
    for (const Step& step : steps) {
        const Answer got = answer(server, step.module, step.method, step.body);
        if (std::string(step.reply).size() > 0) {
            EXPECT_EQ(testsupport::fromHex(step.reply), got.reply) << step.what;
        }
        EXPECT_EQ(step.pushed, got.pushed) << step.what;
        EXPECT_EQ(step.stacks, got.stacks) << step.what;
    }
    // A login later reads the same numbers.
    const Bytes later = answer(server, 1, 4, "91 4E 00").reply;
    EXPECT_EQ(205, attributeOf(later, 1800));
    EXPECT_EQ(40, attributeOf(later, 1801));
    EXPECT_EQ(117, attributeOf(later, 2012));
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

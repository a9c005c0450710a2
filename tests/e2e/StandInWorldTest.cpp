// The stand-in world behind the scripted server: the role the player creates, the rewards that join
// the backpack and the role's gold, and the stars a stage is won with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreNetwork/Protocol/RankProtocol.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

#include "TestPaths.h"
#include "support/Hex.h"
#include "support/LotteryScript.h"
#include "support/ScriptedReplies.h"
#include "support/ShopReplies.h"
#include "support/StageBattle.h"
#include "support/StandInArena.h"
#include "support/StandInWorld.h"
#include "support/StandInWorlds.h"
#include "support/WorldPrices.h"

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

    // Other kinds and other goods change neither gold nor the stack.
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


// The whole-number values the user module's attribute pushes among those frames carry, by key.
std::map<int, int> pushedValues(const Bytes& frames)
{
    std::map<int, int> values;
    for (const testsupport::ServerFrame& frame : testsupport::serverFrames(frames)) {
        if (frame.module != 1 || frame.command != 101) continue;
        ByteCompressReader reader(reinterpret_cast<const char*>(frame.body.data()), frame.body.size());
        UserProtocol::AttributesVO attributes;
        protocol::readValue(reader, attributes);
        for (const UserProtocol::IkIvVO& value : attributes.intAttributes) values[value.key] = value.value;
    }
    return values;
}

TEST(StandInWorldTest, AStagesFirstWinGivesTheExperienceOfItsLevelSoAYoungRoleRisesWithEachNewStage)
{
    // The road's stages in order, each won the first time by a role at the stage's level: the experience of
    // its level fills the level (10 held over), 5 stamina more and the limit one higher, each told once.
    testsupport::StandInWorld world(1, true);
    world.attributesReply(0);
    EXPECT_TRUE(pushesOf(world).empty()) << "no win yet";
    int nStamina = 61;
    for (int nLevel = 1; nLevel <= 8; ++nLevel) {
        const long long llStage = testsupport::kScriptedStages[nLevel - 1].id;
        world.challenge(testsupport::varintBody(llStage));
        world.winChallenged(testsupport::kStageBattleStars);
        nStamina += testsupport::kLevelStamina;
        const std::map<int, int> expected = {{2006, nLevel + 1}, {2012, nStamina}, {2014, 61 + nLevel}};
        std::map<int, int> pushed = pushedValues(pushesOf(world));
        EXPECT_EQ(world.counters().at(2007), pushed[2007]) << "the king's power grows with the level: stage " << llStage;
        for (int nKey : {2000, 2001, 2007, 3000, 3001, 3002, 3004, 3006, 3007, 3008, 3012, 3013}) pushed.erase(nKey);
        EXPECT_EQ(expected, pushed) << "stage " << llStage;
        EXPECT_TRUE(pushesOf(world).empty()) << "the rise is told once";
        const std::map<int, int> counters = world.counters();
        EXPECT_EQ(10, counters.at(2004)) << "stage " << llStage;
    }
    // A stage won again gives nothing more; a battle without a challenge neither.
    world.challenge(testsupport::varintBody(1010));
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(pushesOf(world).empty());
    testsupport::StandInWorld unchallenged(1, true);
    unchallenged.attributesReply(0);
    unchallenged.winChallenged(testsupport::kStageBattleStars);
    EXPECT_TRUE(pushesOf(unchallenged).empty());
    // A grown role's first win of a low stage counts its experience without a rise: level 15 holds 22500.
    testsupport::StandInWorld grown(15, true);
    grown.attributesReply(0);
    grown.challenge(testsupport::varintBody(1040));
    grown.winChallenged(testsupport::kStageBattleStars);
    EXPECT_EQ((std::map<int, int>{{2004, 10 + 1600}}), pushedValues(pushesOf(grown)));
}

// The king's attributes and power as the tables and the client's formula give them at a level, quality
// and star: the rates of its quality times the levels above the first (rounded down), its skills' speed,
// the star's tenth more; the power weighs them (hit points a fifth, hit and dodge a half). The armour the
// king wears from the start adds its 50 defence, which the power counts whole.
TEST(StandInWorldTest, TheKingsAttributesAndPowerFollowItsLevelQualityAndStarAndArePushedWhenTheyChange)
{
    struct Row
    {
        int level;
        bool risen;
        int hitPoints;
        int attack;
        int speed;
        int power;
    };
    const Row rows[] = {
        {1, false, 0, 0, 0, 50},   {4, false, 66, 7, 3, 80},   {4, true, 132, 16, 8, 112},
        {15, false, 308, 38, 15, 214}, {16, true, 660, 82, 22, 362},
    };
    for (const Row& row : rows) {
        testsupport::StandInWorld world(row.level, true);
        world.setGold(1000);
        world.attributesReply(0);
        if (row.risen) {
            EXPECT_EQ(testsupport::kingQualityReply(2, 0), world.riseKingQuality());
            const std::map<int, int> pushed = pushedValues(pushesOf(world));
            EXPECT_EQ(row.hitPoints, pushed.at(2001)) << row.level;
            EXPECT_EQ(row.power, pushed.at(2007)) << row.level;
        }
        const Bytes reply = world.attributesReply(0);
        EXPECT_EQ(row.hitPoints, attributeOf(reply, 2001)) << row.level;
        EXPECT_EQ(row.hitPoints, attributeOf(reply, 2000)) << row.level;
        EXPECT_EQ(row.attack, attributeOf(reply, 3002)) << row.level;
        EXPECT_EQ(row.speed, attributeOf(reply, 3008)) << row.level;
        EXPECT_EQ(row.power, attributeOf(reply, 2007)) << row.level;
    }
}

// The default world's answer to one request: its reply body (from after the command byte) and the value
// of each key its attribute pushes carry, and the count of each stack its backpack pushes carry; the text
// values they carry and each hero pushed by its server id ("quality/star talents").
struct Answer
{
    Bytes reply;
    std::map<int, int> pushed;
    std::map<int, int> stacks;
    std::map<int, std::string> texts;
    std::map<long long, std::string> heroes;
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
            for (const UserProtocol::IkSvVO& value : attributes.stringAttributes) result.texts[value.key] = value.value;
        } else if (frame.module == 10 && frame.command == 101) {
            PetProtocol::PetVO hero;
            protocol::readValue(reader, hero);
            result.heroes[hero.petId] = std::to_string(hero.qualityIdentity) + "/" + std::to_string(hero.star) + " " + hero.talents;
        } else if (frame.module == 4 && frame.command == 101) {
            ItemProtocol::BackpackVO backpack;
            protocol::readValue(reader, backpack);
            for (const ItemProtocol::ItemVO& item : backpack.items) result.stacks[item.goods.baseId] = item.goods.count;
        }
    }
    return result;
}

// One request to a world and what it answers: the reply (unchecked when ""), the attribute values, stacks,
// text values and heroes its pushes carry.
struct Step
{
    const char* what;
    int module;
    int method;
    const char* body;
    const char* reply;
    std::map<int, int> pushed;
    std::map<int, int> stacks;
    std::map<long long, std::string> heroes = {};
    std::map<int, std::string> texts = {};
};

void play(testsupport::ScriptedGameServer& server, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        const Answer got = answer(server, step.module, step.method, step.body);
        if (std::string(step.reply).size() > 0) {
            EXPECT_EQ(testsupport::fromHex(step.reply), got.reply) << step.what;
        }
        EXPECT_EQ(step.pushed, got.pushed) << step.what;
        EXPECT_EQ(step.stacks, got.stacks) << step.what;
        EXPECT_EQ(step.heroes, got.heroes) << step.what;
        EXPECT_EQ(step.texts, got.texts) << step.what;
    }
}

void installWorld(testsupport::ScriptedGameServer& server, const char* pszWorld)
{
    testsupport::installStandInWorld(server, pszWorld,
                                     [](testsupport::ScriptedGameServer::Responder responder) { return responder; });
    // The client hears of the role first.
    answer(server, 1, 4, "91 4E 00");
}

TEST(StandInWorldTest, EveryAnswerOfTheDefaultWorldPaysAndGivesFromTheOneRoleAndPushesWhatChanged)
{
    testsupport::ScriptedGameServer server;
    testsupport::installStandInWorld(server, "default",
                                     [](testsupport::ScriptedGameServer::Responder responder) { return responder; });
    const Answer attributes = answer(server, 1, 4, "91 4E 00");
    EXPECT_EQ(10, attributeOf(attributes.reply, 1800)) << "gold";
    EXPECT_EQ(75, attributeOf(attributes.reply, 2012)) << "stamina, full at level 15";
    const std::vector<Step> steps = {
        {"the fourth day signed: 1000 gold", 1, 16, "", "01", {{1020, 4}, {1021, 1}, {1800, 1010}}, {}},
        {"a signed day signs nothing more", 1, 16, "", "00", {{1020, 4}, {1021, 1}}, {}},
        {"the daily task's reward: 50 crystals, 100 experience, which fills level 15: level 16, 5 stamina more, "
         "its limit 76",
         11, 7, "F1 F8 04", "00",
         {{1801, 150}, {2004, 50}, {2006, 16}, {2012, 80}, {2014, 76},
          // The king at level 16: its hit points, attack, defence and speed grow, and its power with them.
          {2000, 330}, {2001, 330}, {3002, 40}, {3004, 74}, {3008, 16}, {2007, 223}},
         {}},
        {"a reward received once", 11, 7, "F1 F8 04", "FF FF FF FF 0F", {}, {}},
        {"the seven-day reward: 50 crystals", 11, 7, "BA 88 05", "00", {{1801, 200}}, {}},
        {"a stage challenged takes 6 stamina", 9, 6, "90 08", "00", {{2012, 74}}, {}},
        {"the first stamina purchase of the day is the first", 1, 7, "01", "01", {}, {}},
        {"it costs 50 crystals and gives 60 stamina", 1, 8, "01 01", "00", {{1801, 150}, {2012, 134}}, {}},
        {"VIP 1 buys stamina once a day", 1, 8, "02 01", "DA B1 FF FF 0F", {}, {}},
        {"a purchase number not the next is refused", 1, 8, "03 00", "FF FF FF FF 0F", {}, {}},
        {"the gold press: 20 crystals for 5 gold", 1, 8, "01 00", "00", {{1800, 1015}, {1801, 130}}, {}},
        {"Thorn Wolf summoned: 10 gold and its 10 stones, the hero pushed", 10, 1, "94 4E", "", {{1800, 1005}},
         {{20004, 0}}, {{2110004, "1/1 "}}},
        {"the king's quality: 1000 gold and a Luck Stone; quality 2 grows twice as fast, its skills add 5 speed",
         21, 5, "", "01 01 02 00",
         {{1800, 5}, {1030, 2}, {2000, 660}, {2001, 660}, {3002, 82}, {3004, 99}, {3008, 22}, {2007, 362}},
         {{21002, 0}}},
        {"the next takes 2000 gold the role lacks", 21, 5, "", "01 01 02 EF FF FF FF 0F", {}, {}},
        {"a 500-gold forge upgrade with 5 gold", 13, 1, "A2 F7 36 02", "01 00 00 EF FF FF FF 0F 00", {}, {}},
        // Its power as the formula weighs them: 312 + 220 hit points / 5 + 182 attack + 38 defence + 90 speed.
        {"the Iron Sword and the gemmed Beast Collar on the king raise its attack, power and more by what they hold",
         4, 66, "00", "",
         {{2000, 880}, {2001, 880}, {2007, 716}, {3002, 264}, {3003, 88}, {3004, 137}, {3008, 112}}, {}},
        {"three sweeps: 18 stamina, 300 gold, three potions", 9, 5, "90 08 03", "", {{1800, 305}, {2012, 116}},
         {{21001, 3}}},
        {"ten sweeps of an elite stage take more stamina than the role holds", 9, 5, "DA 0F 0A", "01 04 00", {}, {}},
        {"a friend of the list fought", 14, 14, "A1 9C 01", "00", {}, {}},
        {"a player who is no friend", 14, 14, "B1 EA 01", "FF FF FF FF 0F", {}, {}},
        {"the arena's cool-down removed: 10 crystals", 16, 10, "", "00", {{1801, 120}}, {}},
        {"an arena fight bought: 20 crystals", 16, 4, "", "00", {{1801, 100}}, {}},
        {"the second of VIP 1's two", 16, 4, "", "00", {{1801, 80}}, {}},
        {"a third", 16, 4, "", "DA B1 FF FF 0F", {}, {}},
        {"a Stamina Potion of the star shop, its second today: 15 crystals for two", 1, 23, "0E 02", "00",
         {{1801, 65}}, {{21001, 5}}},
        {"a number not the next", 1, 23, "0E 02", "FF FF FF FF 0F", {}, {}},
        {"Jade, sold out today", 1, 23, "0D 04", "DC B1 FF FF 0F", {}, {}},
        {"a Luck Stone for 20 crystals, the first today", 1, 23, "0B 01", "00", {{1801, 45}}, {{21002, 1}}},
    };
    play(server, steps);
    // A login later reads the same numbers.
    const Bytes later = answer(server, 1, 4, "91 4E 00").reply;
    EXPECT_EQ(305, attributeOf(later, 1800));
    EXPECT_EQ(45, attributeOf(later, 1801));
    EXPECT_EQ(116, attributeOf(later, 2012));
    EXPECT_EQ(16, attributeOf(later, 2006));
    // The arena page counts the fight bought.
    testsupport::StandInArena bought;
    bought.buyFight(1, [] { return 0; });
    bought.buyFight(2, [] { return 0; });
    EXPECT_EQ(bought.pageReply(), answer(server, 16, 1, "").reply);
    EXPECT_EQ(testsupport::fromHex("04 01 02 03 02"), answer(server, 1, 22, "").reply)
        << "four counts: a Luck Stone, two Life Gems, the three Jades, two Stamina Potions";
}

// The result of a lottery draw's reply, as the client reads it.
int drawResult(const Bytes& reply)
{
    ByteCompressReader reader(reinterpret_cast<const char*>(reply.data()), reply.size());
    LotteryProtocol::LotteryResultVO result;
    protocol::readValue(reader, result);
    return reader.failed() ? -12345 : result.result;
}

TEST(StandInWorldTest, ShopPurchasesDrawsAndTheVipGiftArePaidFromTheRoleAndRefusedWithTheirModulesCodes)
{
    // The "vip" role: VIP 3, 100 crystals, 10 gold, a Luck Stone.
    testsupport::ScriptedGameServer server;
    installWorld(server, "vip");
    play(server, {
        {"the dark shop's crystal offer: 6 crystals for two Luck Stones", 8, 5, "05 04", "00", {{1801, 94}}, {{21002, 3}}},
        {"an offer bought is sold out", 8, 5, "05 04", "03", {}, {}},
        {"a gold offer: 1 gold for a Stamina Potion", 8, 5, "00 04", "00", {{1800, 9}}, {{21001, 1}}},
        {"4 gold for two of another potion", 8, 5, "03 04", "00", {{1800, 5}}, {{21003, 2}}},
        {"5 gold for the role's last 5", 8, 5, "04 04", "00", {{1800, 0}}, {{21001, 2}}},
        {"a place the shop does not have: its goods changed", 8, 5, "09 04", "E6 B1 FF FF 0F", {}, {}},
        {"a refresh costs 100 crystals the role lacks", 8, 6, "04", "DB B1 FF FF 0F", {}, {}},
        {"the gold monster's shop has its own offer", 8, 5, "05 03", "00", {{1801, 88}}, {{21002, 5}}},
        {"a single hero draw: 28 crystals for a Luck Stone", 26, 2, "03", "", {{1801, 60}}, {{21002, 6}}},
        {"the free hero draw: Ember Fox, whom the role owns", 26, 2, "01", "", {}, {}},
        {"the VIP gift not bought yet", 23, 3, "", "01 00 00", {}, {}},
        {"VIP 3's gift: 30 crystals for three Stamina Potions", 23, 2, "89 A4 01 03", "00", {{1801, 30}}, {{21001, 5}}},
        {"bought once", 23, 2, "89 A4 01 03", "FE FF FF FF 0F", {}, {}},
        {"the VIP gift bought", 23, 3, "", "01 01 00", {}, {}},
        {"a gift not the role's level's", 23, 2, "89 A4 01 02", "FD FF FF FF 0F", {}, {}},
    });
    EXPECT_EQ(testsupport::mysticalShopReply({0, 3, 4, 5}, 1), answer(server, 8, 4, "04").reply);
    EXPECT_EQ(testsupport::mysticalShopReply({5}, 1), answer(server, 8, 4, "03").reply);
    struct Draw
    {
        const char* what;
        const char* type;
        int result;
    };
    const Draw draws[] = {{"the free draw is spent for a day", "01", testsupport::kLotteryNotOpen},
                          {"ten draws cost 280 crystals", "02", testsupport::kLotteryShortOfCrystal},
                          {"the key draw takes a key the role lacks", "0A", testsupport::kLotteryShortOfKeys},
                          {"the monster module's free draw is not back yet", "04", testsupport::kLotteryNotOpen}};
    for (const Draw& draw : draws) {
        const Answer got = answer(server, 26, 2, draw.type);
        EXPECT_EQ(draw.result, drawResult(got.reply)) << draw.what;
        EXPECT_TRUE(got.pushed.empty() && got.stacks.empty()) << draw.what;
    }
    const Bytes info = answer(server, 26, 1, "").reply;
    ByteCompressReader infoReader(reinterpret_cast<const char*>(info.data()), info.size());
    LotteryProtocol::LotteryInfoVO lottery;
    protocol::readValue(infoReader, lottery);
    ASSERT_FALSE(lottery.modules.empty());
    ASSERT_FALSE(lottery.modules[0].typeStates.empty());
    EXPECT_EQ(0, lottery.modules[0].typeStates[0].freeCount) << "the hero module's free draw is spent";
    EXPECT_GT(lottery.modules[0].typeStates[0].freeTime, 0);
    // A role short of the gift's crystals.
    testsupport::StandInWorld poor(15, true, 3);
    EXPECT_EQ(testsupport::fromHex("FF FF FF FF 0F"), poor.buyVipGift(testsupport::fromHex("89 A4 01 03")));
}

TEST(StandInWorldTest, HeroRisesTalentsAndSummonsArePaidAndPushTheHeroAsItNowStands)
{
    // The "grower" role: 100000 gold, Ember Fox's ten stones, level 15.
    testsupport::ScriptedGameServer server;
    installWorld(server, "grower");
    play(server, {
        {"Ember Fox's quality: 1000 gold and its ten stones", 10, 5, "81 89 7A", "", {{1800, 99000}}, {{20001, 0}},
         {{2000001, "2/1 "}}},
        {"the next takes twenty stones", 10, 5, "81 89 7A", "", {}, {}},
        {"its star: ten stones it lacks", 10, 6, "81 89 7A", "", {}, {}},
        {"a hero not the role's", 10, 5, "01", "", {}, {}},
        {"its talent 3 from its first level: 1000 gold", 10, 11, "81 89 7A 03", "01 00 03 01 E8 07", {{1800, 98000}},
         {}, {{2000001, "2/1 3_2"}}},
        {"talent 4, open from quality 2, to the top: 800, 1600 and 3200 gold", 10, 12, "81 89 7A 04",
         "01 00 04 03 E0 2B", {{1800, 92400}}, {}, {{2000001, "2/1 3_2|4_3"}}},
        {"talent 2 opens at quality 3", 10, 11, "81 89 7A 02", "01 FF FF FF FF 0F 02 00 00", {}, {}},
        {"the king's talent 2 from 0: 600 gold", 21, 7, "02", "01 00 02 01 D8 04", {{1800, 91800}}, {}, {},
         {{1035, "2_1"}}},
        {"the king's talent 1 from its first level to the top: 1000 and 2000 gold", 21, 8, "01", "01 00 01 02 B8 17",
         {{1800, 88800}}, {}, {}, {{1035, "1_3|2_1"}}},
        {"a talent at the top", 21, 7, "01", "01 FF FF FF FF 0F 01 00 00", {}, {}},
        {"Thorn Wolf summoned joins the pushed heroes", 10, 1, "94 4E", "", {{1800, 88790}}, {{20004, 0}},
         {{2110004, "1/1 "}}},
    });
    // The quality refused names the stones; the list and a later login hold what rose.
    const Answer refused = answer(server, 10, 5, "81 89 7A");
    ByteCompressReader reader(reinterpret_cast<const char*>(refused.reply.data()), refused.reply.size());
    PetProtocol::PetDataVO data;
    protocol::readValue(reader, data);
    EXPECT_EQ(testsupport::kShortOfStones, data.result);
    EXPECT_EQ(2, data.pet.qualityIdentity);
    const Bytes list = answer(server, 10, 2, "").reply;
    EXPECT_TRUE(holds(list, "3_2|4_3"));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(4, list[0]) << "the count: the three and Thorn Wolf";
    EXPECT_TRUE(holds(answer(server, 1, 4, "91 4E 00").reply, "1_3|2_1"));
    // A talent rises no higher than the role's level, and not without its gold.
    testsupport::StandInWorld young(1, true);
    young.setGold(100000);
    EXPECT_EQ(testsupport::fromHex("01 06 01 00 00"), young.riseKingTalent(testsupport::fromHex("01")));
    testsupport::StandInWorld poor(15, true);
    EXPECT_EQ(testsupport::fromHex("01 05 02 00 00"), poor.riseKingTalent(testsupport::fromHex("02")));
}

TEST(StandInWorldTest, ExperienceFillsEachLevelOfTheTableAndEachRiseAddsStaminaAndItsLimit)
{
    testsupport::StandInWorld world(1, true);
    world.attributesReply(0);
    // Level 1 holds 100, level 2 400: 600 reach level 3 with 100 over, 10 stamina more.
    world.give({testsupport::WorldKind::kExp, 0, 600});
    const Bytes risen = world.attributesReply(0);
    EXPECT_EQ(3, attributeOf(risen, 2006));
    EXPECT_EQ(110, attributeOf(risen, 2004)) << "10 held before";
    EXPECT_EQ(71, attributeOf(risen, 2012));
    EXPECT_EQ(63, attributeOf(risen, 2014));
    // A battle's experience counts the same: level 3 holds 900.
    world.takeRewards({testsupport::reward(0, 800, 4)});
    EXPECT_EQ(4, attributeOf(world.attributesReply(0), 2006));
    // The top level holds what comes.
    testsupport::StandInWorld top(30, true);
    top.give({testsupport::WorldKind::kExp, 0, 5000});
    EXPECT_EQ(30, attributeOf(top.attributesReply(0), 2006));
    EXPECT_EQ(5010, attributeOf(top.attributesReply(0), 2004));
}

// Each refusal of a purchase, a draw or a rise shows a tip of its own: the module that shows it (the
// module's own row, or the common module's when it has none) has a row for the code.
TEST(StandInWorldTest, EveryRefusalOfAPurchaseDrawOrRiseHasItsModulesTip)
{
    std::ifstream file(std::string(GAME_RESOURCE_ROOT) + "/data/TipConfig.json");
    const std::string strTips((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(strTips.empty());
    const auto hasTip = [&strTips](int nModule, int nCode) {
        const auto code = [&strTips, nCode](int nOf) {
            return strTips.find("\"code\": \"" + std::to_string(nOf) + "_" + std::to_string(nCode) + "\"") != std::string::npos;
        };
        return code(nModule) || code(0);
    };
    struct Refusal
    {
        const char* what;
        int module;
        int code;
    };
    const Refusal refusals[] = {
        {"a purchase short of crystals", 1, testsupport::kShortOfCrystal},
        {"a purchase past the day's", 1, testsupport::kNoPurchaseLeft},
        {"a star item sold out today", 1, testsupport::kNoStarItemLeft},
        {"a shop offer short of gold", 8, testsupport::kShortOfGold},
        {"a shop offer short of crystals", 8, testsupport::kShortOfCrystal},
        {"a shop offer sold out", 8, testsupport::kShopSoldOut},
        {"a shop offer changed", 8, testsupport::kShopChanged},
        {"an arena purchase short of crystals", 16, testsupport::kShortOfCrystal},
        {"an arena fight past the day's", 16, testsupport::kArenaNoPurchaseLeft},
        {"a hero's rise short of gold", 10, testsupport::kShortOfGold},
        {"a hero's rise short of stones", 10, testsupport::kShortOfStones},
        {"a talent short of gold", 10, testsupport::kTalentShortOfGold},
        {"a talent above the role's level", 10, testsupport::kTalentAboveLevel},
        {"the king's rise short of stones", 21, testsupport::kShortOfStones},
        {"a draw short of crystals", 26, testsupport::kLotteryShortOfCrystal},
        {"a draw short of keys", 26, testsupport::kLotteryShortOfKeys},
        {"a free draw not back yet", 26, testsupport::kLotteryNotOpen},
        {"the VIP gift short of crystals", 23, testsupport::kVipGiftShortOfCrystal},
        {"the VIP gift bought", 23, testsupport::kVipGiftBought},
        {"another level's VIP gift", 23, testsupport::kVipGiftNotOwnLevel},
    };
    for (const Refusal& refusal : refusals) EXPECT_TRUE(hasTip(refusal.module, refusal.code)) << refusal.what;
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

namespace {
// A piece of a package list reply by goods id, as the client reads it: "star refine attributes", or "none".
std::string pieceIn(const Bytes& list, long long llGoodsId)
{
    ByteCompressReader reader(reinterpret_cast<const char*>(list.data()), list.size());
    ItemProtocol::BackpackVO backpack;
    protocol::readValue(reader, backpack);
    for (const ItemProtocol::EquipVO& piece : backpack.equips)
        if (piece.goods.goodsId == llGoodsId)
            return std::to_string(piece.starLevel) + " " + std::to_string(piece.refineLevel) + " " + piece.attributes;
    return "none";
}
}  // namespace

// The forge's rises stay the piece's: its star, refine and the attributes the star gave (the base value
// times the rise of the star's coefficient, at least 1) are what a later login's package list sends and
// what the king takes on when it wears the piece.
TEST(StandInWorldTest, APiecesRisesAreWhatALaterLoginAndTheKingRead)
{
    testsupport::ScriptedGameServer server;
    installWorld(server, "grower");
    EXPECT_EQ("0 0 1_3002_50", pieceIn(answer(server, 4, 1, "").reply, 900001));
    const std::vector<std::pair<const char*, const char*>> rises = {
        {"star 1: 50 gains 1.5 times 50", "1 0 1_3002_125"},
        {"star 2: the coefficient stays, the gain is 1", "2 0 1_3002_126"},
    };
    for (const auto& rise : rises) {
        answer(server, 13, 1, "A1 F7 36 01");
        EXPECT_EQ(rise.second, pieceIn(answer(server, 4, 1, "").reply, 900001)) << rise.first;
    }
    answer(server, 13, 9, "A1 F7 36");
    EXPECT_EQ("2 1 1_3002_126", pieceIn(answer(server, 4, 1, "").reply, 900001)) << "refined";
    const Answer worn = answer(server, 4, 66, "00");
    // The gemmed Beast Collar goes on with it, 132 attack of its own.
    // The king's own attack at level 15 is 38.
    EXPECT_EQ(38 + 126 + 132, worn.pushed.at(3002)) << "the king's attack with the risen sword";
    // The king's power (the formation's sum counts it) weighs attack whole, beside the collar's hit points,
    // defence and speed: it moves with what is worn.
    const int nPower = 164 + 50 + (126 + 132) + 220 / 5 + 38 + 90;
    EXPECT_EQ(nPower, worn.pushed.at(2007)) << "the king's power with the risen sword";
    const Bytes login = answer(server, 1, 4, "91 4E 00").reply;
    EXPECT_EQ(38 + 126 + 132, attributeOf(login, 3002)) << "after a login";
    EXPECT_EQ(nPower, attributeOf(login, 2007)) << "the power after a login";
}

namespace {

// The task units of a list reply, as the client reads them.
std::vector<TaskProtocol::TaskUnitVO> taskUnits(const Bytes& reply)
{
    ByteCompressReader reader(reinterpret_cast<const char*>(reply.data()), reply.size());
    std::vector<TaskProtocol::TaskUnitVO> units;
    protocol::readValue(reader, units);
    return units;
}

TaskProtocol::TaskUnitVO taskUnit(const Bytes& reply)
{
    ByteCompressReader reader(reinterpret_cast<const char*>(reply.data()), reply.size());
    TaskProtocol::TaskUnitVO unit;
    protocol::readValue(reader, unit);
    return unit;
}

// "task:done/state" of each unit, in order.
std::string unitsText(const std::vector<TaskProtocol::TaskUnitVO>& units)
{
    std::string strText;
    for (const TaskProtocol::TaskUnitVO& unit : units)
        strText += (strText.empty() ? "" : " ") + std::to_string(unit.taskId) + ":" + std::to_string(unit.doneNum) +
                   "/" + std::to_string(unit.state);
    return strText;
}

// The units the task module's pushes among those frames carry, as unitsText writes them, and their kind.
std::string pushedTaskUnits(const Bytes& frames)
{
    std::string strText;
    for (const testsupport::ServerFrame& frame : testsupport::serverFrames(frames)) {
        if (frame.module != 11 || frame.command != 101) continue;
        ByteCompressReader reader(reinterpret_cast<const char*>(frame.body.data()), frame.body.size());
        TaskProtocol::TaskUnitsPushVO push;
        protocol::readValue(reader, push);
        if (reader.failed() || reader.getRemaining() != 0 || push.taskType != 0) return "unreadable";
        strText += unitsText(push.units);
    }
    return strText;
}

const Bytes kDailyKindBody = testsupport::fromHex("00");
const Bytes kStoryKindBody = testsupport::fromHex("01");

}  // namespace

TEST(StandInWorldTest, StoryAndDailyTasksCountTheRolesWinsAndFightsAndGiveTheirRewardsOnceDone)
{
    testsupport::StandInWorld world(1, true);
    world.setDailyTasks({{4999, 1, 0}, {4002, 0, 4999}});
    world.setGuideTask(6003);
    world.attributesReply(0);
    // A new role holds the main story's first task received; the next is under way, its stage not won.
    EXPECT_EQ("80001:1/7 80002:0/1 80015:0/1", unitsText(taskUnits(world.taskUnitsReply(kStoryKindBody))));
    EXPECT_EQ("4999:1/3", unitsText(taskUnits(world.taskUnitsReply(kDailyKindBody)))) << "4002 waits for 4999";
    EXPECT_EQ(testsupport::resultReply(testsupport::kTaskRewardRefused), world.receiveTaskReward(testsupport::varintBody(80002)))
        << "not done yet";
    // Stage 1-2 fought and won: its story task is done.
    EXPECT_EQ(testsupport::resultReply(0), world.challengeStage(testsupport::varintBody(1020)));
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_EQ("80001:1/7 80002:1/3 80003:0/1 80015:0/1", unitsText(taskUnits(world.taskUnitsReply(kStoryKindBody))));
    EXPECT_EQ("4999:1/3", unitsText(taskUnits(world.taskUnitsReply(kDailyKindBody))));
    pushesOf(world);
    // Its reward (500 gold, a Stamina Potion) joins the counters and is pushed; once.
    EXPECT_EQ(testsupport::resultReply(0), world.receiveTaskReward(testsupport::varintBody(80002)));
    EXPECT_EQ((std::map<int, int>{{1800, testsupport::kScriptedRoleGold + 500}}), pushedValues(pushesOf(world)));
    EXPECT_EQ(testsupport::resultReply(testsupport::kTaskRewardRefused), world.receiveTaskReward(testsupport::varintBody(80002)));
    // The daily reward: 50 crystals and 100 experience.
    EXPECT_EQ(testsupport::resultReply(0), world.receiveTaskReward(testsupport::varintBody(4999)));
    // 10 held and 400 of stage 1-2's level filled level 1's 100; with the reward's 100 they fill level 2's
    // 400 too: level 3, 10 held over.
    const Bytes receivedFrames = pushesOf(world);
    const std::map<int, int> received = pushedValues(receivedFrames);
    EXPECT_EQ("4999:1/7 4002:0/1", pushedTaskUnits(receivedFrames)) << "received, and the stage fight it accepts";
    EXPECT_EQ(testsupport::kScriptedRoleCrystal + 50, received.at(1801));
    EXPECT_EQ(10, received.at(2004));
    EXPECT_EQ(3, received.at(2006));
    // The story line's last task is the first not received, as its stage leaves it; stage 1-3 won makes it done.
    EXPECT_EQ("0/1 80003", [&world] {
        const TaskProtocol::TaskUnitVO unit = taskUnit(world.lastTaskReply(kStoryKindBody));
        return std::to_string(unit.doneNum) + "/" + std::to_string(unit.state) + " " + std::to_string(unit.taskId);
    }());
    // The daily reward accepted the stage fight, which counts the fights from then on.
    EXPECT_EQ("4999:1/7 4002:0/1", unitsText(taskUnits(world.taskUnitsReply(kDailyKindBody))));
    EXPECT_EQ(testsupport::resultReply(0), world.challengeStage(testsupport::varintBody(1030)));
    world.winChallenged(testsupport::kStageBattleStars);
    EXPECT_EQ("4002:1/3", pushedTaskUnits(pushesOf(world))) << "the fight counted is pushed";
    EXPECT_EQ("4999:1/7 4002:1/3", unitsText(taskUnits(world.taskUnitsReply(kDailyKindBody))));
    const TaskProtocol::TaskUnitVO last = taskUnit(world.lastTaskReply(kStoryKindBody));
    EXPECT_EQ(80003, last.taskId);
    EXPECT_EQ(3, last.state);
    EXPECT_EQ(6003, taskUnit(world.lastTaskReply(testsupport::fromHex("04"))).taskId) << "the guide's, as held";
}

// Each stand-in world installed and its role's attributes told.
class WorldRulesTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        installWorld(m_server, GetParam());
        m_attributes = answer(m_server, 1, 4, "91 4E 00").reply;
    }

    testsupport::ScriptedGameServer m_server;
    Bytes m_attributes;
};

namespace {

std::string worldTestName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string strName = info.param;
    std::replace(strName.begin(), strName.end(), '-', '_');
    return strName;
}

}  // namespace

TEST_P(WorldRulesTest, EveryDoneTaskCreditsItsRowsRewardsAndPushesThemAndAnUnfinishedOneIsRefused)
{
    int nGold = attributeOf(m_attributes, 1800);
    int nCrystal = attributeOf(m_attributes, 1801);
    int nDone = 0;
    for (const char* pszKind : {"00", "01"}) {
        for (const TaskProtocol::TaskUnitVO& unit : taskUnits(answer(m_server, 11, 1, pszKind).reply)) {
            if (unit.state != 1 && unit.state != 3) continue;
            const Answer got = answer(m_server, 11, 7, testsupport::toHex(testsupport::varintBody(unit.taskId)));
            if (unit.state == 1) {
                EXPECT_EQ(testsupport::resultReply(testsupport::kTaskRewardRefused), got.reply) << unit.taskId;
                continue;
            }
            ++nDone;
            EXPECT_EQ(testsupport::resultReply(0), got.reply) << unit.taskId;
            for (const testsupport::TaskRewards& task : testsupport::scriptedTaskRewards()) {
                if (task.taskId != unit.taskId) continue;
                for (const testsupport::WorldReward& reward : task.rewards) {
                    if (reward.kind == testsupport::WorldKind::kGold) nGold += reward.count;
                    if (reward.kind == testsupport::WorldKind::kCrystal) nCrystal += reward.count;
                }
            }
            if (got.pushed.count(1800) != 0) {
                EXPECT_EQ(nGold, got.pushed.at(1800)) << unit.taskId;
            }
            if (got.pushed.count(1801) != 0) {
                EXPECT_EQ(nCrystal, got.pushed.at(1801)) << unit.taskId;
            }
        }
    }
    EXPECT_GT(nDone, 0) << "each world's role has a task done";
    const Bytes later = answer(m_server, 1, 4, "91 4E 00").reply;
    EXPECT_EQ(nGold, attributeOf(later, 1800));
    EXPECT_EQ(nCrystal, attributeOf(later, 1801));
    // The tasks received read so from then on.
    for (const char* pszKind : {"00", "01"})
        for (const TaskProtocol::TaskUnitVO& unit : taskUnits(answer(m_server, 11, 1, pszKind).reply))
            EXPECT_NE(3, unit.state) << unit.taskId;
}

TEST_P(WorldRulesTest, TheRolesOwnRankingRowCarriesItsLevelAndPowerAndTheCapacityListSortsByPower)
{
    for (const char* pszList : {"01 02", "02 02"}) {
        const Answer got = answer(m_server, 24, pszList[1] == '1' ? 1 : 2, "01 64");
        ByteCompressReader reader(reinterpret_cast<const char*>(got.reply.data()), got.reply.size());
        RankProtocol::ArenaAndFCRankVO list;
        protocol::readValue(reader, list);
        ASSERT_FALSE(reader.failed());
        int nOwn = 0;
        for (size_t i = 0; i < list.elements.size(); ++i) {
            const RankProtocol::ArenaAndFCRankElementVO& element = list.elements[i];
            if (element.playerId != testsupport::kScriptedRoleId) continue;
            ++nOwn;
            EXPECT_EQ(attributeOf(m_attributes, 2006), element.level) << pszList;
            EXPECT_EQ(attributeOf(m_attributes, 2007), element.fightCapacity) << pszList;
            EXPECT_EQ(list.myRank, element.rank);
        }
        EXPECT_EQ(1, nOwn) << pszList;
        if (pszList[1] != '2') continue;
        for (size_t i = 1; i < list.elements.size(); ++i)
            EXPECT_GE(list.elements[i - 1].fightCapacity, list.elements[i].fightCapacity) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, WorldRulesTest, ::testing::ValuesIn(testsupport::kStandInWorlds), worldTestName);

TEST(StandInWorldTest, TheKingsRiseTheStoryRewardAndTheSummonOfGuideTeamAreTheRolesFromThenOn)
{
    testsupport::ScriptedGameServer server;
    installWorld(server, "guide-team");
    const std::vector<Step> steps = {
        {"the king's quality: 1000 gold and a Luck Stone; the level-4 king's hit points 66 to 132, attack 7 to "
         "16, its power 30 to 62",
         21, 5, "", "01 01 02 00",
         {{1800, 10}, {1030, 2}, {2000, 132}, {2001, 132}, {2007, 112}, {3002, 16}, {3004, 59}, {3008, 8}},
         {{21002, 1}}},
        {"the story task 1-2: 500 gold, a Stamina Potion and Thorn Wolf's last stone", 11, 7, "82 F1 04", "00",
         {{1800, 510}}, {{21001, 1}, {20004, 10}}},
        {"Thorn Wolf summoned: 10 gold and its ten stones", 10, 1, "94 4E", "", {{1800, 500}}, {{20004, 0}},
         {{2110004, "1/1 "}}},
        {"a stage challenged: 6 stamina", 9, 6, "90 08", "00", {{2012, 58}}, {}},
    };
    play(server, steps);
    // A login later, and a battle's pushes, hold the king's quality.
    const Bytes later = answer(server, 1, 4, "91 4E 00").reply;
    EXPECT_EQ(2, attributeOf(later, 1030));
    EXPECT_EQ(500, attributeOf(later, 1800));
}

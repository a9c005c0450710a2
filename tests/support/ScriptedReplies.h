#pragma once

// Bodies of the server messages that the scripted game server sends, encoded
// with the client's own body codec.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreData/ByteCompressWriter.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// Kinds of a reply's rewards: goods (of the reward's goods id) and gold.
const int kRewardItem = 0;
const int kRewardGold = 2;
// The item module's push of goods to apply to the backpack.
const int kPushBackpack = 101;

class ReplyBody
{
public:
    ReplyBody();
    ReplyBody(const ReplyBody&) = delete;
    ReplyBody& operator=(const ReplyBody&) = delete;

    ReplyBody& int8(signed char value);
    ReplyBody& int32(int value);
    ReplyBody& int64(long long value);
    ReplyBody& string(const std::string& text);
    ReplyBody& count(std::size_t count);
    Bytes bytes() const;

private:
    // Left unfilled: a scripted frame of ten thousand pushes makes one body each.
    std::unique_ptr<char[]> m_buffer;
    ByteCompressWriter m_writer;
};

// The role that the scripted server's accounts own.
const long long kScriptedRoleId = 10001;
const char* const kScriptedRoleName = "Aria";

// The user module's login reply with its result: an account owning one role
// (kScriptedRoleId), so that role selection can follow.
Bytes accountReply(int result, const std::string& userName = "player", const std::string& roleName = kScriptedRoleName);
// The same for an account that owns no role yet.
Bytes roleLessAccountReply(int result, const std::string& userName = "player");
// The user module's create reply with its result: the new role (kScriptedRoleId) as the account's one role.
Bytes createPlayerReply(int result, const std::string& roleName = kScriptedRoleName);
// The server's clock in milliseconds now, for the replies that carry the time.
long long serverNowMilliseconds();
// The reconnect reply: server time in milliseconds and result.
Bytes bindPlayerReply(long long serverMilliseconds, int result);
// The heartbeat reply: the server's time in milliseconds.
Bytes heartBeatReply(long long serverMilliseconds);
// The kick-off push body with its reason code.
Bytes kickOffBody(int code);

// The scripted role's level in roleAttributesReply: past the opening battle and the tutorial.
const int kScriptedRoleLevel = 15;
// The scripted role's gold (attribute 1800) in roleAttributesReply, like most of its other values.
const int kScriptedRoleGold = 10;
// The king's own power (fight capacity, attribute 2007) in roleAttributesReply, in the range of a scripted
// hero's, so a formation's sum and the towers' own power read as the role's.
const int kScriptedKingPower = 560;
// The attributes reply of the scripted role: a value for every key of the login's role list, 64-bit
// for the player id and the regeneration times, text for the name, the guide text and the talents.
// Recharge is open for it (1028 is 1). Defined in RoleAttributesReply.cpp, beside the game's modules.
Bytes roleAttributesReply(long long serverMilliseconds, int level = kScriptedRoleLevel,
                           const std::string& roleName = kScriptedRoleName, int gold = kScriptedRoleGold,
                           int vipLevel = 0);
// The task module's last-task reply: done count 0, the state and the task id.
Bytes lastTaskReply(int taskId, int state);
// The task module's unit list of a kind for the scripted role: a finished daily task whose reward waits
// (81003) beside an accepted one (81009); the first story task drawn, the second finished, the third and
// the first elite one accepted; the first seven-day reward drawn and the second waiting; the loop round's
// first five tasks drawn, the sixth finished and the seventh accepted.
Bytes taskUnitsReply(int kind);
// The task module's loop information: the first round of the fifteen loop tasks from 84001, no phase's
// reward taken yet (the first phase's is waiting).
Bytes loopTaskInfoReply();
// The notice module's list: one scrolling notice and one update notice, both in force around the time.
Bytes noticesReply(long long serverMilliseconds);

// The formation module's formation reply: formation 1 at level 1, the king on 22 and the first two
// scripted heroes on 11 and 33, then the units placed since (site, server id: the role's for the king, 0
// for a site left empty).
Bytes formationsReply(const std::vector<std::pair<int, long long>>& placed = {});
// The formation module's current formation of a player: the scripted role alone on site 22.
Bytes currentFormationReply(long long llOwnerId = kScriptedRoleId);
// The formation module's guard formation of a player (the scripted role's by default): the player's king
// on 22, the first scripted hero on 11.
Bytes guardFormationReply(long long llOwnerId = kScriptedRoleId);
// The formation module's answer to a saved guard formation: accepted, combination 1.
Bytes guardSavedReply();

// The pet module's hero list of the scripted role: three heroes of the sample PetConfig at level 10,
// quality step 1 and star 1, with their server ids and attributes.
struct ScriptedHero
{
    int baseId;
    long long serverId;
};
const ScriptedHero kScriptedHeroes[] = {{10001, 2000001}, {10002, 2000002}, {10003, 2000003}};
const int kScriptedHeroLevel = 10;
// Heroes recruited since (each with its kRecruitedServerIdBase server id) follow the three.
Bytes heroListReply(const std::vector<int>& recruited = {});
// The hero list of a role that owns those heroes alone (none for a new role), each as heroListReply
// writes a recruit.
Bytes ownHeroListReply(const std::vector<ScriptedHero>& heroes);
// A hero as the pet module carries it: its kind, server id, the hit points and speed of its attributes
// (the others are the same for every scripted hero), its quality identity, star and talents ("type_level"
// joined by "|").
struct HeroState
{
    int baseId;
    long long serverId;
    int hitPoints;
    int speed;
    int quality = 1;
    int star = 1;
    std::string talents;
};
// The three scripted heroes as heroListReply writes them; a hero of the role's own or recruited, as
// ownHeroListReply and the recruit reply write it.
std::vector<HeroState> scriptedHeroStates();
HeroState heroState(const ScriptedHero& hero);
Bytes heroesReply(const std::vector<HeroState>& heroes);
// The pet module's push of one hero the role now owns (10/101), as ownHeroListReply writes it, or of a
// hero as it now stands.
const int kPushHero = 101;
Bytes heroPush(const ScriptedHero& hero);
Bytes heroPush(const HeroState& hero);
// The pet module's reply of a hero changed (10/1, 10/5, 10/6): the hero and the result.
Bytes heroDataReply(const HeroState& hero, int result);
// The pet module's recruit reply to a request naming a PetConfig id: that hero, owned now with the server id
// kRecruitedServerIdBase + its id, and result 0.
const long long kRecruitedServerIdBase = 2100000;
HeroState recruitState(int nBaseId);
// A refusal code in place of 0 leaves the hero as the request named it.
Bytes recruitReply(const Bytes& request, int result = 0);
// The king's quality upgrade: king 1 at quality identity 2 (at 1 with a refusal code in place of 0).
Bytes kingEvolutionReply(int result = 0);
// The king's quality reply: king 1 at that quality identity, with the result.
Bytes kingQualityReply(int quality, int result);

// A normal stage of the sample campaign that the scripted world names, with its area.
struct ScriptedStage
{
    long long id;
    int areaId;
};
// The first chapter's road, in the order it is won. The scripted role has won the first three stages (area
// 101); the fourth (area 102) is its next.
const ScriptedStage kScriptedStages[] = {{1010, 101}, {1020, 101}, {1030, 101}, {1040, 102}, {1050, 102},
                                         {1060, 102}, {1070, 103}, {1080, 103}, {1090, 103}};
// The stars won on each stage passed, by stage id.
using StageStars = std::map<long long, int>;
// What the role starts with: 1010 and 1020 three stars each, 1030 two.
StageStars scriptedStageStars();
// The area of a stage of kScriptedStages, 0 for another.
int scriptedStageArea(long long llStage);

// The enter reply to a request body holding the stage kind: for the normal kind the last stage passed
// (the furthest won), none of the other kinds.
Bytes mapEnterReply(const Bytes& requestBody, const StageStars& stars);
// The stars of the stages passed.
Bytes mapStarsReply(const StageStars& stars);
// The varints of a request body in order; reading stops at the end of the body.
std::vector<long long> requestVarints(const Bytes& body);
// A request body of one whole number, as a client writes it (an unsigned base-128 varint).
Bytes varintBody(long long llValue);
// The chests of each area with a stage won: the area's stars summed, chests 1 and 2 of area 101 claimed
// (or those given).
Bytes mapStarRewardsReply(const StageStars& stars);
Bytes mapStarRewardsReply(const StageStars& stars, const std::vector<int>& claimed);
// The progress of the stage the request names: no fights or purchases used today, the stars it was won
// with (none before a win).
Bytes mapPositionInfoReply(const Bytes& requestBody, const StageStars& stars);
// The same with that many of the stage's fights of the day used.
Bytes mapPositionInfoReply(const Bytes& requestBody, const StageStars& stars, int nFightsUsed);
// A sweep of the stage and count the request names: each fight gives a Stamina Potion (21001) and 100 gold.
Bytes mapWipeoutReply(const Bytes& requestBody);
// The strategies of any stage: a first clear, a perfect clear and one lowest-capacity clear.
Bytes mapViewTipsReply();
// A result code alone (purchases of challenges, challenges): 0 accepted.
Bytes resultReply(int result);
// The item module's use: accepted, nothing given.
Bytes useItemReply();

// The ranking lists of module 24 (1 arena, 2 fight capacity): 30 players, the scripted role among them at
// its rank with its level and fight capacity, each with a monster king of the sample, a level, a fight
// capacity (on the capacity list in steps around the role's) and every fourth without VIP;
// the evil monsters' lists (3 damage dealt, 4 level reached): ten rivals with their results, the role
// not ranked.
const int kScriptedArenaListRank = 12;
const int kScriptedPowerListRank = 3;
const long long kScriptedRankedRival = 900003;
Bytes rankListReply(int nMethod, int nOwnLevel, int nOwnPower);

// The arena page of the scripted role: the opponents of kScriptedOpponents, no fight used or bought today,
// no cool-down, rank 126, a cool-down price of 10 and a slogan holding a masked word of the sample
// ("cheat").
const char* const kScriptedArenaSlogan = "Icheat";
const int kScriptedArenaRank = 126;
// The stored battle of the first fight record.
const long long kScriptedArenaFightId = 70001;
Bytes arenaPageReply();
// The arena's ladder of the scripted world: five opponents, ranks 124 down to 116 every second place,
// each with a king of the sample and a slogan or none.
struct ScriptedOpponent
{
    long long playerId;
    int rank;
    const char* name;
    int kingId;
    int star;
    const char* slogan;
};
const ScriptedOpponent kScriptedOpponents[] = {
    {30001, 124, "Rowan", 1, 1, "Try me"},       {30002, 122, "Mira", 10101, 1, ""},
    {30003, 120, "Tobin", 1, 3, "No mercy"},     {30004, 118, "Ilse", 10101, 2, ""},
    {30005, 116, "Garrick", 1, 5, "Top ten soon"},
};
// The arena page with those opponents, fights used and bought today and the role's rank; the rest as
// arenaPageReply.
// llNextFight: when the role may fight again (server milliseconds; 0 when it may now).
Bytes arenaPageReply(const std::vector<ScriptedOpponent>& opponents, int nFightsUsed, int nRank, int nFightsBought = 0,
                     long long llNextFight = 0);
// The opponents offered anew (16/3): those opponents, result 0.
Bytes arenaOpponentsReply(const std::vector<ScriptedOpponent>& opponents);
// The fightable check (16/14): 0, the opponent can be fought.
// The fight records (16/15): a lost defence against the first opponent, a won challenge of the second.
Bytes arenaFightLogReply();

// The goods the scripted world hands out: the equipment and items of the package list, and what each sweep
// gives.
const int kScriptedEquipment[] = {30001, 30002, 30105};
const int kScriptedItems[] = {10007, 1001, 24001, 1004};
// The soul stones of the package list: all of Thorn Wolf's (10004), one short of Frost Owl's (10005).
struct ScriptedStack
{
    int baseId;
    int count;
    long long goodsId;
};
const ScriptedStack kScriptedSoulStones[] = {{20004, 10, 900007}, {20005, 9, 900008}};
// Four more pieces in the backpack, so that a smelt can take its six: a Bone Helm (30004), a Quick Ring
// (30003), Wind Boots (30107) and a Knight Mail (30104); one each.
const ScriptedStack kScriptedSmeltPieces[] = {{30004, 1, 900010}, {30003, 1, 900011}, {30107, 1, 900012}, {30104, 1, 900013}};
// A plain piece's own attributes as the server sends them (index_key_value, "|" between): those its row of
// EquipConfig gives at star 0, unrefined, so its base and its total agree; "" for a piece the world never sends.
std::string scriptedPieceAttributes(int baseId);
// The Beast Collar of the package list, with a gem set.
const long long kScriptedGemmedPiece = 900005;
// The stack of Adventurer's Chests of the package list, which the player may use several at once.
const long long kScriptedChestStack = 900009;
const int kSweepRewardGoods = 21001;
// The chests of area 101 claimed at the start (MapStarRewardsConfig ids).
const int kScriptedClaimedChests[] = {1, 2};

// The item module's package list: an Iron Sword (30001), a Beast Collar (30105) at star 2 with a Life
// Gem set and the four smelt pieces in the main backpack, a Leather Armour (30002) worn by the scripted role; five sweep tickets
// (10007), two small stamina drinks (1001), three Life Gems (24001), four Adventurer's Chests (1004) and
// the soul stones (those given, or the default ones); then the extra stacks.
Bytes packageListReply(const std::vector<ScriptedStack>& extraStacks = {});
Bytes packageListReply(const std::vector<ScriptedStack>& extraStacks, const std::vector<ScriptedStack>& soulStones);
// The item module's backpack push of those stacks, each at its count now.
Bytes stacksPush(const std::vector<ScriptedStack>& stacks);

// One piece another player's unit wears: the unit's id and kind (0 the role, 2 a hero).
struct ScriptedWornPiece
{
    int baseId;
    long long goodsId;
    long long wearerId;
    signed char wearerType;
};
// The item module's list of the pieces the units of a viewed player wear.
Bytes wornEquipmentReply(const std::vector<ScriptedWornPiece>& pieces);

}  // namespace testsupport

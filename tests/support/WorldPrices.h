#pragma once

// What the stand-in world charges and gives, as the sample tables of Resources/data price it: the
// crystal purchases of gold, stamina and battle energy, the rewards of the scripted tasks and of the
// sign-in calendar, and the rises of the monster king.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace testsupport {

// Reward kinds as the server names them (the client's RewardKind).
namespace WorldKind {
const int kItem = 0;
const int kEquip = 1;
const int kGold = 2;
const int kCrystal = 3;
const int kExp = 4;
const int kStamina = 9;
const int kVigour = 17;
}  // namespace WorldKind

// One reward: its kind, its goods base id (items and equipment) and its count.
struct WorldReward
{
    int kind;
    int baseId;
    int count;
};

// The purchases with crystals (buy type 0 gold, 1 stamina, 2 battle energy): CrystalCostConfig's price
// of each purchase of the day in order (a purchase past the last priced one costs as the last), and
// what one purchase gives (formulas 1024, 10007 and 10009).
const int kBuyTypes = 3;
const int kPurchasePrices[kBuyTypes][3] = {{20, 40, 60}, {50, 100, 150}, {30, 60, 90}};
const WorldReward kPurchaseGives[kBuyTypes] = {{WorldKind::kGold, 0, 5},
                                               {WorldKind::kStamina, 0, 60},
                                               {WorldKind::kVigour, 0, 2}};
// Gold and stamina purchases a day at a VIP level (VipConfig's goldLevyCnt and buyConsAdd are the level
// itself); battle energy has no limit.
inline int purchasesAllowed(int nBuyType, int nVipLevel)
{
    return nBuyType == 2 ? 1 << 20 : nVipLevel;
}

// The rewards of the tasks, from their rows' drops (TaskDropConfig and NewRewardConfig): every story task
// (MissionConfig) and daily task (DailyTask), and the seven-day and loop tasks the scripted lists offer.
struct TaskRewards
{
    int taskId;
    std::vector<WorldReward> rewards;
};
inline const std::vector<TaskRewards>& scriptedTaskRewards()
{
    static const std::vector<TaskRewards> rewards = {
        {80001, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21001, 1}}},
        {80002, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21001, 1}}},
        {80003, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80004, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80005, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80006, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80007, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80008, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80009, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80010, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80011, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80012, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80013, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80014, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80015, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80016, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80017, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {80018, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kItem, 21001, 1}}},
        {80019, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {81001, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21001, 1}}},
        {81002, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21001, 1}}},
        {81003, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81004, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81005, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81006, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81007, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81008, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81009, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81010, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81011, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81012, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81013, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81014, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81015, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81016, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {81017, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {4002, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {4022, {{WorldKind::kExp, 0, 100}, {WorldKind::kGold, 0, 500}}},
        {4999, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {83001, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {83002, {{WorldKind::kCrystal, 0, 50}}},
        {84006, {{WorldKind::kExp, 0, 100}}},
    };
    return rewards;
}

// The tasks whose progress the world counts (MissionConfig, DailyTask): a story task of the main line
// (80001 on, "Clear stage 1001" the road's first stage, 1010) or of the elite line (80015 on, the elite
// stages from 2010) is done by a win of its stage; the daily tasks by the stage fights of the day (those
// that count them) or as the world starts them. num is what the row asks for.
const int kFirstStoryTask = 80001;
const int kLastMainStoryTask = 80014;
const int kFirstEliteStoryTask = 80015;
const int kLastEliteStoryTask = 80019;
inline long long storyTaskStage(int nTask)
{
    if (nTask >= kFirstStoryTask && nTask <= kLastMainStoryTask) return 1000 + 10LL * (nTask - kFirstStoryTask + 1);
    if (nTask >= kFirstEliteStoryTask && nTask <= kLastEliteStoryTask)
        return 2000 + 10LL * (nTask - kFirstEliteStoryTask + 1);
    return 0;
}
struct DailyTaskRow
{
    int taskId;
    int num;
    bool countsStageFights;
};
const DailyTaskRow kDailyTaskRows[] = {{81003, 3, true}, {81006, 1, false}, {81009, 1, false},
                                       {4002, 1, true},  {4999, 1, false}};
inline DailyTaskRow dailyTaskRow(int nTask)
{
    for (const DailyTaskRow& row : kDailyTaskRows)
        if (row.taskId == nTask) return row;
    return {nTask, 1, false};
}

// The sign-in calendar of group 1 (SignInConfig), day by day from the first: its reward, and the VIP level
// from which it is doubled (0: never).
struct SignInDay
{
    WorldReward reward;
    int doubledFromVip;
};
const SignInDay kSignInDays[] = {
    {{WorldKind::kItem, 21001, 1}, 0},  {{WorldKind::kCrystal, 0, 20}, 1}, {{WorldKind::kItem, 21002, 1}, 2},
    {{WorldKind::kGold, 0, 1000}, 0},   {{WorldKind::kItem, 21001, 5}, 0}, {{WorldKind::kCrystal, 0, 50}, 0},
    {{WorldKind::kEquip, 30001, 1}, 0}, {{WorldKind::kItem, 21003, 2}, 0}, {{WorldKind::kGold, 0, 2000}, 0},
    {{WorldKind::kItem, 21004, 1}, 0},  {{WorldKind::kItem, 21001, 2}, 0}, {{WorldKind::kCrystal, 0, 30}, 0},
    {{WorldKind::kItem, 21002, 2}, 0},  {{WorldKind::kEquip, 30002, 1}, 0}, {{WorldKind::kCrystal, 0, 80}, 3},
};

// The monster king's rises (MstKingGrowConfig by quality, MstKingStarConfig by star): the Luck Stones
// (21002) and the gold the rise from that quality or star takes; the top has no row.
const int kLuckStone = 21002;
struct KingRise
{
    int from;
    int stones;
    int gold;
};
const KingRise kKingQualityRises[] = {{1, 1, 1000}, {2, 2, 2000}};
const KingRise kKingStarRises[] = {{0, 1, 500}, {1, 1, 1000}, {2, 2, 2000}, {3, 3, 3000}};

// A unit's power (FormulaConfig 10014): its ten combat attributes by key, each with its weight, summed and
// rounded down.
struct PowerWeight
{
    int key;
    double weight;
};
const PowerWeight kPowerWeights[] = {{2001, 0.2}, {3002, 1}, {3004, 1}, {3000, 0.5}, {3001, 0.5},
                                     {3006, 1},   {3007, 1}, {3013, 1}, {3012, 1},   {3008, 1}};

// The monster king's combat attributes (MstKingConfig 1, which holds no base values; MstKingGrowConfig's
// rates by quality identity; MstKingStarConfig's per-mille bonus by star; MstKingSkillConfig's additions by
// quality), worked out as the client's quality board works them: the rate times the levels above the
// first, rounded down in single precision, with the skills' additions, then hit points and seven combat
// values times one and the star's per-mille, truncated; block and focus as they are. By key.
struct KingGrowth
{
    int key;
    float rates[3];
};
const KingGrowth kKingGrowth[] = {{2001, {20.0f, 40.0f, 60.0f}}, {3002, {2.5f, 5.0f, 7.5f}}, {3004, {1.5f, 3.0f, 4.5f}},
                                  {3006, {0.5f, 0.5f, 0.5f}},    {3007, {0.5f, 0.5f, 0.5f}}, {3008, {1.0f, 1.0f, 1.0f}},
                                  {3012, {0.25f, 0.25f, 0.25f}}, {3013, {0.25f, 0.25f, 0.25f}},
                                  {3000, {0.5f, 0.5f, 0.5f}},    {3001, {0.5f, 0.5f, 0.5f}}};
// The speed the king's skills add at quality 1, 2 and 3.
const int kKingSkillSpeed[3] = {0, 5, 10};
inline int kingStarBonus(int nStar)
{
    return nStar >= 1 ? 100 : 0;
}
inline std::map<int, int> kingAttributes(int nLevel, int nQuality, int nStar)
{
    std::map<int, int> values;
    const int nRow = std::min(std::max(nQuality, 1), 3) - 1;
    const float fBonus = static_cast<float>(kingStarBonus(nStar)) / 1000 + 1;
    for (const KingGrowth& growth : kKingGrowth) {
        int nValue = static_cast<int>(std::floor(static_cast<float>(nLevel - 1) * growth.rates[nRow]));
        if (growth.key == 3008) nValue += kKingSkillSpeed[nRow];
        const bool bPlain = growth.key == 3012 || growth.key == 3013;
        values[growth.key] = bPlain ? nValue : static_cast<int>(static_cast<float>(nValue) * fBonus);
    }
    return values;
}

// The chests of the campaign's areas (MapStarRewardsConfig): each area's three, opened by its stars; the
// first gives 500 gold, the second 500 gold and two Stamina Potions, the third 20 crystals and an Iron
// Sword (MapStarRewardsDropConfig).
struct StarChest
{
    int id;
    int areaId;
    int stars;
};
const StarChest kStarChests[] = {{1, 101, 3},  {2, 101, 6},  {3, 101, 9},  {4, 102, 3},  {5, 102, 6},  {6, 102, 9},
                                 {7, 201, 3},  {8, 201, 6},  {9, 201, 9},  {10, 111, 2}, {11, 111, 4}, {12, 111, 6},
                                 {13, 211, 2}, {14, 211, 4}, {15, 211, 6}, {16, 103, 3}, {17, 103, 6}, {18, 103, 9}};
inline std::vector<WorldReward> starChestRewards(int nChestId)
{
    switch ((nChestId - 1) % 3) {
    case 0: return {{WorldKind::kGold, 0, 500}};
    case 1: return {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21001, 2}};
    default: return {{WorldKind::kCrystal, 0, 20}, {WorldKind::kEquip, 30001, 1}};
    }
}

// A hero's rises (PetGrowConfig by quality identity, PetStarConfig by star): the hero's own soul stones
// (goods id: the hero's base id plus 10000) and the gold the rise from that quality or star takes; every
// sample hero is priced alike. Quality 3 and star 5 are the top: no price (0 stones).
const int kSoulStoneOffset = 10000;
const int kTopHeroQuality = 3;
const int kTopHeroStar = 5;
struct HeroRise
{
    int stones;
    int gold;
};
inline HeroRise heroQualityRise(int nQuality)
{
    return nQuality >= 1 && nQuality < kTopHeroQuality ? HeroRise{10 * nQuality, 1000 * nQuality} : HeroRise{0, 0};
}
inline HeroRise heroStarRise(int nStar)
{
    return nStar >= 1 && nStar < kTopHeroStar ? HeroRise{10 * nStar, 5000 * nStar} : HeroRise{0, 0};
}

// The talents (RoleTalentConfig, TalentConfig): which talent types a unit has, from which quality
// identity and at which level before any training; and the gold each level of a type costs. The king
// (MstKingConfig 1) and Ember Fox (10001) have rows of their own; every other hero opens types 1 and 2
// at quality 1, 3 at 2 and 4 at 3, at level 0.
struct TalentOpening
{
    int roleId;
    int talentType;
    int quality;
    int defaultLevel;
};
const TalentOpening kTalentOpenings[] = {{1, 1, 1, 1},     {1, 2, 1, 0},     {1, 3, 2, 0},     {1, 4, 3, 0},
                                         {10001, 3, 1, 1}, {10001, 4, 2, 0}, {10001, 1, 2, 0}, {10001, 2, 3, 0}};
inline TalentOpening talentOpening(int nRoleId, int nTalentType)
{
    bool bOwnRows = false;
    for (const TalentOpening& opening : kTalentOpenings) {
        if (opening.roleId != nRoleId) continue;
        bOwnRows = true;
        if (opening.talentType == nTalentType) return opening;
    }
    // quality 0: the unit has no such talent.
    if (bOwnRows || nTalentType < 1 || nTalentType > 4) return {nRoleId, nTalentType, 0, 0};
    return {nRoleId, nTalentType, nTalentType <= 2 ? 1 : nTalentType - 1, 0};
}
const int kTopTalentLevel = 3;
// The gold of rising to level 1, 2 and 3 of talent types 1 to 4.
const int kTalentGold[4][kTopTalentLevel] = {{500, 1000, 2000}, {600, 1200, 2400}, {500, 1000, 2000}, {800, 1600, 3200}};

// The mystical shops' offers (MysticalShopConfig with its NewRewardConfig rows): what a row gives and
// what it is paid in (2 gold, 3 crystal); a refresh costs formula 10002 (shop type 3) or 10006 (the
// others) of the refreshes made so far, in crystals.
struct ShopOffer
{
    int configId;
    WorldReward gives;
    int paidIn;
};
const ShopOffer kShopOffers[] = {{1, {WorldKind::kItem, 21001, 1}, WorldKind::kGold},
                                 {2, {WorldKind::kEquip, 30001, 1}, WorldKind::kCrystal},
                                 {3, {WorldKind::kEquip, 30002, 1}, WorldKind::kGold},
                                 {4, {WorldKind::kItem, 21002, 1}, WorldKind::kCrystal},
                                 {5, {WorldKind::kItem, 21003, 1}, WorldKind::kGold}};
const int kGoldMonsterShop = 3;
inline int shopRefreshPrice(int nShopType, int nRefreshes)
{
    return nRefreshes * (nShopType == kGoldMonsterShop ? 50 : 100);
}

// The lottery's draw types (LotteryTypeConfig): the module, how many entries a draw gives, whether it has
// a free draw (and its period in seconds), and its price in crystals, or in goods (the keys, 21006).
struct LotteryDrawType
{
    int typeId;
    int moduleId;
    int entries;
    long long freePeriodSeconds;
    int crystal;
    int keyGoods;
};
const LotteryDrawType kLotteryDrawTypes[] = {
    {1, 1, 1, 86400, 0, 0},  {2, 1, 10, 0, 280, 0}, {3, 1, 1, 0, 28, 0},  {4, 2, 1, 86400, 0, 0}, {5, 2, 1, 0, 20, 0},
    {6, 2, 5, 0, 90, 0},     {7, 3, 1, 172800, 0, 0}, {8, 3, 1, 0, 30, 0}, {9, 3, 10, 0, 270, 0}, {10, 3, 1, 0, 0, 21006}};
// What the sample draws give by LotteryConfig row: a hero (row 1, Ember Fox), Luck Stones (6), Ember Fox's
// soul stones (7).
inline WorldReward lotteryEntryReward(int nRow, int nCount)
{
    switch (nRow) {
    case 6: return {WorldKind::kItem, 21002, nCount};
    case 7: return {WorldKind::kItem, 20001, nCount};
    default: return {WorldKind::kItem, 0, 0};
    }
}

// The arena's purchases: one more fight for formula 10034's crystals, as many a day as VipConfig's
// buyArenaFightAdd (the VIP level plus one); the cool-down's removal for the page's price.
const int kArenaFightPrice = 20;
const int kArenaCoolDownPrice = 10;
inline int arenaFightsToBuy(int nVipLevel)
{
    return nVipLevel + 1;
}

// The VIP gift of a VIP level (VipConfig's bargainId, bargainCount and realPrice in crystals): as many Stamina
// Potions as the level, for ten crystals each; VIP 0 has none.
const int kVipGiftGoods = 21001;
inline int vipGiftCount(int nVipLevel)
{
    return nVipLevel;
}
inline int vipGiftPrice(int nVipLevel)
{
    return 10 * nVipLevel;
}

// The star shop's items (UpStarItemConfig by type, priced by CrystalCostConfig's rows of that type in
// crystals, each purchase of the day in order, one past the last priced costing as the last): the goods, how
// many one purchase gives and how many purchases a day.
struct StarItem
{
    int type;
    int goods;
    int number;
    int perDay;
    std::vector<int> prices;
};
inline const std::vector<StarItem>& starItems()
{
    static const std::vector<StarItem> items = {{11, 21002, 1, 5, {20, 40, 80}},
                                                {12, 24001, 1, 5, {30, 60, 90}},
                                                {13, 21003, 5, 3, {50}},
                                                {14, 21001, 2, 10, {10, 15, 20}}};
    return items;
}
// The purchases of each star item made today before any of the world's, in the order above.
const int kScriptedStarItemsBought[] = {0, 2, 3, 1};

// The experience a level holds before the next (UpgradeConfig's exp: 100 times the level squared, 0 at the
// top level 30) and the stamina reaching a level adds (addConsValue).
const int kTopLevel = 30;
inline int levelExperience(int nLevel)
{
    return nLevel >= 1 && nLevel < kTopLevel ? 100 * nLevel * nLevel : 0;
}
const int kLevelStamina = 5;

// A stage's level (PositionConfig's level): the normal road's n-th stage (1000 + 10n) is at level n, the
// elite and hell stages at theirs; 0 for a stage the tables do not hold.
inline int stageLevel(long long llStage)
{
    static const std::pair<long long, int> kOthers[] = {{2010, 10}, {2020, 11}, {2030, 13}, {2040, 14}, {3010, 10}, {3020, 10}};
    if (llStage >= 1010 && llStage <= 1120 && llStage % 10 == 0) return static_cast<int>((llStage - 1000) / 10);
    for (const auto& other : kOthers)
        if (other.first == llStage) return other.second;
    return 0;
}
// The experience a stage's first win gives: what its level holds in the level table, so a role that wins
// the stage of its own level rises one level.
inline int stageExperience(long long llStage)
{
    return levelExperience(stageLevel(llStage));
}

// The stamina a stage's challenge takes (PositionConfig's expendConsValue): the normal stages (ids below
// 2000) take 6, the elite and hell ones 12.
inline int stageStamina(long long llStage)
{
    return llStage < 2000 ? 6 : 12;
}

// The most stamina a role holds by itself at a level (UpgradeConfig's consValueUpperLimit).
inline int staminaLimit(int nLevel)
{
    return 60 + nLevel;
}

}  // namespace testsupport

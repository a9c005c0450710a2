#pragma once

// What the stand-in world charges and gives, as the sample tables of Resources/data price it: the
// crystal purchases of gold, stamina and battle energy, the rewards of the scripted tasks and of the
// sign-in calendar, and the rises of the monster king.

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

// The rewards of the tasks the scripted lists offer, from their rows' drops (TaskDropConfig and
// NewRewardConfig): the story tasks (Mission), the daily tasks, the seven-day ones and the loop's.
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
        {81003, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {81009, {{WorldKind::kCrystal, 0, 50}, {WorldKind::kExp, 0, 100}}},
        {83001, {{WorldKind::kGold, 0, 500}, {WorldKind::kItem, 21002, 2}}},
        {83002, {{WorldKind::kCrystal, 0, 50}}},
        {84006, {{WorldKind::kExp, 0, 100}}},
    };
    return rewards;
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

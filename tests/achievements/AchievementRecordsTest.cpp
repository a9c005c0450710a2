// The achievement records as the registry builds them from rows, and the reward and condition pieces.
#include "AchievementWorld.h"

#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "support/ScopedTableRow.h"

namespace {

using AchievementRecordsTest = AchievementWorld;

// A cell whose value is of another kind than the getter's reads as 0 or as an empty string, and
// does not stop the record from being built: the text "3" gives star 0, 2.5 gives race 0 and the
// number 7 gives an empty name. A missing cell, like the reward here, reads the same way.
TEST_F(AchievementRecordsTest, TheRegistryBuildsTheRecordsAndCellsOfAnotherKindReadNeutral)
{
    ScopedTableRow star(PetUpStarRewardConfig, 40, R"({"id": 40, "petStar": "3"})");
    ASSERT_NE(star.record<PetUpStarRewardVo>(), nullptr);
    EXPECT_EQ(star.record<PetUpStarRewardVo>()->getId(), 40);
    EXPECT_EQ(star.record<PetUpStarRewardVo>()->getPetStar(), 0);
    EXPECT_EQ(star.record<PetUpStarRewardVo>()->getReward(), "");
    ScopedTableRow gain(PetGainRewardConfig, 40,
                        R"({"id": 40, "petId": 10001, "petRace": 2.5, "reward": "3_10", "petOrder": 300})");
    ASSERT_NE(gain.record<PetGainVo>(), nullptr);
    EXPECT_EQ(gain.record<PetGainVo>()->getPetId(), 10001);
    EXPECT_EQ(gain.record<PetGainVo>()->getPetRace(), 0);
    EXPECT_EQ(gain.record<PetGainVo>()->getPetOrder(), 300);
    ScopedTableRow order(RewardOrderConfig, 40, R"({"id": 40, "rewardType": 2, "identity": 3, "rewardName": 7})");
    ASSERT_NE(order.record<RewardOrderVo>(), nullptr);
    EXPECT_EQ(order.record<RewardOrderVo>()->getRewardType(), 2);
    EXPECT_EQ(order.record<RewardOrderVo>()->getRewardName(), "");
    // For the remaining kinds a row with nothing but its id is enough to get a record.
    EXPECT_NE(ScopedTableRow(PetRaceConfig, 40, R"({"id": 40})").record<PetRaceVo>(), nullptr);
    EXPECT_NE(ScopedTableRow(PetUpQualityRewardConfig, 40, R"({"id": 40})").record<PetUpQualityRewardVo>(), nullptr);
    EXPECT_NE(ScopedTableRow(PetAssociationRewardConfig, 40, R"({"id": 40})").record<PetAssociationRewardVo>(), nullptr);
    EXPECT_NE(ScopedTableRow(PetCombinationConfig, 40, R"({"id": 40})").record<PetCombinationVo>(), nullptr);
}

TEST_F(AchievementRecordsTest, RewardsReadOnlyThePiecesPresent)
{
    struct Case
    {
        const char* pszReward;
        int nKind;
        int nAmount;
    };
    // Empty pieces are dropped before the first two are taken as kind and amount, so "_3_40" and
    // "3__40" both give 3 and 40. A piece that is no number reads 0 without moving the next one,
    // "x_5" giving 0 and 5, and a third piece is ignored.
    const Case cases[] = {
        {"3_100", 3, 100}, {"3", 3, 0}, {"", 0, 0}, {"_3_40", 3, 40}, {"3__40", 3, 40}, {"x_5", 0, 5}, {"3_5_9", 3, 5},
    };
    for (const Case& c : cases) {
        const AchievementReward reward = parseAchievementReward(c.pszReward);
        EXPECT_EQ(reward.nKind, c.nKind) << c.pszReward;
        EXPECT_EQ(reward.nAmount, c.nAmount) << c.pszReward;
    }
}

TEST_F(AchievementRecordsTest, ConditionsDropEmptyPieces)
{
    EXPECT_EQ(combinationMembers("101_205_317"), (std::vector<int>{101, 205, 317}));
    // The empty piece after the last underscore must not become a member 0, which no hero could
    // match.
    EXPECT_EQ(combinationMembers("101_"), (std::vector<int>{101}));
    EXPECT_TRUE(combinationMembers("").empty());
}

TEST_F(AchievementRecordsTest, ClaimKindsOfTheRowKinds)
{
    struct Case
    {
        int nRowKind;
        int nRequestKind;
        int nValue;
    };
    // The step passed in is 7 throughout. A gain has no step and sends -1 in its place, quality
    // and star pass the 7 on, and an unknown row kind such as 4 gives request kind 0 and value 0.
    const Case cases[] = {{RewardOrderVo::kGain, 1, -1}, {RewardOrderVo::kQuality, 3, 7}, {RewardOrderVo::kStar, 2, 7},
                          {4, 0, 0}};
    for (const Case& c : cases) {
        const AchievementClaimKind kind = achievementClaimOf(c.nRowKind, 7);
        EXPECT_EQ(kind.nRequestKind, c.nRequestKind) << c.nRowKind;
        EXPECT_EQ(kind.nRequestValue, c.nValue) << c.nRowKind;
    }
}

}  // namespace

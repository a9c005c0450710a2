// The rank-reward rows: their reward pairs in order of type, and the bands that hold a rank.

#include "ArenaWorld.h"

#include "GameData/TableNames.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "support/ScopedTableRow.h"

namespace {

// Puts reward rows into the arena rank-reward table and checks how RankArenaVo splits the reward
// text and compares a rank with its band. Each case goes through row(), which writes a scoped row
// and returns its record. The fixture owns the scoped rows in m_rows until it is destroyed, which
// happens before the ArenaWorld base goes.
class RankArenaVoTest : public ArenaWorld
{
protected:
    RankArenaVo* row(int nBegin, int nEnd, const std::string& strReward)
    {
        // The size is read before the new row is added, so rows held together get ids 50, 51 and
        // so on without clashing.
        m_rows.push_back(std::make_unique<ScopedTableRow>(
            ArenaRankRewardConfig, 50 + static_cast<int>(m_rows.size()),
            "{\"beginRank\": " + std::to_string(nBegin) + ", \"endRank\": " + std::to_string(nEnd) +
                ", \"reward\": \"" + strReward + "\"}"));
        return m_rows.back()->record<RankArenaVo>();
    }

    std::vector<std::unique_ptr<ScopedTableRow>> m_rows;
};

TEST_F(RankArenaVoTest, RewardPairsComeInOrderOfTypeAndTheFirstOfATypeStays)
{
    // "3_100|3_50" yields type 3 with 100: the later 50 is neither added nor kept. Empty parts and
    // parts that are no pair fall out, and the pairs around them survive.
    const struct
    {
        const char* m_pszReward;
        std::vector<int> m_types;
        std::vector<int> m_counts;
    } cases[] = {
        {"3_100|6_20", {3, 6}, {100, 20}}, {"6_20|3_100", {3, 6}, {100, 20}}, {"3_100|3_50", {3}, {100}},
        {"3_100||6_20", {3, 6}, {100, 20}}, {"", {}, {}},                     {"3_100|x_5|6", {3}, {100}},
    };
    for (const auto& c : cases) {
        RankArenaVo* pRow = row(1, 1, c.m_pszReward);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->getTypeVec(), c.m_types) << c.m_pszReward;
        EXPECT_EQ(pRow->getCountVec(), c.m_counts) << c.m_pszReward;
    }
    EXPECT_TRUE(m_harness.captureLog().contains("reward \"x_5\" is not a type_count pair; skipped"));
}

TEST_F(RankArenaVoTest, AnOpenBandHoldsEveryRankFromItsBegin)
{
    // An end of -1 lifts the upper limit, while the begin still counts: 100 is outside and 101
    // inside.
    RankArenaVo* pOpen = row(101, -1, "3_1");
    RankArenaVo* pOne = row(1, 1, "3_1");
    ASSERT_TRUE(pOpen && pOne);
    EXPECT_FALSE(pOpen->holdsRank(100));
    EXPECT_TRUE(pOpen->holdsRank(101));
    EXPECT_TRUE(pOpen->holdsRank(2000000000));
    EXPECT_TRUE(pOne->holdsRank(1));
    EXPECT_FALSE(pOne->holdsRank(2));
    EXPECT_FALSE(pOne->holdsRank(0));
}

}  // namespace

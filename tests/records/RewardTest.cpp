/*
 * Checks how rewards from server replies, drop rows and reward strings become CRewardVo records,
 * and which drops apply to the player. The mapping from kind to base id comes first, because the
 * conversions tested after it depend on it. The later tests follow drop ids of the fixture world
 * to their reward rows and compare the result, the return value and the log. Broken input is
 * expected to be logged and skipped, not to stop the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "RecordWorld.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

namespace {
// The order matters for the brace lists below: base id, kind, count, extra. It differs from the
// server's fields, where the count comes before the kind.
struct Expected
{
    int m_nBaseId;
    int m_nKind;
    int m_nCount;
    int m_nExtra;
};

void expectReward(const CRewardVo& reward, const Expected& expected)
{
    EXPECT_EQ(reward.getBaseId(), expected.m_nBaseId);
    EXPECT_EQ(reward.getKind(), expected.m_nKind);
    EXPECT_EQ(reward.getCount(), expected.m_nCount);
    EXPECT_EQ(reward.getExtra(), expected.m_nExtra);
}

class RewardTest : public ::testing::Test
{
protected:
    RewardTest() : m_pRewards(Singleton<RewardManager>::instance()) { loadRecordWorld(m_harness); }

    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    // Declared ahead of m_pRewards, so the harness is up before the manager is first asked for.
    cocos2d::testing::Harness m_harness;
    RewardManager* m_pRewards;
};

TEST_F(RewardTest, EveryKindMapsToItsBaseId)
{
    // Kinds 0, 1 and 14 keep the id passed in, here 777. Kinds that stand for a resource get a
    // fixed id instead, such as 1 for kind 2. The rest, including unknown and negative kinds, give
    // 0.
    const struct
    {
        int m_nKind;
        int m_nBaseId;
    } cases[] = {{0, 777}, {1, 777}, {14, 777}, {2, 1},   {3, 3},    {4, 2}, {6, 4},
                 {8, 5},   {9, 6},   {15, 15},  {16, 16}, {5, 0},    {7, 0}, {10, 0},
                 {11, 0},  {12, 0},  {13, 0},   {17, 0},  {1000, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nKind);
        EXPECT_EQ(RewardManager::getBaseIdByKind(c.m_nKind, 777), c.m_nBaseId);
    }
}

TEST_F(RewardTest, ServerRewardsKeepTheirKindAndTakeTheMappedBaseId)
{
    ItemProtocol::UseItemResultVO result;
    result.present = 1;
    // Each list holds id, count, kind and star. In the first, kind 4 replaces the id 999 with 2;
    // in the third, kind 7 has no resource, so the id 5 becomes 0.
    for (auto fields : {std::vector<int>{999, 50, 4, 0}, {30012, 1, 14, 0}, {5, 9, 7, 0}, {20101, 1, 1, 3}}) {
        ItemProtocol::RewardVO reward;
        reward.present = 1;
        reward.id = fields[0];
        reward.count = fields[1];
        reward.rewardType = fields[2];
        reward.star = fields[3];
        result.rewards.push_back(reward);
    }
    // The entry put in beforehand must be gone afterwards: the call replaces the list, giving four
    // rewards and not five.
    std::vector<CRewardVo> rewards{CRewardVo(1, 1, 1, 1)};
    m_pRewards->getRewardSet(result, rewards);
    ASSERT_EQ(rewards.size(), 4u);
    expectReward(rewards[0], {2, 4, 50, 0});
    expectReward(rewards[1], {30012, 14, 1, 0});
    expectReward(rewards[2], {0, 7, 9, 0});
    expectReward(rewards[3], {20101, 1, 1, 3});

    EquipProtocol::RewardVO equipReward;
    equipReward.goodsId = 88;
    equipReward.count = 7;
    equipReward.rewardType = 3;
    // Replaces the four rewards from above as well. Kind 3 turns the goods id 88 into 3, and the
    // extra value is 0 because no star is given.
    m_pRewards->getRewardSetByEquipVO({equipReward}, rewards);
    ASSERT_EQ(rewards.size(), 1u);
    expectReward(rewards[0], {3, 3, 7, 0});
}

TEST_F(RewardTest, ChangeRewardBasedIdLeavesOwnIdsAlone)
{
    // The first three kinds own their ids and keep them. Kind 3 already has its mapped id 3, so
    // mapping it again changes nothing, while 999 becomes 1 for kind 2 and 0 for kind 7.
    std::vector<CRewardVo> rewards{CRewardVo(30001, 0, 1), CRewardVo(20101, 1, 1, 2), CRewardVo(10001, 14, 1),
                                   CRewardVo(3, 3, 40),    CRewardVo(999, 2, 5),      CRewardVo(999, 7, 5)};
    m_pRewards->changeRewardBasedId(rewards);
    const int expected[] = {30001, 20101, 10001, 3, 1, 0};
    for (std::size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(rewards[i].getBaseId(), expected[i]) << i;
    EXPECT_EQ(rewards[1].getExtra(), 2);

    m_pRewards->clearRewardSet(rewards);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(RewardTest, DropRowsBecomeRewardsByTheirRewardRow)
{
    // Drop 12 comes out as kind 0 with base id 1, so a resource from a drop row takes the form of
    // an item. Drop 20 keeps its kind 7 and still counts as filled, though its base id is 0.
    const struct
    {
        int m_nDropId;
        Expected m_expected;
    } cases[] = {
        {11, {30001, 0, 5, 0}},  // item
        {12, {1, 0, 100, 0}},    // gold, shown as its item
        {13, {20101, 1, 1, 3}},  // equipment with star
        {20, {0, 7, 2, 0}},      // kind without a resource
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nDropId);
        CRewardVo reward;
        ASSERT_TRUE(m_pRewards->getTaskDropRewardsById(c.m_nDropId, reward));
        expectReward(reward, c.m_expected);
    }

    // Map star drops have their own lookup but give the same form: a hero keeps its id with kind
    // 14, and experience becomes item 2 with kind 0.
    CRewardVo hero;
    ASSERT_TRUE(m_pRewards->getMapStarDropRewardsById(31, hero));
    expectReward(hero, {10001, 14, 2, 0});
    CRewardVo exp;
    ASSERT_TRUE(m_pRewards->getMapStarDropRewardsById(32, exp));
    expectReward(exp, {2, 0, 50, 0});
}

TEST_F(RewardTest, EquipmentWithoutAUsableStarGetsZero)
{
    // An unreadable number does not make the call fail. For drop 15 the count falls to 0, is
    // logged, and the reward is still filled in.
    CRewardVo reward;
    ASSERT_TRUE(m_pRewards->getTaskDropRewardsById(15, reward));  // detail "20101", num "x"
    expectReward(reward, {20101, 1, 0, 0});
    EXPECT_TRUE(logged("TaskDropConfig id = 15: num \"x\" is not a number"));

    // The same record is used again, so the count of 0 from the first call has to be overwritten
    // with 1.
    ASSERT_TRUE(m_pRewards->getTaskDropRewardsById(21, reward));  // detail "20101_x"
    expectReward(reward, {20101, 1, 1, 0});
    EXPECT_TRUE(logged("NewRewardConfig id = 70010: star level \"x\" is not a number"));
}

TEST_F(RewardTest, BrokenOrMissingRowsFillNothing)
{
    // Drops 14 and 19 reach a reward row whose detail cannot be used, 18 points to a reward row
    // that does not exist, and 404 has no drop row.
    const struct
    {
        int m_nDropId;
        const char* m_pszLog;
    } cases[] = {
        {14, "NewRewardConfig id = 70007: detail \"abc\" has no base id"},
        {19, "NewRewardConfig id = 70008: detail \"\" has no base id"},
        {18, "table NewRewardConfig, id 99999"},
        {404, "table TaskDropConfig, id 404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nDropId);
        // Starting from -1 shows that a failed call leaves all four fields untouched; zeros could
        // be mistaken for a cleared record.
        CRewardVo reward(-1, -1, -1, -1);
        EXPECT_FALSE(m_pRewards->getTaskDropRewardsById(c.m_nDropId, reward));
        expectReward(reward, {-1, -1, -1, -1});
        EXPECT_TRUE(logged(c.m_pszLog)) << m_harness.captureLog().joined();
    }
}

TEST_F(RewardTest, RewardStringsYieldTheValidEntriesOnly)
{
    // Drop 11 gives base id 30001 and drop 12 gives 1, so the lists show which parts survived and
    // in what order. Empty parts are passed over, and a bad part does not stop those after it:
    // "-12|99999999999|12" still yields the 12.
    const struct
    {
        const char* m_pszText;
        std::vector<int> m_vecBaseIds;
    } cases[] = {
        {"11|12|", {30001, 1}},      {"", {}},           {"|", {}}, {"11||12", {30001, 1}},
        {"11|abc|12", {30001, 1}},   {"14|11", {30001}},  // broken reward row
        {"18|404|11", {30001}},                           // missing rows
        {" 11|0x0C|1e1|12", {1}},                         // not plain decimal ids
        {"-12|99999999999|12", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszText);
        // The old entry must vanish even when the text holds no valid id, as with "" and "|".
        std::vector<CRewardVo> rewards{CRewardVo(5, 5, 5, 5)};
        m_pRewards->getRwdListByRwdStr(c.m_pszText, rewards);
        std::vector<int> baseIds;
        for (const CRewardVo& reward : rewards) baseIds.push_back(reward.getBaseId());
        EXPECT_EQ(baseIds, c.m_vecBaseIds);
    }
    EXPECT_TRUE(logged("Reward string \"11|abc|12\": \"abc\" is not a drop id; skipped"));
    // A part that is not an id is never looked up as id 0.
    EXPECT_FALSE(logged("table TaskDropConfig, id 0"));
}

TEST_F(RewardTest, DropConditionsFollowKingAndJob)
{
    // King and job limits are tested one by one and then together. A drop without a row applies to
    // nobody.
    const struct
    {
        int m_nDropId;
        int m_nKingId;
        bool m_bApplies;
    } cases[] = {
        {11, 1, true},   {11, 2, true},   // any king, any job
        {13, 1, true},   {13, 2, false},  // job 1: king 1 is job 1, king 2 job 3
        {16, 1, false},  {16, 2, true},   // king 2 only
        {17, 2, true},   {17, 1, false},  // king 2 with job 3
        {13, 77, false},                  // a king without a row has no job
        {404, 1, false},                  // no drop row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_nDropId << " king " << c.m_nKingId);
        // The check takes only the drop id and reads the king from the own role, so the king is
        // set anew for every case.
        testsupport::updateOwnAttributes({{RoleKey::kKingId, c.m_nKingId}});
        EXPECT_EQ(m_pRewards->checkTastDropCondition(c.m_nDropId), c.m_bApplies);
    }
}

TEST_F(RewardTest, DropFilterReadsJobAndKing)
{
    // A part "1_n" sets the king and "2_n" the job; -1 and 0 mean that no job or king is asked
    // for. The last job wins, so "2_3|2_4" gives 4. A part with another prefix, no value or an
    // unreadable value is ignored, and "2_x|1_5" still sets king 5.
    const struct
    {
        const char* m_pszFilter;
        int m_nJob;
        int m_nKing;
    } cases[] = {
        {"", -1, 0},       {"2_3", 3, 0}, {"1_1001|2_2", 2, 1001}, {"5_9", -1, 0}, {"2_3||1_7", 3, 7},
        {"2_3|2_4", 4, 0}, {"2", -1, 0},  {"2_x|1_5", -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszFilter);
        // The filter is added after parsing, so its text needs no JSON escaping.
        CSJson::Value row = jsonRow(R"({"id": 1, "rewardId": 2, "num": "3"})");
        row["filterCondition"] = c.m_pszFilter;
        TaskDropConfigVo drop(row);
        EXPECT_EQ(drop.getJob(), c.m_nJob);
        EXPECT_EQ(drop.getConHeroId(), c.m_nKing);
        EXPECT_EQ(drop.getNum(), "3");
    }
    // A count given as a number rather than text reads as no count.
    EXPECT_EQ(TaskDropConfigVo(jsonRow(R"({"id": 1, "num": 5})")).getNum(), "");
}
}  // namespace

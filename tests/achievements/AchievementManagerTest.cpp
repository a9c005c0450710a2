// The achievement module against the recording request seam: requests byte for byte, replies written by
// hand (command byte, then the body), the red-dot checks on the sample tables (quality identities 1 to 3
// of grades 1 to 3; quality steps 2 and 3 after the gain row; star steps 3 to 6).

#include "AchievementWorld.h"

#include "GameData/TableNames.h"
#include "Common/Singleton.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "support/ScopedTableRow.h"

namespace {

// The tip texts the tests look for: an accepted hero claim shows the first two together, a refused
// claim of a hero or a combination the third alone.
const char* const kDone = "Done.";
const char* const kReceivedTip = "The task list is up to date.";
const char* const kRefusedTip = "That reward was already received.";

using AchievementManagerTest = AchievementWorld;

// The state is filled first with one record, two combinations and 40 crystal, so the later replies
// have something to replace or to leave alone.
TEST_F(AchievementManagerTest, TheStateReplyReplacesRecordsCombinationsAndCrystalAndIsTold)
{
    // The entry goes in before the state reply, so that its survival can be checked after it. The
    // two -1 stand for no quality step and no star step received.
    module()->getNoRecordPetListMap()[10002] = HaveNoRecordPet{10002, 1, -1, -1};
    answerState({1, 3}, 40, {{2000001, -1, 3, 1}});
    ASSERT_EQ(module()->getPetAchievements().size(), 1u);
    EXPECT_EQ(module()->getPetAchievements()[0].starReceived, 3);
    EXPECT_EQ(module()->getReceiveCombinationIdList(), (std::vector<int>{1, 3}));
    EXPECT_EQ(module()->getReceiveCrystalTotal(), 40);
    // The client map is the client's: a state reply leaves it.
    EXPECT_EQ(module()->getNoRecordPetListMap().size(), 1u);

    module()->reqSendGetPetAchievements();
    EXPECT_EQ(body(0), "");
    // After the command byte 08, the 01 says that a state follows. The 05 is the crystal total
    // read back below; the record list comes back empty, where it held one entry.
    replyTo(0, "08 01 00 00 05 00");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"list"}));
    EXPECT_TRUE(module()->getPetAchievements().empty());
    EXPECT_EQ(module()->getReceiveCrystalTotal(), 5);
    // An absent state changes nothing and tells nobody.
    module()->reqSendGetPetAchievements();
    // Here the byte after the command is 00, no state. The total stays 5 and the event list keeps
    // its one "list" entry from the reply before.
    replyTo(1, "08 00");
    EXPECT_EQ(m_events.m_events.size(), 1u);
    EXPECT_EQ(module()->getReceiveCrystalTotal(), 5);
}

// A claim body is three numbers in a row: the hero's server id, the request kind and the step.
// Each is written seven bits to a byte, low bits first, with the top bit set on all but its last
// byte.
TEST_F(AchievementManagerTest, ClaimRequestsCarryTheSignExtendedIdAndTheCombination)
{
    module()->reqSendReceivePetAchievement(-5, 2, 4);
    module()->reqSendReceivePetAchievement(2000001, 1, -1);
    module()->reqSendReceiveCombinationAchievement(3);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"10.9", "10.9", "10.10"}));
    // -5 is widened to 64 bits before it is written, so the id takes ten bytes, FB to 01; kind 2
    // and step 4 take one byte each.
    EXPECT_EQ(body(0), "FB FF FF FF FF FF FF FF FF 01 02 04");
    // 2000001 is 1 + 9 * 128 + 122 * 16384, hence 81 89 7A. The step -1 is written as a 32-bit
    // value, so it takes five bytes where a 64-bit one would take ten.
    EXPECT_EQ(body(1), "81 89 7A 01 FF FF FF FF 0F");
    EXPECT_EQ(body(2), "03");
}

// Follows one claim through its two halves: the state changes when the claim is sent, while the
// tips, the event and the analytics entry come with the accepting reply.
TEST_F(AchievementManagerTest, AnAcceptedClaimTipsTellsOnceAndReportsItsCrystal)
{
    own(10001, 2000001, 1);
    answerState({}, 0, {{2000001, -1, -1, 0}});
    module()->claimPetReward(2000001, 10001, RewardOrderVo::kGain, 0);
    EXPECT_EQ(body(0), "81 89 7A 01 FF FF FF FF 0F");
    // Checked before any reply: the claim itself has already added its 10 crystal to the total.
    EXPECT_EQ(module()->getReceiveCrystalTotal(), 10);
    replyTo(0, "09 00");
    EXPECT_EQ(shownTips({kDone, kReceivedTip, kRefusedTip}), (std::vector<std::string>{kDone, kReceivedTip}));
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"received"}));
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"freeCrystal:10: "}));
    EXPECT_EQ(module()->getPetAchievements()[0].gainReceived, 1);
    EXPECT_EQ(module()->getGainCrystalNum(), 10);
}

// Makes three claims of different kinds before any of them is answered, then refuses all three.
// Each refusal has to undo its own claim and ask for the state once.
TEST_F(AchievementManagerTest, ARefusedClaimLeavesNoTraceAndAsksForTheStateAgain)
{
    own(10001, 2000001, 1);
    own(10002, 2000002, 1);
    answerState({}, 7, {{2000001, -1, 3, 1}});
    // Hero 2000002 is not among the server records, so its quality step is kept in this entry of
    // the client map.
    module()->getNoRecordPetListMap()[10002] = HaveNoRecordPet{10002, 1, -1, -1};
    module()->setGainCrystalNum(99);
    // A star step on a server record, a quality step of a hero known only here, a combination.
    module()->claimPetReward(2000001, 10001, RewardOrderVo::kStar, 4);
    module()->claimPetReward(2000002, 10002, RewardOrderVo::kQuality, 2);
    module()->claimCombination(1);
    EXPECT_EQ(module()->getPetAchievements()[0].starReceived, 4);
    EXPECT_EQ(module()->getNoRecordPetListMap()[10002].qualityIdentity, 2);
    EXPECT_EQ(module()->getReceiveCombinationIdList(), (std::vector<int>{1}));
    // 7 came with the state and the three claims add 80 between them, so the total reads 87 before
    // any reply; after the refusals it is 7 again.
    EXPECT_EQ(module()->getReceiveCrystalTotal(), 7 + 30 + 20 + 30);
    // The byte after the id is the request kind: 02 for a star step here, 03 for the quality step
    // in the next body.
    EXPECT_EQ(body(0), "81 89 7A 02 04");
    EXPECT_EQ(body(1), "82 89 7A 03 02");
    EXPECT_EQ(body(2), "01");

    // A reply opens with the command it answers: the third request was 10.10, so its reply begins
    // 0A where the others begin 09. The 02 after it is the refusal.
    for (std::size_t i = 0; i < 3; ++i) replyTo(i, i == 2 ? "0A 02" : "09 02");
    EXPECT_EQ(shownTips({kDone, kReceivedTip, kRefusedTip}),
              (std::vector<std::string>{kRefusedTip, kRefusedTip, kRefusedTip}));
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_TRUE(m_analytics.m_events.empty());
    EXPECT_EQ(module()->getPetAchievements()[0].starReceived, 3);
    EXPECT_EQ(module()->getNoRecordPetListMap()[10002].qualityIdentity, -1);
    EXPECT_TRUE(module()->getReceiveCombinationIdList().empty());
    EXPECT_EQ(module()->getReceiveCrystalTotal(), 7);
    // The three 10.8 requests are not answered here, so the values checked above come from undoing
    // the claims and not from a fresh state.
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"10.9", "10.9", "10.10", "10.8", "10.8", "10.8"}));
}

// The one record belongs to id 9, so hero 10003 has neither a record nor a map entry. The claim
// creates the entry, and the refusal has to erase it, not just reset its fields.
TEST_F(AchievementManagerTest, ARefusedClaimOfAHeroWithoutEntryTakesTheNewEntryAway)
{
    own(10003, 2000003, 1);
    answerState({}, 0, {{9, -1, -1, 1}});
    module()->claimPetReward(2000003, 10003, RewardOrderVo::kGain, 0);
    // Asked with count, because operator[] would insert the very entry whose presence is being
    // checked.
    EXPECT_EQ(module()->getNoRecordPetListMap().count(10003), 1u);
    replyTo(0, "09 02");
    EXPECT_EQ(module()->getNoRecordPetListMap().count(10003), 0u);
}

// A refusal put the whole state saved at its claim back, and so undid a claim of another step of the same
// hero that the server had accepted meanwhile.
TEST_F(AchievementManagerTest, ARefusedClaimUndoesOnlyItsOwnStepOfTheHero)
{
    own(10001, 2000001, 1);
    own(10003, 2000003, 1);
    // Only the first hero gets a record, with star step 3 received; the second has to be tracked
    // in the client map.
    answerState({}, 0, {{2000001, -1, 3, 1}});
    const struct
    {
        const char* pszCase;
        long long llServerId;
        int nBaseId;
    } cases[] = {{"a server record", 2000001, 10001}, {"a hero known only here", 2000003, 10003}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // replyTo and body count requests from the start of the sink. The refusal in the first
        // case leaves a state request there, which would shift the second case's numbers.
        m_sink.clear();
        module()->claimPetReward(c.llServerId, c.nBaseId, RewardOrderVo::kStar, 4);
        module()->claimPetReward(c.llServerId, c.nBaseId, RewardOrderVo::kQuality, 2);
        ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"10.9", "10.9"}));
        // The quality step is accepted, then the star step refused.
        replyTo(1, "09 00");
        // The replies come in the other order than the claims. Undoing the star step must put back
        // 3 (or -1 without a record) and keep the quality step 2 accepted just before.
        replyTo(0, "09 02");
        if (c.llServerId == 2000001) {
            EXPECT_EQ(module()->getPetAchievements()[0].starReceived, 3);
            EXPECT_EQ(module()->getPetAchievements()[0].qualityReceived, 2);
        } else {
            // Stops here if the refusal erased the entry, since operator[] below would create a
            // fresh one.
            ASSERT_EQ(module()->getNoRecordPetListMap().count(c.nBaseId), 1u);
            EXPECT_EQ(module()->getNoRecordPetListMap()[c.nBaseId].star, -1);
            EXPECT_EQ(module()->getNoRecordPetListMap()[c.nBaseId].qualityIdentity, 2);
        }
    }
}

TEST_F(AchievementManagerTest, ACombinationAcceptedWithoutRewardRowReportsNoCrystal)
{
    ScopedTable rewards(PetAssociationRewardConfig);
    rewards.removeAllRows();
    // A leftover 50 shows that the accepted claim overwrites the number with 0 when no reward row
    // is found.
    module()->setGainCrystalNum(50);
    module()->claimCombination(2);
    replyTo(0, "0A 00");
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"combination"}));
    EXPECT_EQ(module()->getGainCrystalNum(), 0);
    EXPECT_EQ(m_analytics.m_events, (std::vector<std::string>{"freeCrystal:0: "}));
}

// One input for checkNewReward: the heroes owned, the server's records, the client map and the
// answer expected from them together.
struct NewRewardCase
{
    const char* pszName;
    // Owned (base id, quality identity); server ids 2000000 + base - 10000.
    std::vector<std::pair<int, int>> owned;
    std::vector<HeroRecord> records;
    std::vector<HaveNoRecordPet> clientMap;
    bool bNew;
};

// Each case in a world of its own: no hero or state of another case.
class AchievementNewRewardTest : public AchievementManagerTest, public ::testing::WithParamInterface<NewRewardCase>
{
};

// The state reply does not touch the client map, so the map is cleared and filled separately,
// after it. Base id 10003 gets server id 2000003.
TEST_P(AchievementNewRewardTest, NewRewardsOfOwnedHeroes)
{
    const NewRewardCase& c = GetParam();
    for (const auto& hero : c.owned) own(hero.first, 2000000 + hero.first - 10000, hero.second);
    answerState({}, 0, c.records);
    module()->getNoRecordPetListMap().clear();
    for (const HaveNoRecordPet& pet : c.clientMap) module()->getNoRecordPetListMap()[pet.petId] = pet;
    EXPECT_EQ(module()->checkNewReward(), c.bNew) << c.pszName;
}

// With no records at all, the map decides by holding the owned heroes: two entries for two heroes
// give false even with gain 0, one entry for two gives true. A hero of quality 3 with no quality
// step received has a reward waiting under a server record, but none under a map entry.
const NewRewardCase kNewRewardCases[] = {
    {"noOwnedHero", {}, {{2000001, -1, -1, 0}}, {}, false},
    {"noRecordsTheMapHoldsBoth", {{10001, 1}, {10002, 1}}, {}, {{10001, 0, -1, -1}, {10002, 0, -1, -1}}, false},
    {"noRecordsTheMapHoldsOne", {{10001, 1}, {10002, 1}}, {}, {{10001, 1, -1, -1}}, true},
    {"gainNotReceived", {{10001, 1}}, {{2000001, 2, -1, 0}}, {}, true},
    {"inclusiveSearchFindsTheLastStep", {{10001, 3}}, {{2000001, -1, -1, 1}}, {}, true},
    {"strictSearchPastTheLastStep", {{10001, 3}}, {{9, -1, -1, 1}}, {{10001, 1, -1, -1}}, false},
    {"strictSearchBelowAStep", {{10001, 2}}, {{9, -1, -1, 1}}, {{10001, 1, -1, -1}}, true},
    {"equalGrades", {{10001, 2}}, {{2000001, 2, -1, 1}}, {}, false},
    {"aHigherGrade", {{10001, 3}}, {{2000001, 2, -1, 1}}, {}, true},
    {"recordsWithoutTheHeroAndAnEmptyMap", {{10001, 1}}, {{9, -1, -1, 1}}, {}, true},
    {"recordsWithoutTheHeroNoneInTheMap", {{10001, 1}}, {{9, -1, -1, 1}}, {{10002, 1, -1, -1}}, true},
};

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EachCase, AchievementNewRewardTest, ::testing::ValuesIn(kNewRewardCases),
                         [](const ::testing::TestParamInfo<NewRewardCase>& info) { return info.param.pszName; });

// The pair counts as new only while both members are owned and its id is not among the received
// ones: one hero gives false, two give true, and a state listing 7 gives false again.
TEST_F(AchievementManagerTest, ACombinationIsNewWhenCompleteUntilReceived)
{
    ScopedTable combinations(PetCombinationConfig);
    combinations.removeAllRows();
    combinations.setRow(7, R"({"id": 7, "combinationName": "Pair", "condition": "10004_10005"})");
    own(10004, 2000004, 1);
    EXPECT_FALSE(module()->checkNewConbination());
    own(10005, 2000005, 1);
    EXPECT_TRUE(module()->checkNewConbination());
    answerState({7}, 0, {});
    EXPECT_FALSE(module()->checkNewConbination());
}

}  // namespace

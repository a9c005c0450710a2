// The sweep results on a stepped clock: fight entries 0.9 s apart, the closing light and the total, the
// close held back while they play, and the summing of rewards.

#include "ChallengeWorld.h"

#include "CCDirector.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameWorldMap/View/SweepFinishNode.h"
#include "GameModule/GameWorldMap/View/SweepResultBoard.h"
#include "GameModule/GameWorldMap/View/SweepRewardNode.h"
#include "cocos-ext.h"

// Plays a sweep result through the real board on a fixed-step clock and checks when entries
// appear, what they say and when the board lets itself be closed. sweepOf builds the server's
// answer, play pushes the board and hands it that answer, and at moves the clock to a time from
// the start of the sweep, so the times within a test must rise. The last test needs no board on
// screen: it feeds rewards straight into the static summing function.
USING_NS_CC;

namespace {

// The outer vector holds one entry per fight, in order. An empty one still gives a present result,
// just with no fights in it.
MapProtocol::WipeoutResultVO sweepOf(const std::vector<std::vector<MapProtocol::RewardVO>>& fights)
{
    MapProtocol::WipeoutResultVO result;
    result.present = 1;
    for (const auto& rewards : fights) {
        MapProtocol::RewardArrayVO fight;
        fight.present = 1;
        fight.rewards = rewards;
        result.sweepRewards.push_back(fight);
    }
    return result;
}

class SweepResultBoardTest : public ChallengeWorld
{
protected:
    SweepResultBoardTest()
    {
        // Frames that add up to whole seconds exactly.
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Map/SweepResult0.plist");
        // Created with new, so the fixture owns a reference and gives it back in the destructor.
        m_pBoard = new SweepResultBoard();
        m_pBoard->initSingleton();
    }
    ~SweepResultBoardTest() override
    {
        // The board is taken off the screen and given two frames to go before the fixture's
        // reference is dropped.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(2);
        m_pBoard->release();
    }
    void play(const MapProtocol::WipeoutResultVO& result)
    {
        m_pBoard->pushUIBoard(false, nullptr, false);
        m_pBoard->setRewardDetail(result);
    }
    unsigned int entries() { return m_pBoard->getColumn()->getChildrenCount(); }
    CCNode* entry(unsigned int uIndex)
    {
        return static_cast<CCNode*>(m_pBoard->getColumn()->getChildren()->objectAtIndex(uIndex));
    }
    // Advances to the moment, in seconds from the start of the sweep.
    void at(double dSeconds)
    {
        // Moves by the difference from the last call. Frames stepped directly on the harness are
        // not added to m_dNow, so times after them run slightly late.
        m_harness.advance(dSeconds - m_dNow);
        m_dNow = dSeconds;
    }

    SweepResultBoard* m_pBoard;
    double m_dNow = 0;
};

TEST_F(SweepResultBoardTest, FightsComeEveryPointNineSecondsThenTheLightThenTheTotal)
{
    play(sweepOf({{sweepReward(21001, 1, 0)}, {sweepReward(21001, 2, 0), sweepReward(0, 100, 2)}, {sweepReward(0, 50, 2)}}));
    EXPECT_EQ(std::string(m_pBoard->getTitleLabel()->getStringValue()), "Sweep 3 times");
    // The samples come in pairs around each appearance: 0.85 and 1.0 for the first fight at 0.9 s,
    // 3.6 and 3.75 for the light. The slack leaves room for the frame the board needs to enter.
    const struct
    {
        double m_dAt;
        unsigned int m_uEntries;
    } steps[] = {{0.85, 0}, {1.0, 1}, {1.8, 1}, {1.9, 2}, {2.7, 2}, {2.8, 3}, {3.6, 3}, {3.75, 4}, {4.5, 4}, {4.7, 5}};
    for (const auto& s : steps) {
        at(s.m_dAt);
        EXPECT_EQ(entries(), s.m_uEntries) << s.m_dAt;
    }
    EXPECT_NE(dynamic_cast<SweepFinishNode*>(entry(3)), nullptr);
    SweepRewardNode* pTotal = dynamic_cast<SweepRewardNode*>(entry(4));
    ASSERT_NE(pTotal, nullptr);
    EXPECT_STREQ(pTotal->getTitleLabel()->getString(), "Total rewards");
    EXPECT_STREQ(static_cast<SweepRewardNode*>(entry(1))->getTitleLabel()->getString(), "Fight 2");
    ASSERT_EQ(m_pBoard->getTotalRewards().size(), 2u);
    // Item 21001 came once and then twice, so 1 + 2 = 3; the currency came as 100 and 50, so 150.
    // The sums stand in order of first appearance.
    EXPECT_EQ(m_pBoard->getTotalRewards()[0].count, 3);
    EXPECT_EQ(m_pBoard->getTotalRewards()[1].count, 150);

    // A touch outside the content closes the board only once the total has had its 0.9 s.
    EXPECT_TRUE(m_pBoard->isPlaying());
    // The total came at about 4.5 s, so its interval ends near 5.4 s: at 5.3 the close is still
    // held back, at 5.7 it is not.
    at(5.3);
    m_touches.tap(ccp(20, 20));
    m_harness.step(2);
    EXPECT_TRUE(shown(m_pBoard));
    at(5.7);
    EXPECT_FALSE(m_pBoard->isPlaying());
    m_touches.tap(ccp(480, 320));
    m_harness.step(2);
    EXPECT_TRUE(shown(m_pBoard));
    m_touches.tap(ccp(20, 20));
    m_harness.step(20);
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_EQ(entries(), 0u);
}

TEST_F(SweepResultBoardTest, ASweepWithoutFightsShowsTheLightAndTheTotalWithoutATimerRun)
{
    play(sweepOf({}));
    // The sequence starts when the board enters, a frame after the push.
    at(0.85);
    EXPECT_EQ(entries(), 0u);
    at(1.05);
    EXPECT_EQ(entries(), 1u);
    at(1.95);
    ASSERT_EQ(entries(), 2u);
    EXPECT_TRUE(static_cast<SweepRewardNode*>(entry(1))->getIcons()->count() == 0);
    EXPECT_FALSE(logged("Timer Count 0"));
    at(2.9);
    EXPECT_FALSE(m_pBoard->isPlaying());
}

TEST_F(SweepResultBoardTest, SumsMergeByGoodsOrByKindAndKeepEquipmentStarsApart)
{
    const struct
    {
        const char* m_pszCase;
        std::vector<MapProtocol::RewardVO> m_rewards;
        std::vector<int> m_counts;
    } cases[] = {
        {"one item from two fights", {sweepReward(21001, 1, 0), sweepReward(21001, 2, 0)}, {3}},
        {"equipment at two star levels", {sweepReward(30001, 1, 1, 2), sweepReward(30001, 1, 1, 3), sweepReward(30001, 1, 1, 2)}, {2, 1}},
        {"two currency rewards of one kind", {sweepReward(0, 100, 2), sweepReward(0, 40, 2), sweepReward(0, 5, 3)}, {140, 5}},
        {"different items", {sweepReward(21001, 1, 0), sweepReward(21002, 1, 0)}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszCase);
        std::vector<MapProtocol::RewardVO> sums;
        for (const auto& r : c.m_rewards) SweepResultBoard::addSingleRewardToTotalSweep(sums, r);
        std::vector<int> counts;
        for (const auto& s : sums) counts.push_back(s.count);
        // Comparing whole vectors checks the number and order of the sums too: star levels 2, 3, 2
        // give {2, 1}.
        EXPECT_EQ(counts, c.m_counts);
    }
}

}  // namespace

// Building a server round into trees: one unit action per frame after the armatures load, each tree
// ending in what the round's result says, one round at a time through the battle manager; and the
// check that leaves malformed parts of an action out, logged, while the rest still builds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorld.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameCache/ArmatureCache.h"
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"
#include "GameEffect/ActionStrategy/FightEventAction.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "RecordingPlayMode.h"
#include "support/StartRecords.h"

USING_NS_CC;
using namespace FightProtocol;
using testsupport::battleUnit;
using testsupport::startRecord;

namespace {

UnitActionEventVO quietAction(int nRound)
{
    UnitActionEventVO action;
    action.present = 1;
    action.round = static_cast<short>(nRound);
    return action;
}

FightEventVO event(int nActions, int nResult)
{
    FightEventVO vo;
    vo.present = 1;
    for (int i = 0; i < nActions; ++i) vo.unitActions.push_back(quietAction(1));
    vo.fightEnd = nResult;
    return vo;
}

class FightEventActionTest : public ::testing::Test
{
protected:
    FightEventActionTest()
    {
        manager()->setPlayMode(&m_mode);
        manager()->setFightType(FightManager::FightTypeArena);
    }
    ~FightEventActionTest() override
    {
        CCAutoState::stopRunningAutoState();
        for (CCAutoState* pTree : m_trees) pTree->release();
        manager()->finishFight(false, false);
    }

    FightManager* manager() { return m_world.manager(); }

    // Builds the event asynchronously, noting the frame of every tree and of the finish.
    void build(const FightEventVO& vo, bool bStopAtOnce = false)
    {
        makeFightEventActionAsync(
            vo,
            [this](CCAutoState* pTree) {
                pTree->retain();
                m_trees.push_back(pTree);
                m_pushFrames.push_back(m_nFrame);
            },
            [this]() { m_finishFrames.push_back(m_nFrame); });
        if (bStopAtOnce) stopAsyncMakeEventAction();
        for (m_nFrame = 1; m_nFrame <= 8; ++m_nFrame) m_world.runFrames(1);
    }

    // The mode's calls each tree makes when it is played to its end.
    std::vector<std::vector<std::string>> playTrees()
    {
        std::vector<std::vector<std::string>> calls;
        for (CCAutoState* pTree : m_trees) {
            m_mode.m_calls.clear();
            pTree->startState(nullptr);
            m_world.runFrames(1);
            calls.push_back(m_mode.m_calls);
        }
        return calls;
    }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
    std::vector<CCAutoState*> m_trees;
    std::vector<int> m_pushFrames;
    std::vector<int> m_finishFrames;
    int m_nFrame = 0;
};

TEST_F(FightEventActionTest, ActionsArriveOneFrameEachAndTheLastEndsAsTheResultSays)
{
    // Every action's tree ends with the target check, then its completion.
    const std::vector<std::string> goesOn = {"site", "actions done", "next"};
    const std::vector<std::string> emptyGoesOn = {"actions done", "next"};
    struct Case
    {
        int nActions;
        int nResult;
        std::vector<std::vector<std::string>> calls;
    };
    const Case cases[] = {
        {3, 1, {goesOn, goesOn, {"site", "win", "complete"}}},
        {3, 2, {goesOn, goesOn, {"site", "lost", "complete"}}},
        {2, 0, {goesOn, goesOn}},
        // A round without actions still hands over one (empty) tree, so its end reaches the battle.
        {0, 0, {emptyGoesOn}},
        {0, 1, {{"win", "complete"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nActions << " actions, result " << c.nResult);
        manager()->startFight();
        build(event(c.nActions, c.nResult));
        // A timer's first frame only starts its count: the first tree comes on the second frame.
        std::vector<int> frames;
        for (size_t i = 0; i < c.calls.size(); ++i) frames.push_back(static_cast<int>(i) + 2);
        EXPECT_EQ(m_pushFrames, frames);
        EXPECT_EQ(m_finishFrames, std::vector<int>{static_cast<int>(c.calls.size()) + 2});
        EXPECT_EQ(manager()->isWin(), c.nResult == 1);
        EXPECT_EQ(playTrees(), c.calls);

        for (CCAutoState* pTree : m_trees) pTree->release();
        m_trees.clear();
        m_pushFrames.clear();
        m_finishFrames.clear();
        manager()->finishFight(false, false);
    }
}

TEST_F(FightEventActionTest, AStopWhileLoadingBuildsNothingAndStillFinishes)
{
    FightEventVO vo = event(2, 1);
    // Revivals make the round load armatures first.
    ActionEffectReliveVO relive;
    relive.present = 1;
    vo.unitActions[0].effect8.push_back(relive);
    build(vo, true);
    EXPECT_TRUE(m_trees.empty());
    // Once, after the armatures have loaded.
    ASSERT_EQ(m_finishFrames.size(), 1u);
    EXPECT_TRUE(Singleton<ArmatureLoader>::instance()->isIdle());
}

TEST_F(FightEventActionTest, AtOnceTheWholeRoundIsOneTreeEndingByItsResult)
{
    manager()->startFight();
    CCSerialState* pTree = makeFightEventAction(event(0, 2));
    m_mode.m_calls.clear();
    pTree->startState(nullptr);
    EXPECT_EQ(m_mode.m_calls, (std::vector<std::string>{"lost", "complete"}));
    EXPECT_FALSE(manager()->isWin());
}

TEST_F(FightEventActionTest, TheManagerBuildsQueuedRoundsOneAtATimeInOrder)
{
    manager()->startFight();
    manager()->pushFightEventToQueue(event(2, 0));
    manager()->pushFightEventToQueue(event(1, 1));
    manager()->checkFightEventToMake();
    EXPECT_TRUE(manager()->isMakingFightEvent());
    EXPECT_EQ(manager()->getFightEventCount(), 1u);
    // A second ask while building waits for the first round's end.
    manager()->checkFightEventToMake();
    EXPECT_EQ(manager()->getFightEventCount(), 1u);

    m_mode.m_calls.clear();
    m_world.runFrames(8);
    EXPECT_FALSE(manager()->isMakingFightEvent());
    EXPECT_EQ(manager()->getFightEventCount(), 0u);
    // Each tree played as it came: two of the first round, then the winning one.
    EXPECT_EQ(m_mode.m_calls,
              (std::vector<std::string>{"site", "actions done", "next", "site", "actions done", "next", "site", "win",
                                        "complete"}));
}

TEST_F(FightEventActionTest, LeavingTheBattleStopsTheBuilder)
{
    manager()->startFight();
    manager()->pushFightEventToQueue(event(3, 1));
    manager()->checkFightEventToMake();
    m_world.runFrames(1);
    m_mode.m_calls.clear();
    manager()->stopFight(true);
    m_world.runFrames(4);
    // Only the first action's tree was built and played; nothing more reached the battle.
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>{"stop"});
    EXPECT_EQ(manager()->getFightActionCount(), 0u);
}

}  // namespace

#include "BoardTestSupport.h"

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class LoadTaskTest : public ::testing::Test
{
protected:
    LoadTaskTest() : m_x(new RecordingBoard("X", m_log)), m_y(new RecordingBoard("Y", m_log)) {}

    void TearDown() override
    {
        m_harness.drainPool();
    }

    // Runs the task alone and tells whether it completed within its start.
    bool runAlone(CCTask* pTask)
    {
        CCTaskSet* pSet = CCTaskSet::create();
        pSet->addLoadTask(pTask);
        pSet->startTask(nullptr);
        return !pSet->isRunning();
    }

    // Boards and scenes the controllers hold log into it until the harness's reset ends them: declared
    // before the harness, it outlives them.
    EventLog m_log;
    cocos2d::testing::Harness m_harness;
    Held<RecordingBoard> m_x;
    Held<RecordingBoard> m_y;
};

TEST_F(LoadTaskTest, BoardLoadSkipsUnflaggedAndLoadedBoards)
{
    m_y->onSceneLoad();
    m_log.take();
    UIBoardMgrList boards{{m_x.get(), false, true}, {m_y.get(), true, true}, {m_x.get(), true, false}};
    EXPECT_TRUE(runAlone(UIBoardLoaddTask::create(boards)));
    EXPECT_EQ(m_log.take(), "load X") << "the loaded Y is not loaded again; the unflagged entry is skipped";
    EXPECT_TRUE(m_harness.captureLog().contains("count = 3"));
}

TEST_F(LoadTaskTest, BoardUnloadSkipsUnflaggedAndUnloadedBoards)
{
    m_x->onSceneLoad();
    m_log.take();
    UIBoardMgrList boards{{m_y.get(), true, true}, {m_x.get(), true, false}, {m_x.get(), false, true}};
    EXPECT_TRUE(runAlone(UIBoardUnLoaddTask::create(boards)));
    EXPECT_EQ(m_log.take(), "unload X");
    EXPECT_FALSE(m_x->isLoaded());
}

TEST_F(LoadTaskTest, ListWithoutFlagsOnlyLogsAndCompletes)
{
    UIBoardMgrList boards{{m_x.get(), false, false}};
    EXPECT_TRUE(runAlone(UIBoardLoaddTask::create(boards)));
    EXPECT_TRUE(runAlone(UIBoardUnLoaddTask::create(boards)));
    EXPECT_EQ(m_log.take(), "");
}

class StickyBoard : public UIBoard
{
public:
    void onSceneUnload() override {}
};

TEST_F(LoadTaskTest, BoardStillLoadedAfterItsUnloadStops)
{
    Held<StickyBoard> board(new StickyBoard());
    board->onSceneLoad();
    UIBoardMgrList boards{{board.get(), true, true}};
    UIBoardUnLoaddTask* pTask = UIBoardUnLoaddTask::create(boards);
    EXPECT_THROW(pTask->startTask(nullptr), CCAssertionError);
    // The assertion left it running and holding itself.
    pTask->completeTask();
}

TEST_F(LoadTaskTest, ClearingEmptiesTheEngineCachesOfUnusedFrames)
{
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Common/Common0.plist");
    ASSERT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("tips_bg.png"), nullptr);
    m_harness.drainPool();
    EXPECT_TRUE(runAlone(ClearResourceTask::create()));
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("tips_bg.png"), nullptr);
}

// The hero, backpack and formation modules' first-data tasks wait for the server: the game load ends
// with the hero list, the package list and the formation reply.
TEST_F(LoadTaskTest, GameLoadCompletesWhenTheModuleTasksHaveEnded)
{
    testsupport::RecordingRequestSink sink;
    GameLoadTask* pTask = GameLoadTask::create();
    EXPECT_FALSE(Singleton<GameController>::instance()->isModulesStarted());
    CCTaskSet* pSet = CCTaskSet::create();
    pSet->addLoadTask(pTask);
    pSet->startTask(nullptr);
    EXPECT_TRUE(Singleton<GameController>::instance()->isModulesStarted());
    EXPECT_TRUE(pSet->isRunning());
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.requests()[0].module, 10);
    sink.deliverReply(0, testsupport::fromHex("02  00"));  // no hero
    EXPECT_TRUE(pSet->isRunning());
    ASSERT_EQ(sink.requests().size(), 2u);
    EXPECT_EQ(sink.requests()[1].module, 4);
    sink.deliverReply(1, testsupport::fromHex("01  01 00 00"));  // no goods
    EXPECT_TRUE(pSet->isRunning());
    ASSERT_EQ(sink.requests().size(), 4u);
    // present, formation 1, level 1, no formation text
    sink.deliverReply(2, testsupport::fromHex("01  01 01 01 00"));
    EXPECT_FALSE(pSet->isRunning());
    Singleton<GameController>::instance()->stopAllModule();
}

}  // namespace

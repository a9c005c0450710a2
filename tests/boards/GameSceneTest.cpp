/*
 * Checks what a scene change does to the UI shared by all scenes. Entering puts the scene's
 * content node under the game's root and the UIController's root under that node, then installs
 * the touch model and face the scene type names. Leaving takes these away and closes the pushed
 * boards, whose events the tests read from the log as text. The controllers are singletons, so
 * what one scene leaves behind would reach the next.
 */
#include "BoardTestSupport.h"

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

typedef TGameScene<UIFace, TouchModel> PlainScene;

class GameSceneTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Leaves the tested scene while the fixture's members still live, so its boards close
        // before the pool is drained.
        m_game->changeScene(&m_empty);
        m_harness.drainPool();
    }

    // Boards and scenes the controllers hold log into it until the harness's reset ends them: declared
    // before the harness, it outlives them.
    EventLog m_log;
    cocos2d::testing::Harness m_harness;
    GameController* m_game = Singleton<GameController>::instance();
    UIController* m_ctrl = Singleton<UIController>::instance();
    PlainScene m_first;
    PlainScene m_second;
    PlainScene m_empty;
};

TEST_F(GameSceneTest, EnteringInstallsTheControllerTreeModelAndFace)
{
    m_game->changeScene(&m_first);
    m_harness.step();
    EXPECT_EQ(m_first.getContentNode()->getParent(), m_game->getSceneRootNode());
    EXPECT_EQ(m_ctrl->getUIRootNode()->getParent(), m_first.getContentNode());
    EXPECT_EQ(m_ctrl->getControlModel(), Singleton<TouchModel>::instance());
    EXPECT_EQ(m_ctrl->getInterFace(), Singleton<UIFace>::instance());
    EXPECT_EQ(Singleton<UIFace>::instance()->getFaceLayer()->getParent(), m_ctrl->getFaceLayer(3));
    EXPECT_TRUE(m_first.getContentNode()->isRunning());
}

TEST_F(GameSceneTest, LeavingClosesBoardsAndLeavesNoFaceOrModel)
{
    m_game->changeScene(&m_first);
    Held<RecordingBoard> board(new RecordingBoard("X", m_log));
    m_ctrl->pushUIBoard(board.get(), false, nullptr, true, false);
    // Ten seconds outlast the test, so a count of zero later can only come from the cleanup.
    m_first.getContentNode()->runAction(CCDelayTime::create(10));
    // Drops the events of opening, so that the next take holds those of leaving alone.
    m_log.take();
    m_first.onDidExit();
    EXPECT_EQ(m_log.take(), "inactive X, close X, detach X") << "leaving closes the boards by itself";
    m_first.onDidEnter();
    m_ctrl->pushUIBoard(board.get(), false, nullptr, true, false);
    m_log.take();
    m_game->changeScene(&m_second);
    EXPECT_EQ(m_log.take(), "inactive X, close X, detach X") << "closed once: the second close finds nothing";
    EXPECT_EQ(m_first.getContentNode()->getParent(), nullptr);
    EXPECT_EQ(m_first.getContentNode()->numberOfRunningActions(), 0u) << "detached with cleanup";
    EXPECT_EQ(m_ctrl->getUIRootNode()->getParent(), m_second.getContentNode());
}

TEST_F(GameSceneTest, OnDidExitUninstallsModelAndFace)
{
    m_game->changeScene(&m_first);
    m_first.onDidExit();
    EXPECT_EQ(m_ctrl->getInterFace(), nullptr);
    EXPECT_EQ(m_ctrl->getControlModel(), nullptr);
    EXPECT_EQ(m_ctrl->getUIRootNode()->getParent(), nullptr);
    // Enters again, so that the scene change in TearDown leaves an entered scene.
    m_first.onDidEnter();
}

TEST_F(GameSceneTest, BoardListKeepsOrderAndDuplicates)
{
    Held<RecordingBoard> x(new RecordingBoard("X", m_log));
    m_first.addBoard(x.get(), true, false);
    // The same board with other flags is a second entry; it neither replaces nor merges with the
    // first.
    m_first.addBoard(x.get(), false, true);
    ASSERT_EQ(m_first.getBoards().size(), 2u);
    EXPECT_TRUE(m_first.getBoards()[0].m_bLoadWithScene);
    EXPECT_TRUE(m_first.getBoards()[1].m_bUnloadWithScene);
    EXPECT_EQ(m_first.getLoadTask(), nullptr);
}

}  // namespace

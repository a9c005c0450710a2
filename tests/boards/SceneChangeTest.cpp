/*
 * Checks what changing scenes directly through the game controller does, in which order, and what
 * it leaves alone. Two recording scenes and a recording board write into one log, and each take()
 * hands out what gathered since the last one and empties it, so a test drops its setup's events
 * before the call it examines. The log is complete as soon as changeScene returns; the director's
 * running scene is compared only after a frame.
 */
#include "BoardTestSupport.h"
#include "RecordingScene.h"

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameScene/IGameScene.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class SceneChangeTest : public ::testing::Test
{
protected:
    SceneChangeTest() : m_a("A", m_log), m_b("B", m_log) { m_game = Singleton<GameController>::instance(); }

    void TearDown() override
    {
        // Runs before the members are destroyed, so what the pool releases here still finds the
        // log and the scenes alive.
        m_harness.drainPool();
    }

    // The scene controller calls into the scenes, which log into m_log, until the harness's reset ends it:
    // declared before the harness, they outlive it.
    EventLog m_log;
    RecordingScene m_a;
    RecordingScene m_b;
    cocos2d::testing::Harness m_harness;
    GameController* m_game = nullptr;
};

TEST_F(SceneChangeTest, FirstSceneStartsTheDirector)
{
    EXPECT_EQ(m_game->getRunScene(), nullptr);
    m_game->changeScene(&m_a);
    EXPECT_EQ(m_log.take(), "join A in scene, didEnter A");
    EXPECT_EQ(m_game->getRunScene(), &m_a);
    // The director takes up a new scene when it draws the next frame, so getRunningScene() means
    // nothing before this step.
    m_harness.step();
    CCScene* pRunning = CCDirector::sharedDirector()->getRunningScene();
    ASSERT_NE(pRunning, nullptr);
    EXPECT_EQ(m_game->getSceneRootNode()->getParent(), pRunning);
}

TEST_F(SceneChangeTest, SwitchClosesBoardsThenLetsTheOldSceneLeaveBeforeTheNewEnters)
{
    m_game->changeScene(&m_a);
    m_harness.step();
    CCScene* pFirst = CCDirector::sharedDirector()->getRunningScene();
    Held<RecordingBoard> board(new RecordingBoard("X", m_log));
    Singleton<UIController>::instance()->pushUIBoard(board.get(), false, nullptr, true, false);
    CCNode* pRoot = m_game->getSceneRootNode();
    // The action serves as a marker: ten seconds is far longer than the test runs, and a removal
    // with cleanup would stop it, so a count of 1 afterwards shows that the root was moved with
    // its actions intact.
    pRoot->runAction(CCDelayTime::create(10));
    m_log.take();

    m_game->changeScene(&m_b);
    EXPECT_EQ(m_log.take(), "inactive X, close X, detach X, exit A, didExit A, join B in scene, didEnter B");
    m_harness.step();
    EXPECT_NE(CCDirector::sharedDirector()->getRunningScene(), pFirst);
    EXPECT_EQ(pRoot->getParent(), CCDirector::sharedDirector()->getRunningScene()) << "the same root moved";
    EXPECT_EQ(pRoot->numberOfRunningActions(), 1u) << "moved without cleanup";
}

TEST_F(SceneChangeTest, ChangingToTheCurrentSceneLeavesAndEntersAgain)
{
    m_game->changeScene(&m_a);
    m_log.take();
    m_game->changeScene(&m_a);
    EXPECT_EQ(m_log.take(), "exit A, didExit A, join A in scene, didEnter A");
    EXPECT_EQ(m_game->getRunScene(), &m_a);
}

TEST_F(SceneChangeTest, ChangingToNoSceneDoesNothing)
{
    m_game->changeScene(&m_a);
    Held<RecordingBoard> board(new RecordingBoard("X", m_log));
    Singleton<UIController>::instance()->pushUIBoard(board.get(), false, nullptr, true, false);
    m_log.take();
    m_game->changeScene(nullptr);
    EXPECT_EQ(m_log.take(), "") << "not even the boards close";
    EXPECT_EQ(m_game->getRunScene(), &m_a);
}

}  // namespace

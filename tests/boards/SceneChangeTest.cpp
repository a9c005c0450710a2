#include "BoardTestSupport.h"

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameScene/IGameScene.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

// A scene that only writes what the controller asks of it.
class RecordingScene : public IGameScene
{
public:
    RecordingScene(const std::string& strName, EventLog& log) : m_strName(strName), m_log(log) {}

    void joinToSceneRootNode(CCNode* pRoot) override
    {
        m_log.add("join " + m_strName + (pRoot->getParent() ? " in scene" : " alone"));
    }
    void exitSceneRootNode(CCNode*) override { m_log.add("exit " + m_strName); }
    CCTask* getLoadTask() override { return nullptr; }
    void loadGameScene() override { m_log.add("loadScene " + m_strName); }
    void unloadGameScene() override { m_log.add("unloadScene " + m_strName); }
    void onDidEnter() override { m_log.add("didEnter " + m_strName); }
    void onDidExit() override { m_log.add("didExit " + m_strName); }
    UIBoardMgrList& getBoards() override { return m_boards; }
    void addBoard(UIBoard* pBoard, bool bLoad, bool bUnload) override
    {
        m_boards.push_back(UIBoardMgrInfo{pBoard, bLoad, bUnload});
    }

private:
    std::string m_strName;
    EventLog& m_log;
    UIBoardMgrList m_boards;
};

class SceneChangeTest : public ::testing::Test
{
protected:
    SceneChangeTest() : m_game(Singleton<GameController>::instance()), m_a("A", m_log), m_b("B", m_log) {}

    void TearDown() override
    {
        destroyBoardSingletons();
        m_harness.drainPool();
    }

    cocos2d::testing::Harness m_harness;
    EventLog m_log;
    GameController* m_game;
    RecordingScene m_a;
    RecordingScene m_b;
};

TEST_F(SceneChangeTest, FirstSceneStartsTheDirector)
{
    EXPECT_EQ(m_game->getRunScene(), nullptr);
    m_game->changeScene(&m_a);
    EXPECT_EQ(m_log.take(), "join A in scene, didEnter A");
    EXPECT_EQ(m_game->getRunScene(), &m_a);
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

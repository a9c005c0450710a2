/*
 * Builds the world that the main-scene tests run in and drives it frame by frame. The constructor
 * starts the board world on the harness, keeps the controller it returns, registers the hooks and
 * sets a role, so a test body begins with all of that in place. The helpers then act on the same
 * controller, harness and engine director, and what they change shows up as frames are stepped.
 * TearDown takes the hooks off before it drains the pool.
 */
#include "MainSceneFixture.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "GameCache/UnitSkinCache.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreUI/UIFace.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameRoot/GameDataSetup.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameScene/TouchModel.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "support/AudioCalls.h"
#include "support/BoardWorld.h"
#include "TestPaths.h"

USING_NS_CC;

MainSceneTest::MainSceneTest()
{
    m_ctrl = startBoardWorld(m_harness, GAME_RESOURCE_ROOT, kFrame);
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    setRole(15);
    // Start-up may already have logged sounds; emptying the log here lets a test count just its
    // own.
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
}

void MainSceneTest::TearDown()
{
    // The notifier was given the address of a fixture member, so it must let go before the fixture
    // is destroyed.
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
    m_harness.drainPool();
}

void MainSceneTest::setRole(int nLevel, int nVipLevel)
{
    // The VIP argument defaults to 0, so a later setRole(20) also puts the VIP value back to 0.
    testsupport::updateOwnAttributes({{2006, nLevel}, {2016, nVipLevel}, {1005, 10002}});
    // As the login does: the level the role logged in with is not a rise.
    Singleton<LoginManager>::instance()->setFirstLoginLevel(nLevel);
}

int MainSceneTest::lockCount()
{
    return m_ctrl->getDisableInteractLock()->getRefCount();
}

bool MainSceneTest::touchesOn()
{
    return CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents();
}

int MainSceneTest::takeAudio(const std::string& strCall, const std::string& strFile)
{
    return takeAudioCalls(strCall, strFile);
}

void MainSceneTest::pushNow(UIBoard* pBoard)
{
    m_ctrl->pushUIBoard(pBoard, false, nullptr, true, false);
}

void MainSceneTest::putOnStage(CCNode* pNode)
{
    CCDirector::sharedDirector()->getRunningScene()->addChild(pNode);
}

SceneMain* MainSceneTest::enterMainScene()
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    // The scene joins the board layers itself.
    if (!Singleton<GameController>::instance()->getRunScene()) m_ctrl->getUIRootNode()->removeFromParentAndCleanup(false);
    Singleton<GameController>::instance()->changeScene(pScene);
    // The engine scene takes over at the next frame.
    m_harness.step();
    return pScene;
}

int MainSceneTest::framesUntilClosed(UIBoard* pBoard, int nLimit)
{
    // The step comes before the check, so a board that is already closed gives 1, not 0. With
    // nLimit 0 no frame is stepped and the result is -1.
    for (int i = 1; i <= nLimit; ++i) {
        m_harness.step();
        if (!shown(pBoard)) return i;
    }
    return -1;
}

void MainSceneTest::useFixtureTables(const std::string& strFolder)
{
    testsupport::loadWorldTables(
        m_harness, testsupport::TablesSource{GAME_RESOURCE_ROOT, std::string(GAME_TEST_DIR) + "/fixtures/" + strFolder + "/", {}});
}

/*
 * Checks what the game does when it returns from the background after a given absence. enterGame()
 * brings it to a logged-in state in a scene other than the login scene, stayAway() plays the
 * absence in seconds, and the tests then compare scene, modules, connection and login state. A new
 * login takes an absence of at least 1800 seconds and a login that is still set. The scene showing
 * at that moment decides whether the modules are torn down and how the login scene is reached.
 */
#include "CoreController/GameController.h"
#include "SimpleAudioEngine.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameScene/SceneSwitchLoad.h"
#include "StartupFixture.h"

namespace {

// A scene of the game proper, as the main scene will be.
class LifecycleTest : public StartupFixture
{
protected:
    // Logged in and inside the game: another scene shows and the modules run.
    void enterGame()
    {
        // The login comes first, as it passes through the login scene; the change of scene after
        // it takes the game out of there.
        launchAndLogIn();
        controller()->changeScene(&m_playScene);
        controller()->startAllModule();
    }

    PlayScene m_playScene;
};

// 1799 is the last second below the limit, and with the 1800 of the next test it pins the limit to
// the second.
TEST_F(LifecycleTest, AnAbsenceOf1799SecondsKeepsTheGameAsItWas)
{
    enterGame();
    stayAway(1799);
    // Gives a delayed switch through the loading scene time to happen, so that an unchanged scene
    // means something.
    advance(5);

    EXPECT_EQ(&m_playScene, runScene());
    EXPECT_TRUE(controller()->isModulesStarted());
    EXPECT_TRUE(network()->isConnected());
    EXPECT_FALSE(m_server.waitForClientClosed(50));
    EXPECT_TRUE(Singleton<LoginManager>::instance()->getLoginState());
}

TEST_F(LifecycleTest, AnAbsenceOf1800SecondsWhileLoggedInClosesTheConnectionAndReturnsToTheLoginScene)
{
    enterGame();
    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    pAudio->playBackgroundMusic("audio/bgm_login.mp3", true);
    stayAway(1800);

    // The music paused on leaving plays again, the relogin notwithstanding.
    EXPECT_TRUE(pAudio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_server.waitForClientClosed());
    EXPECT_FALSE(controller()->isModulesStarted());
    EXPECT_FALSE(controller()->isModulesLoaded());
    EXPECT_FALSE(Singleton<LoginManager>::instance()->getLoginState());
    // Through the loading scene, which takes at least 4 s.
    advance(1);
    // One second in, the loading scene still shows; with the next 4 the total is 5 seconds, past
    // its minimum.
    EXPECT_EQ(Singleton<SceneNormalTrs>::instance(), runScene());
    advance(4);
    EXPECT_EQ(loginScene(), runScene());
}

TEST_F(LifecycleTest, AnyAbsenceWithoutALoginChangesNothing)
{
    enterGame();
    // The connection stays open here, so it is the login state alone that keeps the 7200 seconds,
    // four times the limit, from bringing a new login.
    Singleton<LoginManager>::instance()->setLoginState(false);
    stayAway(7200);
    advance(5);

    EXPECT_EQ(&m_playScene, runScene());
    EXPECT_TRUE(network()->isConnected());
    EXPECT_TRUE(controller()->isModulesStarted());
}

TEST_F(LifecycleTest, ALongAbsenceOnTheLoginSceneLeavesTheModulesAndTheScene)
{
    launchAndLogIn();
    // The login leaves the modules loaded but not started, so they are started by hand to see that
    // the return doesn't stop them.
    controller()->startAllModule();
    stayAway(1800);

    EXPECT_TRUE(m_server.waitForClientClosed());
    EXPECT_EQ(loginScene(), runScene());
    EXPECT_TRUE(controller()->isModulesLoaded());
    EXPECT_TRUE(controller()->isModulesStarted());
}

TEST_F(LifecycleTest, ALongAbsenceWithoutAConnectionMarksTheNewLoginAndLeavesTheLoadingSceneDirectly)
{
    enterGame();
    // Drops the connection but not the login state, which is why the absence still leads to a new
    // login.
    network()->closeNet();
    Singleton<SceneNormalTrs>::instance()->changeToScene(&m_playScene, nullptr);
    ASSERT_EQ(Singleton<SceneNormalTrs>::instance(), runScene());
    stayAway(1800);

    EXPECT_EQ(kProcessRelogin, network()->getProcessState());
    // No time is advanced before this check: from the loading scene the switch happens at once
    // instead of starting another loading pass.
    EXPECT_EQ(loginScene(), runScene());
    EXPECT_FALSE(controller()->isModulesLoaded());
}

}  // namespace

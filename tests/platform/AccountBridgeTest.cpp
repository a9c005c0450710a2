#include <gtest/gtest.h>

#include <cstdlib>

#include "Common/CommonImp.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "cocos2d.h"
#include "GameAccount/AccountEvents.h"
#include "GameAccount/AccountManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/NetTipBoard.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "PlatformTestSupport.h"
#include "StandInAccountMode.h"
#include "StandInDataMode.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

const char* const kSwitched = R"({"service":"publisher","event":"accountSwitched"})";

class AccountBridgeTest : public ::testing::Test
{
protected:
    AccountBridgeTest()
    {
        // The member initialisers have already run here, so the engine harness exists before any
        // manager is given work.
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        g_bPPCanLoginOut = false;
        // A logout that returns to the login scene finds the process's one automatic login done.
        LoginView::setAutoLogin(false);
        // Login fills in the name and password but must leave the server id alone; the first test
        // reads this 7 back after logging in.
        m_pLogin->setPlayerInfo("", "", 7);
        m_pLogin->setIIAppleLoginSuccess(false);
        m_pLogin->setStayLoginView(false);
        // A token in the environment beats the one in the settings, so one inherited from the
        // shell would change the account name the tests expect.
        unsetenv("GAME_ACCOUNT_TOKEN");
        setSetting("StandInAccountToken", "token-from-settings");

        m_pMode = new StandInAccountMode();
        // The mode goes in before startInitEnvironment, because that call is what makes the
        // installed service read its app key.
        m_pMode->setStandInAccountMode();
        m_pAccounts->startInitEnvironment();
        m_pAnalytics = new StandInDataMode();
        m_pAnalytics->setStandInDataMode();
    }
    ~AccountBridgeTest() override
    {
        // Both managers let go of their modes before the fixture releases its references, so
        // neither still points at a mode the fixture has given up.
        m_pAccounts->setAccountMode(nullptr);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
        m_pMode->release();
        m_pAnalytics->release();
        GameController* pController = Singleton<GameController>::instance();
        // Modules are stopped before they are unloaded, and both happen while the controllers and
        // scenes destroyed below still exist.
        pController->stopAllModule();
        pController->unloadAllModule();
        // The board controller and the scenes hold engine objects; they must go while the engine is still
        // there, the boards after the controller whose tree holds them.
        Singleton<SceneLogin>::destroyInstance();
        Singleton<SceneNormalTrs>::destroyInstance();
        Singleton<GameController>::destroyInstance();
        Singleton<UIController>::destroyInstance();
        Singleton<FightManager>::destroyInstance();
        Singleton<UIFight>::destroyInstance();
        Singleton<Login>::destroyInstance();
        Singleton<NetTipBoard>::destroyInstance();
        Singleton<TipsManager>::destroyInstance();
        // The logout stops the music it remembers; the next test starts with none.
        Singleton<SoundManager>::destroyInstance();
    }

    void logIn()
    {
        // The step belongs to the login: without it the caller would look before the service has
        // answered.
        m_pAccounts->startAccountLogin();
        m_harness.step();
    }
    void logOut()
    {
        m_pAccounts->startAccountLoginOut();
        m_harness.step();
    }
    int switchedReports() const
    {
        int nCount = 0;
        // Each comparison adds 0 or 1, so the result is the number of matching lines, and 0 when
        // the file has none.
        for (const std::string& strLine : analyticsLines()) nCount += strLine == kSwitched;
        return nCount;
    }

    // Declared first, so it is built before the singletons below are fetched and destroyed after
    // the fixture's destructor body has run.
    cocos2d::testing::Harness m_harness;
    AccountManager* m_pAccounts = Singleton<AccountManager>::instance();
    LoginManager* m_pLogin = Singleton<LoginManager>::instance();
    StandInAccountMode* m_pMode;
    StandInDataMode* m_pAnalytics;
};

TEST_F(AccountBridgeTest, ALoginAnswersOnTheNextFrameWithTheTokenAsTheAccount)
{
    // Calls the manager directly instead of logIn(), since the check that follows must fall
    // between the request and the frame that answers it.
    m_pAccounts->startAccountLogin();
    EXPECT_FALSE(m_pLogin->getIIAppleLoginSuccess()) << "the service answers after the request, not within it";

    m_harness.step();

    EXPECT_TRUE(m_pLogin->getIIAppleLoginSuccess());
    EXPECT_TRUE(g_bPPCanLoginOut);
    EXPECT_EQ(m_pLogin->getUserName(), "token-from-settings");
    EXPECT_EQ(m_pLogin->getPassword(), "");
    EXPECT_EQ(m_pLogin->getServerId(), 7);
    // The token serves as the account name but must not appear in the log.
    EXPECT_FALSE(m_harness.captureLog().contains("token-from-settings"));
}

TEST_F(AccountBridgeTest, AServiceDeletedByItsOwnerWhileAnAnswerWaitsIsNotAnsweredLater)
{
    // As the launch's singleton holds it: deleted outright, whatever the scheduler holds.
    StandInAccountMode* pOwned = new StandInAccountMode();
    // This object is not the one installed in the manager; it is driven directly, so the fixture's
    // own mode makes no request here.
    pOwned->initEnvironment();
    pOwned->accountLogin();
    // A plain delete ignores the reference count, so the service itself must withdraw its waiting
    // answer; otherwise the step below would call into a destroyed object.
    delete pOwned;

    m_harness.step();
    EXPECT_FALSE(m_pLogin->getIIAppleLoginSuccess());
}

TEST_F(AccountBridgeTest, TheEnvironmentTokenWinsAndASecondLoginReplacesTheFirst)
{
    logIn();
    // Set after the environment was initialised and after one login, so the second login only
    // succeeds under this name if the token is looked up at login time.
    setenv("GAME_ACCOUNT_TOKEN", "token-from-environment", 1);
    logIn();
    unsetenv("GAME_ACCOUNT_TOKEN");

    EXPECT_EQ(m_pLogin->getUserName(), "token-from-environment");
    EXPECT_TRUE(g_bPPCanLoginOut);
}

TEST_F(AccountBridgeTest, WithoutAnAppKeyOrATokenNoLoginHappens)
{
    const std::string strKey = setting("PPAppKey");
    ASSERT_FALSE(strKey.empty()) << "the key is shipped in the settings";
    setSetting("PPAppKey", "");
    m_pAccounts->startInitEnvironment();
    // The key is back before the login, so the refusal can only come from what
    // startInitEnvironment found earlier: the key is read there, not at login.
    setSetting("PPAppKey", strKey);
    logIn();
    EXPECT_FALSE(m_pLogin->getIIAppleLoginSuccess());
    EXPECT_TRUE(m_harness.captureLog().contains("the settings lack PPAppKey"));

    // Initialising again with the key present leaves the missing token as the only reason for the
    // second login to fail.
    m_pAccounts->startInitEnvironment();
    setSetting("StandInAccountToken", "");
    logIn();
    EXPECT_FALSE(m_pLogin->getIIAppleLoginSuccess());
    EXPECT_FALSE(m_harness.captureLog().contains(strKey));
}

TEST_F(AccountBridgeTest, ALogoutBeforeAnyLoginOnlyLogs)
{
    logOut();

    // The callback still runs and logs, but with no login to end it reports no account switch and
    // does not touch the stay flag.
    EXPECT_TRUE(m_harness.captureLog().contains("注销回调"));
    EXPECT_EQ(switchedReports(), 0);
    EXPECT_FALSE(m_pLogin->getStayLoginView());
}

TEST_F(AccountBridgeTest, ALogoutOnTheLoginViewClearsTheLoginAndLeavesTheModules)
{
    GameController* pController = Singleton<GameController>::instance();
    pController->loadAllModule();
    pController->startAllModule();
    logIn();
    // Marks the player as already on the login view; with this set, logout clears the login but
    // neither stops nor unloads the modules.
    m_pLogin->setStayLoginView(true);

    logOut();

    EXPECT_FALSE(m_pLogin->getIIAppleLoginSuccess());
    EXPECT_FALSE(g_bPPCanLoginOut);
    EXPECT_EQ(switchedReports(), 1);
    EXPECT_TRUE(pController->isModulesStarted());
    EXPECT_TRUE(pController->isModulesLoaded());
}

TEST_F(AccountBridgeTest, ALogoutInTheGameStopsAndUnloadsTheModulesOnce)
{
    GameController* pController = Singleton<GameController>::instance();
    pController->loadAllModule();
    pController->startAllModule();
    logIn();
    UIController* pBoards = Singleton<UIController>::instance();
    // This and the next lines create the state a logout must undo: a guide node with a child, an
    // active guide, locked touch input and a running fight.
    pBoards->getGuiderNode()->addChild(cocos2d::CCNode::create());
    Singleton<GameGuider>::instance()->setGuideState(true);
    pBoards->getDisableInteractLock()->lock();
    FightManager* pFight = Singleton<FightManager>::instance();
    pFight->startFight();
    // Confirms that touch is really off beforehand; otherwise the later check that logout turned
    // it on would pass without proving anything.
    ASSERT_FALSE(cocos2d::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());

    logOut();

    EXPECT_FALSE(pFight->isFighting()) << "the fight of the ended session is left";
    EXPECT_TRUE(pFight->isFinishFight());
    EXPECT_EQ(pBoards->getGuiderNode()->getChildrenCount(), 0u);
    EXPECT_FALSE(Singleton<GameGuider>::instance()->getGuideState());
    EXPECT_TRUE(cocos2d::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    // Pairs the lock taken by this test, after logout has already restored touch dispatch.
    pBoards->getDisableInteractLock()->unlock();

    EXPECT_TRUE(m_pLogin->getStayLoginView());
    EXPECT_FALSE(m_pLogin->getIIAppleLoginSuccess());
    EXPECT_FALSE(pController->isModulesStarted());
    EXPECT_FALSE(pController->isModulesLoaded());
    EXPECT_EQ(switchedReports(), 1);
    // Back at the login scene through the loading scene.
    m_harness.advance(5);
    EXPECT_EQ(Singleton<SceneLogin>::instance(), pController->getRunScene());

    // The service may call back twice; without a login in between the second changes nothing.
    pController->loadAllModule();
    // The modules were just loaded again so that a second teardown would show: had it run, they
    // would be unloaded and a second switch reported.
    logOut();
    EXPECT_TRUE(pController->isModulesLoaded());
    EXPECT_EQ(switchedReports(), 1);
}

}  // namespace

/*
 * Checks the boxes that network errors open and what their buttons lead to. The fixture puts its
 * own function in place of the one that shows a box, so text, button and action land in m_boxes,
 * and pressButton() runs the action as a tap would. Some tests call showNetErrorBox() directly;
 * others bring about the error with a kick from the server or a closed port. While a box is open,
 * pushing boards is off, and the button's action turns it back on.
 */
#include <string>
#include <vector>

#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/PlatformView.h"
#include "GameScene/SceneSwitchLoad.h"
#include "StartupFixture.h"
#include "support/ClosedPort.h"
#include "support/ScriptedReplies.h"

USING_NS_CC;

namespace {

// Counts the network resets that a new login or a reset brings.
class ResetCounter : public INetEvent
{
public:
    // Counting instead of setting a flag lets the tests tell one reset from two.
    void onNetReset() override { ++m_nResets; }
    int m_nResets = 0;
};

// What the controller asked to be shown, kept so that a test can compare the texts and run the
// action later.
struct ShownBox
{
    std::string strText;
    std::string strButton;
    std::function<void()> action;
};

class NetErrorBoxTest : public StartupFixture
{
protected:
    NetErrorBoxTest()
    {
        controller()->setNetTipFunc(
            [this](const char* pszText, const char* pszButton, const std::function<void()>& action) {
                m_boxes.push_back(ShownBox{pszText, pszButton, action});
            });
        network()->m_netEvents.addNotifyInterface(&m_resets, false);
    }
    // m_resets dies with the fixture, so it has to leave the network's list before that.
    ~NetErrorBoxTest() override { network()->m_netEvents.removeNotifyInterface(&m_resets); }

    // Looks the text up by key, so the tests compare with the loaded language table and not with
    // fixed wording.
    const char* text(const char* pszKey) { return (*Singleton<LocalString>::instance())[pszKey]; }
    bool pushEnabled() { return Singleton<UIController>::instance()->isPushBoardEnabled(); }
    // Inside the game: another scene, the modules loaded and running.
    void enterGame()
    {
        controller()->changeScene(&m_playScene);
        controller()->loadAllModule();
        controller()->startAllModule();
    }
    // Runs the one box shown since the last call.
    void pressButton()
    {
        // Fails on no box as well as on two, so an error that opened its box twice doesn't pass
        // unnoticed.
        ASSERT_EQ(1u, m_boxes.size());
        // A copy, because clearing the list would destroy the action before it runs. The list is
        // emptied first so that a box opened by the action itself is kept for the next check.
        const ShownBox box = m_boxes.back();
        m_boxes.clear();
        box.action();
    }

    PlayScene m_playScene;
    ResetCounter m_resets;
    std::vector<ShownBox> m_boxes;
};

enum Action
{
    // The button unloads the modules, resets the network and leads to the login scene.
    kReloginToLoginScene,
    // The button leaves the modules as they are and brings no network reset.
    kRetryOnly,
    // The button resets the network once, but the modules stay loaded and running.
    kLoginResetInPlace,
};

// One row of the table below: the error that goes in and the box and outcome expected from it.
struct BoxCase
{
    int nErrorType;
    int nKickCode;
    const char* pszText;
    const char* pszButton;
    Action eAction;
};

TEST_F(NetErrorBoxTest, EachErrorTypeAndKickCodeOpensItsBoxWhoseButtonLeadsOn)
{
    launch();
    // The kick code matters only for type 9: code 2 has a text of its own, while 0, 1 and 3 share
    // another.
    const BoxCase cases[] = {
        {1, 0, "98_NetBuildError", "98_BtnRelogin", kReloginToLoginScene},
        {2, 0, "98_NetTransError", "98_BtnRelogin", kReloginToLoginScene},
        {3, 0, "98_NetDisconectError", "98_BtnRetry", kRetryOnly},
        {4, 0, "98_NetTransError", "98_BtnRelogin", kReloginToLoginScene},
        {5, 0, "98_NetTimeoutError", "98_BtnRelogin", kReloginToLoginScene},
        {6, 0, "98_NetConnectError", "98_BtnRetry", kRetryOnly},
        {7, 0, "98_NetLoginError", "98_BtnRetry", kLoginResetInPlace},
        {8, 0, "98_NetReactiveError", "98_BtnRelogin", kReloginToLoginScene},
        {9, 2, "98_NetKickErrorLoginTimeout", "98_BtnRelogin", kReloginToLoginScene},
        {9, 0, "98_NetKickErrorReLogin", "98_BtnRelogin", kReloginToLoginScene},
        {9, 1, "98_NetKickErrorReLogin", "98_BtnRelogin", kReloginToLoginScene},
        {9, 3, "98_NetKickErrorReLogin", "98_BtnRelogin", kReloginToLoginScene},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE("error type " + std::to_string(c.nErrorType) + ", kick code " +
                     std::to_string(c.nKickCode));
        // Repeated for each row, since a relogin in the row before has unloaded the modules and
        // left the scene.
        enterGame();
        // Channel login and guide are switched on again for each row, so that a false value
        // afterwards comes from this row's box.
        Singleton<LoginManager>::instance()->setIIAppleLoginSuccess(true);
        Singleton<GameGuider>::instance()->setGuideState(true);
        m_resets.m_nResets = 0;

        controller()->showNetErrorBox(c.nErrorType, c.nKickCode);
        ASSERT_EQ(1u, m_boxes.size());
        EXPECT_STREQ(text(c.pszText), m_boxes[0].strText.c_str());
        EXPECT_STREQ(text(c.pszButton), m_boxes[0].strButton.c_str());
        // Off from the moment the box shows, so no other board can be pushed over it.
        EXPECT_FALSE(pushEnabled());
        // A relogin box ends the channel login and the running guide; the others keep them.
        EXPECT_EQ(c.eAction != kReloginToLoginScene,
                  Singleton<LoginManager>::instance()->getIIAppleLoginSuccess());
        EXPECT_EQ(c.eAction != kReloginToLoginScene, Singleton<GameGuider>::instance()->getGuideState());

        pressButton();
        EXPECT_TRUE(pushEnabled());
        // Both sides are true for a relogin and false otherwise, so the line checks that the
        // modules are unloaded in the one case and kept in the others.
        EXPECT_EQ(c.eAction == kReloginToLoginScene, !controller()->isModulesLoaded());
        EXPECT_EQ(c.eAction == kReloginToLoginScene, !controller()->isModulesStarted());
        // Row 3, a plain retry, expects 0 resets; row 7, which also has the retry button, expects
        // 1.
        EXPECT_EQ(c.eAction == kRetryOnly ? 0 : 1, m_resets.m_nResets);
    }
}

TEST_F(NetErrorBoxTest, AKickStopsTheClockFreesTheInputAndTheButtonLeadsToTheLoginSceneAndANewLogin)
{
    launchAndLogIn();
    enterGame();
    Singleton<Clock>::instance()->setupClock();
    // Stands for a request that was waiting when the kick came. Unless the kick releases the lock,
    // the player couldn't press the button of the box.
    Singleton<UIController>::instance()->getDisableInteractLock()->lock();
    ASSERT_FALSE(CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());

    // Kick code 2 is the one with its own text, so the text below shows that the code got from the
    // server to the box.
    m_server.kick(2);
    ASSERT_TRUE(pumpUntil([this]() { return !m_boxes.empty(); }));
    EXPECT_STREQ(text("98_NetKickErrorLoginTimeout"), m_boxes[0].strText.c_str());
    EXPECT_FALSE(Singleton<Clock>::instance()->isTicking());
    EXPECT_TRUE(CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());

    pressButton();
    // Past the loading scene, which takes at least 4 seconds.
    advance(5);
    EXPECT_EQ(loginScene(), runScene());
    Singleton<LoginManager>::instance()->loginPP();
    ASSERT_TRUE(pumpUntil([this]() { return network()->getNetState() == NetEnvState::eLoggedIn; }));
    // One connection from the first login and one from the new login after the kick.
    EXPECT_EQ(2, m_server.connectionCount());
}

TEST_F(NetErrorBoxTest, ARetryWhileLoggingInLogsInAgain)
{
    testsupport::ClosedPort closed;
    launch();
    // Nothing listens on this port, so the connection attempt fails and opens the box.
    network()->setIp("127.0.0.1", closed.port());
    Singleton<LoginManager>::instance()->loginGame();
    ASSERT_TRUE(pumpUntil([this]() { return !m_boxes.empty(); }));
    EXPECT_STREQ(text("98_NetConnectError"), m_boxes[0].strText.c_str());

    // The address is put right, and the reply scripted, before the button is pressed, since the
    // retry uses them at once.
    network()->setIp("127.0.0.1", m_server.port());
    m_server.on(Module_User, 1, testsupport::ScriptedGameServer::replyWith(testsupport::accountReply(0)));
    pressButton();
    ASSERT_TRUE(pumpUntil([this]() { return network()->getNetState() == NetEnvState::eLoggedIn; }));
    // The first attempt ended at the closed port, so the one request the server sees is the
    // retry's.
    EXPECT_EQ(1u, m_server.framesOf(Module_User, 1).size());
    EXPECT_EQ(loginScene(), runScene());
}

TEST_F(NetErrorBoxTest, ARetryWhileReconnectingReconnects)
{
    launchAndLogIn();
    testsupport::ClosedPort closed;
    // Closing and calling reactiveGame() puts the network into a reconnect, so the same box text
    // has to lead to a reconnect this time and not to a login.
    network()->closeNet();
    network()->setIp("127.0.0.1", closed.port());
    network()->reactiveGame(nullptr);
    ASSERT_TRUE(pumpUntil([this]() { return !m_boxes.empty(); }));
    EXPECT_STREQ(text("98_NetConnectError"), m_boxes[0].strText.c_str());

    network()->setIp("127.0.0.1", m_server.port());
    // Answers with the module and method of the request, so the reply is matched to it.
    m_server.on(Module_User, 15, [](const testsupport::ClientFrame& request, testsupport::ServerOutput& out) {
        out.frame(request.module, request.method, testsupport::bindPlayerReply(1000, 0));
    });
    pressButton();
    ASSERT_TRUE(pumpUntil([this]() { return network()->getNetState() == NetEnvState::eLoggedIn; }));
    EXPECT_EQ(1u, m_server.framesOf(Module_User, 15).size());
}

TEST_F(NetErrorBoxTest, ARetryOutsideALoginOrReconnectOnlyTurnsBoardPushingBackOn)
{
    launch();
    // Two rounds, the second after setProcessState(). In neither is a login or reconnect under
    // way, so the button has nothing to repeat.
    for (bool bRelogin : {false, true}) {
        if (bRelogin) network()->setProcessState();
        controller()->showNetErrorBox(kNetErrorLostIdle, 0);
        pressButton();
        EXPECT_TRUE(pushEnabled());
        EXPECT_EQ(NetEnvState::eDisConnected, network()->getNetState());
    }
    // No connection reached the server in either round.
    EXPECT_EQ(0, m_server.connectionCount());
}

TEST_F(NetErrorBoxTest, ReloginFromTheLoadingSceneSwitchesToTheLoginSceneDirectly)
{
    launch();
    enterGame();
    Singleton<SceneNormalTrs>::instance()->changeToScene(&m_playScene, nullptr);
    ASSERT_EQ(Singleton<SceneNormalTrs>::instance(), runScene());
    controller()->showNetErrorBox(kNetErrorTimeout, 0);
    pressButton();
    // Holds without advancing time, so the loading scene is left directly and not run through
    // again.
    EXPECT_EQ(loginScene(), runScene());
    EXPECT_FALSE(controller()->isModulesLoaded());
}

TEST_F(NetErrorBoxTest, ReloginOnTheLoginSceneKeepsTheModulesAndOpensTheAccountView)
{
    launch();
    advance(1);
    controller()->startAllModule();
    Login* pPanel = Singleton<Login>::instance();
    // An extra child on the panel's root layer. The count of 1 below can only hold if the relogin
    // clears the layer before it adds the account view.
    pPanel->getUIRootLayer()->addChild(cocos2d::CCNode::create());
    controller()->showNetErrorBox(kNetErrorTimeout, 0);
    pressButton();
    EXPECT_EQ(loginScene(), runScene());
    ASSERT_EQ(1u, pPanel->getUIRootLayer()->getChildrenCount()) << "the account view alone";
    EXPECT_EQ(pPanel->getPlatformView(), pPanel->getUIRootLayer()->getChildren()->objectAtIndex(0));
    // Already on the login scene there is no game to leave, so the modules keep running, unlike in
    // the relogin rows of the table test.
    EXPECT_TRUE(controller()->isModulesLoaded());
    EXPECT_TRUE(controller()->isModulesStarted());
}

}  // namespace

/*
 * Starts the client against a scripted server, drives it frame by frame and shuts it down again.
 * The constructor prepares the replies and settings that the client meets once launch() starts it,
 * and launchAndLogIn() goes on through the login view to an accepted login. Waiting goes through
 * pumpUntil(), which runs the director's main loop on the calling thread. The destructor ends the
 * client first and then checks the errors the server collected.
 */
#include "StartupFixture.h"

#include <chrono>
#include <cstdlib>

#include "AppDelegate.h"
#include "CoreController/GameController.h"
#include "EntryHooks.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "support/ScriptedReplies.h"
#include "support/Settings.h"
#include "support/WidgetNamed.h"
#include "TestPaths.h"
#include "UIButton.h"

using testsupport::ScriptedGameServer;
using testsupport::widgetNamed;

StartupFixture::StartupFixture()
{
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    EXPECT_TRUE(m_server.start());
    // The reply repeats the request's module and method, so it goes out under the call it answers.
    m_server.on(Module_User, 0, [](const testsupport::ClientFrame& request, testsupport::ServerOutput& out) {
        out.frame(request.module, request.method, testsupport::heartBeatReply(0));
    });
    // An account without a role: the login scene opens role creation and asks nothing more of the server.
    m_server.on(Module_User, 26, ScriptedGameServer::replyWith(testsupport::roleLessAccountReply(0)));
    // The campaign asks for its progress whenever the modules start.
    const testsupport::StageStars stars = testsupport::scriptedStageStars();
    // The handler runs long after this constructor has returned, so it holds its own copy of the
    // stars rather than a reference to the local.
    m_server.on(Module_Map, 1, ScriptedGameServer::replyTo([stars](const testsupport::Bytes& request) {
        return testsupport::mapEnterReply(request, stars);
    }));
    m_server.on(Module_Map, 8, ScriptedGameServer::replyWith(testsupport::mapStarsReply(stars)));
    m_server.on(Module_Map, 9, ScriptedGameServer::replyWith(testsupport::mapStarRewardsReply(stars)));
    testsupport::setSetting("ip", "127.0.0.1");
    // The port is asked for after start(), when the server is already listening.
    testsupport::setSetting("port", std::to_string(m_server.port()));
    // No version document: the check answers "no update" at once.
    testsupport::setSetting("OuterServerListUrl", "http://127.0.0.1:1/serverlist?ch=");
    // The last argument replaces a value already in the environment. The variable belongs to the
    // whole process, which is why the destructor removes it.
    setenv("GAME_ACCOUNT_TOKEN", "scripted-token", 1);
    LoginView::setAutoLogin(true);
    Singleton<NetWorkCtrl>::instance()->setLoopInterval(2);
}

// The members are destroyed after this body, so the harness and the server still live while the
// client terminates. Reading the errors last also counts those that come up during the shutdown.
StartupFixture::~StartupFixture()
{
    unsetenv("GAME_ACCOUNT_TOKEN");
    // The client's own exit: the network stops, then every singleton ends in the singleton list's order.
    sharedAppDelegate().applicationWillTerminate();
    EXPECT_TRUE(m_server.errors().empty()) << ::testing::PrintToString(m_server.errors());
}

// The view gets its size before the delegate launches, so the launch already sees 960x640. The
// method has to return void, as gtest's ASSERT macros need.
void StartupFixture::launch()
{
    cocos2d::CCEGLView::sharedOpenGLView()->setFrameSize(960, 640);
    ASSERT_TRUE(sharedAppDelegate().applicationDidFinishLaunching());
}

void StartupFixture::launchAndLogIn()
{
    launch();
    // The login view's own channel login answers, then the player taps enter.
    ASSERT_TRUE(pumpUntil([]() { return Singleton<LoginManager>::instance()->getIIAppleLoginSuccess(); }));
    LoginView* pLoginView = Singleton<Login>::instance()->getLoginView();
    ASSERT_NE(nullptr, pLoginView);
    cocos2d::ui::Button* pEnter = widgetNamed<cocos2d::ui::Button>(pLoginView, "btn_enter");
    // The button's middle, half its width and height in its own space, becomes the world point to
    // tap.
    m_touches.tap(pEnter->convertToWorldSpace(
        cocos2d::CCPoint(pEnter->getSize().width / 2, pEnter->getSize().height / 2)));
    ASSERT_TRUE(pumpUntil([this]() { return network()->getNetState() == NetEnvState::eLoggedIn; }));
    // A single connection shows that the login went through without the client connecting again.
    ASSERT_EQ(1, m_server.connectionCount());
}

// The condition is asked before the first frame and before the deadline, so one that already holds
// runs no frame and one that comes true in the last frame still counts. The bound is real time
// from the steady clock, not the harness's manual clock.
bool StartupFixture::pumpUntil(const std::function<bool()>& reached, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    cocos2d::CCDirector* pDirector = cocos2d::CCDirector::sharedDirector();
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        network()->waitForMainWork(5);
        pDirector->mainLoop();
    }
    return true;
}

// The wall clock moves between the two background events, so the client finds the whole absence
// behind it when it comes to the foreground. The way back mirrors the way out: foreground first,
// then active.
void StartupFixture::stayAway(double seconds)
{
    void* pApp = &sharedAppDelegate();
    GameAppEvent("ResignActive", pApp);
    GameAppEvent("EnterBackground", pApp);
    m_harness.clock().advanceWallClock(seconds);
    GameAppEvent("EnterForeground", pApp);
    GameAppEvent("BecomeActive", pApp);
}

GameController* StartupFixture::controller()
{
    return Singleton<GameController>::instance();
}

NetWorkCtrl* StartupFixture::network()
{
    return Singleton<NetWorkCtrl>::instance();
}

IGameScene* StartupFixture::loginScene()
{
    return Singleton<SceneLogin>::instance();
}

IGameScene* StartupFixture::runScene()
{
    return controller()->getRunScene();
}

/*
 * Builds the game world that the login screen tests run in and puts recorders in place of the
 * analytics, the channel account service and the posted notifications. A test enters the scene,
 * feeds an account reply straight into the login manager, runs frames and then reads the recorders
 * or the panel's views. The world has to be started before a test enters the scene, and the
 * destructor withdraws recorders while they still exist.
 */
#include "LoginScreensFixture.h"

#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameAccount/AccountManager.h"
#include "GameData/GameData.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "support/GameWorld.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameRandomName/RandomNameManager.h"
#include "TestPaths.h"
#include "UIWidget.h"

USING_NS_CC;

LoginScreensTest::LoginScreensTest()
{
    testsupport::WorldOptions options;
    options.resourceRoot = GAME_RESOURCE_ROOT;
    options.tables = testsupport::WorldTables::kShipped;
    // Each step of the harness advances the game by 0.025 s, so step(20) covers half a second.
    options.frameSeconds = 1.0f / 40;
    options.adaptScreen = true;
    testsupport::startGameWorld(m_harness, options);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    Singleton<AccountManager>::instance()->setAccountMode(&m_accounts);
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_posted);
    LoginView::setAutoLogin(true);
    m_pLogin = Singleton<LoginManager>::instance();
}

LoginScreensTest::~LoginScreensTest()
{
    // The members are destroyed only after this body has run, so the notification hook and the
    // analytics recorder are unregistered here while they are still alive. The first drain happens
    // with the analytics still set, the second after it is cleared.
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_posted);
    m_harness.drainPool();
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    m_harness.drainPool();
}

void LoginScreensTest::enterLoginScene()
{
    Singleton<GameController>::instance()->changeScene(Singleton<SceneLogin>::instance());
    step(3);
}

void LoginScreensTest::step(int nFrames)
{
    for (int i = 0; i < nFrames; ++i) m_harness.step();
}

Login* LoginScreensTest::panel()
{
    return Singleton<Login>::instanceInit();
}

CCNode* LoginScreensTest::shownView()
{
    CCNode* pRoot = panel()->getUIRootLayer();
    // The count is tested first because a node that never had a child has no children array to
    // index.
    if (pRoot->getChildrenCount() != 1) return nullptr;
    return static_cast<CCNode*>(pRoot->getChildren()->objectAtIndex(0));
}

bool LoginScreensTest::boardShown(UIBoard* pBoard)
{
    return pBoard && pBoard->isOpened();
}

void LoginScreensTest::tapWidget(CCNode* pWidget)
{
    // The middle of the widget is taken in its own coordinates and then converted to world ones: a
    // 200 by 80 widget is tapped at its local point (100, 40), wherever its parents have placed
    // it.
    const CCSize size = pWidget->getContentSize();
    m_touches.tap(pWidget->convertToWorldSpace(ccp(size.width / 2, size.height / 2)));
}

void LoginScreensTest::loginWithRoles(const std::vector<long long>& roleIds)
{
    // The reply is a local object passed by address, so it is valid only during the onLogin call.
    // Roles keep the order of roleIds, which matters to tests that expect the first one to be
    // selected; an empty list makes an account without a role.
    UserProtocol::AccountVO account;
    account.present = 1;
    account.userName = "player";
    account.loginKey = "key";
    for (long long llId : roleIds) {
        UserProtocol::PlayerInfoVO role;
        role.present = 1;
        role.playerId = llId;
        role.roleName = "Aria";
        account.roles.push_back(role);
    }
    m_pLogin->onLogin(&account);
}

// GameController: the answers to network errors and the ways back to the login scene.

#include "Common/Units/Time.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameScene/SceneSwitchLoad.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

enum class NetBox
{
    kRelogin,
    kRetry,
    kLoginError,
};

struct NetErrorBox
{
    int nErrorType;
    const char* pszText;
    NetBox eBox;
};

// Type 2, a failed send while logged in, has lost the connection like type 4 and gets its box. Type 9
// is here for any kick code but 2.
const NetErrorBox kNetErrorBoxes[] = {
    {kNetErrorConnectionLost, "98_NetBuildError", NetBox::kRelogin},
    {kNetErrorSendLoggedIn, "98_NetTransError", NetBox::kRelogin},
    {kNetErrorLostIdle, "98_NetDisconectError", NetBox::kRetry},
    {kNetErrorLostInFlight, "98_NetTransError", NetBox::kRelogin},
    {kNetErrorTimeout, "98_NetTimeoutError", NetBox::kRelogin},
    {kNetErrorConnectFailed, "98_NetConnectError", NetBox::kRetry},
    {kNetErrorLoginRefused, "98_NetLoginError", NetBox::kLoginError},
    {kNetErrorReconnectFailed, "98_NetReactiveError", NetBox::kRelogin},
    {kNetErrorKicked, "98_NetKickErrorReLogin", NetBox::kRelogin},
};

const int kKickLoginTimeout = 2;

}  // namespace

void GameController::onNetError()
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    Singleton<Clock>::instance()->closeClock();
    // Whatever held the input was waiting on the connection that just failed.
    Singleton<UIController>::instance()->getDisableInteractLock()->freeLock();
    showNetErrorBox(pNet->getErrorType(), pNet->getKickCode());
}

void GameController::showNetErrorBox(int nErrorType, int nKickCode)
{
    LocalString& texts = *Singleton<LocalString>::instance();
    const NetErrorBox* pBox = nullptr;
    for (const NetErrorBox& box : kNetErrorBoxes)
        if (box.nErrorType == nErrorType) pBox = &box;
    if (!pBox) {
        CCLog("GameController: onNetError with the unknown error type %d", nErrorType);
        CCAssert(false, "onNetError");
        // Still a way on for the player: a new login.
        pBox = &kNetErrorBoxes[kNetErrorLostInFlight - 1];
    }
    const char* pszText = texts[pBox->pszText];
    if (nErrorType == kNetErrorKicked && nKickCode == kKickLoginTimeout) pszText = texts["98_NetKickErrorLoginTimeout"];
    switch (pBox->eBox) {
    case NetBox::kRelogin:
        relogin(pszText, texts["98_BtnRelogin"]);
        break;
    case NetBox::kRetry:
        retry(pszText, texts["98_BtnRetry"]);
        break;
    case NetBox::kLoginError:
        loginError(pszText, texts["98_BtnRetry"]);
        break;
    }
}

void GameController::showNetTip(const char* pszText, const char* pszButton, void (GameController::*action)())
{
    if (!m_netTipFunc) {
        CCLog("GameController: no network box to show \"%s\"", pszText);
        return;
    }
    m_netTipFunc(pszText, pszButton, [this, action]() { (this->*action)(); });
}

void GameController::relogin(const char* pszText, const char* pszButton)
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    if (pGuider->getGuideState()) pGuider->stopGuider();
    Singleton<LoginManager>::instance()->setIIAppleLoginSuccess(false);
    showNetTip(pszText, pszButton, &GameController::onRelogin);
    Singleton<UIController>::instance()->enablePushBoard(false);
}

void GameController::retry(const char* pszText, const char* pszButton)
{
    showNetTip(pszText, pszButton, &GameController::onReTry);
    Singleton<UIController>::instance()->enablePushBoard(false);
}

void GameController::loginError(const char* pszText, const char* pszButton)
{
    // The box first: a push while pushing is off is ignored, and the player would have no way on.
    showNetTip(pszText, pszButton, &GameController::onReloginNoSwitch);
    Singleton<UIController>::instance()->enablePushBoard(false);
}

void GameController::onRelogin()
{
    Singleton<UIController>::instance()->enablePushBoard(true);
    Singleton<LoginManager>::instance()->resetLogin();
    Singleton<NetWorkCtrl>::instance()->resetNet(true);
    returnToLoginScene();
}

void GameController::onReTry()
{
    Singleton<UIController>::instance()->enablePushBoard(true);
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    // The stage first: the reset clears it.
    const int nStage = pNet->getProcessState();
    if (nStage == kProcessReconnect) {
        pNet->resetNet(false);
        pNet->reactiveGame(nullptr);
    } else if (nStage == kProcessLogin) {
        LoginManager* pLogin = Singleton<LoginManager>::instance();
        pLogin->resetLogin();
        pNet->resetNet(true);
        pLogin->loginGame();
    }
}

void GameController::onReloginNoSwitch()
{
    Singleton<LoginManager>::instance()->resetLogin();
    Singleton<NetWorkCtrl>::instance()->resetNet(true);
    // The player stays where the login failed and must be able to open boards there.
    Singleton<UIController>::instance()->enablePushBoard(true);
}

void GameController::unuseRelogin()
{
    Singleton<LoginManager>::instance()->resetLogin();
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (pNet->isConnected())
        pNet->closeNet();
    else
        pNet->setProcessState();
    returnToLoginScene();
}

void GameController::returnToLoginScene()
{
    SceneLogin* pLoginScene = Singleton<SceneLogin>::instance();
    if (m_pRunScene == pLoginScene) {
        // Nothing of the game was entered: the modules stay as they are.
        Singleton<Login>::instanceInit()->openPlatformView();
        return;
    }
    // A battle left half-played would keep its clocks and actions running under the login scene.
    if (dynamic_cast<SceneFight*>(m_pRunScene)) Singleton<FightManager>::instance()->existFight();
    unloadAllModule();
    stopAllModule();
    // The loading scene itself is no place to switch from through the loading scene.
    if (dynamic_cast<SceneNormalTrs*>(m_pRunScene)) {
        changeScene(pLoginScene);
        return;
    }
    Singleton<SceneNormalTrs>::instance()->changeToScene(pLoginScene, nullptr);
}

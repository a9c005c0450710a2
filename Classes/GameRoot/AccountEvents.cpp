#include "GameAccount/AccountEvents.h"

#include "CCConsole.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/NetTipBoard.h"

bool g_bPPCanLoginOut = false;
bool g_bEnterOnAccountLogin = false;

void onChannelLoginSucceed(const std::string& strToken)
{
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    pLogin->setPlayerInfo(strToken, "", pLogin->getServerId());
    Singleton<NetWorkCtrl>::instance()->setLoginInfo(strToken, "");
    pLogin->setIIAppleLoginSuccess(true);
    g_bPPCanLoginOut = true;
    if (g_bEnterOnAccountLogin) {
        g_bEnterOnAccountLogin = false;
        pLogin->loginPP();
    }
}

void onChannelLogout()
{
    cocos2d::CCLog("注销回调");
    if (!g_bPPCanLoginOut) return;

    g_bPPCanLoginOut = false;
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    pLogin->setIIAppleLoginSuccess(false);
    g_bEnterOnAccountLogin = false;
    Singleton<DataAnalysisManager>::instance()->trackChangeAccount();
    if (pLogin->getStayLoginView()) return;

    pLogin->setStayLoginView(true);
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (pNet->isConnected()) pNet->closeNet();
    NetTipBoard* pNetTip = Singleton<NetTipBoard>::instanceInit();
    if (pNetTip->isOpened()) pNetTip->close();
    // A fight of the ended session must not go on playing under the login scene.
    Singleton<FightManager>::instance()->existFight();
    // A board never made was never opened.
    DramaBoard* pDrama = Singleton<DramaBoard>::peekInstance();
    if (pDrama && pDrama->isOpened()) pDrama->reset();
    // The tutorial and its pointers belong to the session that ends here.
    Singleton<GameGuider>::instance()->stopGuider();
    UIController* pBoards = Singleton<UIController>::instance();
    pBoards->getGuiderNode()->removeAllChildren();
    pLogin->resetLogin();
    GameController* pController = Singleton<GameController>::instance();
    pController->stopAllModule();
    pController->unloadAllModule();
    pNet->freeTrans();
    pNet->closeNet();
    Singleton<SceneNormalTrs>::instance()->changeToScene(Singleton<SceneLogin>::instance(), nullptr);
    // Whatever held the interaction lock was part of the ended session; touch must work on the login.
    pBoards->getDisableInteractLock()->freeLock();
}

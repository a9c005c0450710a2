/*
 * Turns the channel's login and logout reports into game state: a login hands the token to the
 * login manager and the network control, a logout takes the session down. g_bPPCanLoginOut joins
 * the two, so a logout acts only while that flag is set.
 */
#include "GameAccount/AccountEvents.h"

#include "CCConsole.h"
#include "CoreController/GameController.h"
#include "CoreNetwork/Net.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameLogin/LoginManager.h"

bool g_bPPCanLoginOut = false;

void onChannelLoginSucceed(const std::string& strToken)
{
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    // The server id already held is passed back in, so a new token leaves it unchanged.
    pLogin->setPlayerInfo(strToken, "", pLogin->getServerId());
    Singleton<NetWorkCtrl>::instance()->setLoginInfo(strToken, "");
    pLogin->setIIAppleLoginSuccess(true);
    g_bPPCanLoginOut = true;
}

void onChannelLogout()
{
    cocos2d::CCLog("注销回调");
    if (!g_bPPCanLoginOut) return;

    // Cleared first, so that a logout reported again during the teardown below returns at the
    // check above.
    g_bPPCanLoginOut = false;
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    pLogin->setIIAppleLoginSuccess(false);
    Singleton<DataAnalysisManager>::instance()->trackChangeAccount();
    if (pLogin->getStayLoginView()) return;

    pLogin->setStayLoginView(true);
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (pNet->isConnected()) pNet->closeNet();
    pLogin->resetLogin();
    GameController* pController = Singleton<GameController>::instance();
    pController->stopAllModule();
    pController->unloadAllModule();
    pNet->freeTrans();
    pNet->closeNet();
}

#include "GameModule/GameLogin/LoginManager.h"

#include "CoreNetwork/Net.h"

void LoginManager::setPlayerInfo(std::string strUserName, std::string strPassword, int nServerId)
{
    m_strUserName = strUserName;
    m_strPassword = strPassword;
    m_nServerId = nServerId;
}

void LoginManager::resetLogin()
{
    m_bFirstLogin = true;
}

void LoginManager::loginGame()
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (!pNet->isConnected()) pNet->loginGame(nullptr);
}

void LoginManager::loginPP()
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (!pNet->isConnected()) pNet->loginPPGame(nullptr);
}

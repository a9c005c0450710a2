#include "GameModule/GameLogin/LoginManager.h"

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

/*
 * Forwards account requests to the one installed mode. Each start or enter request fetches it
 * through currentMode, whose null answer makes the request end there. The manager keeps a bare
 * pointer and never deletes the mode.
 */
#include "GameAccount/AccountManager.h"

#include "CCConsole.h"
#include "GameAccount/AccountMode.h"

AccountMode* AccountManager::currentMode(const char* pszRequest) const
{
    if (!m_pAccountMode) cocos2d::CCLog("AccountManager: no account mode installed for %s", pszRequest);
    return m_pAccountMode;
}

void AccountManager::startInitEnvironment()
{
    if (AccountMode* pMode = currentMode("initEnvironment")) pMode->initEnvironment();
}

void AccountManager::startAccountLogin()
{
    if (AccountMode* pMode = currentMode("accountLogin")) pMode->accountLogin();
}

void AccountManager::enterAccountCenter()
{
    if (AccountMode* pMode = currentMode("accountCenter")) pMode->accountCenter();
}

bool AccountManager::hasAccountCenter() const
{
    // Reads the pointer directly, so asking before a mode is installed answers false without
    // logging a dropped request.
    return m_pAccountMode && m_pAccountMode->hasAccountCenter();
}

void AccountManager::startAccountLoginOut()
{
    if (AccountMode* pMode = currentMode("accountLoginout")) pMode->accountLoginout();
}

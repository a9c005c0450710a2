/*
 * Turns login and logout requests into queued answers that the scheduler's update delivers later,
 * outside the caller's own call. The first request registers this object for updates, and update
 * unregisters it before answering. A login succeeds only after initEnvironment has found both
 * settings and a token is available.
 */
#include "StandInAccountMode.h"

#include <cstdlib>

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "Common/CommonImp.h"
#include "GameAccount/AccountEvents.h"
#include "GameAccount/AccountManager.h"
#include "GameData/LanguageManager.h"

namespace {

const char* const kTokenVariable = "GAME_ACCOUNT_TOKEN";

std::string settingText(const char* pszKey)
{
    return (*Singleton<SystemConfig>::instance())[pszKey].getValue();
}

}  // namespace

StandInAccountMode::~StandInAccountMode()
{
    // Set only while an update is registered; left registered, the scheduler would call a deleted
    // object.
    if (!m_pScheduler) return;
    m_pScheduler->unscheduleUpdateForTarget(this);
    m_pScheduler->release();
}

void StandInAccountMode::setStandInAccountMode()
{
    Singleton<AccountManager>::instance()->setAccountMode(this);
}

void StandInAccountMode::initEnvironment()
{
    m_strAppId = settingText("PPAppId");
    m_strAppKey = settingText("PPAppKey");
    m_bReady = !m_strAppId.empty() && !m_strAppKey.empty();
    if (!m_bReady) {
        // One key is named per call: with both empty, it is PPAppId.
        cocos2d::CCLog("account service: the settings lack %s; logins are refused",
                       m_strAppId.empty() ? "PPAppId" : "PPAppKey");
    }
}

void StandInAccountMode::accountLogin()
{
    answerNextFrame(kLogin);
}

void StandInAccountMode::accountLoginout()
{
    answerNextFrame(kLogout);
}

void StandInAccountMode::accountCenter()
{
    cocos2d::CCLog("account service: the desktop build has no account centre");
}

void StandInAccountMode::answerNextFrame(Answer eAnswer)
{
    m_pending.push_back(eAnswer);
    // Already registered, so a second request before the update only joins the queue.
    if (m_pScheduler) return;
    m_pScheduler = cocos2d::CCDirector::sharedDirector()->getScheduler();
    m_pScheduler->retain();
    m_pScheduler->scheduleUpdateForTarget(this, 0, false);
}

void StandInAccountMode::update(float)
{
    // Must come before the answers: a request made from a callback would otherwise find the
    // scheduler set, skip registering and never be answered.
    if (m_pScheduler) {
        m_pScheduler->unscheduleUpdateForTarget(this);
        m_pScheduler->release();
        m_pScheduler = nullptr;
    }
    // An answer may ask for more (a logout that shows the login again); those wait for the next frame.
    const std::vector<Answer> answers = std::move(m_pending);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    m_pending.clear();
    for (Answer eAnswer : answers) {
        if (eAnswer == kLogin) {
            deliverLogin();
        } else {
            onChannelLogout();
        }
    }
}

void StandInAccountMode::deliverLogin()
{
    if (!m_bReady) {
        cocos2d::CCLog("account service: login refused, the service was not started");
        return;
    }
    const char* pszToken = std::getenv(kTokenVariable);
    // A variable set to an empty string counts as unset.
    const std::string strToken = pszToken && *pszToken ? pszToken : settingText("StandInAccountToken");
    // As with the refusal above, no callback follows, only the log line.
    if (strToken.empty()) {
        cocos2d::CCLog("account service: no login token in %s or the setting StandInAccountToken", kTokenVariable);
        return;
    }
    // The token itself stays out of the log.
    cocos2d::CCLog("account service: login accepted");
    onChannelLoginSucceed(strToken);
}

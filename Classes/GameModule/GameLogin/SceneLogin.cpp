#include "GameModule/GameLogin/SceneLogin.h"

#include "CoreNetwork/Net.h"
#include "GameAccount/AccountManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "cocos2d.h"

USING_NS_CC;

// The automatic login, frame by frame: the scene is no engine object, so this one is scheduled.
class SceneLoginEntry : public CCObject
{
public:
    void start()
    {
        m_bAsked = false;
        CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
    }
    void stop() { CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this); }

    // The channel is asked on the first frame after the entry, as the login view asks when it enters,
    // after the launch has installed the account service. Then it enters the game server as soon as
    // the channel login is there.
    void update(float) override
    {
        LoginManager* pLogin = Singleton<LoginManager>::instance();
        if (!m_bAsked) {
            m_bAsked = true;
            pLogin->setLoginState(true);
            Singleton<NetWorkCtrl>::instance()->setPlatformType(0);
            Singleton<AccountManager>::instance()->startAccountLogin();
            return;
        }
        if (!pLogin->getIIAppleLoginSuccess()) return;
        stop();
        CCLog("SceneLogin: channel login done, entering the game server");
        pLogin->loginPP();
    }

private:
    bool m_bAsked = false;
};

bool SceneLogin::s_bAutoLogin = true;

SceneLogin::SceneLogin() : m_pEntry(new SceneLoginEntry()) {}

SceneLogin::~SceneLogin()
{
    m_pEntry->stop();
    m_pEntry->release();
}

void SceneLogin::onDidEnter()
{
    TGameScene<UIFace, TouchModel>::onDidEnter();
    Singleton<Login>::instanceInit()->pushUIBoard(false, nullptr, true, true);
    CCLog("WritablePath :%s", CCFileUtils::sharedFileUtils()->getWritablePath().c_str());
    if (!s_bAutoLogin) return;
    s_bAutoLogin = false;
    m_pEntry->start();
}

void SceneLogin::onDidExit()
{
    m_pEntry->stop();
    TGameScene<UIFace, TouchModel>::onDidExit();
}

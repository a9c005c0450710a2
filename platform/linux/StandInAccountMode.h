#ifndef PLATFORM_LINUX_STANDINACCOUNTMODE_H
#define PLATFORM_LINUX_STANDINACCOUNTMODE_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameAccount/AccountMode.h"

namespace cocos2d {
class CCScheduler;
}

// The channel account service of the desktop build, where no channel SDK exists. Starting it reads the
// channel's app id and key from the settings ("PPAppId", "PPAppKey"); a login takes its token from the
// environment variable GAME_ACCOUNT_TOKEN, else from the setting "StandInAccountToken", and answers on
// the next frame, as the SDK's callbacks come after the request. Ids, keys and tokens are never logged.
class StandInAccountMode : public cocos2d::CCObject, public AccountMode
{
public:
    ~StandInAccountMode() override;

    // Installs this mode in AccountManager.
    void setStandInAccountMode();

    void initEnvironment() override;
    void accountLogin() override;
    void accountLoginout() override;
    void accountCenter() override;
    // The desktop build has no account centre: its button stays greyed.
    bool hasAccountCenter() const override { return false; }
    void showAssistiveTouch() override {}
    void hiddenAssistiveTouch() override {}

    // The service was started with both an app id and an app key.
    bool isEnvironmentReady() const { return m_bReady; }

    // Delivers the answers asked for since the last frame, in order.
    void update(float dt) override;

private:
    enum Answer
    {
        kLogin,
        kLogout
    };
    void answerNextFrame(Answer eAnswer);
    void deliverLogin();

    std::vector<Answer> m_pending;
    // The scheduler that holds this mode while answers wait: its owner may delete it before the next frame.
    cocos2d::CCScheduler* m_pScheduler = nullptr;

    std::string m_strAppId;
    std::string m_strAppKey;
    bool m_bReady = false;
};

#endif

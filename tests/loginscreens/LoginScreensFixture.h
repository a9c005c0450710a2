#ifndef TESTS_LOGINSCREENS_LOGINSCREENSFIXTURE_H
#define TESTS_LOGINSCREENS_LOGINSCREENSFIXTURE_H

// The login scene and its panel on the shipped resources, against the recording request seam: the
// board controller's tree in a running scene, a recording channel account service and analytics, a
// 1/40 s frame. Every singleton the screens reach is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/UserProtocol.h"
#include "GameAccount/AccountMode.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/PostedHooks.h"

class Login;
class UIBoard;

// Counts what the game asks of the channel account service.
class RecordingAccountMode : public AccountMode
{
public:
    void initEnvironment() override {}
    void accountLogin() override { ++logins; }
    void accountLoginout() override {}
    void accountCenter() override { ++centres; }
    void showAssistiveTouch() override {}
    void hiddenAssistiveTouch() override {}

    int logins = 0;
    int centres = 0;
};

class LoginScreensTest : public ::testing::Test
{
protected:
    LoginScreensTest();
    ~LoginScreensTest() override;

    // Enters the login scene through the game controller and runs the frames its panel needs.
    void enterLoginScene();
    void step(int nFrames = 1);
    Login* panel();
    // The one child of the panel's root layer; null when it has none or several.
    cocos2d::CCNode* shownView();
    bool boardShown(UIBoard* pBoard);
    // "module.method" of every request sent.
    std::vector<std::string> sentRequests() const { return m_sink.sentRequests(); }
    void tapWidget(cocos2d::CCNode* pWidget);

    // An account login reply of a first login with these role ids.
    void loginWithRoles(const std::vector<long long>& roleIds);

    testsupport::RecordingRequestSink m_sink;
    RecordingAnalytics m_analytics;
    RecordingAccountMode m_accounts;
    testsupport::PostedHooks m_posted;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    LoginManager* m_pLogin = nullptr;
};

#endif

#ifndef TESTS_LOGIN_LOGINFIXTURE_H
#define TESTS_LOGIN_LOGINFIXTURE_H

// The login module against the recording request seam, on the shipped sample tables and texts, with a
// manual clock. Every singleton the module reaches is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "support/GameWorld.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttributes;

// Writes every login event as its name, with its number where it has one.
class RecordingLoginEvents : public ILoginEvent, public IUpdateAttribute
{
public:
    void onLoginSuccess() override { m_events.push_back("loginSuccess"); }
    void onCreateRoleSuccess() override { m_events.push_back("createRoleSuccess"); }
    void onGetLevyCountSuccess(int nCount) override
    {
        m_events.push_back("levyCount:" + std::to_string(nCount));
    }
    void onGetLevySuccess() override { m_events.push_back("levySuccess"); }
    void onTimeToUpdate() override { m_events.push_back("timeToUpdate"); }
    void onTimeToReceive() override { m_events.push_back("timeToReceive"); }
    void onSignInSuccess(int nResult) override { m_events.push_back("signIn:" + std::to_string(nResult)); }
    void updateAttribuite() override { m_events.push_back("updateAttribuite"); }
    void updateAutoRecoverAttrs() override { m_events.push_back("updateAutoRecoverAttrs"); }

    std::vector<std::string> m_events;
};

class LoginFixture : public ::testing::Test
{
protected:
    LoginFixture();
    ~LoginFixture() override;

    // The request module and method of every recorded request, as "module.method".
    std::vector<std::string> sentRequests() const { return m_sink.sentRequests(); }

    testsupport::RecordingRequestSink m_sink;
    RecordingAnalytics m_analytics;
    RecordingLoginEvents m_events;
    cocos2d::testing::Harness m_harness;
    LoginManager* m_pLogin;
};

// Attribute record bodies, built field by field with the body codec.
struct AttributeValues
{
    std::vector<std::pair<int, int>> ints;
    std::vector<std::pair<int, long long>> longs;
    std::vector<std::pair<int, std::string>> texts;
    long long owner = 0;
    int kind = 0;
};
UserProtocol::AttributesVO makeAttributes(const AttributeValues& values);
// The 11 values that end a first login: player id (64-bit), level, VIP level 0 and eight more.
AttributeValues fullRole(long long llPlayerId, int nLevel);

#endif

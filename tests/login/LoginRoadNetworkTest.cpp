// The login module's whole road over a real connection to the scripted game server on loopback: the
// account login, selecting the account's role, the role's attributes and the last story task.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Common/Units/Time.h"
#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/GameData.h"
#include "GameGuider/GameGuider.h"
#include "support/GameWorld.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameScene/SceneSwitchLoad.h"
#include "support/Hex.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"
#include "testing/Harness.h"
#include "TestPaths.h"

using testsupport::ScriptedGameServer;

namespace {

// Milliseconds, equal to 05:00:00 UTC on 2026-01-01. The clock counts in seconds, hence the
// division by 1000 where it is checked.
const long long kServerMs = 1767243600000LL;

// Selects the account's first role once the login succeeds, as the login scene does.
class FirstRoleSelector : public ILoginEvent, public IUpdateAttribute
{
public:
    // The selection is sent from inside the login event, so the test itself never asks for it. An
    // empty role list sends nothing, and the test would then time out waiting for the later
    // requests.
    void onLoginSuccess() override
    {
        ++m_nLogins;
        LoginManager* pLogin = Singleton<LoginManager>::instance();
        if (!pLogin->getRoles().empty()) pLogin->reqSendSelect(pLogin->getRoles()[0].playerId);
    }
    void updateAttribuite() override { ++m_nAttributes; }

    int m_nLogins = 0;
    int m_nAttributes = 0;
};

class LoginRoadNetworkTest : public ::testing::Test
{
protected:
    LoginRoadNetworkTest()
    {
        testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);

        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. The server has to run before setIp() below, which needs its port.
        EXPECT_TRUE(m_server.start());
        // Replies are registered by module and command before the client connects, so each step of
        // the road finds its answer ready.
        m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));
        m_server.on(Module_User, 3, ScriptedGameServer::replyWith(testsupport::bindPlayerReply(kServerMs, 0)));
        m_server.on(Module_User, 4, ScriptedGameServer::replyWith(testsupport::roleAttributesReply(kServerMs)));
        m_server.on(Module_Task, 2, ScriptedGameServer::replyWith(testsupport::lastTaskReply(6018, 2)));
        // Empty hero and friend lists.
        m_server.on(Module_Pet, 2, ScriptedGameServer::replyWith(testsupport::fromHex("00")));
        m_server.on(Module_Friend, 1, ScriptedGameServer::replyWith(testsupport::fromHex("00")));

        m_pNet = Singleton<NetWorkCtrl>::instance();
        NetSettings settings;
        settings.transTimeout = 20.0f;
        settings.heartBeat = 20.0f;
        m_pNet->setLoopInterval(2);
        m_pNet->startNet(settings);
        m_pNet->setIp("127.0.0.1", m_server.port());
        m_pNet->setLoginInfo("player", "secret");

        m_pLogin = Singleton<LoginManager>::instance();
        m_pLogin->m_loginEvents.addNotifyInterface(&m_selector);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(&m_selector);
    }

    ~LoginRoadNetworkTest() override
    {
        // m_selector is the last member declared and so the first destroyed. Both event lists must
        // let go of it here, in the destructor's body.
        m_pLogin->m_loginEvents.removeNotifyInterface(&m_selector);
        Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(&m_selector);
        m_harness.drainPool();
        // The server's errors are read at the end, so a problem at any step fails the test even
        // when the test's own checks passed.
        EXPECT_TRUE(m_server.errors().empty()) << ::testing::PrintToString(m_server.errors());
    }

    // Runs the controller's main-thread work without moving time until the condition holds.
    bool pumpUntil(const std::function<bool()>& reached)
    {
        // The limit is ten seconds of real time, as the harness clock stands still here. The
        // condition is tested before any work is done, so one that already holds returns at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!reached()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_pNet->waitForMainWork(5);
            m_pNet->update(0.0f);
        }
        return true;
    }

    cocos2d::testing::Harness m_harness;
    ScriptedGameServer m_server;
    NetWorkCtrl* m_pNet;
    LoginManager* m_pLogin;
    FirstRoleSelector m_selector;
};

TEST_F(LoginRoadNetworkTest, AccountLoginSelectsTheRoleAndFillsItsRecord)
{
    m_pLogin->setPlayerInfo("player", "secret", 1);
    m_pLogin->loginGame();
    // The task request comes after the login, selection and attribute replies have been handled,
    // so its arrival proves the whole chain. The checks below rely on it, hence ASSERT.
    ASSERT_TRUE(pumpUntil([this]() { return m_server.framesOf(Module_Task, 2).size() == 1; }));
    // A second wait is needed: the server having received the task request does not mean that the
    // client has handled the reply.
    ASSERT_TRUE(pumpUntil(
        []() { return Singleton<SceneNormalTrs>::instance()->getTargetScene() == Singleton<SceneMain>::instance(); }));
    EXPECT_FALSE(Singleton<GameGuider>::instance()->isStarted()) << "a role above level 14 has no tutorial";

    EXPECT_EQ(m_selector.m_nLogins, 1);
    EXPECT_EQ(m_selector.m_nAttributes, 1);
    // The select carried the account's name, its (empty) key and the role's id.
    ASSERT_EQ(m_server.framesOf(Module_User, 3).size(), 1u);
    // 91 4e is the role id, low seven bits first: 17 + 78 * 128 = 10001.
    EXPECT_EQ(m_server.framesOf(Module_User, 3)[0].body, testsupport::fromHex("06 70 6c 61 79 65 72 00 91 4e"));
    // One request is right only while harness time stands still. The scripted time is 05:00:00,
    // where a clock tick with a role selected would send 1.4 again.
    ASSERT_EQ(m_server.framesOf(Module_User, 4).size(), 1u);
    EXPECT_EQ(Singleton<Clock>::instance()->getServerUtcTimeNow(), kServerMs / 1000);
    EXPECT_TRUE(Singleton<Clock>::instance()->isTicking());

    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    EXPECT_EQ(pHero->getOwnerId(), testsupport::kScriptedRoleId);
    EXPECT_EQ(pHero->getLongAttribute(1005), testsupport::kScriptedRoleId);
    EXPECT_EQ(pHero->getIntAttribute(2006), testsupport::kScriptedRoleLevel);
    EXPECT_EQ(KeyValue::stringValue(pHero->valueForKey(1002), ""), testsupport::kScriptedRoleName);
    // King 1 of the sample table is of job 1.
    EXPECT_EQ(pHero->getIntAttribute(2008), 1);
    // The attributes reply ends the first login and leaves the role's level as the first login
    // level.
    EXPECT_FALSE(m_pLogin->getFirstLogin());
    EXPECT_EQ(m_pLogin->getFirstLoginLevel(), testsupport::kScriptedRoleLevel);
    // Past the opening battle: the main scene and the friend list follow.
    EXPECT_EQ(Singleton<SceneNormalTrs>::instance()->getTargetScene(), Singleton<SceneMain>::instance());
    // This request crosses the socket too, so it is waited for and not read straight away.
    ASSERT_TRUE(pumpUntil([this]() { return m_server.framesOf(Module_Friend, 1).size() == 1; }));
    EXPECT_FALSE(m_harness.captureLog().contains("secret"));
}

}  // namespace

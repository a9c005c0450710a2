/*
 * Wires a controller to a scripted server on loopback and gives the tests their two ways of
 * waiting. The constructor starts the server before it asks for the port, and installs callbacks
 * that record errors and server times. SetUp then starts the network with whatever settings a
 * derived constructor has left. pumpUntil runs controller updates between checks, so replies are
 * handled there, while waitUntil gives time to the network thread alone.
 */
#include "NetFixture.h"

#include <chrono>

using testsupport::ScriptedGameServer;

NetFixture::NetFixture()
{
    EXPECT_TRUE(m_server.start());
    m_ctrl.setLoopInterval(2);
    m_ctrl.setWaitTip(&m_tip);
    m_ctrl.m_netErrorCallback = [this]() { m_errors.push_back(m_ctrl.getErrorType()); };
    m_ctrl.setServerTimeFunc([this](long long seconds) { m_serverTimes.push_back(seconds); });
    m_ctrl.setIp("127.0.0.1", m_server.port());
    m_ctrl.setLoginInfo("player", "secret");
    m_settings.transTimeout = 20.0f;
    m_settings.tipTime = 1.5f;
    m_settings.heartBeat = 20.0f;
    m_settings.sendRecvTimeout = 5.0f;
}

void NetFixture::SetUp()
{
    m_ctrl.startNet(m_settings);
}

NetFixture::~NetFixture()
{
    // Members are destroyed after this body in reverse order of declaration, so m_ctrl goes before
    // the server it talks to and the tip it points to.
    EXPECT_TRUE(m_server.errors().empty()) << testing::PrintToString(m_server.errors());
}

bool NetFixture::pumpUntil(const std::function<bool()>& reached, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        m_ctrl.waitForMainWork(5);
        m_ctrl.update(0.0f);
    }
    return true;
}

bool NetFixture::waitUntil(const std::function<bool()>& reached, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!reached()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        m_ctrl.waitForNetPasses(1, 50);
    }
    return true;
}

void NetFixture::loginAccepted()
{
    m_server.on(Module_User, 1, ScriptedGameServer::replyWith(testsupport::accountReply(0)));
    bool bDone = false;
    m_ctrl.loginGame([&bDone]() { bDone = true; });
    // A failed ASSERT leaves only this helper: the calling test goes on.
    ASSERT_TRUE(pumpUntil([&bDone]() { return bDone; }));
    ASSERT_EQ(NetEnvState::eLoggedIn, m_ctrl.getNetState());
}

void NetFixture::sendBuyCount(int value, std::function<void(const int&)> onReply)
{
    UserProtocol::SendGetNowBuyCount request;
    request.buyType = value;
    request.send(std::move(onReply));
}

void NetFixture::settleNetwork()
{
    ASSERT_TRUE(m_ctrl.waitForNetPasses(3, kWaitMs));
}

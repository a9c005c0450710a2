// The socket layer against a real loopback peer.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <string>

#include "CoreNetwork/NetNameToIp.h"
#include "CoreNetwork/NetSocket.h"
#include "support/ClosedPort.h"
#include "support/ScriptedGameServer.h"
#include "testing/LogCapture.h"

using testsupport::ClosedPort;
using testsupport::ScriptedGameServer;

namespace {

TEST(NetNameToIpTest, DottedAddressResolvesWithoutANameServer)
{
    sockaddr_in address;
    ASSERT_EQ(0, domainname2addr("127.0.0.1", 8001, &address));
    EXPECT_EQ(AF_INET, address.sin_family);
    EXPECT_EQ(htonl(INADDR_LOOPBACK), address.sin_addr.s_addr);
    EXPECT_EQ(htons(8001), address.sin_port);
}

TEST(NetNameToIpTest, EmptyHostFailsTheLookup)
{
    sockaddr_in address;
    EXPECT_NE(0, domainname2addr("", 8001, &address));
}

class NetSocketTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.start()); }

    cocos2d::testing::LogCapture m_log;
    ScriptedGameServer m_server;
    NetSocket m_socket;
};

TEST_F(NetSocketTest, ConnectsAndPollsWithoutWaiting)
{
    ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_server.port()));
    ASSERT_TRUE(m_server.waitForConnections(1));
    char buffer[16];
    EXPECT_EQ(0, m_socket.Recv(buffer, sizeof(buffer), 0));
}

TEST_F(NetSocketTest, RefusedConnectionYieldsFalseAndIsLoggedAsAFailure)
{
    ClosedPort closed;
    EXPECT_FALSE(m_socket.Connect("127.0.0.1", closed.port()));
    EXPECT_NE(-1, m_socket.m_sock) << "the caller closes the socket";
    EXPECT_FALSE(m_log.contains("Connect OK!")) << m_log.joined();
    EXPECT_TRUE(m_log.contains("port:" + std::to_string(closed.port()) + " failed: Connection refused")) << m_log.joined();
}

TEST_F(NetSocketTest, PeerCloseIsAReadErrorWithCodeZero)
{
    ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_server.port()));
    ASSERT_TRUE(m_server.waitForConnections(1));
    m_server.closeConnection();
    ASSERT_TRUE(m_server.waitForClientClosed());
    char buffer[16];
    int result = 0;
    // The close may take a moment to reach this end; each poll returns at once.
    for (int i = 0; i < 100000 && result == 0; ++i) result = m_socket.Recv(buffer, sizeof(buffer), 0);
    EXPECT_EQ(-1, result);
    // The warning names the system the client runs on.
    EXPECT_TRUE(m_log.contains("an network error occurred on Linux when recv: code:0 last error:0")) << m_log.joined();
}

TEST_F(NetSocketTest, SendToAClosedPeerFailsAndTheProcessLives)
{
    m_socket.setSendTimeout(2.0f);
    ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_server.port()));
    ASSERT_TRUE(m_server.waitForConnections(1));
    m_server.closeConnection();
    ASSERT_TRUE(m_server.waitForClientClosed());
    const char packet[8] = {0, 0, 0, 8, 1, 0, 0, 0};
    bool bSent = true;
    // The first send is still accepted locally; the peer answers it with a reset, which ends the next one.
    // The peer's close already made the socket readable, so between sends wait for the reset itself
    // (an error or hang-up), which a loaded machine may deliver late.
    for (int i = 0; i < 10 && bSent; ++i) {
        bSent = m_socket.SendAll(packet, sizeof(packet));
        if (!bSent) break;
        pollfd reset = {m_socket.getSocket(), 0, 0};
        ::poll(&reset, 1, 1000);
    }
    EXPECT_FALSE(bSent);
    EXPECT_TRUE(m_log.contains("send m_sock:")) << m_log.joined();
}

TEST_F(NetSocketTest, ClosedSocketIsCreatedAgainOnConnect)
{
    ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_server.port()));
    m_socket.Close();
    EXPECT_EQ(-1, m_socket.m_sock);
    ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_server.port()));
    EXPECT_NE(-1, m_socket.m_sock);
    EXPECT_TRUE(m_server.waitForConnections(2));
}

}  // namespace

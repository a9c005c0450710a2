// Heartbeats keep an idle, logged-in connection alive.
#include "NetFixture.h"
#include "support/RecordingUserListener.h"

using testsupport::ScriptedGameServer;

namespace {

// At 30 frames a second the heartbeat is looked at every 2 seconds.
class NetHeartBeatTest : public NetFixture
{
protected:
    NetHeartBeatTest()
    {
        m_server.on(Module_User, 0, ScriptedGameServer::replyWith(testsupport::heartBeatReply(123)));
    }

    // Counts what reached the server, so a heartbeat that is still queued in the controller is not
    // included.
    std::size_t heartBeats() const { return m_server.framesOf(Module_User, 0).size(); }
};

TEST_F(NetHeartBeatTest, NoHeartBeatBeforeTheLoginSucceeded)
{
    m_ctrl.loginGame(nullptr);  // the server never answers
    ASSERT_TRUE(pumpUntil([&]() { return m_server.frames().size() == 1; }));
    advance(45.0f);
    settleNetwork();
    EXPECT_EQ(0u, heartBeats());
}

TEST_F(NetHeartBeatTest, HeartBeatsAreSpacedByTheSetting)
{
    loginAccepted();
    testsupport::RecordingUserListener listener;
    // 18 seconds stay short of the 20-second setting. The next 4 bring the time to 22, which
    // leaves room for the 2-second step between looks.
    advance(18.0f);
    settleNetwork();
    EXPECT_EQ(0u, heartBeats());

    advance(4.0f);
    ASSERT_TRUE(pumpUntil([&]() { return listener.size() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"msgSendHeartBeat"}, listener.names());
    EXPECT_EQ(123, listener.value<long long>(0));
    EXPECT_FALSE(m_ctrl.isTrans()) << "a heartbeat starts no wait";

    advance(18.0f);
    settleNetwork();
    EXPECT_EQ(1u, heartBeats());
    advance(4.0f);
    // Three frames are the login and two heartbeats.
    EXPECT_TRUE(m_server.waitForFrames(3));
    EXPECT_EQ(2u, heartBeats());
}

class NetShortHeartBeatTest : public NetHeartBeatTest
{
protected:
    NetShortHeartBeatTest() { m_settings.heartBeat = 5.0f; }
};

TEST_F(NetShortHeartBeatTest, NoHeartBeatWhileARequestIsQueued)
{
    loginAccepted();
    sendBuyCount(1);  // never answered
    ASSERT_TRUE(m_server.waitForFrames(2));
    // 15 seconds would be enough for more than one heartbeat at a setting of 5, yet they stay
    // below the 20-second transTimeout, so the unanswered request is still waiting at the end.
    advance(15.0f);
    settleNetwork();
    EXPECT_EQ(0u, heartBeats());
}

}  // namespace

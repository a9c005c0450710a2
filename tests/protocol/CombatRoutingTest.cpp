// Who receives a message of modules 3, 6, 8, 9, 13, 25 and 26 beyond what
// their module cases show: replies without a callback, pushes handed to a reply
// handler, the same command in two modules, and the second callback.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/ShopProtocol.h"
#include "protocol/ModuleCase.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::fromHex;
using testsupport::RecordingRequestSink;

namespace {

class CombatRoutingTest : public testing::Test
{
protected:
    // Listens on the modules for the length of a test, so totalCalls() also exposes a message that
    // reached a module it was not meant for.
    protocoltest::EveryModuleListening m_listeners;
    RecordingRequestSink m_sink;
    cocos2d::testing::LogCapture m_log;
};

TEST_F(CombatRoutingTest, ReplyWithoutCallbackReachesTheListeners)
{
    FormationProtocol::SendUpdateFormationSite().send();
    // The 02 is the command, and the record behind it carries a list with the single entry 4. The
    // result is false because no reply callback took the message, although the listeners did.
    EXPECT_FALSE(m_sink.deliverReply(0, fromHex("02  01 01 04 00")));
    ASSERT_EQ(1u, m_listeners.totalCalls());
    const testsupport::CallRecorder& calls = m_listeners.of(Module_Formation);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("msgSendUpdateFormationSite", calls.names()[0]);
    EXPECT_EQ(std::vector<int>{4}, calls.value<FormationProtocol::FormationChangeVO>(0).combinationIds);
}

TEST_F(CombatRoutingTest, RoundPushHandedToTheSkillReplyHandlerReachesOnlyTheListeners)
{
    int replies = 0;
    FightProtocol::SendSelectSkill request;
    request.skillId = 300;
    request.send([&replies](const int&) { ++replies; });
    // The answer starts with 66, not with the command of the skill request, so the handler leaves
    // its callback alone and the message goes out as a push.
    EXPECT_FALSE(m_sink.deliverReply(0, fromHex("66  01 00 00 00 00")));
    EXPECT_EQ(0, replies);
    ASSERT_EQ(1u, m_listeners.totalCalls());
    ASSERT_EQ(1u, m_listeners.of(Module_Fight).size());
    EXPECT_EQ("msgSendPushFightEventVO", m_listeners.of(Module_Fight).names()[0]);
}

TEST_F(CombatRoutingTest, SameCommandOfAnotherModuleReachesOnlyThatModule)
{
    // Both messages start with command 02; only the module they are delivered to tells them apart.
    RecordingRequestSink::deliverPush(Module_TimeDungeon, fromHex("02  07"));
    RecordingRequestSink::deliverPush(Module_Lottery, fromHex("02  00"));
    EXPECT_EQ((std::vector<std::string>{"msgSendFight"}), m_listeners.of(Module_TimeDungeon).names());
    EXPECT_EQ((std::vector<std::string>{"msgSendLottery"}), m_listeners.of(Module_Lottery).names());
    EXPECT_EQ(2u, m_listeners.totalCalls());
}

TEST_F(CombatRoutingTest, SecondCallbackIsNeverCalled)
{
    bool secondCalled = false;
    ShopProtocol::SendBuy().send([](const int&) {}, [&secondCalled] { secondCalled = true; });
    m_sink.deliverReply(0, fromHex("05  00"));
    // Shows that the second callback did reach the sink, so its silence is not merely the result
    // of having been dropped on the way.
    ASSERT_TRUE(static_cast<bool>(m_sink.last().second));
    EXPECT_FALSE(secondCalled);
}

}  // namespace

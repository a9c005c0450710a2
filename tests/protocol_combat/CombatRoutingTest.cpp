// Who receives a message of modules 3, 6, 8, 9, 13, 25 and 26: the reply
// callback, the module's listeners, or nobody.
#include <gtest/gtest.h>

#include "CombatListeners.h"
#include "support/ModuleRouting.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::Bytes;
using testsupport::fromHex;
using testsupport::RecordingRequestSink;

namespace {

// GoogleTest builds a new fixture for each test, so recorded calls start empty and a test can read
// its own first call at index 0.
class CombatRoutingTest : public testing::Test
{
protected:
    CombatListeners m_listeners;
    RecordingRequestSink m_sink;
    cocos2d::testing::LogCapture m_log;
};

// The rows leave out the commands a module does decode, such as 3 to 7, 101 and 102 for
// Module_Fight, so a newly handled command has to leave its row.
TEST_F(CombatRoutingTest, CommandsAModuleDoesNotHandleNotifyNobody)
{
    struct Row
    {
        int module;
        std::vector<int> commands;
    };
    const Row rows[] = {
        {Module_Fight, {0, 1, 2, 8, 99, 100, 103, 128, 255}},
        {Module_Formation, {0, 5, 9, 100, 101}},
        {Module_Shop, {0, 1, 2, 3, 7, 100}},
        {Module_Map, {0, 11, 100, 101}},
        {Module_Equip, {0, 10, 100, 101}},
        {Module_TimeDungeon, {0, 3, 100, 101}},
        {Module_Lottery, {0, 3, 100, 101}},
    };
    for (const Row& row : rows) {
        testsupport::expectCommandsNotifyNobody(row.module, row.commands, Bytes{0x01, 0x01},
                                                [this] { return m_listeners.calls.size(); });
    }
}

TEST_F(CombatRoutingTest, ReplyWithoutCallbackReachesTheListeners)
{
    FormationProtocol::SendUpdateFormationSite().send();
    // The message is command 2, record present, one id (4), result 0. Since send() was given no
    // callback, deliverReply returns false and the listeners get the decoded record.
    EXPECT_FALSE(m_sink.deliverReply(0, fromHex("02  01 01 04 00")));
    ASSERT_EQ(1u, m_listeners.calls.size());
    EXPECT_EQ("msgSendUpdateFormationSite", m_listeners.calls.names()[0]);
    EXPECT_EQ(std::vector<int>{4},
              m_listeners.calls.value<FormationProtocol::FormationChangeVO>(0).combinationIds);
}

TEST_F(CombatRoutingTest, RoundPushHandedToTheSkillReplyHandlerReachesOnlyTheListeners)
{
    int replies = 0;
    FightProtocol::SendSelectSkill request;
    request.skillId = 300;
    request.send([&replies](const int&) { ++replies; });
    // 0x66 is command 102, not the 4 that answers SendSelectSkill, so the int callback must not
    // run. The body is a present record whose lists and values are all empty or zero.
    EXPECT_FALSE(m_sink.deliverReply(0, fromHex("66  01 00 00 00 00")));
    EXPECT_EQ(0, replies);
    ASSERT_EQ(1u, m_listeners.calls.size());
    EXPECT_EQ("msgSendPushFightEventVO", m_listeners.calls.names()[0]);
}

TEST_F(CombatRoutingTest, SameCommandOfAnotherModuleReachesOnlyThatModule)
{
    // Both messages start with command 2, so the module number alone decides which listener is
    // called.
    RecordingRequestSink::deliverPush(Module_TimeDungeon, fromHex("02  07"));
    RecordingRequestSink::deliverPush(Module_Lottery, fromHex("02  00"));
    EXPECT_EQ((std::vector<std::string>{"msgSendFight", "msgSendLottery"}), m_listeners.calls.names());
}

TEST_F(CombatRoutingTest, SecondCallbackIsNeverCalled)
{
    bool secondCalled = false;
    ShopProtocol::SendBuy().send([](const int&) {}, [&secondCalled] { secondCalled = true; });
    m_sink.deliverReply(0, fromHex("05  00"));
    // Shows that the sink did receive the second callback; if send() had dropped it, secondCalled
    // would stay false as well.
    ASSERT_TRUE(static_cast<bool>(m_sink.last().second));
    EXPECT_FALSE(secondCalled);
}

}  // namespace

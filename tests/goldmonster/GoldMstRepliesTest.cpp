// What the gold-monster module sends and what its listeners hear, against hand-written messages: its one
// request is the tower's interaction state, whose reply reaches the screens (the tower opens with it); no
// other reply or push of the module reaches a screen. The client once asked for the evil monsters' list
// and for one monster, requests the server's protocol does not have, and handed the random rewards to the
// screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// present, appearance 0, monster 40001, end 0, seen 0, hit points 5 of 20, id 2^36 + 1, level 12,
// owner "", owner id 0, reward not received
const char* const kMonsterFields = "01 00 C1 B8 02 00 00 05 14 81 80 80 80 80 02 0C 00 00 00";

class HeardEvents : public IUpdateGoldMstData
{
public:
    void backEvilMst(const GoldMstProtocol::EvilMstInfoVO&) override { m_heard.push_back("backEvilMst"); }
    void backFightMstList(const GoldMstProtocol::EvilMstsShow&) override { m_heard.push_back("backFightMstList"); }
    void backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO&) override
    {
        m_heard.push_back("backMstInteractInfo");
    }
    void pushRankRewardEvent(const std::vector<GoldMstProtocol::RewardVO>&) override
    {
        m_heard.push_back("pushRankRewardEvent");
    }
    std::vector<std::string> m_heard;
};

class GoldMstRepliesTest : public ::testing::Test
{
protected:
    GoldMstRepliesTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        gold()->startRun();
        gold()->m_goldMstEvents.addNotifyInterface(&m_events, false);
    }
    ~GoldMstRepliesTest() override { gold()->m_goldMstEvents.removeNotifyInterface(&m_events); }
    static GoldMstManager* gold() { return Singleton<GoldMstManager>::instance(); }

    testsupport::RecordingRequestSink m_sink;
    HeardEvents m_events;
    cocos2d::testing::Harness m_harness;
};

TEST_F(GoldMstRepliesTest, TheInteractionStateIsAskedAndItsReplyReachesTheScreens)
{
    gold()->reqGetMstInteractInfo();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"15.6"}));
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "");
    // command 6, present, monster 40002, end 0, hit points 5 of 20, interaction end 0
    m_harness.captureLog().clear();
    m_sink.deliverReply(0, testsupport::fromHex("06 01 C2 B8 02 00 05 14 00"));
    EXPECT_FALSE(m_harness.captureLog().contains("dropped")) << m_harness.captureLog().joined();
    EXPECT_EQ(m_events.m_heard, (std::vector<std::string>{"backMstInteractInfo"}));
    // Stopped, the module hears no more.
    gold()->stopRun();
    m_sink.deliverReply(0, testsupport::fromHex("06 01 C2 B8 02 00 05 14 00"));
    EXPECT_EQ(m_events.m_heard.size(), 1u);
}

TEST_F(GoldMstRepliesTest, NoOtherMessageOfTheModuleReachesAScreen)
{
    const std::string strMonster = kMonsterFields;
    const struct
    {
        const char* pszMessage;
        std::string strHex;
    } messages[] = {
        // push 105: one reward, item 10 x30
        {"the random rewards", "69 01 01 0A 1E 00 00"},
        // push 106: the tower's evil monster
        {"the tower's evil monster", "6A 01 C2 B8 02 00 05 14 00"},
        // command 17 unasked: one monster, rewards waiting
        {"a list of evil monsters", "11 01 01 " + strMonster + " 01"},
        // command 15 unasked: the monster, value 0, damage 320
        {"one evil monster", "0F 01 " + strMonster + " 00 C0 02"},
    };
    for (const auto& message : messages) {
        SCOPED_TRACE(message.pszMessage);
        m_harness.captureLog().clear();
        testsupport::RecordingRequestSink::deliverPush(15, testsupport::fromHex(message.strHex));
        EXPECT_FALSE(m_harness.captureLog().contains("dropped")) << m_harness.captureLog().joined();
    }
    EXPECT_TRUE(m_events.m_heard.empty());
    EXPECT_EQ(gold()->getFightEvilMstVo().evilMstId, 0) << "the fight record is filled by nothing";
    EXPECT_EQ(gold()->getFightMstInfoVo().exp, 0);
}

}  // namespace

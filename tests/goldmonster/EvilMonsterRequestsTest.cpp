// The gold-monster module's two questions about the evil monsters against hand-written replies: the list
// goes to the listeners as it came, and one monster becomes the fight record its screen shows; a reply
// without its record changes nothing.

#include <gtest/gtest.h>

#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

const long long kBigId = (1LL << 36) + 1;
// present, appearance 0, monster 40001, end 0, seen 0, hit points 5 of 20, id 2^36 + 1, level 12,
// owner "", owner id 0, reward not received
const char* const kMonsterFields = "01 00 C1 B8 02 00 00 05 14 81 80 80 80 80 02 0C 00 00 00";

class RecordingEvents : public IUpdateGoldMstData
{
public:
    void backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters) override { m_lists.push_back(monsters); }
    void backEvilMst(const GoldMstProtocol::EvilMstInfoVO& info) override { m_monsters.push_back(info); }
    std::vector<GoldMstProtocol::EvilMstsShow> m_lists;
    std::vector<GoldMstProtocol::EvilMstInfoVO> m_monsters;
};

class EvilMonsterRequestsTest : public ::testing::Test
{
protected:
    EvilMonsterRequestsTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        gold()->m_goldMstEvents.addNotifyInterface(&m_events, false);
    }
    ~EvilMonsterRequestsTest() override
    {
        gold()->m_goldMstEvents.removeNotifyInterface(&m_events);
    }
    static GoldMstManager* gold() { return Singleton<GoldMstManager>::instance(); }
    void reply(const std::string& strHex)
    {
        ASSERT_FALSE(m_sink.requests().empty());
        m_sink.deliverReply(m_sink.requests().size() - 1, testsupport::fromHex(strHex));
    }

    testsupport::RecordingRequestSink m_sink;
    RecordingEvents m_events;
    cocos2d::testing::Harness m_harness;
};

TEST_F(EvilMonsterRequestsTest, TheListGoesToTheListenersAsItCame)
{
    gold()->reqListEvilMsts();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"15.17"}));
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "");
    // command 17, present, one monster, rewards waiting
    reply(std::string("11 01 01 ") + kMonsterFields + " 01");
    ASSERT_EQ(m_events.m_lists.size(), 1u);
    ASSERT_EQ(m_events.m_lists[0].evilMsts.size(), 1u);
    EXPECT_EQ(m_events.m_lists[0].evilMsts[0].evilMstId, kBigId);
    EXPECT_EQ(m_events.m_lists[0].evilMsts[0].monsterId, 40001);
    EXPECT_EQ(m_events.m_lists[0].flag, 1);
    // The module keeps none of it.
    EXPECT_EQ(gold()->getFightEvilMstVo().evilMstId, 0);
}

TEST_F(EvilMonsterRequestsTest, OneMonsterBecomesTheFightRecordAndAnAbsentOneChangesNothing)
{
    gold()->reqGetEvilMst(kBigId);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"15.15"}));
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "81 80 80 80 80 02");
    // command 15, present, the monster, value 0, damage 320
    reply(std::string("0F 01 ") + kMonsterFields + " 00 C0 02");
    ASSERT_EQ(m_events.m_monsters.size(), 1u);
    EXPECT_EQ(m_events.m_monsters[0].exp, 320);
    EXPECT_EQ(gold()->getFightEvilMstVo().evilMstId, kBigId);
    EXPECT_EQ(gold()->getFightEvilMstVo().hp, 5);
    EXPECT_EQ(gold()->getFightMstInfoVo().exp, 320);

    gold()->reqGetEvilMst(70002);
    reply("0F 00");
    EXPECT_EQ(m_events.m_monsters.size(), 1u);
    EXPECT_EQ(gold()->getFightEvilMstVo().evilMstId, kBigId);
}

}  // namespace

/*
 * Covers the talent tables and the requests that raise a talent. The first fixture reads rows from
 * a loaded sample world and checks their fields, their order and the parsing of attribute texts.
 * The second sends requests through PotentialManager into a recording sink, hands replies back by
 * the index of the request, and looks at the tip shown and at a listener's call count. A hero's
 * rise and a king's rise differ in module, body and who is told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/PotentialModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameData/TableNames.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

using testsupport::fromHex;

namespace {

// Counts the success notices, so a test can tell a missing call from a repeated one.
struct RiseListener : IGamePotentialUIEvent
{
    void onRiseTalentSuccess() override { ++m_nCalls; }
    int m_nCalls = 0;
};

// Keeps the order of the rows, which is what the walks in file order are compared by.
template <class Row>
std::vector<int> idsOf(const std::vector<Row*>& rows)
{
    std::vector<int> ids;
    for (Row* pRow : rows) ids.push_back(pRow->getId());
    return ids;
}

class TalentTablesTest : public ::testing::Test
{
protected:
    TalentTablesTest() { loadHeroWorld(m_harness); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(TalentTablesTest, RowsAreBuiltByTheRecordFactoryWithTheirFields)
{
    TalentConfigVo* pLevel = findGameRecord<TalentConfigVo>(TalentConfig, 1);
    ASSERT_NE(pLevel, nullptr);
    EXPECT_EQ(pLevel->getName(), "Might");
    EXPECT_EQ(pLevel->getIcon(), 7);
    EXPECT_EQ(pLevel->getTalentType(), 1);
    EXPECT_EQ(pLevel->getLevel(), 1);
    EXPECT_EQ(pLevel->getConsumeGold(), 100);
    int nAttribute = 0;
    std::string strValue;
    // The text "3002_150" splits at the underscore into the id 3002 and the value "150", which
    // stays a string.
    ASSERT_TRUE(splitTalentAttribute(pLevel->getAddAttributes(), nAttribute, strValue));
    EXPECT_EQ(nAttribute, 3002);
    EXPECT_EQ(strValue, "150");

    RoleTalentVo* pBroken = findGameRecord<RoleTalentVo>(RoleTalentConfig, 3);
    ASSERT_NE(pBroken, nullptr);
    EXPECT_EQ(pBroken->getType(), 0) << "a text where a number belongs reads 0";
    EXPECT_EQ(pBroken->getAcquiesceLevel(), 0) << "a fraction is no integer";
    EXPECT_EQ(pBroken->getTalentType(), 3);

    // Emptied first, so that the message found below can only come from this split. Row 60 holds
    // "3002" without a value.
    m_harness.captureLog().clear();
    EXPECT_FALSE(splitTalentAttribute(findGameRecord<TalentConfigVo>(TalentConfig, 60)->getAddAttributes(),
                                      nAttribute, strValue));
    EXPECT_TRUE(m_harness.captureLog().contains("attribute \"3002\" is not an id and a value"));
}

// Rows are filtered by level but not sorted. For type 2, the rows 21, 20 and 22 hold levels 2, 1
// and 3, so above level 1 row 20 drops out and 21 still comes before 22.
TEST_F(TalentTablesTest, TalentsAndLevelsAreWalkedInFileOrder)
{
    EXPECT_EQ(idsOf(getRoleTalentsOfUnit(101)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(getRoleTalentsOfUnit(999).empty());

    // Type 2 is listed as levels 2, 1, 3: the next level above 0 is the first row in the file.
    EXPECT_EQ(idsOf(getTalentLevelsAbove(2, 0)), (std::vector<int>{21, 20, 22}));
    EXPECT_EQ(idsOf(getTalentLevelsAbove(2, 1)), (std::vector<int>{21, 22}));
    EXPECT_TRUE(getTalentLevelsAbove(1, 5).empty()) << "the top level";
    EXPECT_EQ(findTalentLevel(2, 1)->getId(), 20);
    // Level 0 means untrained and has no row, so callers have to expect null for it.
    EXPECT_EQ(findTalentLevel(1, 0), nullptr);
}

class TalentTrainingTest : public ::testing::Test
{
protected:
    TalentTrainingTest()
    {
        loadHeroWorld(m_harness);
        m_potential = Singleton<PotentialManager>::instance();
        m_potential->getNotifyContainer().addNotifyInterface(&m_listener);
    }
    ~TalentTrainingTest() override
    {
        // The manager is a singleton that was given the address of m_listener, so the listener is
        // taken out before the member is destroyed.
        m_potential->getNotifyContainer().removeNotifyInterface(&m_listener);
    }

    // Declared before the harness, so the sink and the listener are built before it and outlive
    // it.
    testsupport::RecordingRequestSink m_sink;
    RiseListener m_listener;
    cocos2d::testing::Harness m_harness;
    PotentialManager* m_potential = nullptr;
};

// A hero's body is the unit id followed by the talent value; a king's has the value alone. In
// varints 300 is ac 02: 300 is 2 * 128 + 44, and 44 with the continuation bit is ac.
TEST_F(TalentTrainingTest, RequestsCarryTheUnitOnlyForAHero)
{
    m_potential->reqSendRiseTalent(5000000000LL, 7);
    m_potential->reqSendRiseTalentToMax(5000000000LL, 300);
    m_potential->reqMstKingSendRiseTalent(7);
    m_potential->reqMstKingSendRiseTalentToMax(300);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"10.11", "10.12", "21.7", "21.8"}));
    const std::vector<testsupport::RecordedRequest>& sent = m_sink.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].body(), fromHex("80 e4 97 d0 12 07"));
    EXPECT_EQ(sent[1].body(), fromHex("80 e4 97 d0 12 ac 02"));
    EXPECT_EQ(sent[2].body(), fromHex("07"));
    EXPECT_EQ(sent[3].body(), fromHex("ac 02"));
}

// The first reply byte names the command, 0b for 11 and 0c for 12; then come a presence byte and
// the result. Result 0 shows the success tip and calls the listener, 5 shows its error tip without
// a call, and an absent record does neither.
TEST_F(TalentTrainingTest, AHerosRiseTellsListenersOnlyOnSuccess)
{
    m_potential->reqSendRiseTalent(42, 1);
    // command 11: present, result 0, three further values
    m_sink.deliverReply(0, fromHex("0b 01 00 03 04 05"));
    EXPECT_EQ(testsupport::takeShownTip(), "Done.");
    EXPECT_EQ(m_listener.m_nCalls, 1);

    m_potential->reqSendRiseTalentToMax(42, 1);
    m_sink.deliverReply(1, fromHex("0c 01 05 00 00 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Not enough stones.");
    EXPECT_EQ(m_listener.m_nCalls, 1);

    m_potential->reqSendRiseTalentToMax(42, 1);
    m_sink.deliverReply(2, fromHex("0c 01 00 00 00 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Done.");
    EXPECT_EQ(m_listener.m_nCalls, 2);

    m_potential->reqSendRiseTalent(42, 1);
    m_sink.deliverReply(3, fromHex("0b 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "") << "an absent record is no success";
    EXPECT_EQ(m_listener.m_nCalls, 2);
}

// The requests go out under module 21, yet the result texts are looked up under module 10. The
// listener count stays 0 even after the successful first reply.
TEST_F(TalentTrainingTest, AKingsRiseIsTippedUnderThePetModuleAndTellsNobody)
{
    m_potential->reqMstKingSendRiseTalent(1);
    m_sink.deliverReply(0, fromHex("07 01 00 00 00 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Done.") << "10_0, not 21_0";
    m_potential->reqMstKingSendRiseTalentToMax(1);
    m_sink.deliverReply(1, fromHex("08 01 05 00 00 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Not enough stones.");
    EXPECT_EQ(m_listener.m_nCalls, 0);
}

}  // namespace

/*
 * Checks that a reply listing another player's heroes lands with the viewed-player manager and
 * leaves the player's own roster alone. The fixture names player 888 as the one viewed and marks a
 * profile as being fetched; answerList then sends the request through the roster manager and feeds
 * back a hand-built reply. Both settings must stand before the reply comes, since without the
 * fetch mark it is dropped. Results are read by server id, or through head icon data filled from
 * the viewed hero and formation.
 */
#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

using herotest::petRecord;
using testsupport::concat;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

// The profile of player 888 is being fetched; the heroes' reply comes back to its request.
class OtherPlayerHeroesTest : public ::testing::Test
{
protected:
    OtherPlayerHeroesTest()
    {
        loadHeroWorld(m_harness);
        m_roster = Singleton<PetEnlistManager>::instance();
        m_viewer = Singleton<ViewOtherPlayerManager>::instance();
        m_viewer->setPlayerIdViewing(888);
        m_viewer->setIsReqOtherInfo(true);
    }
    // The body runs before the members are destroyed, so the pool is drained while the harness
    // still exists.
    ~OtherPlayerHeroesTest() override { m_harness.drainPool(); }

    // Asks for player 888's heroes and answers with the records.
    void answerList(std::initializer_list<testsupport::Bytes> records, const char* pszCount)
    {
        m_roster->reqOtherAllPetList(888);
        const testsupport::RecordedRequest& request = m_sink.last();
        EXPECT_EQ(request.module, 10);
        EXPECT_EQ(request.method, 7);
        // 888 as a varint: its low seven bits are 0x78, which become F8 with the continuation bit,
        // and 888 >> 7 leaves 06.
        EXPECT_EQ(toHex(request.body()), "F8 06");
        // The method number 7 and the count come first and the records follow back to back, so
        // pszCount has to agree with the records passed.
        testsupport::Bytes reply = fromHex(std::string("07 ") + pszCount);
        for (const testsupport::Bytes& record : records) reply = concat({reply, record});
        m_sink.deliverReply(m_sink.requests().size() - 1, reply);
    }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    PetEnlistManager* m_roster = nullptr;
    ViewOtherPlayerManager* m_viewer = nullptr;
};

TEST_F(OtherPlayerHeroesTest, ListFillsTheViewedPlayersHeroesNotTheRoster)
{
    // Equals 79 in its low 32 bits, so a lookup that cut ids short would find this hero under 79.
    const unsigned long long llHigh = 79ull + (1ull << 32);
    // Unknown hero 19999 sits between two known ones: finding 10003 afterwards shows that the
    // skipped record did not upset the reading of the next.
    answerList({petRecord(10001, 77, 3, {{3008, 12}}, 3), petRecord(19999, 78, 1),
                petRecord(10003, llHigh, 2, {}, 2)},
               "03");

    // A missing hero still yields an entry that can be read; its absence shows as a null
    // pPetClientData, as for id 79 below.
    PetElementVo* pPet = m_viewer->getPetDetailById(77);
    ASSERT_NE(pPet->pPetClientData, nullptr);
    EXPECT_EQ(pPet->pPetClientData->getId(), 10001);
    EXPECT_TRUE(pPet->pPetServerData->m_bRecruited);
    EXPECT_EQ(pPet->pPetServerData->m_nStar, 3);
    EXPECT_EQ(pPet->pPetServerData->m_nQualityIdentity, 3);
    EXPECT_EQ(pPet->pPetServerData->m_nQuality, 2);
    EXPECT_EQ(pPet->getIntAttribute(3008), 12);
    EXPECT_EQ(pPet->getFightCapacity(), 12);
    EXPECT_EQ(m_viewer->getPetDetailById(static_cast<long long>(llHigh))->pPetClientData->getId(), 10003);
    EXPECT_EQ(m_viewer->getPetDetailById(79)->pPetClientData, nullptr) << "ids are kept whole";
    EXPECT_TRUE(m_harness.captureLog().contains("Table PetConfig has no hero id = 19999"));
    EXPECT_EQ(m_roster->getPetElementVoByTargetIdFromServer(77), nullptr)
        << "the player's own roster is not touched";

    // A list that comes while no profile is fetched changes nothing.
    m_viewer->setIsReqOtherInfo(false);
    answerList({petRecord(10001, 77, 5, {}, 3)}, "01");
    EXPECT_EQ(pPet->pPetServerData->m_nStar, 3);
    EXPECT_TRUE(m_harness.captureLog().contains("no profile is fetched; dropped"));

    // The next player viewed starts without the last one's heroes.
    m_viewer->setPlayerIdViewing(999);
    EXPECT_EQ(m_viewer->getPetDetailById(77)->pPetClientData, nullptr);
}

TEST_F(OtherPlayerHeroesTest, ViewedHeroHeadsReadTheViewedHeroAndFormation)
{
    answerList({petRecord(10001, 77, 3, {}, 3)}, "01");
    m_viewer->getOtherPlayerFormation()->parseFormationStateStr("22_77_2");
    HeadIconData* pData = HeadIconData::create();
    // Set to values the viewed hero must not show, so that the checks below prove they are reset
    // and not merely left at their defaults.
    pData->setHasEquip(true);
    pData->setSpeedCount(4);
    m_roster->changeViewOtherPetHeadData(pData, 77, kUnitPet, 0);
    EXPECT_EQ(pData->getIconId(), 10001);
    EXPECT_EQ(pData->getStarCount(), 3);
    EXPECT_EQ(pData->getQuality(), 2);
    EXPECT_EQ(pData->getUpgradeCount(), 1);
    EXPECT_EQ(pData->getGenre(), 1);
    EXPECT_TRUE(pData->getIsUpgradeMax());
    EXPECT_TRUE(pData->getIsOnBattle());
    EXPECT_FALSE(pData->getHasEquip());
    EXPECT_EQ(pData->getSpeedCount(), 0);

    // The same data object is reused: the icon and battle mark of hero 77 must be cleared when the
    // id is not found.
    m_roster->changeViewOtherPetHeadData(pData, 99, kUnitPet, 0);
    EXPECT_TRUE(m_harness.captureLog().contains("the viewed player has no hero 99"));
    EXPECT_EQ(pData->getIconId(), 0);
    EXPECT_FALSE(pData->getIsOnBattle());
}

}  // namespace

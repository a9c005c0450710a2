// The campaign module in the launched client, against the scripted game server's map replies, on the
// shipped sample campaign.

#include "CCDictionary.h"
#include "CoreController/GameController.h"
#include "GameModule/GameWorldBoss/WorldBossManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "StartupFixture.h"
#include "support/Hex.h"

namespace {

class CampaignStartTest : public StartupFixture
{
protected:
    // Gives -1 for a position the map does not hold, which keeps it apart from a held stage with 0
    // stars, such as 1040 below.
    static int stars(MapManager* pMap, long long llPositionId)
    {
        PositionElementVo* pElement =
            dynamic_cast<PositionElementVo*>(pMap->getAllPositioninfo()->objectForKey(llPositionId));
        return pElement ? pElement->m_nStar : -1;
    }
    // Null when the area has no chest entry: 211 has one with 0 stars, while 301 has none.
    static MapStarRewardElementVo* chests(MapManager* pMap, int nAreaId)
    {
        return dynamic_cast<MapStarRewardElementVo*>(pMap->getMapStarRewardDic()->objectForKey(nAreaId));
    }
};

TEST_F(CampaignStartTest, StartedModulesHoldTheSampleCampaignsStarsAndChests)
{
    launchAndLogIn();
    controller()->startAllModule();
    MapManager* pMap = Singleton<MapManager>::instance();
    const std::vector<IModule*>& modules = controller()->getModules();
    EXPECT_NE(std::find(modules.begin(), modules.end(), Singleton<WorldBossManager>::instance()), modules.end());
    // Stars and chests are asked for by separate requests, so the wait needs a value from each
    // before the checks below read the rest. The stars are compared first, and the chests are
    // looked up only once 1030 has its 2.
    ASSERT_TRUE(pumpUntil([pMap]() { return stars(pMap, 1030) == 2 && chests(pMap, 101)->m_nAreaStar == 8; }));
    EXPECT_EQ(stars(pMap, 1010), 3);
    EXPECT_EQ(stars(pMap, 1040), 0);
    EXPECT_EQ(chests(pMap, 101)->m_receivedRewardIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(chests(pMap, 211)->m_nAreaStar, 0);
    EXPECT_EQ(chests(pMap, 301), nullptr) << "the hell area keeps no chests";
    // Both asked for the normal and elite areas of the sample: 101, 102, 103, 201, 111 and 211.
    for (int nMethod : {8, 9}) {
        ASSERT_EQ(m_server.framesOf(Module_Map, nMethod).size(), 1u);
        // The body is a count and then the area ids as varints, low seven bits first: 06 is six
        // areas, 65 is 101, and C9 01 is 73 + 128 = 201. A size of 1 above means that each method
        // was sent just once.
        EXPECT_EQ(testsupport::toHex(m_server.framesOf(Module_Map, nMethod)[0].body), "06 65 66 67 C9 01 6F D3 01");
    }

    pMap->reqSendPlayerEnter(false, kPositionNormal);
    ASSERT_TRUE(pumpUntil([pMap]() { return pMap->getLastPositionId() == 1030; }));
    EXPECT_EQ(pMap->getNexChallengetPosition()->getId(), 1040);
    EXPECT_EQ(pMap->getCurrMapArea(), 101);
    EXPECT_TRUE(pMap->checkPositionPass(1030));
    EXPECT_FALSE(pMap->checkMinElitePosIdActive()) << "the first elite stage asks for 1030 and level 10";
    pMap->reqSendPlayerEnter(false, kPositionElite);
    // Two enter requests seen by the server, normal and elite, do not mean that the second reply
    // has been handled. The next wait covers that: the next position moves from 1040 to 2010, and
    // only then is the last elite position read.
    ASSERT_TRUE(pumpUntil([this]() { return m_server.framesOf(Module_Map, 1).size() == 2; }));
    EXPECT_TRUE(pumpUntil([pMap]() { return pMap->getNexChallengetPosition()->getId() == 2010; }));
    EXPECT_EQ(pMap->getLastElitePosId(), 0);
}

}  // namespace

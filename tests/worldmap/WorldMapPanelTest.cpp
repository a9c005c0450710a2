// The world map inside its window, as the campaign opens it: the sample chapter shows, a stage tap asks
// for the stage's progress and strategies, and an accepted reply opens the stage's challenge board.

#include "WorldMapWorld.h"

#include "Common/Singleton.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "support/BoardLooks.h"

USING_NS_CC;

namespace {

class WorldMapPanelTest : public WorldMapWorld
{
};

TEST_F(WorldMapPanelTest, EnteringTheCampaignShowsTheChapterAndAStageTapOpensItsBoard)
{
    passUpTo(1030);
    Map* pPanel = Singleton<Map>::instanceInit();
    pPanel->pushUIBoard(true, nullptr, true, true);
    m_harness.step(3);
    WorldMap* pView = pPanel->getWorldMap();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->getWorldMapId(), 1);
    EXPECT_EQ(pView->getMonsterList().size(), 4u);

    SiteMonster* pNext = pView->getMonsterList().back();
    ASSERT_EQ(pNext->getSitePositionVo()->getId(), 1040);
    m_sink.clear();
    m_touches.tap(pNext->getParent()->convertToWorldSpace(pNext->getPosition()));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.2", "9.7"}));

    MapProtocol::SinglePositionInfoVO reply;
    reply.present = 1;
    reply.positionInfo.present = 1;
    reply.positionInfo.positionId = 1040;
    map()->respSendGetPositionInfo(reply);
    m_harness.step(3);
    ASSERT_NE(pPanel->getChallengeBoard(), nullptr);
    EXPECT_TRUE(testsupport::isBoardShown(pPanel->getChallengeBoard()));
    EXPECT_FALSE(pView->isTouchAllowed());
}

}  // namespace

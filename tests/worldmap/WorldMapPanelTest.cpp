// The world map inside its window, as the campaign opens it: the sample chapter shows, a stage tap asks
// for the stage's progress and strategies, and an accepted reply opens the stage's challenge board.

#include "WorldMapWorld.h"

#include "Common/Singleton.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/GameButton.h"
#include "support/BoardLooks.h"

USING_NS_CC;

namespace {

class WorldMapPanelTest : public WorldMapWorld
{
protected:
    Map* openPanel()
    {
        Map* pPanel = Singleton<Map>::instanceInit();
        pPanel->pushUIBoard(true, nullptr, true, true);
        m_harness.step(3);
        return pPanel;
    }
    static CCPoint centreOf(CCNode* pNode)
    {
        const CCSize size = pNode->getContentSize();
        return pNode->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    }
    static CCPoint markerOf(WorldMap* pView, long long llPositionId)
    {
        for (SiteMonster* pMarker : pView->getMonsterList()) {
            if (pMarker->getSitePositionVo()->getId() == llPositionId)
                return pMarker->getParent()->convertToWorldSpace(pMarker->getPosition());
        }
        ADD_FAILURE() << "no tappable marker for stage " << llPositionId;
        return CCPointZero;
    }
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

// The system bar stays live while the map pages: a board opened from it then used to find the map taking
// touches under it once the page ended, so a tap on the board also asked for the stage beneath and a drag
// across it paged the map.
TEST_F(WorldMapPanelTest, ABoardOverTheMapTakesItsTouchesAlone)
{
    passUpTo(1030);
    WorldMap* pView = openPanel()->getWorldMap();
    ASSERT_NE(pView, nullptr);
    const int nArea = pView->getAreaIndex();
    auto* pArrow = static_cast<CCNode*>(pView->getLeftButton()->getMenu()->getChildren()->objectAtIndex(0));
    m_touches.tap(centreOf(pArrow));
    ASSERT_TRUE(pView->isMoving());
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pAlert->setContentText("Leave the map?");
    pAlert->pushUIBoard(false, nullptr, true, true);
    stepSeconds(1.0f);
    ASSERT_TRUE(testsupport::isBoardShown(pAlert));
    ASSERT_FALSE(pView->isMoving());
    const int nPagedArea = pView->getAreaIndex();
    ASSERT_NE(nPagedArea, nArea);

    m_sink.clear();
    m_touches.tap(markerOf(pView, 1020));
    m_touches.drag(ccp(700, 420), ccp(300, 420), 6);
    stepSeconds(1.0f);
    EXPECT_TRUE(m_sink.sentRequests().empty()) << "the stage under the board was asked for";
    EXPECT_EQ(pView->getAreaIndex(), nPagedArea) << "the map paged under the board";

    pAlert->close();
    m_harness.step(3);
    m_sink.clear();
    m_touches.tap(markerOf(pView, 1020));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.2", "9.7"})) << "uncovered, the map takes taps";
}

}  // namespace

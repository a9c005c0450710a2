// The hero figure on the world map: where it stands, its walk after a won fight with the turn before each
// leg, and the transfer out of a boss stage to the next area or the next world map.

#include "WorldMapWorld.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/TableNames.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "Common/Singleton.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Figure/GameUnit.h"
#include "cocos-ext.h"

// Runs the map view frame by frame and checks where the hero figure stands, how long its walks
// take and how it leaves a boss stage. Progress has to be set with passUpTo or winStage before
// enter(), because the view places the figure and starts the walk as it enters. Time then moves
// through stepSeconds or stepUntil, and the tests compare the view with the map manager's walk
// flag, which is cleared once the figure has arrived.
USING_NS_CC;
using cocos2d::extension::CCArmature;

namespace {

class WorldMapHeroTest : public WorldMapWorld
{
protected:
    // Takes the view out of the scene and then drains the pool, so its objects are released before
    // the base fixture is torn down. The view is null when a test ends before enter().
    ~WorldMapHeroTest() override
    {
        if (m_pView) m_pView->removeFromParentAndCleanup(true);
        m_harness.drainPool();
    }
    // As after a won fight on the stage: it becomes the last passed one and the hero is to walk.
    void winStage(long long llBefore, int nFought)
    {
        // For example winStage(1010, 1020): progress stands at 1010, and 1020 is the stage just
        // fought and the one the walk begins on.
        passUpTo(llBefore);
        map()->setSelectPositon(findGameRecord<PositionVo>(PositionConfig, nFought));
        // The request can be turned down: after winStage(1110, 1120) the flag still reads false,
        // because no stage follows.
        map()->setHeroUnitMove(true);
    }
    WorldMap* enter()
    {
        m_pView = WorldMap::create();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        return m_pView;
    }
    // Converts the table coordinates with mapPoint, so the result can be compared directly with
    // positions on the map layer.
    static CCPoint stage(int nPositionId)
    {
        PositionVo* pPosition = findGameRecord<PositionVo>(PositionConfig, nPositionId);
        return WorldMap::mapPoint(pPosition->getX(), pPosition->getY());
    }
    // A negative value means the figure is mirrored and faces left. Call it only after enter(),
    // and only when the body armature exists.
    float bodyScaleX() { return m_pView->getHero()->getBodyArmature()->getScaleX(); }
    // Steps frame by frame until the condition holds; the seconds it took, or -1 after the limit.
    template <class Condition>
    float stepUntil(Condition condition, float fLimit = 5.0f)
    {
        // The condition is tested before the first step, so one that already holds gives 0. A
        // timeout gives -1, which is why callers assert a result of at least 0.
        float fElapsed = 0;
        while (!condition()) {
            if (fElapsed > fLimit) return -1;
            m_harness.step(1);
            fElapsed += kFrame;
        }
        return fElapsed;
    }

    // Borrowed from the scene, which holds the view as a child; null until enter().
    WorldMap* m_pView = nullptr;
};

TEST_F(WorldMapHeroTest, WithoutAWalkTheFigureStandsOnTheNextStageOverTheChallengeMarker)
{
    // With 1010 passed, 1020 is next, so the figure and the challenge marker share that point.
    passUpTo(1010);
    WorldMap* pView = enter();
    ASSERT_EQ(pView->getHero()->getParent(), pView->getMapLayer());
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1020)));
    EXPECT_FLOAT_EQ(pView->getHero()->getScale(), 0.75f);
    EXPECT_EQ(pView->getHero()->getZOrder(), 100);
    ASSERT_EQ(pView->getChallengeMarker()->getParent(), pView->getMapLayer());
    EXPECT_TRUE(pView->getChallengeMarker()->isVisible());
    EXPECT_TRUE(pView->getChallengeMarker()->getPosition().equals(stage(1020)));
    EXPECT_FALSE(pView->isMoving());
}

TEST_F(WorldMapHeroTest, AThreeLegWalkTakesThreePointSixSecondsTurningOnEveryLegThatGoesLeft)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    ASSERT_NE(pView->getHero()->getBodyArmature(), nullptr);
    const CCPoint start = pView->getHero()->getPosition();
    // The first leg goes right by 180, the second goes left from +180 to -120, and the third goes
    // straight up at the same x. The lengths are about 180, 303 and 160 points, yet each leg is
    // expected to take 1.2 seconds.
    const std::vector<CCPoint> legs = {ccp(start.x + 180, start.y), ccp(start.x - 120, start.y + 40),
                                       ccp(start.x - 120, start.y + 200)};
    pView->heroMovePosList(legs);
    EXPECT_TRUE(pView->isMoving());
    // The samples fall in the middle of the legs, at 0.6, 1.8 and 3.0 seconds. The end is
    // bracketed between 3.5 seconds, still moving, and 3.65 seconds, finished, around the expected
    // 3 x 1.2 = 3.6.
    stepSeconds(0.6f);
    EXPECT_GT(bodyScaleX(), 0);  // right
    stepSeconds(1.2f);
    EXPECT_LT(bodyScaleX(), 0);  // left: mirrored
    stepSeconds(1.2f);
    EXPECT_GT(bodyScaleX(), 0);  // straight up, equal x: not mirrored
    stepSeconds(0.5f);
    EXPECT_TRUE(pView->isMoving());
    stepSeconds(0.15f);
    EXPECT_FALSE(pView->isMoving());
    EXPECT_TRUE(pView->getHero()->getPosition().equals(legs.back()));
    EXPECT_FALSE(map()->getHeroUnitMove());
    EXPECT_TRUE(pView->getChallengeMarker()->isVisible());
    EXPECT_TRUE(pView->getChallengeMarker()->getPosition().equals(legs.back()));
}

TEST_F(WorldMapHeroTest, AfterAWonFightTheFigureWalksOnToTheNextStage)
{
    winStage(1010, 1020);
    ASSERT_TRUE(map()->getHeroUnitMove());
    WorldMap* pView = enter();
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1020)));
    EXPECT_TRUE(pView->isMoving());
    const float fTaken = stepUntil([&] { return !pView->isMoving(); });
    // One leg of 1.2 seconds from the fought stage to the next. The tolerance of two frames covers
    // time being counted in whole frames.
    EXPECT_NEAR(fTaken, 1.2f, 2 * kFrame);
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1030)));
    EXPECT_FALSE(map()->getHeroUnitMove());
    EXPECT_TRUE(pView->getChallengeMarker()->getPosition().equals(stage(1030)));
}

TEST_F(WorldMapHeroTest, ABossStageWithTheNextAreaOnTheSameMapScrollsThereBeforeTheArrival)
{
    winStage(1020, 1030);
    // The panel is fetched before the view enters, so its touch route can be seen switched off
    // during the transfer and on again at the end.
    Map* pPanel = Singleton<Map>::instanceInit();
    WorldMap* pView = enter();
    EXPECT_FALSE(pPanel->isTouchRouteEnabled());
    CCArmature* pTransfer = pView->getTransfer();
    ASSERT_NE(pTransfer, nullptr);
    EXPECT_TRUE(pView->isMoving());
    // The index already names the next area, 102, while the figure is still on the boss stage; the
    // layer itself scrolls later.
    EXPECT_EQ(pView->getAreaIndex(), 1);
    // The transfer effect joins the figure between 0.1 and 0.2 seconds after entry. Its tag is 1
    // while it plays on the departing figure and 2 once it plays at the arrival point.
    stepSeconds(0.1f);
    EXPECT_EQ(pTransfer->getParent(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(pTransfer->getParent(), pView->getHero());
    EXPECT_EQ(pTransfer->getTag(), 1);

    // The figure leaving the node tree marks the end of the departure, so the scroll is timed from
    // here.
    ASSERT_GE(stepUntil([&] { return pView->getHero()->getParent() == nullptr; }), 0);
    EXPECT_FALSE(pView->getHero()->isVisible());
    const CCPoint target = pView->getOffsetPoint(map()->getWorldPositionByAreaId(102));
    // The effect returning on the map layer marks the end of the scroll. At that moment the figure
    // is already placed on 1040, but the view still counts as moving until the arrival has played.
    const float fScroll = stepUntil([&] { return pTransfer->getParent() == pView->getMapLayer(); });
    EXPECT_NEAR(fScroll, 0.6f, 2 * kFrame);
    EXPECT_TRUE(pView->getMapLayer()->getPosition().equals(target));
    EXPECT_EQ(pTransfer->getTag(), 2);
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1040)));
    EXPECT_TRUE(pView->isMoving());

    // Visibility, the walk flag, the challenge marker and the panel's touches are all settled by
    // the time the movement ends.
    ASSERT_GE(stepUntil([&] { return !pView->isMoving(); }), 0);
    EXPECT_TRUE(pView->getHero()->isVisible());
    EXPECT_EQ(pTransfer->getParent(), nullptr);
    EXPECT_FALSE(map()->getHeroUnitMove());
    EXPECT_TRUE(pView->getChallengeMarker()->getPosition().equals(stage(1040)));
    EXPECT_TRUE(pPanel->isTouchRouteEnabled());
}

TEST_F(WorldMapHeroTest, ABossStageWithTheNextAreaOnAnotherMapLoadsItWithAPauseAndAFade)
{
    winStage(1080, 1090);
    WorldMap* pView = enter();
    ASSERT_EQ(pView->getWorldMapId(), 1);
    ASSERT_GE(stepUntil([&] { return pView->getHero()->getParent() == nullptr; }), 0);
    // The short limit of 0.1 seconds makes sure the map id changes right after the figure has
    // left, before the pause and the fade are over.
    ASSERT_GE(stepUntil([&] { return pView->getWorldMapId() == 2; }, 0.1f), 0);
    EXPECT_EQ(pView->getAreaIndex(), 0);
    CCArmature* pTransfer = pView->getTransfer();
    // Timed from the change of map id to the arrival effect, so the 1.5 seconds cover the pause
    // and the fade but not the departure.
    const float fChange = stepUntil([&] { return pTransfer->getParent() == pView->getMapLayer(); });
    EXPECT_NEAR(fChange, 1.5f, 2 * kFrame);
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1100)));
    ASSERT_GE(stepUntil([&] { return !pView->isMoving(); }), 0);
    EXPECT_TRUE(pView->getHero()->isVisible());
    EXPECT_FALSE(map()->getHeroUnitMove());
}

TEST_F(WorldMapHeroTest, WithoutTheTransferAnimationTheFigureStillArrives)
{
    extension::CCArmatureDataManager* pData = extension::CCArmatureDataManager::sharedArmatureDataManager();
    // The animation data has to go before enter(), so that the view meets the missing armatures as
    // it starts the transfer.
    pData->removeArmatureFileInfo("android/ui/Map/transfer/transfer.ExportJson");
    pData->removeArmatureFileInfo("android/ui/Map/challgePosition/challgePosition.ExportJson");
    winStage(1020, 1030);
    WorldMap* pView = enter();
    const float fTaken = stepUntil([&] { return !pView->isMoving(); });
    // Without animations only the 0.15 seconds before the departure and the 0.6 seconds of
    // scrolling remain, 0.75 in all. The wider tolerance allows for whole-frame rounding in each
    // part.
    EXPECT_NEAR(fTaken, 0.15f + 0.6f, 3 * kFrame);
    EXPECT_TRUE(pView->getHero()->isVisible());
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1040)));
    EXPECT_FALSE(map()->getHeroUnitMove());
    EXPECT_TRUE(logged("armature 'transfer' has no movement"));
}

TEST_F(WorldMapHeroTest, WithoutANextStageNoWalkStarts)
{
    winStage(1110, 1120);  // the final stage: no next one, so the walk flag stays off
    EXPECT_FALSE(map()->getHeroUnitMove());
    WorldMap* pView = enter();
    EXPECT_FALSE(pView->isMoving());
    // With no next stage the figure stays on the last passed one, and the three markers of map 2
    // are all in the list.
    EXPECT_TRUE(pView->getHero()->getPosition().equals(stage(1120)));
    EXPECT_EQ(pView->getWorldMapId(), 2);
    EXPECT_EQ(pView->getMonsterList().size(), 3u);
}

TEST_F(WorldMapHeroTest, ALastPassedStageMissingFromItsListHasNoNextMarkerWalkOrTransfer)
{
    // 1055 lies between the listed stages 1050 and 1060 but is not one of them, so the search for
    // a next stage gives 0. Entering must cope with that id and must not add a marker without a
    // record.
    passUpTo(1055);
    ASSERT_EQ(map()->nextChallengePositionId(), 0);
    WorldMap* pView = enter();
    EXPECT_FALSE(pView->isMoving());
    EXPECT_EQ(pView->getChallengeMarker()->getParent(), nullptr);
    for (auto* pMarker : pView->getMonsterList()) EXPECT_NE(pMarker->getSitePositionVo(), nullptr);
}

}  // namespace

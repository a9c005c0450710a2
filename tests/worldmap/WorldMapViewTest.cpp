// The world map view on a 960 x 640 screen: centring an area, paging by swipe and button, stage taps,
// the chapter list and the kind toggles.

#include "WorldMapWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/GameButton.h"
#include "GameUI/Component/UIPopList.h"
#include "support/PostedHooks.h"
#include "support/ScopedTableRow.h"
#include "cocos2d.h"

// Exercises the map view through touches, button presses and notifications, and checks which area
// shows, which stages react and what is sent. Tests set the progress first and then call enter(),
// which adds the view under the scene's router and forgets the requests sent on the way in. Swipes
// and buttons change the area index at once and scroll the layer afterwards, so tests step past
// the scroll before the next gesture. A derived fixture also records the names the view posts to
// GameNotify.
USING_NS_CC;

namespace {

class WorldMapViewTest : public WorldMapWorld
{
protected:
    ~WorldMapViewTest() override
    {
        if (m_pView) m_pView->removeFromParentAndCleanup(true);
        m_harness.drainPool();
    }
    WorldMap* enter()
    {
        m_pView = WorldMap::create();
        // Under the scene's router, beside the board controller's tree, as a game scene holds its content.
        Singleton<UIController>::instance()->getUIRootNode()->getParent()->addChild(m_pView);
        // One frame lets the entry finish, and the sink is cleared after it, so a test sees only
        // the requests its own actions cause.
        m_harness.step(1);
        m_sink.clear();
        return m_pView;
    }
    WorldPositionVo* area(int nAreaId) { return map()->getWorldPositionByAreaId(nAreaId); }
    // Where the map layer would stand, as the screen sees its left and bottom edges.
    static CCPoint mapCorner(const CCPoint& layerPosition)
    {
        // The layer's position is the middle of the map, so half a side is taken off. A layer at
        // (480, 320) with a side of 2048 has its corner at (-544, -704).
        return ccp(layerPosition.x - WorldMap::kMapSide / 2, layerPosition.y - WorldMap::kMapSide / 2);
    }
    // Uses the view's own calculation, so these comparisons check which area is shown. The
    // centring arithmetic is checked separately against fixed numbers.
    CCPoint layerPositionOf(int nAreaId) { return m_pView->getOffsetPoint(area(nAreaId)); }
    // Searches only the list of tappable markers. A stage that is drawn but not open is therefore
    // reported as a failure, and the zero point is returned so the test can go on.
    CCPoint markerOnScreen(int nPositionId)
    {
        for (SiteMonster* pMarker : m_pView->getMonsterList()) {
            if (pMarker->getSitePositionVo()->getId() == nPositionId)
                return pMarker->getParent()->convertToWorldSpace(pMarker->getPosition());
        }
        ADD_FAILURE() << "no tappable marker for stage " << nPositionId;
        return CCPointZero;
    }
    // Sends a begin and an end with no move between them, so the distance is judged from the two
    // end points alone.
    void swipe(float fFromX, float fToX, float fY = 420)
    {
        m_touches.began(0, ccp(fFromX, fY));
        m_touches.ended(0, ccp(fToX, fY));
    }
    void pressButton(GameButton* pButton)
    {
        // Activates the menu item directly, without a touch, so touch routing plays no part in the
        // button tests.
        auto* pItem = static_cast<CCMenuItem*>(pButton->getMenu()->getChildren()->objectAtIndex(0));
        pItem->activate();
    }

    // Borrowed from the scene and null until enter(); the destructor uses it to take the view out.
    WorldMap* m_pView = nullptr;
};

// Table y counts down from the top, so the unclamped corner is (480 - midX, 320 - (2048 - midY)).
// For midX 420 that gives 60, which would leave a gap on the left, so it becomes 0. For midX 1900
// it gives -1420, past the limit of 960 - 2048 = -1088. In y the range is -1408 to 0: midY 100
// gives -1628 and is raised to -1408, midY 1900 gives 172 and is lowered to 0.
TEST_F(WorldMapViewTest, TheAreaIsCentredUnlessAMapEdgeWouldShow)
{
    WorldMap* pView = enter();
    struct
    {
        int nMidX, nMidY;
        CCPoint expectedCorner;  // the map's bottom-left corner on screen
    } cases[] = {
        {1024, 1024, ccp(480 - 1024, 320 - (2048 - 1024))},  // middle: the centre on the screen's centre
        {420, 1024, ccp(0, 320 - 1024)},                     // near the left edge: map's left on screen's left
        {1900, 1024, ccp(960 - 2048, 320 - 1024)},           // near the right edge
        {1024, 100, ccp(480 - 1024, 640 - 2048)},            // near the top edge
        {1024, 1900, ccp(480 - 1024, 0)},                    // near the bottom edge
        {480, 320, ccp(0, 640 - 2048)},                      // exactly half a screen from the top-left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nMidX << "," << c.nMidY);
        // A temporary area record carries the middle under test; the view only computes an offset
        // from it and does not move there.
        ScopedTableRow row(WorldPositionConfig, 999,
                           R"({"areaId": 999, "worldMapId": 1, "midX": )" + std::to_string(c.nMidX) +
                               R"(, "midY": )" + std::to_string(c.nMidY) + "}");
        const CCPoint corner = mapCorner(pView->getOffsetPoint(row.record<WorldPositionVo>()));
        EXPECT_FLOAT_EQ(corner.x, c.expectedCorner.x);
        EXPECT_FLOAT_EQ(corner.y, c.expectedCorner.y);
    }
}

TEST_F(WorldMapViewTest, EnteringShowsTheNextStagesChapterAndArea)
{
    passUpTo(1040);
    WorldMap* pView = enter();
    EXPECT_EQ(pView->getWorldMapId(), 1);
    EXPECT_EQ(pView->getAreaCount(), 3);
    // The index counts from zero: the next stage, 1050, stands in area 102, the second of the
    // three.
    EXPECT_EQ(pView->getAreaIndex(), 1);
    EXPECT_TRUE(pView->getMapLayer()->getPosition().equals(layerPositionOf(102)));
    EXPECT_FLOAT_EQ(pView->getMapLayer()->getContentSize().width, 2048);
    EXPECT_FLOAT_EQ(pView->getMapLayer()->getContentSize().height, 2048);
    // Passed stages 1010 to 1040, then the next one; 1060 is drawn but not in the list.
    std::vector<int> tappable;
    // The order matters as well as the content, since other tests rely on the next stage being
    // last in the list.
    for (SiteMonster* pMarker : pView->getMonsterList()) tappable.push_back(pMarker->getSitePositionVo()->getId());
    EXPECT_EQ(tappable, (std::vector<int>{1010, 1020, 1030, 1040, 1050}));
    EXPECT_TRUE(pView->getMonsterList()[0]->getPosition().equals(WorldMap::mapPoint(300, 1700)));
    ASSERT_NE(pView->getFingerHint(), nullptr);
    EXPECT_TRUE(pView->getFingerHint()->getPosition().equals(WorldMap::mapPoint(1160, 1340)));
}

TEST_F(WorldMapViewTest, ASwipeLongerThanAHundredPointsPages)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    ASSERT_EQ(pView->getAreaIndex(), 0);
    // Exactly 100 points is not enough, while 101 points turns the page.
    swipe(600, 500);
    EXPECT_FALSE(pView->isMoving());
    EXPECT_EQ(pView->getAreaIndex(), 0);
    swipe(600, 499);
    EXPECT_TRUE(pView->isMoving());
    // The index changes as the swipe ends, while the layer needs about 0.6 seconds to follow:
    // still moving at 0.55, at rest by 0.65.
    EXPECT_EQ(pView->getAreaIndex(), 1);
    stepSeconds(0.55f);
    EXPECT_TRUE(pView->isMoving());
    stepSeconds(0.1f);
    EXPECT_FALSE(pView->isMoving());
    EXPECT_TRUE(pView->getMapLayer()->getPosition().equals(layerPositionOf(102)));
    EXPECT_TRUE(m_sink.sentRequests().empty());
}

TEST_F(WorldMapViewTest, PagingWrapsAroundTheChapterBySwipeAndByButton)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    const auto areaInView = [&]() {
        // Turns the index into an area id through the map manager, so the checks name the area
        // itself.
        return map()->getAreaIdByWorldMapIdAndIndex(pView->getWorldMapId(), pView->getAreaIndex());
    };
    // A swipe to the right goes back one area, and from index 0 that wraps to the last, 103.
    swipe(400, 600);  // right from the first: the last
    // Waiting 0.7 seconds outlasts the scroll; a gesture made earlier would be ignored.
    stepSeconds(0.7f);
    EXPECT_EQ(areaInView(), 103);
    swipe(600, 400);  // left from the last: the first
    stepSeconds(0.7f);
    EXPECT_EQ(areaInView(), 101);
    EXPECT_TRUE(pView->getMapLayer()->getPosition().equals(layerPositionOf(101)));

    // The left button goes back like a swipe to the right, and the right button goes forward.
    pressButton(pView->getLeftButton());
    stepSeconds(0.7f);
    EXPECT_EQ(areaInView(), 103);
    pressButton(pView->getRightButton());
    stepSeconds(0.7f);
    EXPECT_EQ(areaInView(), 101);
}

TEST_F(WorldMapViewTest, WhileMovingPagingIsIgnored)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    // Only the first of these three requests may count. Obeying one more would give index 2, and
    // obeying all three would wrap round to 0.
    pressButton(pView->getRightButton());
    pressButton(pView->getRightButton());
    swipe(600, 400);
    EXPECT_EQ(pView->getAreaIndex(), 1);
}

TEST_F(WorldMapViewTest, ATapOnAPassedOrTheNextStageAsksForItAndWaitsForTheReply)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    // One tap sends two requests in this order and closes the view to touches until the reply.
    m_touches.tap(markerOnScreen(1020));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.2", "9.7"}));
    EXPECT_EQ(map()->getSelectPositon()->getId(), 1020);
    EXPECT_FALSE(pView->isTouchAllowed());
    // The second tap falls into the waiting time, so the number of requests stays at two.
    m_touches.tap(markerOnScreen(1010));
    EXPECT_EQ(m_sink.sentRequests().size(), 2u);

    MapProtocol::SinglePositionInfoVO reply;
    reply.present = 1;
    reply.positionInfo.present = 1;
    reply.positionInfo.positionId = 1020;
    // A reply with result 1 ends the wait, and the view takes touches again.
    reply.result = 1;
    map()->respSendGetPositionInfo(reply);
    EXPECT_TRUE(pView->isTouchAllowed());
}

TEST_F(WorldMapViewTest, AStageBeyondTheNextOneIsNotTappable)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    SiteMonster* pBeyond = nullptr;
    CCObject* pChild = nullptr;
    // Stage 1030 is drawn but missing from the tappable list, so markerOnScreen cannot find it and
    // the layer's children are searched. The layer holds other nodes too, hence the cast and its
    // null check.
    CCARRAY_FOREACH(pView->getMapLayer()->getChildren(), pChild)
    {
        auto* pMarker = dynamic_cast<SiteMonster*>(pChild);
        if (pMarker && pMarker->getSitePositionVo()->getId() == 1030) pBeyond = pMarker;
    }
    ASSERT_NE(pBeyond, nullptr);
    m_touches.tap(pView->getMapLayer()->convertToWorldSpace(pBeyond->getPosition()));
    EXPECT_TRUE(m_sink.sentRequests().empty());
    EXPECT_TRUE(pView->isTouchAllowed());
}

TEST_F(WorldMapViewTest, ATouchBegunOnAMarkerAndEndedOffItIsASwipe)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    const CCPoint marker = markerOnScreen(1020);
    m_touches.began(0, marker);
    // The touch ends 150 points to the left, off the marker and beyond the 100 point threshold, so
    // it pages forward and asks for no stage.
    m_touches.ended(0, ccp(marker.x - 150, marker.y));
    EXPECT_TRUE(m_sink.sentRequests().empty());
    EXPECT_TRUE(pView->isMoving());
    EXPECT_EQ(pView->getAreaIndex(), 1);
}

TEST_F(WorldMapViewTest, AChapterIsListedOnceThePreviousOneIsPassedAndNeverPastTheLast)
{
    // Passing 1060 leaves chapter 1 unfinished, passing 1090 completes it and adds chapter 2, and
    // passing 1120 completes chapter 2 with no third one to add.
    const struct
    {
        long long llPassed;
        size_t nItems;
    } cases[] = {{1060, 1}, {1090, 2}, {1120, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.llPassed);
        passUpTo(c.llPassed);
        // Each case needs a view built from its own progress, so the view is made and removed
        // inside the loop instead of through enter().
        WorldMap* pView = WorldMap::create();
        CCDirector::sharedDirector()->getRunningScene()->addChild(pView);
        EXPECT_EQ(pView->getChapterItems()->count(), c.nItems);
        auto* pLast = static_cast<PopListData*>(pView->getChapterItems()->lastObject());
        // Entry ids count from zero, so a list of two ends with id 1.
        EXPECT_EQ(pLast->getId(), static_cast<int>(c.nItems) - 1);
        pView->removeFromParentAndCleanup(true);
    }
}

TEST_F(WorldMapViewTest, AGivenStageShowsItsMapAndAreaWithTheFingerEvenAwayFromTheProgress)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    pView->showMapAndArea(2, 201, 1110);
    EXPECT_EQ(pView->getWorldMapId(), 2);
    EXPECT_EQ(pView->getAreaIndex(), 0);
    EXPECT_TRUE(pView->getMapLayer()->getPosition().equals(layerPositionOf(201)));
    ASSERT_NE(pView->getFingerHint(), nullptr);
    EXPECT_EQ(pView->getFingerHint()->getParent(), pView->getMapLayer());
    // The hero figure is expected at order 100 on the same layer, so 101 puts the finger in front
    // of it.
    EXPECT_EQ(pView->getFingerHint()->getZOrder(), 101);
    EXPECT_TRUE(pView->getFingerHint()->getPosition().equals(WorldMap::mapPoint(640, 980)));
    // Nothing of chapter 2 is passed or next: no marker takes a tap there.
    EXPECT_TRUE(pView->getMonsterList().empty());
}

TEST_F(WorldMapViewTest, AfterAKindChangeTheMapOfTheNextStageShows)
{
    passUpTo(1030);
    WorldMap* pView = enter();
    // The order matters: the kind is chosen first, the progress reply then applies to that kind,
    // and only after that is the view told to change.
    map()->setMapCurPositionType(kPositionElite);
    map()->respSendPlayerEnter(2010);
    pView->changePosTypeById(2010);
    EXPECT_EQ(pView->getWorldMapId(), 1);  // the next elite stage 2020 stands in area 111 of map 1
    // Areas are counted per kind: map 1 has three for normal stages but a single one for elite
    // stages.
    EXPECT_EQ(pView->getAreaCount(), 1);
    EXPECT_TRUE(pView->getMapLayer()->getPosition().equals(layerPositionOf(111)));
    ASSERT_NE(pView->getFingerHint(), nullptr);
    EXPECT_TRUE(pView->getFingerHint()->getPosition().equals(WorldMap::mapPoint(860, 1540)));
}

TEST_F(WorldMapViewTest, WithoutAnOpenEliteStageTheEliteToggleIsHiddenAndSendsNothing)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    CCNode* pElite = pView->getTypeMenu()->getChildByTag(1);
    ASSERT_NE(pElite, nullptr);
    EXPECT_FALSE(pElite->isVisible());
    EXPECT_TRUE(pView->getTypeMenu()->getChildByTag(0)->isVisible());
    // Activating the hidden toggle directly shows that nothing is sent even when its handler is
    // reached without a touch.
    static_cast<CCMenuItem*>(pElite)->activate();
    m_harness.step(2);
    EXPECT_TRUE(m_sink.sentRequests().empty());

    passUpTo(1030);
    // The view is told of the change through this notification, after which the toggle shows the
    // new progress.
    pView->m_chapterEvents.notifyInterface([](IChapterMenuChange* p) { p->onChapterMenuChange(1); });
    EXPECT_TRUE(pElite->isVisible());
    static_cast<CCMenuItem*>(pElite)->activate();
    m_harness.step(2);
    const std::vector<std::string> sent = m_sink.sentRequests();
    ASSERT_FALSE(sent.empty());
    // Only the last request is fixed, so others may come before it.
    EXPECT_EQ(sent.back(), "9.1");
}

TEST_F(WorldMapViewTest, AChapterWithoutAreasOfTheKindIgnoresPaging)
{
    passUpTo(1010);
    WorldMap* pView = enter();
    // The map has no areas of this kind, so the count is 0 and there is nothing to wrap around to;
    // each way of paging must leave the index at 0 and start no movement.
    map()->setMapCurPositionType(kPositionHell);
    pView->m_chapterEvents.notifyInterface([](IChapterMenuChange* p) { p->onChapterMenuChange(1); });
    EXPECT_EQ(pView->getAreaCount(), 0);
    swipe(600, 400);
    pressButton(pView->getLeftButton());
    pressButton(pView->getRightButton());
    EXPECT_FALSE(pView->isMoving());
    EXPECT_EQ(pView->getAreaIndex(), 0);
}

}  // namespace

namespace {

class WorldMapHooksTest : public WorldMapViewTest
{
protected:
    // The recorder is registered before a test calls enter(), so it also catches the names posted
    // on entry.
    WorldMapHooksTest() { Singleton<GameNotify>::instance()->addNotifyInterface(&m_posted); }
    // Runs before m_posted is destroyed and before the base destructor removes the view, so
    // nothing posted during that removal can reach a recorder that is gone.
    ~WorldMapHooksTest() override { Singleton<GameNotify>::instance()->removeNotifyInterface(&m_posted); }
    // The names the view posted that start with the prefix, each with a "+" when an object came along.
    std::vector<std::string> posted(const std::string& strPrefix)
    {
        std::vector<std::string> names;
        // Names and objects are parallel lists: entry i of one belongs to entry i of the other.
        for (std::size_t i = 0; i < m_posted.names.size(); ++i) {
            const std::string& strName = m_posted.names[i];
            if (strName.compare(0, strPrefix.size(), strPrefix) == 0)
                names.push_back(strName + (m_posted.objects[i] ? "+" : ""));
        }
        return names;
    }

    testsupport::PostedHooks m_posted;
};

TEST_F(WorldMapHooksTest, EnteringPostsTheHooksOfTheMarkersThatExist)
{
    passUpTo(1050);  // six markers: five passed and the next
    WorldMap* pView = enter();
    ASSERT_EQ(pView->getMonsterList().size(), 6u);
    // Entry posts the even places 0, 2 and 4, and setEnable the odd places 1, 3 and 5. Each name
    // has its marker with it, shown by the "+".
    EXPECT_EQ(posted("WorldMap::onEnter"), (std::vector<std::string>{"WorldMap::onEnter-MonsterList[0]+",
                                                                     "WorldMap::onEnter-MonsterList[2]+",
                                                                     "WorldMap::onEnter-MonsterList[4]+"}));
    m_posted.clear();
    pView->setEnable(true);
    EXPECT_EQ(posted("WorldMap::setEnable"), (std::vector<std::string>{"WorldMap::setEnable-MonsterList[1]+",
                                                                       "WorldMap::setEnable-MonsterList[3]+",
                                                                       "WorldMap::setEnable-MonsterList[5]+"}));
}

TEST_F(WorldMapHooksTest, AStageTapPostsItsHooksWithoutObjects)
{
    passUpTo(1010);
    enter();
    // Drops the names posted on entry, which share the prefix and would spoil the count of ten.
    m_posted.clear();
    m_touches.tap(markerOnScreen(1020));
    const std::vector<std::string> hooks = posted("WorldMap::");
    // Nine names for places 0 to 8 and one from the end of the touch. The places run past the two
    // markers in the list, because these names go out without an object.
    ASSERT_EQ(hooks.size(), 10u);
    EXPECT_EQ(hooks.front(), "WorldMap::onGetPositionInfo-MonsterList[0]");
    EXPECT_EQ(hooks[8], "WorldMap::onGetPositionInfo-MonsterList[8]");
    EXPECT_EQ(hooks.back(), "WorldMap::ccTouchEnded-Elite");
}

TEST_F(WorldMapViewTest, OnlyAnAcceptedChestClaimShowsItsHero)
{
    passUpTo(1010);
    enter();
    map()->setIsHasPet(true);
    map()->setRewardPetId(10101);
    // A result of 3 leaves the pending hero untouched, while 0 means the claim was accepted and
    // clears the mark. The two frames at the end let whatever the accepted claim shows run without
    // an error.
    map()->m_mapEvents.notifyInterface([](IGameWorldMapEvent* p) { p->onReceiveAreaStarReward(3); });
    EXPECT_TRUE(map()->getIsHasPet());
    map()->m_mapEvents.notifyInterface([](IGameWorldMapEvent* p) { p->onReceiveAreaStarReward(0); });
    EXPECT_FALSE(map()->getIsHasPet());
    m_harness.step(2);
}

}  // namespace

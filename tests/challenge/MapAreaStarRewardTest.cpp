// The star bar of an area: chest states from the stars and claims, the bar and its label, the claim and the
// preview taps, the preview's layout, and areas whose chest rows are not three.

#include "ChallengeWorld.h"

#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "GameModule/GameWorldMap/View/MapAreaStarReward.h"
#include "GameModule/GameWorldMap/View/RewardsProgressBar.h"
#include "GameModule/GameWorldMap/View/TipsBoardTitle.h"
#include "GameModule/GameWorldMap/View/WorldMapRewardAutosizeNode.h"
#include "GameModule/GameWorldMap/View/WorldMapRewardsBoard.h"
#include "GameUI/SharedViews/WorldMapRwdComp.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadCompBase.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "support/ScopedTableRow.h"
#include "cocos-ext.h"

// The tests hand hand-built area elements to one star bar through setDetial and read back its
// chest states, scale, label and running actions. Chest rows come from the MapStarRewardsConfig
// table: the sample world's for area 101, and rows a test adds itself for areas in the 900s. A tap
// on a chest then goes one of two ways: a claim leaves as a request in m_sink and stores its id
// and rewards in the MapManager singleton, while a preview fills the bar's rewards board and opens
// it. Opening and closing a board take frames, so the harness is stepped before the result is
// checked.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Shortens the chest state names in the tables of expected values.
typedef MapAreaStarReward Bar;

// Area 101 of the sample world has chests 1, 2 and 3 at 3, 6 and 9 stars.
const int kArea = 101;

class MapAreaStarRewardTest : public ChallengeWorld
{
protected:
    MapAreaStarRewardTest()
    {
        m_pBar = MapAreaStarReward::create();
        // create() hands out an autoreleased bar, so this reference keeps it alive through pool
        // drains and after it leaves its parent. The release() in the destructor pairs with it.
        m_pBar->retain();
        // Under the scene's touch route, so taps reach its buttons as on the map.
        CCNode* pRoute = static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
        pRoute->addChild(m_pBar);
    }
    ~MapAreaStarRewardTest() override
    {
        // Boards are closed while the bar still exists, because the preview board is reached
        // through the bar. The 40 steps let the closing run out, and the pool is drained last so
        // that what was autoreleased during the test goes before the next one.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
        m_pBar->removeFromParent();
        m_pBar->release();
        m_harness.drainPool();
    }
    // The claimed list holds ids of chest rows, not chest indexes: in area 101 the id 1 is the
    // chest at index 0. The element is not retained here, so it is handed to setDetial straight
    // away.
    MapStarRewardElementVo* area(int nAreaId, int nStars, std::vector<int> claimed = {})
    {
        MapStarRewardElementVo* pElement = MapStarRewardElementVo::create();
        pElement->m_nAreaId = nAreaId;
        pElement->m_nAreaStar = nStars;
        pElement->m_receivedRewardIds = claimed;
        return pElement;
    }
    // Puts the three chest slots in index order into one vector, so a single comparison covers
    // them and a failure prints the whole row.
    std::vector<Bar::ChestState> states()
    {
        return {m_pBar->getChestState(0), m_pBar->getChestState(1), m_pBar->getChestState(2)};
    }
    // Calls the button handler directly and skips hit-testing, so a test can also press a button
    // that is hidden. The widget has to be a Button, otherwise the cast passes null to the
    // handler.
    void tapButton(Widget* pWidget) { m_pBar->onUIButton(dynamic_cast<Button*>(pWidget)); }
    // Adds the 0 or 1 of each comparison, so requests of other kinds do not count. Tests clear the
    // sink after setDetial and before the tap, which limits the count to what the tap sent.
    int claimsSent()
    {
        int nClaims = 0;
        for (const std::string& strSent : m_sink.sentRequests()) nClaims += strSent == "9.10";
        return nClaims;
    }

    MapAreaStarReward* m_pBar;
};

// Loading trouble shows up as log text, so the layouts count as complete when neither message was
// logged. The label bar hangs on the star bar itself and not on the panel, which is why its
// expected place further down starts from the panel's position.
TEST_F(MapAreaStarRewardTest, TheShippedLayoutsGiveEveryWidget)
{
    EXPECT_FALSE(logged("is not exist"));
    EXPECT_FALSE(logged("Load UI Failed"));
    ASSERT_NE(m_pBar->getLabelBar(), nullptr);
    EXPECT_NE(m_pBar->getLabelBar()->getPecentLabel(), nullptr);
    EXPECT_EQ(m_pBar->getLabelBar()->getParent(), m_pBar);
    // Nothing shows before an area: every chest and light is hidden.
    EXPECT_EQ(states(), std::vector<Bar::ChestState>(3, Bar::kChestHidden));
}

// The counts sit on both sides of the limits 3, 6 and 9. With 2 stars the first chest is still
// closed and with exactly 3 it is available, so the comparison is "at least"; 5 stars open nothing
// beyond what 3 do.
TEST_F(MapAreaStarRewardTest, AChestIsAvailableFromItsStarCountOn)
{
    const struct
    {
        int nStars;
        std::vector<Bar::ChestState> expected;
    } cases[] = {
        {0, {Bar::kChestClosed, Bar::kChestClosed, Bar::kChestClosed}},
        {2, {Bar::kChestClosed, Bar::kChestClosed, Bar::kChestClosed}},
        {3, {Bar::kChestAvailable, Bar::kChestClosed, Bar::kChestClosed}},
        {5, {Bar::kChestAvailable, Bar::kChestClosed, Bar::kChestClosed}},
        {6, {Bar::kChestAvailable, Bar::kChestAvailable, Bar::kChestClosed}},
        {9, {Bar::kChestAvailable, Bar::kChestAvailable, Bar::kChestAvailable}},
    };
    // One bar runs through the cases without a reset in between, so setDetial has to replace what
    // the previous element left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStars);
        m_pBar->setDetial(area(kArea, c.nStars));
        EXPECT_EQ(states(), c.expected);
        EXPECT_EQ(m_pBar->getStars(), c.nStars);
        for (int i = 0; i < 3; ++i) {
            // Only an available chest shakes and its light turns.
            const bool bAvailable = c.expected[i] == Bar::kChestAvailable;
            // Comparing "has actions" with the flag checks both directions: a missing shake on an
            // available chest and a stray one on a closed chest.
            EXPECT_EQ(m_pBar->getClosedChest(i)->numberOfRunningActions() > 0, bAvailable) << i;
            EXPECT_EQ(m_pBar->getHighlight(i)->numberOfRunningActions() > 0, bAvailable) << i;
        }
    }
}

// The scale is the stars divided by the third chest's count, without an upper limit: 3 of 9 gives
// 0.333 and 12 of 9 gives 1.333.
TEST_F(MapAreaStarRewardTest, TheBarScalesByTheThirdChestAndTheLabelFollowsItsTip)
{
    const struct
    {
        int nStars;
        float fScale;
        const char* pszText;
    } cases[] = {
        {0, 0.0f, "0/9"},
        {3, 3.0f / 9, "3/9"},
        {9, 1.0f, "9/9"},
        // More stars than the last chest needs run past the bar's end.
        {12, 12.0f / 9, "12/9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStars);
        m_pBar->setDetial(area(kArea, c.nStars));
        EXPECT_FLOAT_EQ(m_pBar->getProgressImage()->getScaleX(), c.fScale);
        EXPECT_EQ(m_pBar->getLabelBar()->getText(), c.pszText);
        const CCPoint panel = m_pBar->getPanel()->getPosition();
        const float fWidth = m_pBar->getProgressImage()->getSize().width;
        // The label stands 3 points right of the bar's tip. getSize() gives the width before
        // scaling, so the scale is multiplied in here: at 3 of 9 the tip lies a third of that
        // width from the panel's x.
        EXPECT_FLOAT_EQ(m_pBar->getLabelBar()->getPositionX(), panel.x + c.fScale * fWidth + 3);
        EXPECT_FLOAT_EQ(m_pBar->getLabelBar()->getPositionY(), panel.y + 10);
    }
}

TEST_F(MapAreaStarRewardTest, ThirtyTwoStarsOfThirtyOverrunTheBar)
{
    // The rows are named locals because they have to be in the table when setDetial looks up area
    // 909. The last one sets the full length, so 32 stars scale the bar to 32 / 30, about 1.07.
    ScopedTableRow first(MapStarRewardsConfig, 901, R"({"areaId": 909, "starNum": 10, "rewards": "72001"})");
    ScopedTableRow second(MapStarRewardsConfig, 902, R"({"areaId": 909, "starNum": 20, "rewards": "72001"})");
    ScopedTableRow third(MapStarRewardsConfig, 903, R"({"areaId": 909, "starNum": 30, "rewards": "72001"})");
    m_pBar->setDetial(area(909, 32));
    EXPECT_GT(m_pBar->getProgressImage()->getScaleX(), 1.0f);
    EXPECT_EQ(m_pBar->getLabelBar()->getText(), "32/30");
}

TEST_F(MapAreaStarRewardTest, ClaimedChestsShowOpenWithoutLight)
{
    // Nine stars would make the three chests available, so this also shows that a claim outranks a
    // reached star count.
    m_pBar->setDetial(area(kArea, 9, {1, 2, 3}));
    EXPECT_EQ(states(), std::vector<Bar::ChestState>(3, Bar::kChestOpen));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(m_pBar->getHighlight(i)->isVisible()) << i;
        EXPECT_EQ(m_pBar->getHighlight(i)->numberOfRunningActions(), 0u) << i;
    }
    // A claim of another area's chest changes nothing here.
    m_pBar->setDetial(area(kArea, 6, {4, 2}));
    // Id 4 matches no chest of area 101 and is passed over, while id 2 opens the second chest
    // wherever it stands in the list. The first chest has its 3 stars and no claim, and the third
    // still lacks 3 of its 9.
    EXPECT_EQ(states(), (std::vector<Bar::ChestState>{Bar::kChestAvailable, Bar::kChestOpen, Bar::kChestClosed}));
}

TEST_F(MapAreaStarRewardTest, ResetClosesEveryChestAndStopsTheirActions)
{
    // This start gives the reset both kinds of work: chest 1 is open and has to close, and chests
    // 2 and 3 are shaking and have to stop.
    m_pBar->setDetial(area(kArea, 9, {1}));
    m_pBar->reset();
    EXPECT_TRUE(m_pBar->getChestRows().empty());
    // A reset bar shows closed chests, unlike a newly created one, whose chests are hidden.
    EXPECT_EQ(states(), std::vector<Bar::ChestState>(3, Bar::kChestClosed));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_pBar->getClosedChest(i)->numberOfRunningActions(), 0u) << i;
        // Stopping an action leaves a node at the angle it had reached, so the reset has to turn
        // the chest upright as well.
        EXPECT_FLOAT_EQ(m_pBar->getClosedChest(i)->getRotation(), 0.0f) << i;
    }
    // No element only resets.
    m_pBar->setDetial(area(kArea, 9));
    m_pBar->setDetial(nullptr);
    EXPECT_EQ(states(), std::vector<Bar::ChestState>(3, Bar::kChestClosed));
}

TEST_F(MapAreaStarRewardTest, AnAvailableChestIsClaimedOnceAndThenPreviews)
{
    // With 6 stars and chest 1 claimed, the chest at index 1 is the available one, and its row id
    // 2 is what ends up pending.
    m_pBar->setDetial(area(kArea, 6, {1}));
    m_sink.clear();
    tapButton(m_pBar->getClosedChest(1));
    EXPECT_EQ(claimsSent(), 1);
    EXPECT_EQ(Singleton<MapManager>::instance()->getPendingRewardId(), 2);
    // No reply is delivered in this test, so the chest turns open on the tap itself. That is what
    // keeps a second tap from sending a second claim.
    EXPECT_EQ(m_pBar->getChestState(1), Bar::kChestOpen);
    EXPECT_EQ(m_pBar->getClosedChest(1)->numberOfRunningActions(), 0u);
    EXPECT_EQ(takeEffects("click.mp3"), 1);
    // The chest's rewards are kept for the pop-up of the claim's reply.
    EXPECT_EQ(Singleton<MapManager>::instance()->getRewardVo().size(), 2u);
    EXPECT_FALSE(shown(m_pBar->getRewardsBoard()));

    // Now open, the same chest previews.
    tapButton(m_pBar->getOpenChest(1));
    m_harness.step(2);
    // The sink was not cleared since the claim, so an unchanged count of 1 means the second tap
    // sent nothing.
    EXPECT_EQ(claimsSent(), 1);
    EXPECT_TRUE(shown(m_pBar->getRewardsBoard()));
}

// Sends a touch at the chest's place on the screen instead of calling the handler, so it also
// covers the way through the touch route that the fixture attached the bar to.
TEST_F(MapAreaStarRewardTest, ATouchOnAnAvailableChestClaimsIt)
{
    m_pBar->setDetial(area(kArea, 3));
    m_harness.step(1);
    m_sink.clear();
    m_touches.tap(worldCentre(m_pBar->getClosedChest(0)));
    EXPECT_EQ(claimsSent(), 1);
    EXPECT_EQ(m_pBar->getChestState(0), Bar::kChestOpen);
}

TEST_F(MapAreaStarRewardTest, ClosedAndOpenChestsPreviewAndNeverClaim)
{
    m_pBar->setDetial(area(kArea, 3, {1}));
    m_sink.clear();
    // The third chest is tapped last on purpose: the checks after the loop read the frame its
    // preview filled, which keeps its content after the board is closed.
    for (Widget* pChest : {m_pBar->getOpenChest(0), m_pBar->getClosedChest(2)}) {
        tapButton(pChest);
        m_harness.step(2);
        EXPECT_TRUE(shown(m_pBar->getRewardsBoard()));
        // Without closing the board between the taps, the first preview would still be up and
        // would satisfy the check for the second.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
    }
    EXPECT_EQ(claimsSent(), 0);
    EXPECT_EQ(states(), (std::vector<Bar::ChestState>{Bar::kChestOpen, Bar::kChestClosed, Bar::kChestClosed}));
    // The third chest's preview: its two rewards under the title of its star count.
    WorldMapRewardAutosizeNode* pFrame = m_pBar->getRewardsBoard()->getContentNode();
    // Two previews have been filled by now, yet the holder has one child, so new content replaces
    // the old instead of piling up.
    EXPECT_EQ(pFrame->getContentNode()->getChildrenCount(), 1u);
    CCNode* pContent = static_cast<CCNode*>(pFrame->getContentNode()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(pContent->getChildrenCount(), 2u);
    EXPECT_EQ(std::string(pFrame->getTitle()->getHeadLabel()->getString()), "Collect 9");
    EXPECT_EQ(std::string(pFrame->getTitle()->getTailLabel()->getString()), "to open this chest");
}

TEST_F(MapAreaStarRewardTest, AHeroInAClaimedChestIsKeptForThePopUp)
{
    // A hero is reached through three tables: the chest row lists drop ids separated by "|", the
    // drop 72914 points to reward 70914, and that reward has type 14 with the hero's id 10002 as
    // its detail.
    ScopedTableRow heroReward(NewRewardConfig, 70914, R"({"rewardType": 14, "detail": "10002"})");
    ScopedTableRow heroDrop(MapStarRewardsDropConfig, 72914, R"({"rewardId": 70914, "num": "1"})");
    ScopedTableRow first(MapStarRewardsConfig, 911,
                         R"({"areaId": 919, "starNum": 1, "rewards": "72001|72914"})");
    ScopedTableRow second(MapStarRewardsConfig, 912, R"({"areaId": 919, "starNum": 2, "rewards": "72914"})");
    ScopedTableRow third(MapStarRewardsConfig, 913, R"({"areaId": 919, "starNum": 3, "rewards": "72001"})");
    MapManager* pMap = Singleton<MapManager>::instance();
    m_pBar->setDetial(area(919, 1));
    // A preview never sets the hero flag.
    tapButton(m_pBar->getClosedChest(1));
    // The closed second chest holds the same hero drop, so its preview does meet a hero. It is
    // tapped before the claim because the claim sets the flag for good as far as this test goes.
    EXPECT_FALSE(pMap->getIsHasPet());
    tapButton(m_pBar->getClosedChest(0));
    EXPECT_TRUE(pMap->getIsHasPet());
    EXPECT_EQ(pMap->getRewardPetId(), 10002);
}

// Cells are 120 apart and the first stands at 210 - 60 * (count - 1): 210 for one, 150 for two, 90
// for three, 30 for four. A fifth starts a second row at the left edge, x 30, and is not centred.
// Since y counts upwards, the first row then moves up to 110 and the height becomes 110 + 80 =
// 190.
TEST_F(MapAreaStarRewardTest, APreviewRowIsCentredUpToThreeAndWrapsAfterFour)
{
    const struct
    {
        int nCount;
        float fHeight;
        std::vector<CCPoint> cells;
    } cases[] = {
        {1, 80, {ccp(210, 0)}},
        {2, 80, {ccp(150, 0), ccp(270, 0)}},
        {3, 80, {ccp(90, 0), ccp(210, 0), ccp(330, 0)}},
        {4, 80, {ccp(30, 0), ccp(150, 0), ccp(270, 0), ccp(390, 0)}},
        {5, 190, {ccp(30, 110), ccp(150, 110), ccp(270, 110), ccp(390, 110), ccp(30, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCount);
        std::vector<CRewardVo> rewards(c.nCount, CRewardVo(21001, 0, 1));
        WorldMapRewardsBoard* pBoard = m_pBar->getRewardsBoard();
        // The list is set straight on the board, without a chest or an open window. The board is
        // shared by the cases, so child 0 has to be the content of the current list.
        pBoard->setRewardsdList(rewards);
        CCNode* pHolder = pBoard->getContentNode()->getContentNode();
        CCNode* pContent = static_cast<CCNode*>(pHolder->getChildren()->objectAtIndex(0));
        EXPECT_FLOAT_EQ(pContent->getContentSize().height, c.fHeight);
        EXPECT_FLOAT_EQ(pContent->getContentSize().width, 500);
        EXPECT_FLOAT_EQ(pHolder->getContentSize().height, c.fHeight);
        // The loop below indexes the children by the expected cells, so a wrong count has to end
        // the test here.
        ASSERT_EQ(pContent->getChildrenCount(), c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            CCNode* pCell = static_cast<CCNode*>(pContent->getChildren()->objectAtIndex(i));
            EXPECT_FLOAT_EQ(pCell->getPositionX(), c.cells[i].x) << i;
            EXPECT_FLOAT_EQ(pCell->getPositionY(), c.cells[i].y) << i;
        }
        // The frame grows around the content.
        EXPECT_FLOAT_EQ(pBoard->getContentNode()->getContentSize().width, 520);
        // The frame adds 20 to the width and 150 to the height, so five rewards give 190 + 150 =
        // 340.
        EXPECT_FLOAT_EQ(pBoard->getContentNode()->getContentSize().height, c.fHeight + 150);
    }
}

TEST_F(MapAreaStarRewardTest, ARewardCellShowsAGoodsIconAHeadOrAResourceIcon)
{
    // One cell is taken through three kinds of reward, so each change also checks that the icon of
    // the previous kind is dropped and its getter returns null again.
    WorldMapRwdComp* pCell = WorldMapRwdComp::create();
    pCell->setRewardsDetail(CRewardVo(21001, 0, 2));
    ASSERT_NE(pCell->getRwdGoods(), nullptr);
    EXPECT_EQ(pCell->getRwdGoods()->getCount(), 2);
    EXPECT_NE(dynamic_cast<GoodsIcon*>(pCell->getShownIcon()), nullptr);

    pCell->setRewardsDetail(CRewardVo(10002, 14, 1));
    EXPECT_EQ(pCell->getRwdGoods(), nullptr);
    EXPECT_NE(pCell->getPetHeadData(), nullptr);
    EXPECT_NE(dynamic_cast<HeadCompBase*>(pCell->getShownIcon()), nullptr);

    pCell->setRewardsDetail(CRewardVo(0, 7, 20));
    EXPECT_EQ(pCell->getPetHeadData(), nullptr);
    ASSERT_NE(pCell->getResIcon(), nullptr);
    EXPECT_EQ(pCell->getShownIcon(), static_cast<CCNode*>(pCell->getResIcon()));
    // One icon at a time, centred on the 80-point background.
    EXPECT_EQ(pCell->getShownIcon()->getParent()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(pCell->getContentSize().width, pCell->getShownIcon()->getParent()->getContentSize().width);
}

// The bar is measured against the last row that exists, here 8 stars, so 4 stars give a scale of
// 0.5. The slot without a row is hidden instead of closed.
TEST_F(MapAreaStarRewardTest, AnAreaOfTwoChestRowsShowsTwoChestsAgainstTheSecond)
{
    ScopedTableRow first(MapStarRewardsConfig, 921, R"({"areaId": 929, "starNum": 4, "rewards": "72001"})");
    ScopedTableRow second(MapStarRewardsConfig, 922, R"({"areaId": 929, "starNum": 8, "rewards": "72001"})");
    m_pBar->setDetial(area(929, 4));
    EXPECT_TRUE(logged("area 929 has 2 chest rows"));
    EXPECT_EQ(states(), (std::vector<Bar::ChestState>{Bar::kChestAvailable, Bar::kChestClosed, Bar::kChestHidden}));
    EXPECT_FLOAT_EQ(m_pBar->getProgressImage()->getScaleX(), 0.5f);
    EXPECT_EQ(m_pBar->getLabelBar()->getText(), "4/8");
    // The hidden third chest takes no tap.
    m_sink.clear();
    // The handler is called directly, so it is the handler itself that has to turn down a hidden
    // chest.
    tapButton(m_pBar->getClosedChest(2));
    EXPECT_EQ(claimsSent(), 0);
    EXPECT_FALSE(shown(m_pBar->getRewardsBoard()));
}

// Zero stars of zero needed has no quotient, so the bar is set full instead of being divided. The
// chests are available because 0 stars reach a count of 0.
TEST_F(MapAreaStarRewardTest, ANeededCountOfZeroOrNoRowsShowsTheBarFull)
{
    ScopedTableRow first(MapStarRewardsConfig, 931, R"({"areaId": 939, "starNum": 0, "rewards": "72001"})");
    ScopedTableRow second(MapStarRewardsConfig, 932, R"({"areaId": 939, "starNum": 0, "rewards": "72001"})");
    ScopedTableRow third(MapStarRewardsConfig, 933, R"({"areaId": 939, "starNum": 0, "rewards": "72001"})");
    m_pBar->setDetial(area(939, 0));
    EXPECT_FLOAT_EQ(m_pBar->getProgressImage()->getScaleX(), 1.0f);
    EXPECT_EQ(m_pBar->getLabelBar()->getText(), "0/0");
    EXPECT_EQ(states(), std::vector<Bar::ChestState>(3, Bar::kChestAvailable));

    // The same bar goes from three available chests to an area without rows, so the slots of the
    // previous area have to be hidden again.
    m_pBar->setDetial(area(949, 5));
    EXPECT_TRUE(logged("area 949 has 0 chest rows"));
    EXPECT_FLOAT_EQ(m_pBar->getProgressImage()->getScaleX(), 1.0f);
    EXPECT_EQ(states(), std::vector<Bar::ChestState>(3, Bar::kChestHidden));
}

}  // namespace

// The tower's floor map, main view and boards on the shipped layouts, driven by the tower module.

#include "CCKeepAlive.h"
#include "TowerWorld.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/FriendTowerData.h"
#include "GameModule/GameEquipTower/View/EquipTowerMainView.h"
#include "GameModule/GameEquipTower/View/EquipTowerMapComp.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameEquipTower/View/EquipTowerResetBoard.h"
#include "GameUI/SharedViews/TowerAllRwdBoardToday.h"
#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "support/BoardLooks.h"
#include "support/BoardSteps.h"
#include "UIWidget.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

struct FriendRow
{
    long long id;
    int layer;
};

// Puts a floor map into the running scene for each test. The scene tree holds the map; m_pMap is a
// plain pointer that stays good only while the map is in that tree.
class TowerScreensTest : public TowerWorld
{
protected:
    // TowerWorld's constructor has already run here, so the scene and the started tower module are
    // there for the map. create() hands out an autoreleased node, and addChild is what keeps it
    // alive.
    TowerScreensTest()
    {
        m_pMap = EquipTowerMapComp::create();
        route()->addChild(m_pMap);
    }
    // Runs before TowerWorld's destructor, so the map leaves the scene while the tower module is
    // still running.
    ~TowerScreensTest() override
    {
        if (m_pMap) m_pMap->removeFromParent();
    }

    // Takes the first child of the running scene; there must be a running scene with at least one
    // child.
    static CCNode* route()
    {
        return static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
    }
    // The floor won and the friends' floors (king 1 at one star), as the friends' reply gives them.
    void climb(int nLayer, const std::vector<FriendRow>& friends = {})
    {
        tower()->setMyEquipTowerLayer(nLayer);
        std::vector<EquipTowerProtocol::EquipTowerFriendVO> records;
        for (const FriendRow& row : friends) {
            EquipTowerProtocol::EquipTowerFriendVO record;
            record.present = 1;
            record.playerId = row.id;
            record.heroId = 1;
            // The record holds the floor in a single signed byte, so rows must stay within 127.
            record.layer = static_cast<signed char>(row.layer);
            record.qualityId = 1;
            record.star = 1;
            records.push_back(record);
        }
        tower()->respFriendRecords(records);
    }
    // Floors count from 1 and the list from 0. nFloor must be a floor of the map, 1 to 15: 0 would
    // turn into a huge index, and nothing checks it.
    EquipTowerPositionComp* floor(int nFloor) { return m_pMap->getPositions()[static_cast<std::size_t>(nFloor - 1)]; }
    // The node's own space starts at its lower left corner, so half its size is its middle
    // whatever its anchor point; the result is in world coordinates, as the touch calls take them.
    CCPoint centreOf(CCNode* pNode)
    {
        return pNode->convertToWorldSpace(ccp(pNode->getContentSize().width / 2, pNode->getContentSize().height / 2));
    }
    // Floors whose mark of that kind shows.
    std::vector<int> floorsWith(bool (*shows)(EquipTowerPositionComp*))
    {
        std::vector<int> floors;
        for (int n = 1; n <= 15; ++n)
            if (shows(floor(n))) floors.push_back(n);
        return floors;
    }

    EquipTowerMapComp* m_pMap = nullptr;
};

bool numbered(EquipTowerPositionComp* p) { return p->getNumberLabel()->isVisible(); }
bool sworded(EquipTowerPositionComp* p) { return p->getSword()->isVisible(); }
bool locked(EquipTowerPositionComp* p) { return p->getLock()->isVisible(); }

// Both ends are included, so range(2, 15) has fourteen floors; a first floor above the last gives
// an empty list.
std::vector<int> range(int nFirst, int nLast)
{
    std::vector<int> floors;
    for (int n = nFirst; n <= nLast; ++n) floors.push_back(n);
    return floors;
}

// Floors up to the one won carry a number, the next one the sword and the light, and the rest a
// lock. With 14 won, 1 to 14 are numbered and 15 has the sword; with 15 won, nothing is left to
// mark as current.
TEST_F(TowerScreensTest, TheMapMarksPassedCurrentAndLockedFloors)
{
    struct Case
    {
        int nLayer;
        std::vector<int> numbers;
        std::vector<int> swords;
        std::vector<int> locks;
        bool bLight;
    };
    // Layer 0 comes again after 15, on the same map, to show that hidden marks and the light
    // return when the player falls back to the start.
    const Case cases[] = {
        {0, {}, {1}, range(2, 15), true},
        {14, range(1, 14), {15}, {}, true},
        {15, range(1, 15), {}, {}, false},
        {0, {}, {1}, range(2, 15), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLayer);
        tower()->setMyEquipTowerLayer(c.nLayer);
        m_pMap->updateMapComp();
        EXPECT_EQ(floorsWith(numbered), c.numbers);
        EXPECT_EQ(floorsWith(sworded), c.swords);
        EXPECT_EQ(floorsWith(locked), c.locks);
        EXPECT_EQ(m_pMap->getLight()->isVisible(), c.bLight);
        // With all 15 floors won there is no floor 16 whose position could be compared.
        if (c.bLight) {
            EXPECT_TRUE(m_pMap->getLight()->getPosition().equals(floor(c.nLayer + 1)->getPosition()));
        }
    }
    EXPECT_TRUE(EquipTowerMapComp::floorPosition(7).equals(ccp(194, 825)));
    EXPECT_TRUE(EquipTowerMapComp::floorPosition(15).equals(ccp(394, 1825)));
}

// Floor 3 gets friend 30002 before 30001, so showing 30001 proves that the smallest id is chosen,
// not the first to arrive.
TEST_F(TowerScreensTest, AFloorShowsTheSmallestFriendOnItAndItsTroopIcon)
{
    climb(2, {{30002, 3}, {30001, 3}, {30003, 7}});
    m_pMap->updateMapComp();
    EXPECT_EQ(floor(3)->getFriendHead()->getFriendId(), 30001);
    EXPECT_TRUE(floor(3)->getFriendHead()->isVisible());
    EXPECT_TRUE(floor(7)->getFriendHead()->isVisible());
    EXPECT_FALSE(floor(4)->getFriendHead()->isVisible());
    EXPECT_EQ(floor(1)->getIconFrame(), "EquipTower/icon_troop_narmal.png");
    EXPECT_EQ(floor(3)->getIconFrame(), "EquipTower/icon_troop_big.png");

    // A king star the table lacks shows no head and is logged.
    climb(2, {{30005, 4}});
    // Changed on the module's own friend data after climb, which always sends one star.
    tower()->getFriendDataByTargetId(30005)->setStarCount(99);
    m_pMap->updateMapComp();
    EXPECT_FALSE(floor(4)->getFriendHead()->isVisible());
    EXPECT_TRUE(m_harness.captureLog().contains("friend 30005 shows king 1 at 99 stars"));
}

// Follows three kinds of touch on one map: a whole tap, a touch that ends elsewhere, and one that
// lands on a friend's head.
TEST_F(TowerScreensTest, OnlyATapBeginningAndEndingOnTheCurrentFloorAsksForIt)
{
    // Floor 4 won makes 5 the current floor, with 2 passed and 9 locked.
    climb(4, {{30001, 3}});
    m_pMap->updateMapComp();
    // Drops requests sent before the taps, so that index 0 is the one the tap causes.
    m_sink.clear();
    const CCPoint current = centreOf(floor(5));
    EXPECT_TRUE(m_pMap->touchBeganAt(current));
    m_pMap->touchEndedAt(current);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.2"}));
    EXPECT_EQ(body(0), "05");
    // A running action is the sign of the bounce; the floor bounces as well as sending its
    // request.
    EXPECT_GT(floor(5)->numberOfRunningActions(), 0u);

    for (int nFloor : {2, 9}) {
        m_pMap->touchBeganAt(centreOf(floor(nFloor)));
        m_pMap->touchEndedAt(centreOf(floor(nFloor)));
        EXPECT_GT(floor(nFloor)->numberOfRunningActions(), 0u) << nFloor;
    }
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.2"})) << "passed and locked floors only bounce";

    // Lets the bounces end first; otherwise the count of 0 actions below would be spoiled by the
    // earlier taps.
    m_harness.advance(1);
    EXPECT_TRUE(m_pMap->touchBeganAt(current));
    // Lifted near the corner of the screen, away from floor 5: no request is sent and no bounce
    // starts.
    m_pMap->touchEndedAt(ccp(5, 5));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.2"}));
    EXPECT_EQ(floor(5)->numberOfRunningActions(), 0u);

    // Down on a friend's head: the friend's profile, and the floor is not taken.
    const CCPoint head = centreOf(floor(3)->getFriendHead());
    // The hit test itself sends the request when the point lies on the head, and answers false so
    // that the floor does not take the touch. That is why the number of requests rises to 2
    // without a touch having ended.
    EXPECT_FALSE(floor(3)->isHitOnComp(head));
    EXPECT_EQ(m_sink.sentRequests().size(), 2u);
    EXPECT_NE(m_sink.sentRequests().back(), "19.2");
}

// The map scrolls in steps of 638: layer 0 stays at 0, layer 7 is one step down and layer 12 two,
// which is also where 15 stays. The offsets are negative because the content moves down to show
// higher floors.
TEST_F(TowerScreensTest, TheMainViewScrollsToTheScreenOfTheFloor)
{
    EXPECT_FLOAT_EQ(EquipTowerMainView::mapOffsetOfLayer(0), 0);
    EXPECT_FLOAT_EQ(EquipTowerMainView::mapOffsetOfLayer(7), -638);
    EXPECT_FLOAT_EQ(EquipTowerMainView::mapOffsetOfLayer(12), -1276);
    EXPECT_FLOAT_EQ(EquipTowerMainView::mapOffsetOfLayer(15), -1276);

    EquipTowerMainView* pView = EquipTowerMainView::create();
    ASSERT_NE(pView, nullptr) << "the layout binds every widget the view needs";
    route()->addChild(pView);
    tower()->setMyEquipTowerLayer(7);
    // Calls the listener's method directly, in place of an event from the module.
    pView->onUpdateEquipTowerMainView();
    EXPECT_FLOAT_EQ(pView->getScrollView()->getContentOffset().y, -638);
    CCScrollViewEx* pScroll = pView->getScrollView();
    // An offset above 0 is pulled back to 0, and one far too low to the view's height less the
    // map's, where the map's top meets the view's top.
    pScroll->setContentOffset(ccp(0, 200), false);
    EXPECT_FLOAT_EQ(pScroll->getContentOffset().y, 0);
    pScroll->setContentOffset(ccp(0, -100000), false);
    EXPECT_FLOAT_EQ(pScroll->getContentOffset().y,
                    pScroll->getViewSize().height - pView->getMap()->getContentSize().height);
    pView->removeFromParent();
}

// Looks at two elite slots with floor 5 won: slot 2, which names floor 5 itself, and slot 3, whose
// jade label serves as the plain colour to compare with.
TEST_F(TowerScreensTest, EliteFloorsShowTheirJadeGreenOncePassed)
{
    EquipTowerMainView* pView = EquipTowerMainView::create();
    ASSERT_NE(pView, nullptr);
    route()->addChild(pView);
    m_sink.clear();
    tower()->setMyEquipTowerLayer(5);
    pView->onUpdateEquipTowerMainView();
    Widget* pRoot = pView->getRootUIWidget();
    // The widgets are found by their names in the layout and then cast; a missing name or another
    // widget type ends in null, which the two checks below stop at.
    auto* pFloor = dynamic_cast<LabelAtlas*>(UIHelperX::seekWidgetByName(pRoot, "lb_layer_2"));
    auto* pJade = dynamic_cast<Label*>(UIHelperX::seekWidgetByName(pRoot, "lb_jadenum_2"));
    ASSERT_NE(pFloor, nullptr);
    ASSERT_NE(pJade, nullptr);
    EXPECT_STREQ(pFloor->getStringValue(), "5");
    EXPECT_STREQ(pJade->getStringValue(), "50");
    EXPECT_TRUE(UIHelperX::seekWidgetByName(pRoot, "img_select_2")->isVisible()) << "the floor equal to the current one";
    EXPECT_FALSE(UIHelperX::seekWidgetByName(pRoot, "img_select_3")->isVisible());
    const ccColor3B green = pJade->getColor();
    const ccColor3B plain = dynamic_cast<Label*>(UIHelperX::seekWidgetByName(pRoot, "lb_jadenum_3"))->getColor();
    EXPECT_FALSE(green.r == plain.r && green.g == plain.g && green.b == plain.b);

    // A label that names no floor of the tower is left with a log line.
    pFloor->setStringValue("77");
    // The slot's floor is read back from its label's text, so writing 77 there is enough to send
    // the slot to a floor the tower does not have.
    pView->updateMyTowerLayerIndex();
    EXPECT_TRUE(m_harness.captureLog().contains("elite slot 2 shows \"77\", not a floor of the tower"));
    pView->removeFromParent();
}

// VIP level 1 allows one reset, so with one used the click shows only the tip, and with none used
// it opens the board.
TEST_F(TowerScreensTest, ResetOpensTheBoardOnlyWithResetsLeft)
{
    EquipTowerMainView* pView = EquipTowerMainView::create();
    ASSERT_NE(pView, nullptr);
    route()->addChild(pView);
    setOwnAttribute(RoleKey::kVipLevel, 1);
    tower()->setResetCount(1);
    pView->onClickBtnReset();
    // The click alone is not enough to judge by; a few frames give a board time to appear before
    // its absence is checked.
    m_harness.step(3);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10002));
    EXPECT_FALSE(testsupport::isBoardShown(pView->getResetBoard()));

    tower()->setResetCount(0);
    pView->onClickBtnReset();
    m_harness.step(3);
    ASSERT_TRUE(testsupport::isBoardShown(pView->getResetBoard()));
    m_sink.clear();
    // Hands the confirm button straight to the board's handler, without a touch. No reply is
    // delivered afterwards, so the board must close on the press alone.
    pView->getResetBoard()->onUIButton(
        dynamic_cast<Button*>(UIHelperX::seekWidgetByName(pView->getResetBoard()->getWidgetLayer()->getRootUIWidget(),
                                                          "btn_confirm")));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.5"}));
    EXPECT_FALSE(testsupport::isBoardShown(pView->getResetBoard())) << "closed at once, whatever the reply";
    pView->removeFromParent();
}

// Checks the layout arithmetic by itself first, then a filled board. Cells are 80 wide and high
// with 30 between rows: 5 rewards need two rows, 2 * 80 + 30 = 190, and 9 need three, 300.
TEST_F(TowerScreensTest, RewardCellsStandInRowsOfFour)
{
    struct Case
    {
        int nCount;
        float fHeight;
        std::vector<CCPoint> cells;
    };
    // Four cells in a width of 500 with margins of 30 stand (500 - 60 - 80) / 3 = 120 apart. A
    // single short row is centred, so three cells start at (500 - 320) / 2 = 90, but the fifth
    // cell begins its row at the left, at 30. Cases with no cells check the height alone.
    const Case cases[] = {
        {1, 80, {ccp(210, 0)}},
        {3, 80, {ccp(90, 0), ccp(210, 0), ccp(330, 0)}},
        {4, 80, {ccp(30, 0), ccp(150, 0), ccp(270, 0), ccp(390, 0)}},
        {5, 190, {ccp(30, 110), ccp(150, 110), ccp(270, 110), ccp(390, 110), ccp(30, 0)}},
        {8, 190, {}},
        {9, 300, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCount);
        EXPECT_FLOAT_EQ(TowerAllRwdBoardToday::contentHeight(c.nCount), c.fHeight);
        for (std::size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_TRUE(TowerAllRwdBoardToday::getRwdCellPos(static_cast<int>(i), c.nCount, 500, c.fHeight, 30, 80)
                            .equals(c.cells[i]))
                << i;
    }

    TowerAllRwdBoardToday* pBoard = new TowerAllRwdBoardToday();
    ASSERT_TRUE(pBoard->init());
    // The board is not in the scene, so only the autorelease pool still holds it; no frame is
    // stepped in this test, and it lasts until the end.
    pBoard->autorelease();
    std::vector<EquipTowerProtocol::RewardVO> rewards(3);
    // Kinds 1 and 0 must become goods icons and kind 5 a resources icon, in the order of the list.
    const int kinds[] = {1, 0, 5};
    const int ids[] = {30001, 10005, 1800};
    for (int i = 0; i < 3; ++i) {
        rewards[i].present = 1;
        rewards[i].id = ids[i];
        rewards[i].count = 2;
        rewards[i].rewardType = kinds[i];
    }
    pBoard->setTowerRwdList(rewards);
    TowerRewardAutosizeNode* pNode = pBoard->getRewardNode();
    EXPECT_TRUE(pNode->getContentSize().equals(CCSize(520, 230)));
    CCNode* pContent = static_cast<CCNode*>(pNode->getContentNode()->getChildren()->objectAtIndex(0));
    ASSERT_EQ(pContent->getChildrenCount(), 3u);
    EXPECT_NE(dynamic_cast<GoodsIcon*>(pContent->getChildren()->objectAtIndex(0)), nullptr);
    EXPECT_NE(dynamic_cast<GoodsIcon*>(pContent->getChildren()->objectAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<ResourcesIcon*>(pContent->getChildren()->objectAtIndex(2)), nullptr);
    EXPECT_STREQ(pNode->getTitleLabel()->getString(), "Rewards collected today");
}

// Closes the board by a real tap at the button's place on screen, so it also fails if the button
// cannot be reached there.
TEST_F(TowerScreensTest, TheRewardsBoxClosesByItsButtonOnTheFrame)
{
    TowerAllRwdBoardToday* pBoard = new TowerAllRwdBoardToday();
    ASSERT_TRUE(pBoard->init());
    pBoard->autorelease();
    // Read after it has closed, when the scene has let it go.
    const CCKeepAlive keep(pBoard);
    std::vector<EquipTowerProtocol::RewardVO> rewards(5);
    for (EquipTowerProtocol::RewardVO& reward : rewards) {
        reward.present = 1;
        reward.id = 10005;
        reward.count = 1;
    }
    pBoard->setTowerRwdList(rewards);
    ASSERT_TRUE(testsupport::pushBoardAndWait(m_harness, pBoard));
    // Past its fly-in.
    m_harness.step(30);
    // New content kept the button, at the frame's top right corner, inside the frame.
    Button* pClose = pBoard->getCloseButton();
    ASSERT_EQ(pClose->getParent(), pBoard->getRewardNode());
    TowerRewardAutosizeNode* pFrame = pBoard->getRewardNode();
    // The frame's own space starts at its lower left, so its full width and height give the top
    // right corner.
    const CCPoint corner = pFrame->convertToWorldSpace(ccp(pFrame->getContentSize().width, pFrame->getContentSize().height));
    const CCPoint centre = testsupport::widgetWorldCentre(pClose);
    EXPECT_LT(centre.x, corner.x);
    EXPECT_LT(centre.y, corner.y);
    // The button's centre must lie less than 60 from the corner in each direction, which lets the
    // artwork shift a little but not leave the corner.
    EXPECT_GT(centre.x, corner.x - 60);
    EXPECT_GT(centre.y, corner.y - 60);

    m_touches.tap(centre);
    // Leaves time for the closing to finish before the board is asked whether it is still open or
    // waiting.
    m_harness.step(30);
    EXPECT_FALSE(pBoard->isOpened());
    EXPECT_FALSE(pushed(pBoard));
}

// Hands the reply to the module as a record and follows it to the screen: the panel opens, its
// view scrolls to floor 12, two steps of 638 down, and asks for the friends' floors.
TEST_F(TowerScreensTest, TheEnterReplyOpensThePanelWithItsView)
{
    EquipTowerPanel* pPanel = Singleton<EquipTowerPanel>::instanceInit();
    EquipTowerProtocol::EquipTowerVO reply;
    reply.present = 1;
    reply.layer = 12;
    tower()->respEquipTowerEnter(reply);
    m_harness.step(3);
    ASSERT_TRUE(pushed(pPanel));
    ASSERT_NE(pPanel->getMainView(), nullptr);
    EXPECT_FLOAT_EQ(pPanel->getMainView()->getScrollView()->getContentOffset().y, -1276);
    const std::vector<std::string> sent = m_sink.sentRequests();
    // Searched for anywhere in the list, since opening the panel may send other requests too.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "19.6"), sent.end()) << "the view asks for the friends' floors on entering";
}

}  // namespace

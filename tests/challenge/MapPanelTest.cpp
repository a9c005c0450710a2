// The campaign's frame panel: opening on a stage, the area title, the evil-monster tip button's slides and
// badge on the server clock, a pending evil monster's show, and the tutorial posts.

#include "ChallengeWorld.h"

#include "CCArmatureDataManager.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreUI/BoardRoutes.h"
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"
#include "Common/Units/Time.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/EvilMonsterAppearance.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "support/PostedHooks.h"

// The tests push the Map singleton as a board and then read its tip button, badge, title node and
// world map. Time moves by hand: step() runs frames, advance() lets seconds pass for the slides,
// and the server clock starts at a fixed moment. Other modules reach the panel from outside,
// through the gold monster events and the board routes, and the hooks it posts are recorded by
// m_hooks. Because the panel and the managers are shared singletons, what a test wants the panel
// to find on entry has to be set before open().
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Server time in seconds; the end times of the monsters are set relative to it.
const long kServerNow = 1800000000;

// Takes the end time in seconds and stores it in milliseconds. The product, about 1.8e12 here,
// does not fit 32 bits, hence the long long parameter.
GoldMstProtocol::EvilMstVO evilMonster(long long llEndSeconds, int nHp)
{
    GoldMstProtocol::EvilMstVO monster;
    monster.present = 1;
    monster.endTime = llEndSeconds * 1000;
    monster.hp = nHp;
    return monster;
}

class MapPanelTest : public ChallengeWorld
{
protected:
    MapPanelTest()
    {
        Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
        Singleton<Clock>::instance()->adjustServerTime(kServerNow);
        m_pMap = Singleton<Map>::instanceInit();
    }
    ~MapPanelTest() override
    {
        // The panel is closed while the hooks still listen, and then the listener is taken out.
        // GameNotify was given the address of a member of this fixture, so it must not keep it
        // past the destructor.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
        Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
        m_harness.drainPool();
    }
    // Opens the panel without naming a stage. The three frames let the board come up before a test
    // reads its nodes.
    void open()
    {
        m_pMap->pushUIBoard(false, nullptr, true, true);
        m_harness.step(3);
    }
    // Recognises a badge by its z-order of 1 among the button's children, so it has to follow if
    // that order changes. The button must exist, so monsterTip(true) comes first.
    int badgeCount()
    {
        PressScaleMenuItem* pButton = m_pMap->getMonsterButton();
        int nBadges = 0;
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(pButton->getChildren(), pChild)
        {
            nBadges += static_cast<CCNode*>(pChild)->getZOrder() == 1;
        }
        return nBadges;
    }
    // The button's hidden place at the right top corner of the screen. Its shown place lies
    // kTipSlide to the left, and the tests compare with these fixed points.
    CCPoint home() const { return WinEnv::screenWinRect().rightTop(); }

    Map* m_pMap;
    testsupport::PostedHooks m_hooks;
};

TEST_F(MapPanelTest, TheTipButtonSlidesInOnceAndOutAfterItsRest)
{
    open();
    m_pMap->monsterTip(true);
    PressScaleMenuItem* pButton = m_pMap->getMonsterButton();
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->isVisible());
    // 1.1 seconds are enough for a whole slide, so the button is expected at its end position
    // afterwards.
    m_harness.advance(1.1);
    EXPECT_FLOAT_EQ(pButton->getPositionX(), home().x - Map::kTipSlide);
    // Shown again while shown: no second slide.
    m_pMap->monsterTip(true);
    m_harness.advance(1.1);
    EXPECT_FLOAT_EQ(pButton->getPositionX(), home().x - Map::kTipSlide);

    m_pMap->monsterTip(false);
    m_harness.advance(1.1);
    EXPECT_EQ(m_pMap->getMonsterButton(), pButton) << "still there during the rest after the slide";
    EXPECT_FLOAT_EQ(pButton->getPositionX(), home().x);
    // Hiding again during the rest does not start the rest over: the button is gone 2.1 seconds
    // after the first hide. It is still there after 1.5 seconds in the test of a show during the
    // rest.
    m_pMap->monsterTip(false);
    m_harness.advance(1.0);
    EXPECT_EQ(m_pMap->getMonsterButton(), nullptr);
    // The button also has to leave the menu, not just the panel's pointer, or old items would
    // gather there.
    EXPECT_EQ(m_pMap->getButtonMenu()->getChildrenCount(), 0u);

    // A new button starts off screen again.
    m_pMap->monsterTip(true);
    ASSERT_NE(m_pMap->getMonsterButton(), nullptr);
    EXPECT_FLOAT_EQ(m_pMap->getMonsterButton()->getPositionX(), home().x);
}

// Slides used to be relative moves, so a button turned in the middle of one ended off its place.
TEST_F(MapPanelTest, ATurnInTheMiddleOfASlideEndsInPlace)
{
    open();
    const float fShownX = home().x - Map::kTipSlide;
    m_pMap->monsterTip(true);
    PressScaleMenuItem* pButton = m_pMap->getMonsterButton();
    ASSERT_NE(pButton, nullptr);
    m_harness.advance(1.1);
    m_pMap->monsterTip(false);
    m_harness.advance(0.5);
    // These two checks make sure the button really is between its places when it turns. From here
    // a move by a full kTipSlide would carry it past the shown place, while a move to a fixed
    // point ends on it.
    ASSERT_GT(pButton->getPositionX(), fShownX);
    ASSERT_LT(pButton->getPositionX(), home().x);
    m_pMap->monsterTip(true);
    m_harness.advance(1.1);
    EXPECT_FLOAT_EQ(pButton->getPositionX(), fShownX);
    EXPECT_FLOAT_EQ(pButton->getPositionY(), home().y);
    // The fade turns together with the slide, so the button must be back at full opacity as well.
    EXPECT_EQ(pButton->getOpacity(), 255);

    // Hidden half way in, it ends on its starting place and leaves after its rest.
    m_pMap->monsterTip(false);
    m_harness.advance(1.1);
    m_pMap->monsterTip(true);
    m_harness.advance(0.4);
    m_pMap->monsterTip(false);
    // A turned slide takes less time than a whole one: a full slide out is still under way after
    // 0.5 seconds, but from 0.4 seconds into the slide in, the button is home and faded out within
    // 0.45.
    m_harness.advance(0.45);
    EXPECT_FLOAT_EQ(pButton->getPositionX(), home().x);
    EXPECT_EQ(pButton->getOpacity(), 0);
    m_harness.advance(1.0);
    EXPECT_EQ(m_pMap->getMonsterButton(), nullptr);
}

// Shown again during the rest after sliding out, the button stays and comes back in.
TEST_F(MapPanelTest, AShowDuringTheRestKeepsTheButton)
{
    open();
    m_pMap->monsterTip(true);
    m_harness.advance(1.1);
    m_pMap->monsterTip(false);
    // By 1.5 seconds the slide out has ended and the button is in its rest, waiting to be removed.
    m_harness.advance(1.5);
    PressScaleMenuItem* pButton = m_pMap->getMonsterButton();
    ASSERT_NE(pButton, nullptr);
    m_pMap->monsterTip(true);
    // Two more seconds run well past the moment the button would have been removed, so finding the
    // same pointer shows that the show cancelled the removal.
    m_harness.advance(2.0);
    EXPECT_EQ(m_pMap->getMonsterButton(), pButton);
    EXPECT_TRUE(pButton->isVisible());
    EXPECT_FLOAT_EQ(pButton->getPositionX(), home().x - Map::kTipSlide);
}

TEST_F(MapPanelTest, TheBadgeCountsLiveMonstersByTheServerClock)
{
    open();
    // The device clock runs an hour ahead of the server's when the server time arrives.
    m_harness.clock().set(kServerNow + 3600);
    Singleton<Clock>::instance()->adjustServerTime(kServerNow);
    // The badge hangs on the tip button, so the button is brought up before a list arrives.
    m_pMap->monsterTip(true);
    // The badge appears from two live monsters on; with one or none it is hidden, though its label
    // is still updated. In the third case one monster has no hp and one ended a second ago, which
    // leaves 1 of 3.
    const struct
    {
        std::vector<GoldMstProtocol::EvilMstVO> monsters;
        bool bShown;
        const char* pszCount;
    } cases[] = {
        {{evilMonster(kServerNow + 1800, 50)}, false, "1"},
        {{evilMonster(kServerNow + 1800, 50), evilMonster(kServerNow + 60, 1)}, true, "2"},
        // Killed, or already gone by the server's time.
        {{evilMonster(kServerNow + 1800, 50), evilMonster(kServerNow + 1800, 0), evilMonster(kServerNow - 1, 9)}, false, "1"},
        {{}, false, "0"},
    };
    for (const auto& c : cases) {
        GoldMstProtocol::EvilMstsShow list;
        list.present = 1;
        list.evilMsts = c.monsters;
        m_pMap->backFightMstList(list);
        ASSERT_NE(m_pMap->getMonsterBadge(), nullptr);
        EXPECT_EQ(m_pMap->getMonsterBadge()->isVisible(), c.bShown) << c.pszCount;
        EXPECT_EQ(std::string(m_pMap->getMonsterBadge()->getCountLabel()->getString()), c.pszCount);
        // Each list shows on the one badge, never a second one.
        EXPECT_EQ(badgeCount(), 1);
    }
    const CCSize button = m_pMap->getMonsterButton()->getContentSize();
    // As a child of the button, the badge is placed from the button's lower left corner: 5 points
    // in from the right edge and 10 below the top.
    EXPECT_FLOAT_EQ(m_pMap->getMonsterBadge()->getPositionX(), button.width - 5);
    EXPECT_FLOAT_EQ(m_pMap->getMonsterBadge()->getPositionY(), button.height - 10);
}

TEST_F(MapPanelTest, TheWayBackFromTheGoldMonsterOpensTheMapOnlyWhenTheMapOpenedIt)
{
    m_pMap->setMapEnterance(false);
    // With the flag off the route reports false and leaves the panel closed, so the caller can
    // tell that no way back was taken.
    EXPECT_FALSE(BoardRoutes::open(routes::MapBackFromMonster{}));
    m_harness.step(3);
    EXPECT_FALSE(shown(m_pMap));
    m_pMap->setMapEnterance(true);
    EXPECT_TRUE(BoardRoutes::open(routes::MapBackFromMonster{}));
    EXPECT_FALSE(m_pMap->getMapEnterance()) << "the way back is taken once";
    m_harness.step(3);
    EXPECT_TRUE(shown(m_pMap));
}

TEST_F(MapPanelTest, AListWithoutTheButtonChangesNothing)
{
    open();
    GoldMstProtocol::EvilMstsShow list;
    // Both monsters are alive, but monsterTip(true) was not called, and a list does not create the
    // button by itself.
    list.evilMsts = {evilMonster(kServerNow + 60, 1), evilMonster(kServerNow + 60, 1)};
    m_pMap->backFightMstList(list);
    EXPECT_EQ(m_pMap->getMonsterButton(), nullptr);
    EXPECT_EQ(m_pMap->getMonsterBadge(), nullptr);
}

TEST_F(MapPanelTest, TheGoldMonsterModuleDrivesTheButtonWhileThePanelIsShown)
{
    open();
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // Goes through the module's event list instead of calling monsterTip, so it also shows that
    // the open panel has registered as a listener.
    pGold->m_goldMstEvents.notifyInterface([](IUpdateGoldMstData* p) { p->showGoldMst(true); });
    EXPECT_TRUE(m_pMap->isMonsterTipShown());
    // Runs the menu item's callback directly, without a touch.
    m_pMap->getMonsterButton()->activate();
    GoldMonst* pBoard = Singleton<GoldMonst>::instance();
    EXPECT_TRUE(pBoard->getForceMonstList());
    EXPECT_EQ(pBoard->getEntrance(), 3);
    // The forced list is shown, and the window's next opening is on the tower again.
    EXPECT_EQ(pBoard->getOpenType(), GoldMonst::kViewTower);
    // The tap sets the flag that the way back from the gold monster uses up, which ties the two
    // directions together.
    EXPECT_TRUE(m_pMap->getMapEnterance());
    m_harness.step(3);
    EXPECT_TRUE(shown(pBoard));
    pBoard->close();
    m_harness.step(40);
}

TEST_F(MapPanelTest, APendingEvilMonsterPlaysOnceOnEntryAndIsCleared)
{
    GoldMstManager::monsterImformation monster;
    monster.nModelId = 40001;
    monster.nHp = 300;
    monster.nHpMax = 500;
    // The monster is stored before the panel opens, because entering is what picks it up and
    // clears it. A model id of 0 then means that none is pending.
    Singleton<GoldMstManager>::instance()->setMonster(monster);
    open();
    EXPECT_EQ(takeEffects("evil_monster.mp3"), 1);
    EXPECT_EQ(Singleton<GoldMstManager>::instance()->getMonster().nModelId, 0);
    EvilMonsterAppearance* pShow = m_pMap->getMonsterShow();
    ASSERT_NE(pShow, nullptr);
    EXPECT_TRUE(pShow->isPlaying());
    EXPECT_EQ(pShow->getEvilMonster()->getParent(), m_pMap);
    EXPECT_FALSE(m_pMap->getWorldMap()->isTouchAllowed()) << "the panel waits for the show";

    m_harness.advance(5.0);
    EXPECT_FALSE(pShow->isPlaying());
    EXPECT_TRUE(m_pMap->getWorldMap()->isTouchAllowed());
    // takeEffects uses up what it counts, so 0 here means that the sound was not played again
    // after the first check.
    EXPECT_EQ(takeEffects("evil_monster.mp3"), 0);
}

TEST_F(MapPanelTest, TheLevelUpShowsEndPostsTheGuideHooks)
{
    open();
    // Drops what opening the panel may have posted, so that the exact list below holds just the
    // hooks posted when the level-up shows end.
    m_hooks.clear();
    m_pMap->upgredeActionOver();
    // An ASSERT, since the next line reads the first recorded object and needs the list to have
    // one.
    ASSERT_EQ(m_hooks.names, (std::vector<std::string>{"Map::onEnter-TeamToggle", "Map::onEnter-UIButton"}));
    EXPECT_EQ(m_hooks.objects[0], nullptr);
}

TEST_F(MapPanelTest, TheTitleShowsTheAreaNumberNameAndKind)
{
    open();
    m_pMap->setAreaName(0, 101);
    ASSERT_EQ(m_pMap->getTitleNode()->getChildrenCount(), 2u);
    CCLabelAtlas* pNumber = dynamic_cast<CCLabelAtlas*>(static_cast<CCNode*>(m_pMap->getTitleNode()->getChildren()->objectAtIndex(0)));
    ASSERT_NE(pNumber, nullptr);
    EXPECT_EQ(std::string(pNumber->getString()), "1");
    // The kind comes from the position type held by MapManager, not from an argument, so it is set
    // before setAreaName. An elite area gets a third node for it.
    Singleton<MapManager>::instance()->setMapCurPositionType(kPositionElite);
    m_pMap->setAreaName(0, 111);
    ASSERT_EQ(m_pMap->getTitleNode()->getChildrenCount(), 3u);
    CCNode* pName = static_cast<CCNode*>(m_pMap->getTitleNode()->getChildren()->objectAtIndex(1));
    CCNode* pKind = static_cast<CCNode*>(m_pMap->getTitleNode()->getChildren()->objectAtIndex(2));
    EXPECT_FLOAT_EQ(pName->getPositionX(), 30);
    // The kind follows the name and overlaps it by 5 points: a name 100 wide would put it at 30 +
    // 100 - 5 = 125.
    EXPECT_FLOAT_EQ(pKind->getPositionX(), 30 + pName->getContentSize().width - 5);
    // An area without a row leaves the title empty.
    m_pMap->setAreaName(0, 999);
    EXPECT_EQ(m_pMap->getTitleNode()->getChildrenCount(), 0u);
}

TEST_F(MapPanelTest, TheSceneLoadBringsTheMapsArmaturesAndTheUnloadTakesThem)
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    open();
    for (const char* pszName : {"transfer", "challgePosition", "GuiderAnimation"})
        EXPECT_NE(pArmatures->getArmatureData(pszName), nullptr) << pszName;
    // Makes sure a world map exists now, so that the null after the unload means it was dropped.
    ASSERT_NE(m_pMap->getWorldMap(), nullptr);
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(40);
    // The unload is called by hand after the board has closed, and it has to let go of both the
    // world map and the armatures.
    m_pMap->onSceneUnload();
    EXPECT_EQ(m_pMap->getWorldMap(), nullptr);
    EXPECT_EQ(pArmatures->getArmatureData("transfer"), nullptr);
}

TEST_F(MapPanelTest, OpeningOnAStageShowsItsMapWhereverProgressLies)
{
    // Nothing is passed, as the server's answer to a look at the last normal stage says: progress lies on
    // the first world map.
    MapManager* pProgress = Singleton<MapManager>::instance();
    pProgress->startRun();
    pProgress->reqSendPlayerPositon(0);
    // The reply answers the newest request, so it is delivered right after the position request
    // and before anything else is sent.
    m_sink.deliverReply(m_sink.requests().size() - 1, testsupport::Bytes{0x01, 0x00});
    ASSERT_NE(pProgress->getNexChallengetPosition(), nullptr);
    // Stage 1110 lies on world map 2 while progress lies on map 1, so the two sources cannot be
    // mistaken for each other in the checks below.
    m_pMap->pushUIMapById(1110);
    m_harness.step(3);
    EXPECT_EQ(m_pMap->getTargetStonePosId(), 1110);
    WorldMap* pView = m_pMap->getWorldMap();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->getWorldMapId(), 2);
    EXPECT_EQ(pView->getAreaIndex(), 0);
    EXPECT_NE(pView->getFingerHint(), nullptr);

    // Leaving clears the stage, so a plain opening shows the progress again.
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(40);
    // Zero stands for no target stage. If the id stayed at 1110, the plain opening below would
    // show map 2 again instead of map 1.
    EXPECT_EQ(m_pMap->getTargetStonePosId(), 0);
    open();
    EXPECT_EQ(m_pMap->getWorldMap()->getWorldMapId(), 1);
}

TEST_F(MapPanelTest, EnablingSetsTheBackpackHintFromNewGoods)
{
    open();
    // The hint is switched on first, so finding it off afterwards shows that doEnable wrote it
    // anew and did not just leave it alone.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipBackpack, true);
    m_pMap->doEnable();
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    EXPECT_FALSE(tips[MainUITipManager::kTipBackpack]);
}

}  // namespace

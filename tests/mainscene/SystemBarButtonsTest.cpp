// The system bar on the home screen: each module button's calls and boards, the replies that open the
// arena, the daily tasks, the tower and the world map, the chapter on the map button, and the markers.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GameSystemBar.h"
#include "HomeScreenFixture.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "support/ShownTip.h"
#include "testing/TouchDriver.h"

// Drives the bar that the home screen holds and reads the results at its edges: requests in a
// sink, guide hooks, click sounds, pushed boards and hint values. Most tests start with enterBar,
// which brings up the home screen and empties the recordings, so that what is read later comes
// from the test's own presses. Replies are fed back by hand as hex bodies, addressed by the
// position of their request since the last takeRequests, so draining and delivering must stay in
// step.
USING_NS_CC;
using testsupport::fromHex;

namespace {

using Bar = GameSystemBar;

// Adds the bar under test to the home screen fixture. enterBar has to succeed before press or a
// direct use of m_pBar, which is null until then, so the tests assert its result first.
class SystemBarButtonsTest : public HomeScreenTest
{
protected:
    GameSystemBar* enterBar()
    {
        MainUIView* pView = enterHome();
        EXPECT_NE(pView, nullptr);
        m_pBar = pView ? pView->getSystemBar() : nullptr;
        // Drops what the entry itself sent, posted and played, so that the counts that follow
        // start from zero.
        takeRequests();
        m_hooks.names.clear();
        m_hooks.objects.clear();
        takeAudio("playEffect", "");
        return m_pBar;
    }
    // Hands the button straight to onUIButton, so no touch is involved and a hidden or covered
    // button can be pressed as well. An unknown name fails the test but ends just this function,
    // and the caller goes on.
    void press(const char* pszName)
    {
        ui::Button* pButton =
            dynamic_cast<ui::Button*>(UIHelperX::seekWidgetByName(m_pBar->getRootUIWidget(), pszName));
        ASSERT_NE(pButton, nullptr) << pszName;
        m_pBar->onUIButton(pButton);
    }
    // The bar's own guide hooks posted since the last look; boards that open post theirs too.
    std::vector<std::string> takeHooks()
    {
        // rfind with start 0 matches at the beginning or not at all, so it tests for a prefix.
        // Hooks of other boards are lost with this call too, since both lists are cleared.
        std::vector<std::string> names;
        for (const std::string& strName : m_hooks.names)
            if (strName.rfind("GameSystemBar::", 0) == 0) names.push_back(strName);
        m_hooks.names.clear();
        m_hooks.objects.clear();
        return names;
    }
    void closeBoards()
    {
        m_ctrl->closeAllBoard();
        m_harness.step(3);
    }

    GameSystemBar* m_pBar = nullptr;
};

TEST_F(SystemBarButtonsTest, OnTheHomeScreenTheUnfoldedBarsButtonsAreOnScreen)
{
    ASSERT_NE(enterBar(), nullptr);
    ASSERT_TRUE(m_pBar->isTurnningOn());
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCRect screen(0, 0, win.width, win.height);
    int nShown = 0;
    for (const char* pszName : {"map", "btn_navigation", "btn_contact", "btn_devils", "btn_diary", "btn_arena",
                                "btn_synthesis", "btn_forge", "btn_relic", "btn_backpack", "btn_team", "btn_task"}) {
        SCOPED_TRACE(pszName);
        ui::Widget* pButton = UIHelperX::seekWidgetByName(m_pBar->getRootUIWidget(), pszName);
        ASSERT_NE(pButton, nullptr);
        if (!pButton->isVisible()) continue;
        ++nShown;
        const CCSize size = pButton->getSize();
        // The local corners (0, 0) and (width, height) turned into world points. With both inside
        // the screen, an unrotated button is inside as a whole.
        const CCPoint low = pButton->convertToWorldSpace(CCPointZero);
        const CCPoint high = pButton->convertToWorldSpace(ccp(size.width, size.height));
        EXPECT_TRUE(screen.containsPoint(low) && screen.containsPoint(high))
            << "(" << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ")";
    }
    EXPECT_GE(nShown, 5) << "the map, fold and friend buttons and some module buttons show";
    // The chapter of the last stage is written on the map button; it once stood past its right edge.
    ui::Widget* pMap = UIHelperX::seekWidgetByName(m_pBar->getRootUIWidget(), "map");
    const CCPoint chapter = m_pBar->getChapter()->getWorldPosition();
    const CCPoint low = pMap->convertToWorldSpace(CCPointZero);
    const CCPoint high = pMap->convertToWorldSpace(ccp(pMap->getSize().width, pMap->getSize().height));
    EXPECT_TRUE(CCRect(low.x, low.y, high.x - low.x, high.y - low.y).containsPoint(chapter))
        << chapter.x << ", " << chapter.y;
    // The tolerance is a quarter of the button's width: on a button from x 100 to 200 the chapter
    // may stand between 125 and 175. The containment check above would accept it at the very edge.
    EXPECT_NEAR(chapter.x, (low.x + high.x) / 2, (high.x - low.x) / 4) << "written across the button's middle";
}

TEST_F(SystemBarButtonsTest, EachButtonClicksAndMakesItsCalls)
{
    // Columns are the button, the board expected at once, the requests in the order they are sent
    // and the guide hooks. A null board leaves the board check out, as for the arena, whose window
    // waits for a reply.
    const DispatchRow rows[] = {
        {"btn_devils", boardOf<MstKing>(), {}, {"GameSystemBar::onUIButton-RiseStarMstButton"}},
        // The window opens on the tower once its interaction state comes.
        {"btn_goldmst", nullptr, {"15.6"}, {}},
        {"btn_diary", nullptr, {"11.1"}, {"GameSystemBar::onUIButton-DaliyTaskUIButton"}},
        {"btn_arena", nullptr, {"1.18", "16.1"}, {"GameSystemBar::onUIButton-ArenaButton"}},
        {"btn_synthesis", boardOf<EquipSynthesis>(), {}, {}},
        {"btn_forge", boardOf<EquipCtrl>(), {}, {}},
        {"btn_relic", nullptr, {"19.1"}, {}},
        {"btn_backpack", boardOf<BackPackPanel>(), {}, {}},
        {"btn_team", nullptr, {"9.1"}, {"GameSystemBar::onUIButton-TeamUIButton"}},
        {"btn_task", nullptr, {"11.8", "11.1"}, {"GameSystemBar::onUIButton-TaskButton"}},
        {"btn_contact", boardOf<FriendPanel>(), {}, {}},
    };
    ASSERT_NE(enterBar(), nullptr);
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE(row.pszButton);
        takeAudio("playEffect", "");
        takeRequests();
        takeHooks();
        press(row.pszButton);
        EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
        EXPECT_EQ(takeRequests(), row.requests);
        EXPECT_EQ(takeHooks(), row.events);
        if (row.board) {
            EXPECT_TRUE(pushed(row.board()));
            closeBoards();
        }
    }
}

TEST_F(SystemBarButtonsTest, ButtonsSetTheStateTheirModulesOpenWith)
{
    ASSERT_NE(enterBar(), nullptr);
    press("btn_devils");
    EXPECT_TRUE(Singleton<Map>::instance()->getIsOpenMstKing());
    // Starts from 1, so that the 0 read after the press shows that the press wrote it.
    Singleton<GoldMonst>::instanceInit()->setOpenType(1);
    press("btn_goldmst");
    EXPECT_EQ(Singleton<GoldMonst>::instance()->getOpenType(), 0);
    press("btn_forge");
    EXPECT_EQ(Singleton<EquipCtrl>::instance()->getEnterType(), 1);

    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipBackpack, true);
    Singleton<BackpackManager>::instance()->setIsHasNew(true);
    press("btn_backpack");
    EXPECT_FALSE(tip(MainUITipManager::kTipBackpack));
    EXPECT_FALSE(Singleton<BackpackManager>::instance()->getIsHasNew());

    // The team button asks for the stages of the kind on show, with the flag of the team.
    Singleton<MapManager>::instance()->setMapCurPositionType(kPositionElite);
    takeRequests();
    press("btn_team");
    EXPECT_EQ(Singleton<Team>::instance()->getEnterType(), 1);
    EXPECT_EQ(m_sink.last().body(), fromHex("01"));
    // Read back because asking for the team's stages must leave the kind on show as it was: elite
    // before, elite after.
    EXPECT_EQ(Singleton<MapManager>::instance()->getMapCurPositionType(), kPositionElite);

    takeRequests();
    press("btn_task");
    ASSERT_EQ(m_sink.requests().size(), 2u);
    // Seven-day kind 2, appoint type 3, the ids 2 and 3; then the story kind.
    EXPECT_EQ(m_sink.requests()[0].body(), fromHex("02 03 02 02 03"));
    EXPECT_EQ(m_sink.requests()[1].body(), fromHex("01"));
    closeBoards();
}

TEST_F(SystemBarButtonsTest, TheDiaryButtonPressedTwiceOpensOneDailyBoardOnItsReply)
{
    ASSERT_NE(enterBar(), nullptr);
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipDailyTask, true);
    press("btn_diary");
    press("btn_diary");
    // Two presses send two requests but set one flag. The first reply uses it up and opens the
    // board, so the second reply, delivered after the board is closed, opens nothing.
    EXPECT_TRUE(m_pBar->isOpenDailyDue());
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"11.1", "11.1"}));
    EXPECT_EQ(m_sink.requests()[0].body(), fromHex("00"));
    DailyTaskBoard* pBoard = Singleton<DailyTaskBoard>::instanceInit();
    m_sink.deliverReply(0, fromHex("01 00"));
    EXPECT_TRUE(pushed(pBoard));
    EXPECT_FALSE(tip(MainUITipManager::kTipDailyTask));
    EXPECT_FALSE(m_pBar->isOpenDailyDue());
    m_harness.step(3);
    closeBoards();
    m_sink.deliverReply(1, fromHex("01 00"));
    EXPECT_FALSE(pushed(pBoard)) << "the second list finds no board due";
}

TEST_F(SystemBarButtonsTest, RepliesOpenTheArenaAndTheTowerOnlyOnSuccess)
{
    ASSERT_NE(enterBar(), nullptr);
    press("btn_arena");
    // The press sends "1.18" before "16.1", so the arena's own request is the last in the list and
    // the reply goes to size - 1.
    ASSERT_EQ(m_sink.sentRequests().back(), "16.1");
    // present, no players, fights 0 and 0, no cool-down, rank 10, cost 0, empty slogan
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("01 01 00 00 00 00 0A 00 00"));
    EXPECT_TRUE(pushed(Singleton<ArenaPanel>::instance()));
    closeBoards();

    testsupport::takeShownTip();
    EquipTowerPanel* pTower = Singleton<EquipTowerPanel>::instanceInit();
    takeRequests();
    press("btn_relic");
    // present, no friends, layer 5, reset count 2, refused with code -1
    m_sink.deliverReply(0, fromHex("01 01 00 05 02 FF FF FF FF 0F"));
    EXPECT_FALSE(pushed(pTower));
    EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer(), 0);
    EXPECT_EQ(testsupport::takeShownTip(), "The server refused it.");
    press("btn_relic");
    // Index 1, since the list was not emptied after the refused press. The body is the same but
    // for a zero code, and now the layer and the reset count are taken over.
    m_sink.deliverReply(1, fromHex("01 01 00 05 02 00"));
    EXPECT_TRUE(pushed(pTower));
    EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getMyEquipTowerLayer(), 5);
    EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getResetCount(), 2);
    // The tower's window shows once the reply's wait is over; its own bar hears the arena while it does.
    m_harness.step(3);
    closeBoards();

    // Off the stage the bar no longer hears the arena.
    m_pBar->retain();
    ui::Widget* pParent = dynamic_cast<ui::Widget*>(m_pBar->getParent());
    ASSERT_NE(pParent, nullptr);
    pParent->removeNode(m_pBar);
    takeRequests();
    Singleton<ArenaManager>::instance()->reqArenaPage();
    m_sink.deliverReply(0, fromHex("01 01 00 00 00 00 0A 00 00"));
    EXPECT_FALSE(pushed(Singleton<ArenaPanel>::instance()));
    pParent->addNode(m_pBar);
    m_pBar->release();
}

TEST_F(SystemBarButtonsTest, TheMapButtonGrowsItsChapterAndItsEnterOpensTheWorldMap)
{
    ASSERT_NE(enterBar(), nullptr);
    Singleton<MapManager>::instance()->startRun();
    takeRequests();
    ui::Widget* pMapButton = m_pBar->getFuncButton(Bar::kBtnMap);
    const CCSize size = pMapButton->getSize();
    const CCPoint centre = pMapButton->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    cocos2d::testing::TouchDriver touches;
    Singleton<LoginManager>::instance()->setCreateRoleLogin(true);
    // A touch that has just begun scales the chapter to 1.1, and a cancelled one puts it back to
    // 1.0 and sends nothing. The request goes out with the full tap.
    touches.began(0, centre);
    EXPECT_FLOAT_EQ(m_pBar->getChapter()->getScale(), 1.1f);
    touches.cancelled(0, centre);
    EXPECT_FLOAT_EQ(m_pBar->getChapter()->getScale(), 1.0f);
    EXPECT_TRUE(m_sink.sentRequests().empty());
    touches.tap(centre);
    EXPECT_FLOAT_EQ(m_pBar->getChapter()->getScale(), 1.0f);
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
    ASSERT_EQ(m_sink.sentRequests(), std::vector<std::string>{"9.1"});
    EXPECT_EQ(m_sink.last().body(), fromHex("00"));
    EXPECT_FALSE(Singleton<LoginManager>::instance()->getCreateRoleLogin());
    ASSERT_EQ(takeHooks(), std::vector<std::string>{"GameSystemBar::btnMapCallBack-MapButton"});

    Map* pMap = Singleton<Map>::instanceInit();
    // FC 07 holds stage 1020 seven bits at a time, low part first: 124 + 7 * 128.
    m_sink.deliverReply(0, fromHex("01 FC 07"));
    EXPECT_TRUE(pushed(pMap));
    // The home screen hears the same enter: the map still opens once.
    const std::vector<UIBoard*> waiting = m_ctrl->getWaitingBoards();
    // Counted rather than looked for, because two listeners pushing the same board could put it in
    // the list twice. The count is taken again on the shown boards after ten frames.
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), pMap), 1);
    m_harness.step(10);
    const std::vector<UIBoard*> shownBoards = m_ctrl->getShownBoards();
    EXPECT_EQ(std::count(shownBoards.begin(), shownBoards.end(), pMap), 1);
    closeBoards();
    EXPECT_FALSE(pushed(pMap));

    // The team's enter is left to the team's listeners.
    m_pBar->onPlayerEnter(1020, true);
    EXPECT_FALSE(pushed(pMap));
    closeBoards();
}

TEST_F(SystemBarButtonsTest, TheMapButtonShowsTheNextStagesNumberOnEveryBar)
{
    Singleton<MapManager>::instance()->startRun();
    Singleton<MapManager>::instance()->setMapCurPositionType(kPositionNormal);
    ASSERT_NE(enterHome(), nullptr);
    GameSystemBar* pBar = Singleton<MainUIPanel>::instance()->getMainView()->getSystemBar();
    // The bar's look at the normal stages went out as it entered.
    std::vector<std::string> sent = m_sink.sentRequests();
    // The size stands for not found. The loop runs on after a match, so the last one counts: with
    // matches at 1 and 3 it ends on 3. The body is compared as well, since the team button also
    // sends "9.1".
    size_t nLook = sent.size();
    for (size_t i = 0; i < sent.size(); ++i)
        if (sent[i] == "9.1" && m_sink.requests()[i].body() == fromHex("00")) nLook = i;
    ASSERT_LT(nLook, sent.size());
    m_sink.deliverReply(nLook, fromHex("01 FC 07"));
    // The text is kept for the class, not for one bar, which is how the bar made below can show it
    // without a reply of its own.
    EXPECT_EQ(GameSystemBar::getLastChapter(), "1-3");
    EXPECT_STREQ(pBar->getChapter()->getStringValue(), "1-3");

    // A second bar shows it as it enters; a stage the tables lack changes nothing.
    GameSystemBar* pOther = GameSystemBar::create();
    pOther->setViewTypeAndBtnSwitch(GameSystemBar::kViewWorldMap, false);
    putOnStage(pOther);
    EXPECT_STREQ(pOther->getChapter()->getStringValue(), "1-3");
    takeRequests();
    Singleton<MapManager>::instance()->reqSendPlayerPositon(kPositionNormal);
    m_sink.deliverReply(0, fromHex("01 AC 5D"));  // 5,996: no such stage
    EXPECT_STREQ(pBar->getChapter()->getStringValue(), "1-3");
    pOther->removeFromParent();
}

TEST_F(SystemBarButtonsTest, MarkersStandInForTheirButtonsDots)
{
    ASSERT_NE(enterBar(), nullptr);
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    // The king at star 5 rises for nothing; stones for the third hero; a done daily task not drawn.
    testsupport::updateOwnAttributes({{2021, 5}});
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    ItemMo* pStones = ItemMo::create(20003);
    ASSERT_NE(pStones, nullptr);
    pStones->setCount(10);
    pStones->setId(1);
    pPackage->addGoods(pStones);
    // Daily task 81003, done and not drawn.
    Singleton<TaskManager>::instance()->reqAllTaskUnitVo(kTaskDaily);
    // The task id 81003 is written EB F8 04, seven bits at a time with the low part first: 107 +
    // 120 * 128 + 4 * 16384. The request just sent is the last one, hence size - 1.
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("01 01 01 01 02 EB F8 04"));
    // The hints are raised last, when the star, the stones and the task are in place. With
    // something to do, the marker shows and the dot on the same slot stays hidden.
    pTips->changeTipValue(MainUITipManager::kTipMstKing, true);
    pTips->changeTipValue(MainUITipManager::kTipHeroes, true);
    pTips->changeTipValue(MainUITipManager::kTipStoryTask, true);
    pTips->changeTipValue(MainUITipManager::kTipDailyTask, true);
    for (int nSlot : {2, 3, 4, 6}) {
        EXPECT_TRUE(m_pBar->getTipsIcon(nSlot)->isVisible()) << nSlot;
        EXPECT_FALSE(m_pBar->getImageNew(nSlot)->isVisible()) << nSlot;
    }

    // Nothing to do: the markers go and the dots show as the hints say.
    testsupport::updateOwnAttributes({{2021, 1}});
    pPackage->removeAllGoods();
    Singleton<TaskManager>::instance()->reqAllTaskUnitVo(kTaskDaily);
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("01 01 01 01 06 EB F8 04"));
    // This one hint explains the split below: slots 2, 3 and 6 still have theirs raised and show
    // the dot, while slot 4 shows neither marker nor dot.
    pTips->changeTipValue(MainUITipManager::kTipStoryTask, false);
    for (int nSlot : {2, 3, 6}) {
        EXPECT_FALSE(m_pBar->getTipsIcon(nSlot)->isVisible()) << nSlot;
        EXPECT_TRUE(m_pBar->getImageNew(nSlot)->isVisible()) << nSlot;
    }
    EXPECT_FALSE(m_pBar->getTipsIcon(4)->isVisible());
    EXPECT_FALSE(m_pBar->getImageNew(4)->isVisible());
}

}  // namespace

// The home screen's buttons: the dispatch table, touch switching, the activity and lottery callbacks, the
// map and task replies, the unlock rules that show and pack the buttons, new systems, red dots and badge.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/View/AchievementSystem.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "GameModule/GameBattelspace/View/Battlespace.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/NewSystemUI.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameOtherPlayer/View/LeaveMsg/MsgListTipsBoard.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRanking/View/RankingListPanel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopStarMainView.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/FingerWave.h"
#include "GameUI/Component/GameSystemBar.h"
#include "HomeScreenFixture.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"
#include "testing/LogCapture.h"
#include "testing/TouchDriver.h"

// Drives the home screen's view with direct handler calls, synthetic touches, fed server replies
// and changed role levels, then reads back boards, requests, sounds, posted events and widget
// states. The recorders are shared by a whole test, so a test first drains what entering the
// screen left there and then checks what its own action added. Replies are addressed by the index
// of the request they answer, counted from the last takeRequests(). Pushing and closing a board
// takes frames, so the harness is stepped before the next action relies on it.
USING_NS_CC;
using testsupport::fromHex;

namespace {

// The inherited constructors let the subclass further down hand a different argument to
// HomeScreenTest; tests on this class use the default one.
class HomeButtonsTest : public HomeScreenTest
{
protected:
    using HomeScreenTest::HomeScreenTest;

    // Calls the click handler directly, without hit testing, so it reaches the handler even for a
    // button that is hidden or has touches off. Use touch() when the question is whether a finger
    // gets through. A failed ASSERT returns from this helper alone; the calling test goes on.
    void tap(MainUIView* pView, const char* pszName)
    {
        // The cast gives null both for a widget that is not found and for one that is no
        // ui::Button, so labels and images have to go through touch().
        ui::Button* pButton = dynamic_cast<ui::Button*>(widget(pView, pszName));
        ASSERT_NE(pButton, nullptr) << pszName;
        pView->onUIButton(pButton);
    }
    // A synthetic tap in the middle of the widget.
    void touch(MainUIView* pView, const char* pszName)
    {
        ui::Widget* pWidget = widget(pView, pszName);
        ASSERT_NE(pWidget, nullptr) << pszName;
        // Running actions are stopped and the rotation is levelled first. A widget that swings or
        // moves could otherwise have left the computed centre by the time the tap lands.
        pWidget->stopAllActions();
        pWidget->setRotation(0);
        const CCSize size = pWidget->getSize();
        // The point is taken in the widget's own space, half its size from the corner, then
        // converted: for a 64 x 64 button that is (32, 32) before the conversion. Parent offsets
        // and scales are thereby included.
        const CCPoint centre = pWidget->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
        cocos2d::testing::TouchDriver().tap(centre);
    }
    std::vector<std::string> takeEvents()
    {
        // The swap hands the recorded names over and leaves the hook's list empty, so each call
        // returns what was posted since the previous one. Tests also call it and drop the result,
        // to forget earlier events.
        std::vector<std::string> names;
        names.swap(m_hooks.names);
        return names;
    }
    // Index of the last request of that "module.method".
    size_t lastRequest(const std::string& strCall)
    {
        // Searches from the end. The condition compares before it decrements, so three requests
        // are visited as 2, 1, 0 and an empty list skips the body, without the unsigned index
        // being used below zero.
        const std::vector<std::string> sent = m_sink.sentRequests();
        for (size_t i = sent.size(); i-- > 0;)
            if (sent[i] == strCall) return i;
        // ADD_FAILURE marks the test failed but does not stop it, so the caller still gets an
        // index, 0, to go on with.
        ADD_FAILURE() << "no request " << strCall;
        return 0;
    }
};

TEST_F(HomeButtonsTest, EachButtonMakesItsCallsAfterTheClickSound)
{
    // The columns are the button, a getter for the board it pushes, the requests and the posted
    // events, the last two compared in order. The getters run after the tap, not while the table
    // is built. A null getter skips the board check: btnFormation, btnTask and btnShortcutMap send
    // requests, and other tests open the team, task and map boards through the answers.
    const DispatchRow rows[] = {
        {"btnFormation", nullptr, {"9.1"}, {"MainUIView::onUIButton-TeamUIButton"}},
        {"btnTask", nullptr, {"11.8", "11.1"}, {}},
        {"btnFriend", boardOf<FriendPanel>(), {}, {}},
        {"btnSkill", boardOf<MstKing>(), {}, {"MainUIView::onUIButton-MstKingBegin"}},
        {"btnBackpack", boardOf<BackPackPanel>(), {}, {}},
        {"btnSynthesis", boardOf<EquipSynthesis>(), {}, {"MainUIView::onUIButton-SynthesisUIButton"}},
        {"btnForge", boardOf<EquipCtrl>(), {}, {}},
        {"btnArena", boardOf<Battlespace>(), {}, {"MainUIView::onUIButton-GoldMonstBegin", "MainUIView::onUIButton-ArenaBegin"}},
        {"onlyBtnMonster", boardOf<GoldMonst>(), {}, {}},
        {"btnShortcutMap", nullptr, {"9.1"}, {"MainUIView::onUIButton-MapButton", "MainUIView::onUIButton-MapUIButton"}},
        // The own leave messages, on the profile panel's list board.
        {"btn_msg", [] { return static_cast<UIBoard*>(Singleton<OtherPlayerPanel>::instance()->getMsgListBoard()); },
         {"14.16"}, {}},
        {"btnStar", []() -> UIBoard* { return Singleton<MallShopPanel>::instance()->getStarView(); }, {}, {}},
        {"btnCharge", boardOf<ChargePanel>(), {}, {}},
        {"btnMail", boardOf<MailPanel>(), {}, {}},
        {"chat", boardOf<ChatPanel>(), {}, {}},
        {"btnStore", boardOf<MallShopPanel>(), {}, {}},
        {"ranking", boardOf<RankingListPanel>(), {"14.1"}, {}},
        {"BtnLimitActivity", boardOf<LimitActivity>(), {}, {}},
        {"ButtonActivity", boardOf<Activity>(), {}, {}},
        {"btnSign", boardOf<Activity>(), {}, {}},
        {"btnAchievements", boardOf<AchievementSystem>(), {}, {}},
        {"btnWeekLogin", boardOf<WeekLogin>(), {}, {}},
        {"setting", boardOf<ClientSetConfigPanel>(), {}, {}},
        {"btnShop", nullptr, {}, {}},
    };
    MainUIView* pView = enterHome();
    ASSERT_NE(pView, nullptr);
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE(row.pszButton);
        // Drained for each row, because closing the previous row's board may have left sounds,
        // requests or events that would be counted against this button.
        takeAudio("playEffect", "");
        takeRequests();
        takeEvents();
        tap(pView, row.pszButton);
        EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
        EXPECT_EQ(takeRequests(), row.requests);
        EXPECT_EQ(takeEvents(), row.events);
        if (row.board) {
            UIBoard* pBoard = row.board();
            EXPECT_TRUE(pushed(pBoard));
            // The board is closed and given three frames to go, so that the next row's tap starts
            // from the home screen again. Rows without a board have nothing to close.
            m_ctrl->closeAllBoard();
            m_harness.step(3);
        }
    }
}

TEST_F(HomeButtonsTest, ButtonsSetTheStateTheirBoardsOpenWith)
{
    MainUIView* pView = enterHome();
    // The two tips and the new-item flag are raised by hand first. Reading false after the tap
    // then shows that the tap lowered them, not that they were never up.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipBackpack, true);
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipForge, true);
    Singleton<BackpackManager>::instance()->setIsHasNew(true);
    tap(pView, "btnBackpack");
    EXPECT_FALSE(tip(MainUITipManager::kTipBackpack));
    EXPECT_FALSE(Singleton<BackpackManager>::instance()->getIsHasNew());
    // The tip that goes down here is kTipForge, although the button is btnSynthesis. The btnForge
    // tap that follows is checked for the enter type instead.
    tap(pView, "btnSynthesis");
    EXPECT_FALSE(tip(MainUITipManager::kTipForge));
    tap(pView, "btnForge");
    EXPECT_EQ(Singleton<EquipCtrl>::instance()->getEnterType(), 1);
    tap(pView, "onlyBtnMonster");
    EXPECT_TRUE(Singleton<GoldMonst>::instance()->getForceMonstList());
    // The list is shown from the home screen, and the window's next opening is on the tower again.
    EXPECT_EQ(Singleton<GoldMonst>::instance()->getOpenType(), GoldMonst::kViewTower);
    EXPECT_FALSE(Singleton<Map>::instance()->getMapEnterance());
    // Raised so that the map tap can be seen to clear it; the same tap must leave the view's
    // finger wave hidden.
    Singleton<LoginManager>::instance()->setCreateRoleLogin(true);
    tap(pView, "btnShortcutMap");
    EXPECT_FALSE(Singleton<LoginManager>::instance()->getCreateRoleLogin());
    EXPECT_FALSE(pView->getFingerWave()->isVisible());
    tap(pView, "btnMail");
    EXPECT_EQ(Singleton<MailPanel>::instance()->getEnterMailType(), 0);
    // Set to the opposite of what the tap should leave behind, as with the rank value below: the
    // tap must reset 3 to 0, so a ranking choice made earlier does not carry over.
    Singleton<ChargePanel>::instanceInit()->setOpenType(true);
    tap(pView, "btnCharge");
    EXPECT_FALSE(Singleton<ChargePanel>::instance()->getOpenType());
    Singleton<RankManager>::instance()->setRankEnter(3);
    tap(pView, "ranking");
    EXPECT_EQ(Singleton<RankManager>::instance()->getRankEnter(), 0);
    tap(pView, "btn_msg");
    EXPECT_EQ(m_sink.last().body(), fromHex("00")) << "the leave messages of the player's own board";
}

TEST_F(HomeButtonsTest, WithTouchOffNothingHappensAndNoSoundPlays)
{
    MainUIView* pView = enterHome();
    pView->setTouchEnable(false);
    takeAudio("playEffect", "");
    takeRequests();
    // These taps go straight to the handler, so the silence comes from the handler itself refusing
    // while touches are off. Disabled widgets alone would not stop them.
    for (const char* pszButton : {"btnFriend", "btnFormation", "setting"}) tap(pView, pszButton);
    EXPECT_EQ(takeAudio("playEffect", ""), 0);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(pushed(Singleton<FriendPanel>::instance()));
    // The direct taps above say nothing about hit testing, so the touch flags of the activity and
    // lottery widgets, the lottery label and the head image are read one by one.
    EXPECT_FALSE(widget(pView, "btnActivity")->isTouchEnabled());
    EXPECT_FALSE(widget(pView, "btnLuckyDraw")->isTouchEnabled());
    EXPECT_FALSE(widget(pView, "label_LuckyDraw")->isTouchEnabled());
    EXPECT_FALSE(pView->getHeadImage()->isTouchEnabled());
}

// The shop, exchange and gold-touch buttons lead nowhere and the on/off switch flips nothing: the shipped
// home screen does not show them, and a finger where they stand presses nothing.
TEST_F(HomeButtonsTest, TheButtonsThatLeadNowhereAreNotShown)
{
    MainUIView* pView = enterHome();
    // A synthetic finger is needed here: tap() would reach the handler whether or not the button
    // is shown. The sound record is drained for each button, so a click can be pinned to the name
    // in the trace.
    for (const char* pszButton : {"btnShop", "btnExchange", "btnTouchGold", "btnOnOff"}) {
        SCOPED_TRACE(pszButton);
        EXPECT_FALSE(widget(pView, pszButton)->isVisible());
        EXPECT_FALSE(widget(pView, pszButton)->isTouchEnabled());
        takeAudio("playEffect", "");
        touch(pView, pszButton);
        EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 0);
    }
}

TEST_F(HomeButtonsTest, OnlyTapsNobodyHandlesAreLoggedAsUnhandled)
{
    MainUIView* pView = enterHome();
    // Captures from here on, so lines logged while the screen was being entered do not count.
    cocos2d::testing::LogCapture log;
    // btnShop and btnExchange open nothing, yet their names are known to the dispatch, so they
    // must not be reported. Having no effect and being unhandled are different cases.
    for (const char* pszButton : {"btnFriend", "btnFormation", "setting", "btnShop", "btnExchange"})
        tap(pView, pszButton);
    EXPECT_FALSE(log.contains("unhandler button event")) << log.joined();

    // The switch reads false after one tap, which shows that the handler ran even though the
    // button is hidden on the home screen.
    tap(pView, "btnOnOff");
    EXPECT_FALSE(pView->getButtonsSwitchedOn()) << "a registered button still reaches its handler";
    EXPECT_FALSE(log.contains("unhandler button event")) << log.joined();

    ui::Button* pButton = dynamic_cast<ui::Button*>(widget(pView, "btnCharge"));
    ASSERT_NE(pButton, nullptr);
    // The dispatch goes by the widget's name, so renaming a real button produces a tap that nobody
    // handles. The old name is put back right after the call, so that looking up btnCharge finds
    // the widget again.
    pButton->setName("btn_nameless");
    pView->onUIButton(pButton);
    pButton->setName("btnCharge");
    EXPECT_TRUE(log.contains("unhandler button event: btn_nameless")) << log.joined();
}

TEST_F(HomeButtonsTest, EnablingTouchesPostsTheSixEventsThenTheBarHooks)
{
    MainUIView* pView = enterHome();
    // Touches are switched off and the events dropped before they are switched on again, so the
    // list below holds what this one enabling posted, from its first entry.
    pView->setTouchEnable(false);
    takeEvents();
    pView->setTouchEnable(true);
    const std::vector<std::string> events = takeEvents();
    const std::vector<std::string> six = {
        "MainUIView::setTouchEnable-MstKingBegin",     "MainUIView::setTouchEnable-TeamUIButton",
        "MainUIView::setTouchEnable-TaskUIButton",     "MainUIView::setTouchEnable-ActivityUIButton",
        "MainUIView::setTouchEnable-SynthesisUIButton", "MainUIView::setTouchEnable-MapUIButton"};
    // Stops the test when fewer than seven events came; begin() + 6 and events[6] below would
    // otherwise read past the end of the vector.
    ASSERT_GE(events.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 6), six);
    EXPECT_EQ(events[6], "GameSystemBar::onEnter-MapButton") << "the bar's hooks follow";
    // The refresh posts the same six names, still with the setTouchEnable prefix, so a listener
    // cannot tell from the name which of the two calls sent them. The exact comparison also rules
    // out a seventh event.
    pView->refreshMainUIView();
    EXPECT_EQ(takeEvents(), six) << "the refresh posts the six without the bar's";
}

TEST_F(HomeButtonsTest, ReleasingTheActivityButtonTwiceOpensTheDailyTaskBoardOnce)
{
    MainUIView* pView = enterHome();
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipDailyTask, true);
    takeRequests();
    takeEvents();
    // Both taps come before any reply, so two requests are outstanding at once. The tap is what
    // makes the board due, and the first reply uses that up; the second reply must find nothing
    // left to open.
    touch(pView, "btnActivity");
    touch(pView, "btnActivity");
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"MainUIView::onUIButton-ActivityUIButton",
                                                      "MainUIView::onUIButton-ActivityUIButton"}));
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"11.1", "11.1"}));
    EXPECT_EQ(m_sink.requests()[0].body(), fromHex("00"));
    DailyTaskBoard* pBoard = Singleton<DailyTaskBoard>::instanceInit();
    m_sink.deliverReply(0, fromHex("01 00"));
    EXPECT_TRUE(pushed(pBoard));
    EXPECT_FALSE(tip(MainUITipManager::kTipDailyTask));
    m_harness.step(3);
    // The first board has to be gone before the second reply arrives. Otherwise the last check
    // could not tell a board pushed again from the one still standing.
    m_ctrl->closeAllBoard();
    m_harness.step(3);
    m_sink.deliverReply(1, fromHex("01 00"));
    EXPECT_FALSE(pushed(pBoard)) << "the second list finds no board due";
}

TEST_F(HomeButtonsTest, TheLotteryButtonAsksForTheLotteryAndItsReplyOpensTheBoard)
{
    MainUIView* pView = enterHome();
    takeRequests();
    takeAudio("playEffect", "");
    touch(pView, "btnLuckyDraw");
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
    ASSERT_EQ(m_sink.sentRequests(), std::vector<std::string>{"26.1"});
    // Looked at between the request and its reply: the tap by itself must not open the board,
    // since its contents come with the answer.
    EXPECT_FALSE(pushed(Singleton<LuckyDraw>::instanceInit()));
    // present, then an empty type list, module list and flags.
    m_sink.deliverReply(0, fromHex("01 01 00 00 00 00 00"));
    EXPECT_TRUE(pushed(Singleton<LuckyDraw>::instance()));
}

TEST_F(HomeButtonsTest, TheMapReplyOpensTheTeamOrTheMap)
{
    MainUIView* pView = enterHome();
    Singleton<MapManager>::instance()->startRun();
    // Calling the listener interface directly stands for an arrived map reply, without building
    // its bytes. The second argument selects the board: true leads to the team, false to the map.
    IGameWorldMapEvent* pListener = pView;
    pListener->onPlayerEnter(1030, true);
    EXPECT_TRUE(pushed(Singleton<Team>::instance()));
    m_ctrl->closeAllBoard();
    m_harness.step(3);

    Map* pMap = Singleton<Map>::instance();
    pListener->onPlayerEnter(1020, false);
    EXPECT_TRUE(pushed(pMap));
    // The from-fight case below concerns a map that is already open, so the push gets three frames
    // to finish and isOpened() is asserted before going on.
    m_harness.step(3);
    ASSERT_TRUE(pMap->isOpened());
    // Back from a fight, the open map shows the stage after the given one: 1100 lies on the second world map.
    Singleton<MapManager>::instance()->setIsFromFight(true);
    pListener->onPlayerEnter(1090, false);
    ASSERT_NE(pMap->getWorldMap(), nullptr);
    EXPECT_EQ(pMap->getWorldMap()->getWorldMapId(), 2);
}

TEST_F(HomeButtonsTest, EveryStoryListPostsItsEventAndAListOfKindOneOpensTheTasks)
{
    MainUIView* pView = enterHome();
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipStoryTask, true);
    // Cleared once for the whole test, and each btnTask tap sends 11.8 and then 11.1. The first
    // tap therefore owns replies 0 and 1 and the second tap 2 and 3, the even ones being the
    // seven-day list. Clearing again between the taps would shift these indices.
    takeRequests();
    tap(pView, "btnTask");
    takeEvents();
    // The seven-day list reaches no story board.
    m_sink.deliverReply(0, fromHex("08 00"));
    EXPECT_TRUE(takeEvents().empty());
    // An empty story list posts the event and opens nothing.
    m_sink.deliverReply(1, fromHex("01 00"));
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"MainUIView::backAllTask-TaskUIButton"});
    EXPECT_FALSE(pushed(Singleton<Task>::instance()));
    // The hint stays up because no board was opened; it goes down further on, when a list with a
    // task in it opens the board.
    EXPECT_TRUE(tip(MainUITipManager::kTipStoryTask));

    tap(pView, "btnTask");
    takeEvents();
    m_sink.deliverReply(2, fromHex("08 00"));
    // One story task 80001: present, done count 0, state 1, task id.
    m_sink.deliverReply(3, fromHex("01 01 01 00 01 81 f1 04"));
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"MainUIView::backAllTask-TaskUIButton"});
    EXPECT_TRUE(pushed(Singleton<Task>::instance()));
    EXPECT_FALSE(tip(MainUITipManager::kTipStoryTask));
}

TEST_F(HomeButtonsTest, TheLotteryButtonAndItsLabelShowFromConditionFortyTwosLevel)
{
    // The shipped row opens the lottery from the first level; the rule is seen with a later one.
    ScopedTableRow gate(ConditionConfig, 42,
                        R"({"id": 42, "module": "luckyDraw", "type": true, "level": "9_999", "vipLevel": 0, )"
                        R"("image": 42, "order": 0, "guider": "", "posOrder": 0, "posIndex": 0})");
    // The row's range is 9_999, so 8 is the last level without the lottery and 9 the first with
    // it. The view is entered at 8 to see the button hidden from the start.
    setRole(8);
    MainUIView* pView = enterHome();
    EXPECT_FALSE(widget(pView, "btnLuckyDraw")->isVisible());
    EXPECT_FALSE(widget(pView, "label_LuckyDraw")->isVisible());
    // Remembered while the lottery is hidden. The upper buttons are packed without gaps, so
    // showing one moves those behind it to a larger x, which the last line checks.
    const CCPoint weekBelow = widget(pView, "btnWeekLogin")->getPosition();

    setRole(9);
    // Applies the unlock rules to the new level and packs the row again in the view that is
    // already open, without entering the screen a second time.
    pView->checkBtnHideNew();
    ui::Widget* pLucky = widget(pView, "btnLuckyDraw");
    EXPECT_TRUE(pLucky->isVisible());
    EXPECT_TRUE(pLucky->isTouchEnabled());
    EXPECT_TRUE(widget(pView, "label_LuckyDraw")->isVisible());
    // The label is a widget of its own and has to be placed along with the button: same x, 20
    // points lower. Were it left behind, it would stand under another button after packing.
    const CCPoint label = widget(pView, "label_LuckyDraw")->getPosition();
    EXPECT_FLOAT_EQ(label.x, pLucky->getPosition().x);
    EXPECT_FLOAT_EQ(label.y, pLucky->getPosition().y - 20);
    EXPECT_GT(widget(pView, "btnWeekLogin")->getPosition().x, weekBelow.x) << "the buttons after it move along";
}

TEST_F(HomeButtonsTest, UpperButtonsCloseRanksAndTheWeekLoginGoesWhenAllIsDrawn)
{
    setRole(30);
    MainUIView* pView = enterHome();
    // Listed in the order in which they are packed. places[4] is thus the week login's place, and
    // ButtonActivity, at index 5, is the one that must move into it.
    const char* const upper[] = {"btnAchievements", "ranking", "BtnLimitActivity", "btnLuckyDraw",
                                 "btnWeekLogin",    "ButtonActivity"};
    std::vector<CCPoint> places;
    for (const char* pszName : upper) {
        ASSERT_TRUE(widget(pView, pszName)->isVisible()) << pszName;
        places.push_back(widget(pView, pszName)->getPosition());
    }
    EXPECT_FALSE(widget(pView, "btnSign")->isVisible()) << "no rule shows the sign-in button";

    // Every seven-day task (83001 to 83007) drawn (state 7), as the task module reports them.
    takeRequests();
    // The request goes out first because the list is delivered as the answer to it; size() - 1 is
    // the index of the newest request. The ids are written seven bits at a time, lowest group
    // first: B9 88 05 is 57 + 8 x 128 + 5 x 16384 = 83001, and BF 88 05, six higher, is 83007.
    Singleton<TaskManager>::instance()->reqAchieveTaskClient();
    m_sink.deliverReply(m_sink.requests().size() - 1,
                        fromHex("08 07  01 00 07 B9 88 05  01 00 07 BA 88 05  01 00 07 BB 88 05  01 00 07 BC 88 05"
                                "  01 00 07 BD 88 05  01 00 07 BE 88 05  01 00 07 BF 88 05"));
    pView->checkBtnHideNew();
    EXPECT_FALSE(widget(pView, "btnWeekLogin")->isVisible());
    // Hiding is not enough: another button now stands in this place, and a hidden one that still
    // took touches could catch the finger meant for it.
    EXPECT_FALSE(widget(pView, "btnWeekLogin")->isTouchEnabled());
    EXPECT_EQ(widget(pView, "ButtonActivity")->getPosition().x, places[4].x) << "the next one takes its place";
}

// 64-point buttons 60 points apart lay over each other, and with all eight shown the last lay over the
// system bar's map button.
TEST_F(HomeButtonsTest, AllEightUpperButtonsStandApartAndClearOfTheMapButton)
{
    setRole(60);
    MainUIView* pView = enterHome();
    const char* const upper[] = {"btnAchievements", "ranking", "BtnLimitActivity", "btnLuckyDraw",
                                 "btnWeekLogin",    "ButtonActivity", "btnSign", "btnStore"};
    // No rule shows the sign-in button; shown here, packing puts every button on its own place.
    widget(pView, "btnSign")->setVisible(true);
    widget(pView, "btnStore")->setVisible(true);
    // Packing gives a place to each visible button, and the two made visible by hand must still be
    // visible afterwards, which the loop below asserts before it measures them.
    pView->checkBtnHideNew();
    std::vector<CCRect> rects;
    for (const char* pszName : upper) {
        ASSERT_TRUE(widget(pView, pszName)->isVisible()) << pszName;
        rects.push_back(testsupport::widgetWorldRect(widget(pView, pszName)));
    }
    // Compares neighbours, so eight rectangles make seven pairs. Writing i + 1 < size() instead of
    // subtracting keeps the unsigned arithmetic right for an empty list. CCRect counts touching
    // edges as meeting, so 64-point buttons have to be more than 64 points apart.
    for (size_t i = 0; i + 1 < rects.size(); ++i)
        EXPECT_FALSE(rects[i].intersectsRect(rects[i + 1])) << upper[i] << " and " << upper[i + 1];
    ASSERT_NE(pView->getSystemBar(), nullptr);
    ui::Widget* pMap = pView->getSystemBar()->getFuncButton(GameSystemBar::kBtnMap);
    ASSERT_NE(pMap, nullptr);
    // A hidden map button would make the comparison below meaningless, so its visibility is
    // required first.
    ASSERT_TRUE(pMap->isVisible());
    const CCRect map = testsupport::widgetWorldRect(pMap);
    for (size_t i = 0; i < rects.size(); ++i) EXPECT_FALSE(rects[i].intersectsRect(map)) << upper[i];
    // A rectangle lies within the screen when its lower left and its upper right corner both do,
    // so two points per button are enough.
    const CCRect screen = WinEnv::screenWinRect().rect();
    for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_TRUE(screen.containsPoint(rects[i].origin) &&
                    screen.containsPoint(ccp(rects[i].getMaxX(), rects[i].getMaxY())))
            << upper[i];
}

// The home screen's own system rows.
class HomeButtonsOnHomeTablesTest : public HomeButtonsTest
{
protected:
    // TEST_F builds its fixture without arguments, so choosing other tables takes a fixture class
    // of its own whose constructor passes the name on.
    HomeButtonsOnHomeTablesTest() : HomeButtonsTest("homescreen") {}
};

TEST_F(HomeButtonsOnHomeTablesTest, ANewSystemBelowPositionOrderOneHundredHidesItsButtonForTheViewsLife)
{
    setRole(29);
    MainUIView* pView = enterHome();
    ASSERT_TRUE(widget(pView, "btnArena")->isVisible());
    ASSERT_TRUE(widget(pView, "btnForge")->isVisible());
    // The level rises while the view is already open. That makes the rows newly reached, whereas
    // entering at 30 would only show what the rules unlock.
    setRole(30);
    pView->checkNewSystem();
    // Row 901 (order 3, position order 5) hides the arena; row 902 (order 7, position order 100) nothing;
    // row 903 (order 9) names no button.
    EXPECT_EQ(pView->getPendingSystems(), (std::vector<int>{901, 902, 903}));
    EXPECT_FALSE(widget(pView, "btnArena")->isVisible());
    EXPECT_TRUE(widget(pView, "btnForge")->isVisible());
    EXPECT_TRUE(m_harness.captureLog().contains("order 9 names no level-limited button"));
    // Goes through showing the systems, ending their animation and enabling touches, the steps
    // after which a button might come back. The arena must stay hidden through all three.
    pView->showNewSystem();
    pView->newSystemUIActionOver();
    pView->setTouchEnable(true);
    EXPECT_FALSE(widget(pView, "btnArena")->isVisible()) << "no rule shows it again";
}

TEST_F(HomeButtonsTest, ButtonPlacesByPositionOrder)
{
    setRole(30);
    MainUIView* pView = enterHome();
    // Orders 100 and 110 have no button and give the zero point, while 109, directly below the
    // upper one, still has a place. Callers get no other sign that an order is unknown.
    EXPECT_TRUE(pView->getPointByPosOrder(100).equals(CCPointZero));
    EXPECT_TRUE(pView->getPointByPosOrder(110).equals(CCPointZero));
    // The expected value is the button's own origin in world space, not its position within its
    // parent, so the result can be used from any layer.
    const CCPoint friendPlace = widget(pView, "btnFriend")->convertToWorldSpace(CCPointZero);
    EXPECT_TRUE(pView->getPointByPosOrder(109).equals(friendPlace));
    const CCPoint rankingPlace = widget(pView, "ranking")->convertToWorldSpace(CCPointZero);
    EXPECT_TRUE(pView->getPointByPosOrder(102).equals(rankingPlace));
}

TEST_F(HomeButtonsTest, ALevelRiseWithoutNewSystemsPushesTheLevelUpBoardAndMakesTheHooksDue)
{
    setRole(16);
    MainUIView* pView = enterHome();
    testsupport::updateOwnAttributes({{2006, 17}});
    pView->updateAttribuite();
    // No system falls due between 16 and 17, so the level-up board is pushed at once. The hooks
    // are not posted yet but remembered as due, and the next onActiveRefresh() posts them.
    EXPECT_TRUE(pView->getPendingSystems().empty());
    EXPECT_TRUE(pushed(Singleton<UpgradeLevel>::instance()));
    EXPECT_TRUE(pView->getAfterLevelUpDue());
    takeEvents();
    pView->onActiveRefresh();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"MainUIView::newSystemUIActionOver-GoldMonstBegin",
                                                      "MainUIView::newSystemUIActionOver-ArenaBegin",
                                                      "MainUIView::newSystemUIActionOver-LuckyUIButton"}));
    pView->onActiveRefresh();
    EXPECT_TRUE(takeEvents().empty()) << "the hooks run once";
}

TEST_F(HomeButtonsTest, ALevelReachedUnderARewardsBoardWaitsForItToCloseAndShowsOnce)
{
    setRole(16);
    MainUIView* pView = enterHome();
    GainRewarAct* pRewards = GainRewarAct::create();
    pRewards->init();
    // An empty reward list is enough; what matters to the level-up board is that the rewards board
    // is there.
    pRewards->setRewardInfo({});
    pRewards->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    // Pushed and still loading, then shown: the level-up board waits either way.
    testsupport::updateOwnAttributes({{2006, 17}});
    pView->updateAttribuite();
    EXPECT_FALSE(pushed(Singleton<UpgradeLevel>::instance())) << "while the rewards board loads";
    m_harness.step(10);
    ASSERT_TRUE(shown(pRewards));
    EXPECT_FALSE(pushed(Singleton<UpgradeLevel>::instance())) << "while the rewards board is shown";
    m_ctrl->closeUIBoard(pRewards, true, true);
    // A negative result means that the board was not gone within 100 frames. The loop after it
    // allows the level-up board up to 30 more frames and ends as soon as it is pushed, so the test
    // does not depend on the exact frame.
    ASSERT_GE(framesUntilClosed(pRewards, 100), 0);
    for (int i = 0; i < 30 && !pushed(Singleton<UpgradeLevel>::instance()); ++i) m_harness.step(1);
    EXPECT_TRUE(pushed(Singleton<UpgradeLevel>::instance())) << "once the rewards board has gone";
    // The stored level must read 17, the level reached while the other board was in the way, and
    // not the 16 the screen was entered with.
    EXPECT_EQ(17, Singleton<LoginManager>::instance()->getFirstLoginLevel());
}

TEST_F(HomeButtonsTest, ALevelRiseWithANewSystemKeepsTheHooksNotDue)
{
    setRole(14);
    MainUIView* pView = enterHome();
    testsupport::updateOwnAttributes({{2006, 15}});
    pView->updateAttribuite();
    // Going from 14 to 15 brings systems 2 and 23, unlike the rise from 16 to 17. With systems
    // pending, the flag must stay down, or the next refresh would post the hooks while they are
    // still to be shown.
    EXPECT_EQ(pView->getPendingSystems(), (std::vector<int>{2, 23}));
    EXPECT_FALSE(pView->getAfterLevelUpDue());
}

TEST_F(HomeButtonsTest, RedDotsFollowTheHintsByTag)
{
    MainUIView* pView = enterHome();
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    // Ids run from 1 to kTipCount inclusive. All are lowered first, so that hints raised on
    // entering the screen do not light further dots.
    for (int nId = 1; nId <= MainUITipManager::kTipCount; ++nId) pTips->changeTipValue(nId, false);
    pTips->changeTipValue(MainUITipManager::kTipMail, true);
    pTips->changeTipValue(MainUITipManager::kTipDailyTask, true);
    std::vector<int> shownTags;
    for (int i = 1; i <= 6; ++i) {
        // The number in a dot's name is not its tag: the two lit among ImageRed_1 to ImageRed_6
        // carry the tags 9 and 14. The tags are sorted before the comparison, so the order of the
        // names does not matter.
        ui::Widget* pDot = widget(pView, ("ImageRed_" + std::to_string(i)).c_str());
        if (pDot->isVisible()) shownTags.push_back(pDot->getTag());
    }
    std::sort(shownTags.begin(), shownTags.end());
    EXPECT_EQ(shownTags, (std::vector<int>{9, 14}));
}

TEST_F(HomeButtonsTest, HintsTheViewSetsItself)
{
    MainUIView* pView = enterHome();
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMail, false);
    // A count of 0 must leave the hint down and a count of 2 must raise it. The hint is lowered
    // beforehand, so the second result comes from this call.
    pView->onShowNew(0);
    EXPECT_FALSE(tip(MainUITipManager::kTipMail));
    pView->onShowNew(2);
    EXPECT_TRUE(tip(MainUITipManager::kTipMail));

    // onRemindNewMsg() takes no argument; it reads the friend manager's flag each time, so the
    // flag has to be set before the call. The image follows it in both directions.
    Singleton<FriendManager>::instance()->setHasNewMsg(true);
    pView->onRemindNewMsg();
    EXPECT_TRUE(widget(pView, "Image_new_7")->isVisible());
    Singleton<FriendManager>::instance()->setHasNewMsg(false);
    pView->onRemindNewMsg();
    EXPECT_FALSE(widget(pView, "Image_new_7")->isVisible());
}

// Builds a record with just the fields that decide whether a monster is alive. The end time is in
// milliseconds, while the clocks in the test are set in seconds, hence the factor of 1000 there.
GoldMstProtocol::EvilMstVO monster(int nHp, long long llEndMs)
{
    GoldMstProtocol::EvilMstVO record;
    record.present = 1;
    record.hp = nHp;
    record.endTime = llEndMs;
    return record;
}

TEST_F(HomeButtonsTest, TheMonsterBadgeCountsLiveMonstersByTheServerClock)
{
    MainUIView* pView = enterHome();
    // The device clock runs an hour ahead of the server's: a monster that lives ten more minutes by the
    // server's time has gone by the device's.
    const long long llServerNow = static_cast<long long>(kMorning);
    m_harness.clock().set(kMorning + 3600);
    Singleton<Clock>::instance()->adjustServerTime(static_cast<long>(llServerNow));
    // This end lies 600 seconds ahead of the server's time but 3000 seconds behind the device's,
    // which runs 3600 ahead. Counting by the wrong clock would find no live monster at all.
    const long long llLater = (llServerNow + 600) * 1000;
    const long long llGone = (llServerNow - 600) * 1000;
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    pGold->setHasEvilMonster(true);

    GoldMstProtocol::EvilMstsShow list;
    // One is alive, one has no hit points left and one has run out of time, so the count is 1.
    // That is enough to keep the manager's flag up but not to show the badge, which appears from
    // two on.
    list.evilMsts = {monster(10, llLater), monster(0, llLater), monster(10, llGone)};
    pView->backFightMstList(list);
    ASSERT_NE(pView->getMonsterBadge(), nullptr);
    EXPECT_FALSE(pView->getMonsterBadge()->isVisible()) << "one live monster";
    EXPECT_TRUE(pGold->getHasEvilMonster());

    // The second live monster brings the count to 2. The two dead records are still in the list,
    // so a badge showing its length would read 4.
    list.evilMsts.push_back(monster(5, llLater));
    pView->backFightMstList(list);
    EXPECT_TRUE(pView->getMonsterBadge()->isVisible());
    CCLabelTTF* pCount = pView->getMonsterBadge()->getCountLabel();
    EXPECT_STREQ(pCount->getString(), "2");
    EXPECT_FLOAT_EQ(pCount->getFontSize(), 14);
    EXPECT_EQ(pCount->getColor().r, 255);
    EXPECT_EQ(pCount->getColor().g, 223);
    EXPECT_EQ(pCount->getColor().b, 166);
    const CCSize badge = pView->getMonsterBadge()->getContentSize();
    EXPECT_FLOAT_EQ(pCount->getPositionX(), badge.width / 2);
    EXPECT_FLOAT_EQ(pCount->getPositionY(), badge.height / 2);
    // The badge is placed from the button's size: 5 points short of the right edge and 10 below
    // the middle. On a 64 x 64 button that would be (59, 22).
    const CCSize button = widget(pView, "onlyBtnMonster")->getSize();
    EXPECT_FLOAT_EQ(pView->getMonsterBadge()->getPositionX(), button.width - 5);
    EXPECT_FLOAT_EQ(pView->getMonsterBadge()->getPositionY(), button.height / 2 - 10);

    // With no live monster left, the badge goes and the manager's flag is lowered as well,
    // although the list itself is not empty.
    list.evilMsts = {monster(0, llLater)};
    pView->backFightMstList(list);
    EXPECT_FALSE(pView->getMonsterBadge()->isVisible());
    EXPECT_FALSE(pGold->getHasEvilMonster());
}

}  // namespace

// The arena's main screen on the shipped layouts: the opponents' arch, their bubbles and cool-downs, the
// challenge and revenge flows, buying fights, the record board and the arena window, against the
// recording request seam.

#include "ArenaWorld.h"

#include <string>
#include <tuple>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"
#include "GameModule/GameArena/View/ArenaMainView.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameArena/View/ArenaPlayer.h"
#include "GameModule/GameArena/View/ArenaRecordView.h"
#include "GameModule/GameArena/View/ArenaRecordCell.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"
#include "GameUI/Bubble/BubbleView.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "UIButton.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/BoardSteps.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "support/PostedHooks.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

ArenaProtocol::ArenaPlayerVO opponent(long long llId, int nRank, const std::string& strSlogan = "")
{
    ArenaProtocol::ArenaPlayerVO player;
    player.present = 1;
    player.playerId = llId;
    player.rank = nRank;
    player.heroId = 1;
    player.star = 1;
    player.level = 20;
    player.roleName = "P" + std::to_string(nRank);
    player.slogan = strSlogan;
    return player;
}

ArenaProtocol::ArenaFightLogVO record(int nTrend, int nWin, int nSide, long long llPlayerId, int nRank)
{
    ArenaProtocol::ArenaFightLogVO log;
    log.present = 1;
    log.rankTrend = nTrend;
    log.fightId = 9000 + nRank;
    log.win = nWin;
    log.challengeFlag = nSide;
    log.roleName = "Rival";
    log.playerId = llPlayerId;
    log.rank = nRank;
    return log;
}

// A recording revenge listener.
class RevengeRecorder : public IArenaRecord
{
public:
    void IRevenge(long long llPlayerId, int nRank) override
    {
        m_revenges.emplace_back(llPlayerId, nRank);
        m_bBoardShownThen = m_pBoard && testsupport::isBoardShown(m_pBoard);
    }
    std::vector<std::pair<long long, int>> m_revenges;
    UIBoard* m_pBoard = nullptr;
    bool m_bBoardShownThen = true;
};

class ArenaScreensTest : public ArenaWorld
{
protected:
    ArenaScreensTest() { Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks); }
    ~ArenaScreensTest() override
    {
        Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
        if (m_pView) {
            m_pView->removeFromParent();
            m_pView->release();
        }
        closeBoards();
        // The window may still stand in the board tree (the system bar opens it on a new arena page).
        if (ArenaPanel* pPanel = Singleton<ArenaPanel>::peekInstance()) pPanel->removeFromParentAndCleanup(true);
    }

    // Presses the revenge of the board's first record: the question it shows, or null when none shows.
    ArenaAlertBoard* askRevengeOnFirstRecord(ArenaRecordView* pBoard)
    {
        ArenaRecordCell* pRow = dynamic_cast<ArenaRecordCell*>(pBoard->getTable()->cellAtIndex(0));
        if (!pRow) return nullptr;
        pRow->revengeCallback(nullptr);
        m_harness.step(20);
        ArenaAlertBoard* pConfirm = pBoard->getRevengeBoard();
        return testsupport::isBoardShown(pConfirm) ? pConfirm : nullptr;
    }
    // Closes the boards on show from the top, one at a time: a closed board may take others with it.
    void closeBoards() { testsupport::closeShownBoards(m_harness); }
    void loadPage(const std::vector<ArenaProtocol::ArenaPlayerVO>& players, long long llNextFight = 0)
    {
        ArenaProtocol::ArenaPageVO page;
        page.present = 1;
        page.players = players;
        page.rank = 100;
        page.nextFightTime = llNextFight;
        arena()->respArenaPage(page);
    }
    // The main view on the running scene, as the arena window shows it.
    void showView()
    {
        m_pView = ArenaMainView::create();
        ASSERT_NE(m_pView, nullptr);
        m_pView->retain();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        m_harness.step(2);
    }
    ArenaPlayer* playerOfRank(int nRank)
    {
        for (ArenaPlayer* pPlayer : m_pView->getPlayers())
            if (pPlayer->getPlayerVo().rank == nRank) return pPlayer;
        return nullptr;
    }
    // The arena module's requests sent.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> arenaRequests;
        for (const std::string& strSent : m_sink.sentRequests())
            if (strSent.compare(0, 3, "16.") == 0) arenaRequests.push_back(strSent);
        return arenaRequests;
    }
    std::string labelText(Label* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }

    testsupport::PostedHooks m_hooks;
    cocos2d::testing::TouchDriver m_touches;
    ArenaMainView* m_pView = nullptr;
};

TEST_F(ArenaScreensTest, OpponentsStandInAnArchWithTheBestPlacedSelected)
{
    loadPage({opponent(1, 12), opponent(2, 3), opponent(3, 40), opponent(4, 7), opponent(5, 25)});
    showView();
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    std::vector<int> xs;
    std::vector<int> ys;
    for (ArenaPlayer* pPlayer : m_pView->getPlayers()) {
        xs.push_back(static_cast<int>(pPlayer->getPositionX()));
        ys.push_back(static_cast<int>(pPlayer->getPositionY()));
    }
    EXPECT_EQ(xs, (std::vector<int>{600, 0, 450, 150, 300}));
    EXPECT_EQ(ys, (std::vector<int>{0, 0, 15, 15, 30}));
    ArenaPlayer* pBest = playerOfRank(3);
    ASSERT_NE(pBest, nullptr);
    EXPECT_EQ(pBest->getPlayerState(), kArenaPlayerSelected);
    EXPECT_TRUE(widgetNamed(pBest, "ImageView_ModelLight")->isVisible());
    EXPECT_EQ(playerOfRank(40)->getPlayerState(), kArenaPlayerIdle);
    Widget* pChallenge = UIHelper::seekWidgetByName(pBest->getRootUIWidget(), "Box_Button_Challenge");
    bool bHooked = false;
    for (std::size_t i = 0; i < m_hooks.names.size(); ++i)
        bHooked = bHooked || (m_hooks.names[i] == "ArenaMainView::setPlayerList-PlayerUIButton" &&
                              m_hooks.objects[i] == pChallenge->getVirtualRenderer());
    EXPECT_TRUE(bHooked);
}

TEST_F(ArenaScreensTest, OpponentsNamesStayOverTheirOwnFigures)
{
    const std::vector<std::string>& names = testsupport::hostileTexts();
    // The long names in the middle, where both neighbours stand close.
    const std::vector<std::string> shown = {names[4], names[5], names[0], names[5], names[4]};
    std::vector<ArenaProtocol::ArenaPlayerVO> players;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        players.push_back(opponent(static_cast<long long>(i) + 1, static_cast<int>(i) + 1));
        players.back().roleName = shown[i];
    }
    loadPage(players);
    showView();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ArenaPlayer* pPlayer = playerOfRank(static_cast<int>(i) + 1);
        ASSERT_NE(pPlayer, nullptr);
        EXPECT_EQ(testsupport::shownAsWritten(pPlayer, shown[i]), "") << i;
    }
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "arena-opponents.png"))
        ADD_FAILURE() << strFault;
}

TEST_F(ArenaScreensTest, APageListingMoreOpponentsThanItsLayerHoldsShowsTheBestPlacedAndLogsTheRest)
{
    std::vector<ArenaProtocol::ArenaPlayerVO> players;
    for (int i = 1; i <= 3006; ++i) players.push_back(opponent(i, i));
    loadPage(players);
    showView();
    ASSERT_EQ(m_pView->getPlayers().size(), 5u);
    for (int nRank = 1; nRank <= 5; ++nRank) EXPECT_NE(playerOfRank(nRank), nullptr) << nRank;
    EXPECT_EQ(playerOfRank(1)->getPlayerState(), kArenaPlayerSelected);
    EXPECT_TRUE(m_harness.captureLog().contains("ArenaMainView: 3006 opponents listed, 5 shown"))
        << m_harness.captureLog().joined();
}

TEST_F(ArenaScreensTest, NoOpponentsMakeNoWidgetAndOneStandsAtTheOrigin)
{
    loadPage({});
    showView();
    EXPECT_TRUE(m_pView->getPlayers().empty());
    EXPECT_FALSE(m_hooks.has("ArenaMainView::setPlayerList-PlayerUIButton"));
    m_pView->updatePlayerBubble(0);

    loadPage({opponent(1, 9)});
    m_pView->backChangePlayer();
    ASSERT_EQ(m_pView->getPlayers().size(), 1u);
    EXPECT_EQ(m_pView->getPlayers()[0]->getPosition(), ccp(0, 0));
    EXPECT_EQ(m_pView->getPlayers()[0]->getPlayerState(), kArenaPlayerSelected);
}

TEST_F(ArenaScreensTest, BubblesShowOnNineRollsOfTenWithFourIdleOpponents)
{
    loadPage({opponent(1, 5), opponent(2, 4), opponent(3, 3), opponent(4, 2), opponent(5, 1, "Come")});
    showView();
    int nShown = 0;
    for (int nRoll = 0; nRoll < 10; ++nRoll) {
        int nCall = 0;
        m_pView->setRandomSource([&nCall, nRoll](int nBound) { return nCall++ == 0 ? nRoll : nBound - 1; });
        m_pView->updatePlayerBubble(0);
        bool bAny = false;
        for (ArenaPlayer* pPlayer : m_pView->getPlayers()) {
            const bool bBubble = widgetNamed(pPlayer, "Box_Panel_Bubble")->getNodes()->count() > 0;
            if (pPlayer->getPlayerState() == kArenaPlayerSelected) {
                EXPECT_FALSE(bBubble) << "never on the selected";
            }
            bAny = bAny || bBubble;
        }
        nShown += bAny ? 1 : 0;
    }
    EXPECT_EQ(nShown, 9);
}

// Whatever an opponent's slogan holds, its bubble keeps its width and at most three lines, ending with an
// ellipsis when cut, and stays below the top bar.
TEST_F(ArenaScreensTest, ASloganBubbleStaysBoundedWhateverTheSlogan)
{
    std::string strWall;
    for (int i = 0; i < 1700; ++i) strWall += "W\xE5\xA2\x99m";
    std::string strZeroWidth;
    for (int i = 0; i < 500; ++i) strZeroWidth += "\xE2\x80\x8B";
    const std::string strAccented = "Zo\xC3\xAB, \xC3\xA7" "a va?";
    const struct
    {
        std::string name;
        std::string slogan;
        bool cut;
    } cases[] = {
        {"5,000 characters", strWall.substr(0, 5000), true},
        {"20,000 line feeds", std::string(20000, '\n') + "Slogan", true},
        {"accented letters", strAccented, false},
        {"zero-width characters", strZeroWidth, true},
        {"a few words", "Try me", false},
    };
    // Lines of size 18 are 22 points high.
    const float kLineHeight = 22;
    for (const auto& c : cases) {
        loadPage({opponent(1, 5, c.slogan), opponent(2, 4), opponent(3, 3), opponent(4, 2), opponent(5, 1)});
        if (m_pView) {
            m_pView->removeFromParent();
            m_pView->release();
            m_pView = nullptr;
        }
        showView();
        ArenaPlayer* pPlayer = playerOfRank(5);
        ASSERT_NE(pPlayer, nullptr) << c.name;
        m_harness.captureLog().clear();
        pPlayer->showBubble();
        m_harness.step(1);
        CCArray* pNodes = widgetNamed(pPlayer, "Box_Panel_Bubble")->getNodes();
        ASSERT_EQ(pNodes ? pNodes->count() : 0u, 1u) << c.name;
        BubbleView* pBubble = dynamic_cast<BubbleView*>(pNodes->objectAtIndex(0));
        ASSERT_NE(pBubble, nullptr) << c.name;
        const std::string strShown = pBubble->getLabel()->getString();
        EXPECT_LE(pBubble->getLabel()->getContentSize().height, 3 * kLineHeight) << c.name;
        ASSERT_NE(pBubble->getBg(), nullptr) << c.name;
        EXPECT_LE(pBubble->getBg()->getContentSize().height, 106) << c.name << ": three lines' background";
        EXPECT_LE(pBubble->getLabel()->getContentSize().width, 148.5f) << c.name;
        EXPECT_EQ(strShown.size() >= 3 && strShown.compare(strShown.size() - 3, 3, "\xE2\x80\xA6") == 0, c.cut)
            << c.name << ": " << strShown;
        EXPECT_FALSE(m_harness.captureLog().contains("cut to")) << c.name << m_harness.captureLog().joined();
        // Below the top bar's counters.
        const CCRect bubble = pBubble->getBg() ? pBubble->getBg()->boundingBox() : CCRectZero;
        const CCPoint top = pBubble->convertToWorldSpace(ccp(0, bubble.getMaxY()));
        EXPECT_LT(top.y, CCDirector::sharedDirector()->getWinSize().height - 60) << c.name;
        for (const std::string& strFault :
             testsupport::textsOutOfPlace(m_harness.writablePath(), "arena-slogan-" + std::to_string(&c - cases) + ".png"))
            ADD_FAILURE() << c.name << ": " << strFault;
    }
}

TEST_F(ArenaScreensTest, CountdownRunsAgainstTheServerClockAndGivesTheButtonBack)
{
    Clock* pClock = Singleton<Clock>::instance();
    pClock->adjustServerTime(1000000);
    const long lNow = pClock->getServerUtcTimeNow();
    loadPage({opponent(1, 5)}, (lNow + 125) * 1000LL);
    showView();
    ArenaPlayer* pPlayer = m_pView->getPlayers()[0];
    EXPECT_FALSE(pPlayer->isChallengeShown());
    EXPECT_EQ(labelText(widgetNamed<Label>(pPlayer, "Label_Cd")), "02:05");
    m_harness.advance(1.0);
    EXPECT_EQ(labelText(widgetNamed<Label>(pPlayer, "Label_Cd")), "02:04");
    m_harness.advance(125.0);
    EXPECT_TRUE(pPlayer->isChallengeShown());
    EXPECT_FALSE(CCDirector::sharedDirector()->getScheduler()->isScheduled(schedule_selector(ArenaPlayer::updateCdTime),
                                                                           pPlayer));

    // Removing the cool-down ends a running countdown.
    arena()->setNextFightTime((pClock->getServerUtcTimeNow() + 60) * 1000LL);
    pPlayer->setPlayerState(kArenaPlayerSelected);
    EXPECT_FALSE(pPlayer->isChallengeShown());
    arena()->setNextFightTime(0);
    m_pView->backRemoveFightCd();
    EXPECT_TRUE(pPlayer->isChallengeShown());
}

TEST_F(ArenaScreensTest, NoCooldownStartsNoCountdown)
{
    loadPage({opponent(1, 5)}, 0);
    showView();
    EXPECT_TRUE(m_pView->getPlayers()[0]->isChallengeShown());
}

TEST_F(ArenaScreensTest, ChallengeAsksTheServerThenOpensTheEnemyBoard)
{
    loadPage({opponent(1LL << 40, 5)});
    showView();
    m_pView->fightPlayer(1LL << 40, 5);
    ASSERT_EQ(sent(), (std::vector<std::string>{"16.14"}));
    auto* pEnemy = static_cast<FormatAlterTipBoard*>(m_pView->getEnemyBoard());
    ASSERT_NE(pEnemy, nullptr);
    EXPECT_EQ(pEnemy->getTargetId(), 1LL << 40);
    EXPECT_EQ(pEnemy->getRank(), 5);

    m_pView->backCheckFightableWithPlayer(3);
    m_harness.step(5);
    EXPECT_EQ(testsupport::takeShownTip(), Singleton<LocalString>::instance()->getStringByKey("7_playerFight"));
    EXPECT_FALSE(testsupport::isBoardShown(pEnemy));

    m_pView->backCheckFightableWithPlayer(0);
    m_harness.step(5);
    EXPECT_TRUE(testsupport::isBoardShown(pEnemy));
    EXPECT_EQ(pEnemy->getFormatType(), 0);
}

TEST_F(ArenaScreensTest, RevengeOpensTheEnemyBoardAtRankZeroWithoutACheck)
{
    loadPage({});
    showView();
    m_pView->IRevenge(77, 7);
    m_harness.step(5);
    auto* pEnemy = static_cast<FormatAlterTipBoard*>(m_pView->getEnemyBoard());
    EXPECT_TRUE(testsupport::isBoardShown(pEnemy));
    EXPECT_EQ(pEnemy->getTargetId(), 77);
    EXPECT_EQ(pEnemy->getRank(), 0);
    for (const std::string& strSent : sent()) EXPECT_NE(strSent, "16.14");
}

struct BuyCase
{
    int bought;
    int vip;
    const char* expect;  // "board", "tip" or "alert"
};

TEST_F(ArenaScreensTest, BuyingOpensTheBoardTheTipOrTheRechargeOffer)
{
    const int nTop = Singleton<ChargeManager>::instance()->getMaxVipLevel();
    ASSERT_GT(nTop, 1);
    const BuyCase cases[] = {{2, 1, "alert"}, {2, nTop, "tip"}, {1, 1, "board"}};
    loadPage({});
    showView();
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.expect);
        ScopedTableRow row(VipConfig, c.vip, R"({"level": )" + std::to_string(c.vip) + R"(, "buyArenaFightAdd": 2})");
        ArenaProtocol::ArenaPageVO page;
        page.present = 1;
        page.buyFightTime = static_cast<short>(c.bought);
        arena()->respArenaPage(page);
        // The system bar under the screen opens the arena window on a new page.
        closeBoards();
        testsupport::takeShownTip();
        setOwnAttribute(RoleKey::kVipLevel, c.vip);
        m_pView->onUIButton(dynamic_cast<Button*>(m_pView->getChildUIWidgetByName("BtnAddChangeTimes")));
        m_harness.step(5);
        const std::string strExpect = c.expect;
        UIBoard* pTop = Singleton<UIController>::instance()->getTopBoard();
        if (strExpect == "tip") {
            EXPECT_EQ(testsupport::takeShownTip(),
                      Singleton<LocalString>::instance()->getStringByKey("22_vipMaxBuyCountTips"));
        } else if (strExpect == "alert") {
            AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance();
            ASSERT_NE(pAlert, nullptr);
            EXPECT_TRUE(testsupport::isBoardShown(pAlert));
            EXPECT_EQ(pAlert->getDelegate(), m_pView);
            pAlert->getDelegate()->onAlert(pAlert, true);
            m_harness.step(5);
            EXPECT_TRUE(testsupport::isBoardShown(Singleton<ChargePanel>::instance()));
        } else {
            ASSERT_NE(pTop, nullptr);
            EXPECT_NE(dynamic_cast<BuyFightTimesBoard*>(pTop), nullptr);
        }
        closeBoards();
    }
    EXPECT_TRUE(sent().empty()) << "buying sends nothing from the screen";
}

TEST_F(ArenaScreensTest, RecordRowsPickTheirSentenceColourAndRevenge)
{
    struct RowCase
    {
        int side;
        int win;
        int trend;
        const char* key;
        ccColor3B colour;
        bool revenge;
    } const cases[] = {
        {1, 1, 1, "7_challengeText1", gQualityGreen, false},
        {2, 1, 2, "7_challengeText2", gRedColor, false},
        {1, 0, 0, "7_challengeText3", gLightColor, true},
        {0, 0, 5, "7_challengeText4", gLightColor, true},
    };
    ArenaRecordCell* pCell = ArenaRecordCell::create();
    ASSERT_NE(pCell, nullptr);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.key);
        pCell->setRecordData(record(c.trend, c.win, c.side, 5, 12));
        EXPECT_EQ(pCell->getSentence(), Singleton<LocalString>::instance()->replaceString(c.key, "Rival"));
        EXPECT_NE(pCell->getSentence().find("Rival"), std::string::npos);
        const ccColor3B colour = widgetNamed<Label>(pCell, "Label_ranking")->getColor();
        EXPECT_TRUE(colour.r == c.colour.r && colour.g == c.colour.g && colour.b == c.colour.b);
        EXPECT_EQ(widgetNamed(pCell, "Image_up")->isVisible(), c.trend == 1);
        EXPECT_EQ(widgetNamed(pCell, "Image_down")->isVisible(), c.trend == 2);
        EXPECT_EQ(widgetNamed<Button>(pCell, "Button_revenge")->isVisible(), c.revenge);
        EXPECT_EQ(widgetNamed(pCell, "Image_Win")->isVisible(), c.win == 1);
        EXPECT_EQ(labelText(widgetNamed<Label>(pCell, "Label_ranking")), "12");
    }
}

TEST_F(ArenaScreensTest, AnOpponentsNameShowsAsWrittenInTheFightLog)
{
    ArenaRecordCell* pCell = ArenaRecordCell::create();
    ASSERT_NE(pCell, nullptr);
    for (const std::string& strHostile : testsupport::hostileTexts()) {
        ArenaProtocol::ArenaFightLogVO hostile = record(1, 1, 1, 5, 12);
        hostile.roleName = strHostile;
        pCell->setRecordData(hostile);
        EXPECT_EQ(testsupport::shownAsWritten(pCell, strHostile), "") << strHostile;
    }
}

TEST_F(ArenaScreensTest, TheFightLogsSentencesStayInTheirRows)
{
    ArenaRecordView* pBoard = ArenaRecordView::create();
    ASSERT_NE(pBoard, nullptr);
    pBoard->retain();
    std::vector<ArenaProtocol::ArenaFightLogVO> logs;
    for (const std::string& strHostile : testsupport::hostileTexts()) {
        logs.push_back(record(static_cast<int>(logs.size()) % 2, 1, 1, static_cast<int>(logs.size()) + 1, 12));
        logs.back().roleName = strHostile;
    }
    pBoard->setArenaFightData(logs);
    pBoard->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    ASSERT_TRUE(testsupport::isBoardShown(pBoard));
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "arena-fight-log.png"))
        ADD_FAILURE() << strFault;
    pBoard->close();
    m_harness.step(20);
    pBoard->release();
}

TEST_F(ArenaScreensTest, ConfirmedRevengeClosesTheBoardBeforeTheListenersHearTheFullId)
{
    ArenaRecordView* pBoard = ArenaRecordView::create();
    ASSERT_NE(pBoard, nullptr);
    pBoard->retain();
    RevengeRecorder listener;
    listener.m_pBoard = pBoard;
    pBoard->m_recordContainer.addNotifyInterface(&listener, true);
    const long long llBig = (1LL << 40) + 3;
    pBoard->setArenaFightData({record(2, 0, 1, llBig, 7), record(1, 1, 1, 8, 3)});
    pBoard->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    ASSERT_TRUE(testsupport::isBoardShown(pBoard));
    EXPECT_EQ(pBoard->getTable()->getDataSource()->numberOfCellsInTableView(pBoard->getTable()), 2u);

    ArenaAlertBoard* pConfirm = askRevengeOnFirstRecord(pBoard);
    ASSERT_NE(pConfirm, nullptr);
    pBoard->onArenaAlert(pConfirm, false);
    EXPECT_TRUE(listener.m_revenges.empty());
    EXPECT_TRUE(testsupport::isBoardShown(pBoard));
    pBoard->onArenaAlert(pConfirm, true);
    m_harness.step(20);
    ASSERT_EQ(listener.m_revenges.size(), 1u);
    EXPECT_EQ(listener.m_revenges[0].first, llBig);
    EXPECT_EQ(listener.m_revenges[0].second, 7);
    EXPECT_FALSE(listener.m_bBoardShownThen) << "closed before the listeners are told";
    EXPECT_TRUE(pBoard->getRecords().empty()) << "records cleared on exit";
    pBoard->m_recordContainer.removeNotifyInterface(&listener);
    pBoard->release();
}

TEST_F(ArenaScreensTest, TheRevengeQuestionDrawsItsBoxOverTheRecords)
{
    ArenaRecordView* pBoard = ArenaRecordView::create();
    ASSERT_NE(pBoard, nullptr);
    pBoard->retain();
    pBoard->setArenaFightData({record(2, 0, 1, 8, 7), record(1, 1, 1, 9, 3)});
    pBoard->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    ArenaAlertBoard* pConfirm = askRevengeOnFirstRecord(pBoard);
    ASSERT_NE(pConfirm, nullptr);
    ui::Widget* pBox = testsupport::widgetNamed(pConfirm, "Panel_89");
    ASSERT_NE(pBox, nullptr);
    // Beside the box's left edge, halfway up: the records board outside it, the box's own ground inside.
    const CCPoint corner = pBox->convertToWorldSpace(CCPointZero);
    const int nY = static_cast<int>(corner.y + pBox->getSize().height / 2);
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    ASSERT_FALSE(image.isEmpty());
    const ccColor4B outside = image.pixelAt(static_cast<int>(corner.x) - 20, nY);
    const ccColor4B inside = image.pixelAt(static_cast<int>(corner.x) + 20, nY);
    EXPECT_NE(std::make_tuple(inside.r, inside.g, inside.b), std::make_tuple(outside.r, outside.g, outside.b))
        << "the question's box shows the records board through it";
    pConfirm->close();
    pBoard->close();
    m_harness.step(20);
    pBoard->release();
}

TEST_F(ArenaScreensTest, ReplayAsksTheStoredArenaBattle)
{
    ArenaRecordCell* pCell = ArenaRecordCell::create();
    ASSERT_NE(pCell, nullptr);
    pCell->setRecordData(record(1, 1, 1, 5, 12));
    pCell->replayCallback(nullptr);
    EXPECT_EQ(m_sink.sentRequests().size(), 1u) << "the stored battle asked for";
    EXPECT_EQ(pCell->getFightId(), 9012);
}

TEST_F(ArenaScreensTest, PanelAddsItsViewOnceAndBuildsANewOneAfterASceneUnload)
{
    loadPage({opponent(1, 5)});
    ArenaPanel* pPanel = Singleton<ArenaPanel>::instanceInit();
    pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    ArenaMainView* pFirst = pPanel->getMainView();
    ASSERT_NE(pFirst, nullptr);
    pPanel->close();
    m_harness.step(5);
    pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    EXPECT_EQ(pPanel->getMainView(), pFirst);
    EXPECT_EQ(pFirst->getParent()->getChildrenCount(), 1u);

    pPanel->close();
    m_harness.step(5);
    pPanel->onSceneUnload();
    EXPECT_EQ(pPanel->getMainView(), nullptr);
    // Closing without the view shown does nothing.
    pPanel->onCloseButton(nullptr);
    pPanel->pushUIBoard(false, nullptr, true, true);
    m_harness.step(20);
    EXPECT_NE(pPanel->getMainView(), nullptr);
    pPanel->close();
    m_harness.step(5);
}

}  // namespace

/*
 * Checks how a text naming ways to get something becomes a kind and a list of stage ids, how one
 * table cell turns a kind and a stage into a title and a button, and where pressing that button
 * leads. The fixture loads the tables, opens a stage and sets a low level, so that a test can
 * raise it to unlock a way. Outcomes are read from the cell's widgets, the requests kept by the
 * sink, the open boards and the sound engine's call log. The last three pile up during a test, so
 * they are cleared or closed wherever the results of two steps would mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/View/RoleAttrObTainItemCell.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "SimpleAudioEngine.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

namespace {

std::string textOf(const char* pszKey)
{
    // A std::string must not be built from a null pointer, so a null text becomes an empty string.
    // A comparison with an empty expected title proves little, which is why the kinds test also
    // asks for a title that is not empty.
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(pszKey);
    return pszText ? pszText : "";
}

// Registered by address from the test's stack, so it has to be taken off the manager's list before
// the test ends.
struct TaskListener : IUpdateTaskServeData
{
    void backActivityTask() override { ++nCalls; }
    int nCalls = 0;
};

class ObtainWayTest : public ::testing::Test
{
protected:
    ObtainWayTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        m_pTouchBox = TouchBox::create();
        // By the cocos2d convention create returns an autoreleased object. This extra reference
        // keeps the box alive for the cells until the destructor gives it back.
        m_pTouchBox->retain();
        // Level 10 lies below the level 20 that the jade way needs, so that way starts out closed.
        testsupport::setOwnAttributes({{RoleKey::kLevel, 10}, {RoleKey::kVipLevel, 0}});
        // Called only for its side effect: sounds logged during set-up are dropped before a test
        // counts its own.
        clicks();
    }
    ~ObtainWayTest() override
    {
        m_pTouchBox->release();
        Singleton<UIController>::instance()->closeAllBoard();
        // Drained last, so that autoreleased cells and boards go while the harness, a member
        // destroyed after this body, is still there.
        m_harness.drainPool();
    }

    // Sets the stage before the kind, the order also kept where a test reuses a cell. Ways that
    // are no stage pass 0. The cell is not retained here, so use it before the pool is drained.
    RoleAttrObTainItemCell* cell(int nStage, int nKind)
    {
        RoleAttrObTainItemCell* pCell = RoleAttrObTainItemCell::create(m_pTouchBox);
        pCell->setPositionId(nStage);
        pCell->setGetWayType(nKind);
        return pCell;
    }
    static std::string title(RoleAttrObTainItemCell* pCell) { return pCell->getTitleLabel()->getStringValue(); }
    // "show", "hide" or "none": the button box the cell shows.
    static std::string button(RoleAttrObTainItemCell* pCell)
    {
        cocos2d::ui::Widget* pRoot = pCell->getContentLayer()->getRootUIWidget();
        const bool bShow = UIHelperX::seekWidgetByName(pRoot, "box_btn_show")->isVisible();
        const bool bHide = UIHelperX::seekWidgetByName(pRoot, "box_btn_hide")->isVisible();
        // No test expects "both", so a cell showing the two boxes at once fails whichever look was
        // asked for.
        if (bShow && bHide) return "both";
        return bShow ? "show" : bHide ? "hide" : "none";
    }
    // Calls the button handler directly instead of sending a touch. A hidden button can therefore
    // be pressed too, which the tests use to show that such a row leads nowhere.
    static void press(RoleAttrObTainItemCell* pCell)
    {
        cocos2d::ui::Widget* pRoot = pCell->getContentLayer()->getRootUIWidget();
        pCell->onUIButton(static_cast<cocos2d::ui::Button*>(UIHelperX::seekWidgetByName(pRoot, "btn_enter")));
    }
    // Counts the click sounds since the last call and empties the log, so a second call straight
    // after gives 0. Call it before a press to start from nothing. The comparison adds 1 or 0, so
    // a log line counts once at most.
    static int clicks()
    {
        int nCount = 0;
        for (const std::string& strLine : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
            nCount += strLine.find("click.mp3") != std::string::npos;
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
        return nCount;
    }
    void closeBoards()
    {
        // Boards may still be waiting to open, and closing takes effect over the next frames, so
        // the harness steps on both sides of closeAllBoard.
        m_harness.step(4);
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(4);
        // A failing ASSERT in a helper leaves only the helper; the calling test is marked failed
        // but runs on.
        ASSERT_EQ(boards(), 0);
    }
    // Every board shown or waiting.
    static int boards()
    {
        return testsupport::countBoards([](UIBoard*) { return true; });
    }

    // Declared before the harness, hence built before it and destroyed after it: the sink exists
    // for the harness's whole life.
    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    TouchBox* m_pTouchBox = nullptr;
};

TEST_F(ObtainWayTest, TextsGiveTheKindAndTheStages)
{
    struct Case
    {
        const char* pszText;
        int nKind;
        std::vector<int> ids;
    };
    // The number before the underscore is the kind, and bars part the stage ids after it. Empty
    // parts are dropped, so "1_|1030||" gives just 1030. "2_5_6" yields kind 2 and no ids.
    const Case cases[] = {
        {"1_10101|10205", 1, {10101, 10205}},
        {"4", 4, {}},
        {"1_1010", 1, {1010}},
        {"1_|1030||", 1, {1030}},
        {"", kGetWayNone, {}},
        {"2_5_6", 2, {}},
    };
    for (const Case& c : cases) {
        // The list starts with a stale id, so a text without ids, such as "4", passes only if the
        // parser empties the list.
        std::vector<int> ids{99};
        EXPECT_EQ(RoleAttributePanel::parsePetGetWay(c.pszText, ids), c.nKind) << c.pszText;
        EXPECT_EQ(ids, c.ids) << c.pszText;
    }
}

TEST_F(ObtainWayTest, EachKindNamesItsWayAndItsButton)
{
    struct Case
    {
        int nKind;
        const char* pszTitleKey;
        const char* pszButton;
    };
    const Case cases[] = {
        {kGetWayNone, "18_soulGetWayNone", "none"},     {kGetWayHonor, "18_soulGetWayHonor", "show"},
        {kGetWayGoldMst, "18_soulGetWayGoldMST", "show"}, {kGetWayJade, "18_soulGetWayJade", "show"},
        {kGetWayTimeTroop, "18_soulGetWayTimeTroop", "show"}, {kGetWayTask, "18_soulGetWayTask", "show"},
        {kGetWayDraw, "18_soulGetWayDraw", "show"},
    };
    for (const Case& c : cases) {
        RoleAttrObTainItemCell* pCell = cell(0, c.nKind);
        EXPECT_EQ(title(pCell), textOf(c.pszTitleKey)) << c.nKind;
        // Without this a key lacking a text would pass, since both sides of the comparison above
        // would be empty.
        EXPECT_FALSE(title(pCell).empty()) << c.nKind;
        EXPECT_EQ(button(pCell), c.pszButton) << c.nKind;
    }
    // A kind outside the table: no title, the stage's rule for the button, and "go" only clicks.
    RoleAttrObTainItemCell* pOther = cell(0, 9);
    EXPECT_EQ(title(pOther), "");
    EXPECT_EQ(button(pOther), "hide");
    clicks();
    press(pOther);
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(boards(), 0);
}

TEST_F(ObtainWayTest, AStageRowOpensItsMapOnceTheStageIsCleared)
{
    RoleAttrObTainItemCell* pNormal = cell(1010, kGetWayPosition);
    EXPECT_EQ(title(pNormal), "1-1" + textOf("6_mapType0"));
    EXPECT_EQ(button(pNormal), "hide");

    // The server tells that elite stage 2010 (varint DA 0F) is the last elite one passed.
    MapManager* pMap = Singleton<MapManager>::instance();
    pMap->startRun();
    // Drops anything sent at start, so that index 0 below is the request made next.
    m_sink.clear();
    pMap->reqSendPlayerEnter(false, 1);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    // The varint worked out: DA without its top bit is 5A, or 90, and 0F times 128 is 1920,
    // together 2010.
    m_sink.deliverReply(0, testsupport::fromHex("01  DA 0F"));
    m_sink.clear();

    RoleAttrObTainItemCell* pElite = cell(2010, kGetWayPosition);
    EXPECT_EQ(title(pElite), "1-1" + textOf("6_mapType1"));
    EXPECT_EQ(button(pElite), "show");
    clicks();
    press(pElite);
    EXPECT_EQ(clicks(), 1);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.1"}));
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "01") << "the elite map";

    // The same cell, reused for a stage of the next elite area, is not cleared yet.
    pElite->setPositionId(2030);
    pElite->setGetWayType(kGetWayPosition);
    EXPECT_EQ(button(pElite), "hide");
    pMap->stopRun();
}

TEST_F(ObtainWayTest, AStageTheTablesLackNamesNothingAndLeadsNowhere)
{
    // A stage without a row still has to yield a usable cell: the title stays empty, a log line
    // names the stage, and the press below sends nothing.
    RoleAttrObTainItemCell* pCell = cell(4444, kGetWayPosition);
    EXPECT_EQ(title(pCell), "");
    EXPECT_EQ(button(pCell), "hide");
    EXPECT_TRUE(m_harness.captureLog().contains("stage 4444 has no PositionConfig row"));
    press(pCell);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(ObtainWayTest, GoLeadsIntoTheModuleOfTheWay)
{
    press(cell(0, kGetWayHonor));
    ASSERT_EQ(testsupport::boardsOf<ShopExchangeUIBoard>(), 1);
    // The tab id and the exchange type are two separate numbers. They are both 3 for honour, but 2
    // and 1 for jade below, so each is checked.
    EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getExchangeTabId(), 3);
    EXPECT_EQ(Singleton<MallShopPanel>::instance()->getExchangeBoard()->getShopExchangeType(), 3);
    closeBoards();

    // Jade waits for system 8, open from level 20.
    clicks();
    press(cell(0, kGetWayJade));
    // The press is heard even while the way is closed; it just opens nothing.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(boards(), 0);
    // Exactly the opening level, which shows that the limit itself counts as open.
    testsupport::setOwnAttributes({{RoleKey::kLevel, 20}});
    press(cell(0, kGetWayJade));
    ASSERT_EQ(testsupport::boardsOf<ShopExchangeUIBoard>(), 1);
    EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getExchangeTabId(), 2);
    EXPECT_EQ(Singleton<MallShopPanel>::instance()->getExchangeBoard()->getShopExchangeType(), 1);
    closeBoards();

    press(cell(0, kGetWayGoldMst));
    ASSERT_EQ(testsupport::boardsOf<GoldMonst>(), 1);
    GoldMonst* pTower = Singleton<GoldMonst>::instance();
    EXPECT_TRUE(pTower->getForceMonstList());
    EXPECT_EQ(pTower->getEntrance(), 2);
    EXPECT_EQ(pTower->getOpenType(), 1);
    closeBoards();

    press(cell(0, kGetWayTimeTroop));
    EXPECT_EQ(testsupport::boardsOf<LimitActivity>(), 1);

    press(cell(0, kGetWayDraw));
    // The sink is not cleared in this test, so the single entry also shows that the ways pressed
    // before sent no request.
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"26.1"}));
}

TEST_F(ObtainWayTest, TheTaskWayAsksForTheDailyTasksWhoseListTellsTheSheet)
{
    TaskListener listener;
    Singleton<TaskManager>::instance()->startRun();
    Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(&listener);
    press(cell(0, kGetWayTask));
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.requests()[0].module, 11);
    EXPECT_EQ(m_sink.requests()[0].method, 1);
    // Kind 0, the daily tasks.
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "00");
    // An empty list of daily tasks.
    m_sink.deliverReply(0, testsupport::fromHex("01  00"));
    // A reply without a single task still has to reach the listener, since the sheet waits for the
    // answer and not for tasks.
    EXPECT_EQ(listener.nCalls, 1);

    // The story tasks' and the loop tasks' lists tell nothing.
    for (GameTaskType nKind : {kTaskStory, kTaskLoop}) {
        Singleton<TaskManager>::instance()->reqAllTaskUnitVo(nKind);
        // Earlier requests stay in the sink, so the one just sent is the last, not number 0.
        m_sink.deliverReply(m_sink.requests().size() - 1, testsupport::fromHex("01  00"));
    }
    EXPECT_EQ(listener.nCalls, 1);
    // The listener lives on this stack frame while the manager is a singleton that outlives it.
    Singleton<TaskManager>::instance()->m_taskListeners.removeNotifyInterface(&listener);
}

}  // namespace

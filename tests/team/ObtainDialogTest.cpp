/*
 * Runs the obtain dialog in the scripted game world and checks how it parses way lists, fills its
 * bar, shows an item or a hero, and leaves for another screen. The fixture keeps one dialog and
 * one listener for each test; a test opens the dialog, calls its handlers directly and reads the
 * outcome from the dialog or from the screens' singletons. Closing and opening take effect over
 * frames, so frames are pumped before a check of what is on screen. The audio call log is shared
 * state too, and counting clicks empties it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/ObtainDialog.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/Component/HeadIconData.h"
#include "SimpleAudioEngine.h"
#include "TeamWorld.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/Hex.h"
#include "support/ScriptedReplies.h"

namespace {

// The scripted backpack holds 10 of this item, which is where the 10 in figures such as "10/10"
// and "10/20" comes from.
const int kThornWolfStone = 20004;

// Counting also clears the log, so each call gives the clicks since the call before. A test calls
// it once and drops the result to start from zero.
int clicks()
{
    int nCount = 0;
    for (const std::string& strLine : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
        nCount += strLine.find("click.mp3") != std::string::npos;
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    return nCount;
}

// What the dialog's listeners saw when they were told: the clicks played and whether the team window was
// still up.
struct CloseListener : IObtainDialogEvent
{
    // Reading the clicks here empties the log. A click counted by the test afterwards was
    // therefore played after the listeners were told, which is how the order of the two is proved.
    void onObtainDialogClose() override
    {
        ++nCalls;
        nClicksBefore = clicks();
        bTeamShownBefore = TeamWorld::shown(Singleton<Team>::instance());
    }
    int nCalls = 0;
    // Stays -1 until the dialog notifies, so "never told" differs from "told before any click",
    // which gives 0.
    int nClicksBefore = -1;
    bool bTeamShownBefore = false;
};

class ObtainDialogTest : public TeamWorld
{
protected:
    ObtainDialogTest()
    {
        // create() hands out an autoreleased object and pumping frames drains the pool, so the
        // fixture holds its own reference until its destructor.
        m_pDialog = ObtainDialog::create();
        m_pDialog->retain();
        m_pDialog->m_obtainEvents.addNotifyInterface(&m_listener);
    }
    ~ObtainDialogTest() override
    {
        // The listener is a member and dies with the fixture, so it leaves the dialog's list
        // before the boards are closed and while the dialog still exists.
        m_pDialog->m_obtainEvents.removeNotifyInterface(&m_listener);
        Singleton<UIController>::instance()->closeAllBoard();
        // The frames let the closing finish while the fixture still holds its reference to the
        // dialog; the release comes after them.
        pumpFrames(2);
        m_pDialog->release();
        // The guider is a singleton that outlives the fixture, so its guide state is reset for the
        // next test.
        Singleton<GameGuider>::instance()->setGuideState(false);
        if (m_bMapStarted) Singleton<MapManager>::instance()->stopRun();
    }
    void open()
    {
        m_pDialog->pushUIBoard(false, nullptr);
        pumpFrames(10);
    }
    // The row cells the table shows, in order.
    std::vector<ObTainItemCell*> cells()
    {
        // A row without a cell is reported and left out, so the result can be shorter than the
        // table. Callers assert the size before they index it. An ASSERT cannot stand here,
        // because the function returns a value.
        std::vector<ObTainItemCell*> rows;
        cocos2d::extension::CCTableViewEx* pTable = m_pDialog->getTable();
        for (unsigned int i = 0; i < m_pDialog->numberOfCellsInTableView(pTable); ++i) {
            ObTainItemCell* pCell = dynamic_cast<ObTainItemCell*>(pTable->cellAtIndex(i));
            EXPECT_NE(pCell, nullptr) << "row " << i << " is not in sight";
            if (pCell) rows.push_back(pCell);
        }
        return rows;
    }
    // Stage 1010, the first normal stage, is the last one cleared. The map runs until the test ends: stopping
    // it forgets the account's stages.
    void clearFirstStage()
    {
        MapManager* pMap = Singleton<MapManager>::instance();
        pMap->startRun();
        m_bMapStarted = true;
        // Emptied so that the enter request gets index 0, the one answered below. In that reply 01
        // is the command byte and F2 07 is the stage as a varint: 0x72 + 7 * 128 = 114 + 896 =
        // 1010.
        m_sink.clear();
        pMap->reqSendPlayerEnter(false, 0);
        // The enter reply reaches the map's module listener.
        m_sink.deliverReply(0, testsupport::fromHex("01  F2 07"));
        m_sink.clear();
        EXPECT_TRUE(pMap->checkPositionPass(1010));
    }
    std::string figures() const { return m_pDialog->getStoneNum()->getStringValue(); }

    ObtainDialog* m_pDialog = nullptr;
    CloseListener m_listener;
    bool m_bMapStarted = false;
};

// '#' parts the ways, '_' parts a kind from its positions and '|' parts the positions, each of
// which becomes a row of its own: "1_101|102" gives {1, 101} and {1, 102}. A way without a
// position gets 0. Empty pieces give no row, and "1_2_3", with one '_' too many, keeps its kind
// but loses its position.
TEST(ObtainWaysTest, AListGivesItsRowsInOrder)
{
    struct Case
    {
        const char* pszList;
        std::vector<std::pair<int, int>> rows;
    };
    const Case cases[] = {
        {"3#1_101|102#8", {{3, 0}, {1, 101}, {1, 102}, {8, 0}}},
        {"", {}},
        {"#", {}},
        {"##", {}},
        {"1_2_3", {{1, 0}}},
        {"1_|1030||#", {{1, 1030}}},
        {"5#", {{5, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> rows;
        for (const ObtainWays::Row& row : ObtainWays::parseList(c.pszList)) rows.push_back({row.nKind, row.nPositionId});
        EXPECT_EQ(rows, c.rows) << c.pszList;
    }
}

// The fraction is have / need held at 1: 5 of 10 gives 0.5, and 12 of 10 gives 1 rather than 1.2.
// A need of zero or below counts as met, so there is no division by it.
TEST(ObtainWaysTest, TheBarIsFullOnceTheNeedIsMetAndForNoNeed)
{
    struct Case
    {
        int nHave;
        int nNeed;
        float fFraction;
    };
    const Case cases[] = {{12, 10, 1.0f}, {10, 10, 1.0f}, {5, 10, 0.5f}, {0, 10, 0.0f}, {0, 0, 1.0f}, {3, -1, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ObtainDialog::barFraction(c.nHave, c.nNeed), c.fFraction) << c.nHave << "/" << c.nNeed;
}

TEST_F(ObtainDialogTest, AnItemShowsItsNameTypeCountsAndWays)
{
    // The dialog is not opened in this test: the labels, the bar and the rows are filled by
    // setGoodsData itself, and each further call replaces the figures.
    m_pDialog->setGoodsData(kThornWolfStone, 10);
    EXPECT_EQ(std::string(m_pDialog->getHeadName()->getStringValue()), "Thorn Wolf Soul Stone");
    EXPECT_FALSE(std::string(m_pDialog->getTypeLabel()->getStringValue()).empty());
    EXPECT_EQ(figures(), "10/10");
    EXPECT_FLOAT_EQ(m_pDialog->getBarPercent(), 1.0f);
    m_pDialog->setGoodsData(kThornWolfStone, 20);
    EXPECT_EQ(figures(), "10/20");
    EXPECT_FLOAT_EQ(m_pDialog->getBarPercent(), 0.5f);
    m_pDialog->setGoodsData(kThornWolfStone, 0);
    EXPECT_EQ(figures(), "10/0");
    EXPECT_FLOAT_EQ(m_pDialog->getBarPercent(), 1.0f);
    // "1_1010": one stage row.
    EXPECT_EQ(m_pDialog->getRows()->count(), 1u);
}

TEST_F(ObtainDialogTest, GoButtonsShowForOpenWaysAndClearedStages)
{
    clearFirstStage();
    open();
    // Five rows come out: 3, 1 at 1010, 1 at 1020, 8, and 6 at 1010. Stage 1010 is the last one
    // cleared, so only the row for 1020, at index 2, has no go button.
    m_pDialog->parsePetGetWay("3#1_1010|1020#8#6_1010");
    const std::vector<ObTainItemCell*> rows = cells();
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<bool> goes = {true, true, false, true, true};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->isGoShown(), goes[i]) << i;
    EXPECT_EQ(std::string(rows[1]->getNameLabel()->getStringValue()), "1-1" + textOf("6_mapType0"));
    EXPECT_EQ(std::string(rows[0]->getNameLabel()->getStringValue()), textOf("18_soulGetWayGoldMST"));
    EXPECT_EQ(std::string(rows[3]->getNameLabel()->getStringValue()), textOf("18_soulGetWayDrawExchange"));
    // A task row goes only with a cleared stage.
    m_pDialog->parsePetGetWay("6_1010#6_1020#7");
    const std::vector<ObTainItemCell*> tasks = cells();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_TRUE(tasks[0]->isGoShown());
    EXPECT_FALSE(tasks[1]->isGoShown());
    EXPECT_FALSE(tasks[2]->isGoShown());
}

// An unknown stage keeps its row, with an empty name and no go button, so the number of rows still
// matches the list.
TEST_F(ObtainDialogTest, AStageWithoutItsRowIsLoggedAndLeadsNowhere)
{
    open();
    m_pDialog->parsePetGetWay("1_4444");
    const std::vector<ObTainItemCell*> rows = cells();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::string(rows[0]->getNameLabel()->getStringValue()), "");
    EXPECT_FALSE(rows[0]->isGoShown());
    EXPECT_TRUE(m_harness.captureLog().contains("stage 4444 has no PositionConfig row"));
}

TEST_F(ObtainDialogTest, GoOnAStageClosesNotifiesClicksClosesTheTeamAndOpensTheMap)
{
    Team* pTeam = Singleton<Team>::instanceInit();
    pTeam->pushUIBoard(false, nullptr, true, true);
    pumpFrames(10);
    open();
    // Drops the clicks logged while the boards opened, so that the counts below belong to the go
    // alone.
    clicks();
    m_pDialog->onGetWayItemClick(kGetWayPosition, 1010);
    EXPECT_EQ(m_listener.nCalls, 1);
    EXPECT_EQ(m_listener.nClicksBefore, 0) << "the listeners hear first";
    EXPECT_TRUE(m_listener.bTeamShownBefore);
    // The listener found 0 clicks and emptied the log; the one found here came after it.
    EXPECT_EQ(clicks(), 1);
    pumpFrames(10);
    EXPECT_FALSE(shown(m_pDialog));
    EXPECT_FALSE(shown(pTeam));
    EXPECT_EQ(Singleton<Map>::instance()->getTargetStonePosId(), 1010);
}

// A go closes the dialog, so it is opened again before each way, and the boards are closed between
// the ways so that no screen is left over for the next one.
TEST_F(ObtainDialogTest, EachWayOpensItsScreen)
{
    struct Case
    {
        EnumSoulStoneGetWay eKind;
        int nTab;
        int nType;
    };
    // The tab alone does not tell the ways apart: jade and draw exchange both land on tab 2, with
    // shop types 1 and 5, so both values are checked.
    const Case shops[] = {{kGetWayHonor, 3, 3}, {kGetWayJade, 2, 1}, {kGetWayDrawExchange, 2, 5}};
    for (const Case& c : shops) {
        open();
        m_pDialog->onGetWayItemClick(c.eKind, 0);
        ShopExchangeUIBoard* pShop = Singleton<MallShopPanel>::instance()->getExchangeBoard();
        ASSERT_NE(pShop, nullptr) << c.eKind;
        EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getExchangeTabId(), c.nTab) << c.eKind;
        EXPECT_EQ(pShop->getShopExchangeType(), c.nType) << c.eKind;
        Singleton<UIController>::instance()->closeAllBoard();
        pumpFrames(4);
    }
    open();
    m_pDialog->onGetWayItemClick(kGetWayGoldMst, 0);
    GoldMonst* pTower = Singleton<GoldMonst>::instance();
    EXPECT_TRUE(pTower->getForceMonstList());
    EXPECT_EQ(pTower->getEntrance(), 2);
    EXPECT_EQ(pTower->getOpenType(), 1);
    Singleton<UIController>::instance()->closeAllBoard();
    pumpFrames(4);

    // Starts from tab 3 so that the 0 found below shows that the go chose the first tab.
    Singleton<LimitActivity>::instanceInit()->setSelectTab(3);
    open();
    m_pDialog->onGetWayItemClick(kGetWayTimeTroop, 0);
    EXPECT_EQ(Singleton<LimitActivity>::instance()->getSelectTab(), 0);
    // Three shops, the gold monster tower and the time troop: five goes, one notice each.
    EXPECT_EQ(m_listener.nCalls, 5);
}

// These two kinds have no screen to open: after the go no board is left, no request is sent, and
// the listener has heard once for each.
TEST_F(ObtainDialogTest, TaskAndDrawRowsOnlyCloseAndNotify)
{
    for (EnumSoulStoneGetWay eKind : {kGetWayTask, kGetWayDraw}) {
        open();
        m_pDialog->onGetWayItemClick(eKind, 0);
        pumpFrames(10);
        EXPECT_TRUE(Singleton<UIController>::instance()->getShownBoards().empty()) << eKind;
    }
    EXPECT_EQ(m_listener.nCalls, 2);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(ObtainDialogTest, TheCrossAndATouchOutsideCloseWithoutNotifying)
{
    open();
    m_pDialog->onButtonCancel(nullptr);
    pumpFrames(10);
    EXPECT_FALSE(shown(m_pDialog));
    open();
    m_pDialog->onTouchEnd(nullptr, true, cocos2d::CCPoint(480, 320));
    pumpFrames(10);
    EXPECT_TRUE(shown(m_pDialog)) << "a touch inside keeps it";
    m_pDialog->onTouchEnd(nullptr, false, cocos2d::CCPoint(2, 2));
    pumpFrames(10);
    EXPECT_FALSE(shown(m_pDialog));
    // Only a go on a way notifies the listeners; the cross and the touch outside close the dialog
    // silently.
    EXPECT_EQ(m_listener.nCalls, 0);
}

TEST_F(ObtainDialogTest, AMainPackagePushShowsTheLastItemWithItsNewCount)
{
    open();
    m_pDialog->setGoodsData(kThornWolfStone, 10);
    EXPECT_EQ(figures(), "10/10");
    // The request is sent here by hand, and its handler passes the backpack to the manager only.
    // The test never calls the dialog after that, so the new figure shows that it refreshes
    // itself: 10 held plus a stack of 2 gives 12/10.
    ItemProtocol::SendListPackageGoods().send(
        [](const ItemProtocol::BackpackVO& backpack) { Singleton<BackpackManager>::instance()->updateBackpacks(backpack); });
    reply(m_sink.requests().size() - 1, testsupport::packageListReply({{kThornWolfStone, 2, 900099}}));
    EXPECT_EQ(figures(), "12/10");
}

TEST_F(ObtainDialogTest, AHeroNotOwnedShowsItsStonesAndWays)
{
    // For a hero not owned, the first figure is the collect count set on the head, here 9, one
    // short of the 10 needed.
    TeamHeadsVo* pHead = TeamHeadsVo::create();
    pHead->setBaseId(10005);
    pHead->setCollectCount(9);
    pHead->setQuality(1);
    m_pDialog->setPetGetData(pHead);
    EXPECT_EQ(std::string(m_pDialog->getHeadName()->getStringValue()), "Frost Owl" + textOf("5_soulStone"));
    EXPECT_EQ(figures(), "9/10");
    ASSERT_EQ(m_pDialog->getRows()->count(), 1u);
    EXPECT_EQ(static_cast<ObtainItemCellDataHelper*>(m_pDialog->getRows()->objectAtIndex(0))->getGetWayType(),
              kGetWayJade);
}

}  // namespace

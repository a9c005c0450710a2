/*
 * Drives the two selling boards of the main backpack by calling their button handlers directly,
 * then checks the displayed count, the sounds, the recorded request and whether the board has left
 * the stack. The count board learns what to sell from the selected grid, so a test selects a stack
 * before opening it. The confirmation board is handed its goods by key, and either sells a piece
 * of equipment itself or passes an item on to the count board. Requests land in m_sink, and
 * closing takes effect only after the harness has run some frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/SellItemTipBoard.h"
#include "GameModule/GameBackpack/View/SellValueGoodsTipsBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GoodsWorld.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/RenderChecks.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::equipRecord;
using goodstest::itemRecord;
using testsupport::fromHex;
using testsupport::widgetNamed;

namespace {

// Goods keys used here are a kind and a server id: "0_5" is the item stack with id 5 and count 10,
// "0_6" the stack with id 6 and count 1, and "1_8" the piece of equipment with id 8.
class SellBoardsTest : public ::testing::Test
{
protected:
    SellBoardsTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        m_pMain->updateBackpack(backpackOf({equipRecord(0, 30003, 8)}, {itemRecord(0, 1001, 5, 10), itemRecord(0, 10007, 6, 1)}));
        // Loading and filling have logged by now; clearing here means a later look at the log sees
        // only what the test itself caused.
        m_harness.captureLog().clear();
    }
    ~SellBoardsTest() override
    {
        // The destructor body runs before the members go, so boards are closed and the autorelease
        // pool is drained while the harness and the sink still exist.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // The key must name goods put in by the constructor, because the result of the lookup is used
    // unchecked. Earlier selections are not cleared.
    void select(const char* pszKey) { m_pMain->getGoodsByKey(pszKey)->getGoodsGrid()->setIsSelected(true); }
    SellItemTipBoard* openCountBoard()
    {
        SellItemTipBoard* pBoard = SellItemTipBoard::create();
        pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(3);
        return pBoard;
    }
    // The goods are set before the push, so the board has them when it is first shown. After
    // autorelease the test owns no reference, and it is the board stack that keeps the returned
    // pointer valid through the three frames.
    SellValueGoodsTipsBoard* openConfirmation(const char* pszKey)
    {
        SellValueGoodsTipsBoard* pBoard = new SellValueGoodsTipsBoard();
        pBoard->init();
        pBoard->autorelease();
        pBoard->setSellGoods(m_pMain->getGoodsByKey(pszKey));
        pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(3);
        return pBoard;
    }
    static std::string text(cocos2d::ui::Label* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }
    // Counts the log lines that mention the file, then wipes the whole log, including lines for
    // other sounds. Two calls in a row therefore never count the same sound twice, but a second
    // file name cannot be asked about for the same stretch.
    static int soundsOf(const std::string& strFile)
    {
        int nCount = 0;
        for (const std::string& strLine : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
            nCount += strLine.find(strFile) != std::string::npos;
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
        return nCount;
    }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    GridBackpack* m_pMain = nullptr;
};

TEST_F(SellBoardsTest, TheCountRunsFromOneToTheStack)
{
    select("0_5");
    SellItemTipBoard* pBoard = openCountBoard();
    ASSERT_EQ(testsupport::boardsOf<SellItemTipBoard>(), 1);
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    EXPECT_EQ(text(pBoard->getNameLabel()), "Small Stamina Drink");
    EXPECT_EQ(widgetNamed(pBoard, "item_bg")->getNodes()->count(), 1u);
    // Once it has flown in; kept where SCREENSHOT_DIR says for a person to look at.
    m_harness.advance(1.0);
    EXPECT_TRUE(testsupport::keepPicture(cocos2d::CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "sell_count.png"));
    // Called for its clearing alone, so the sounds of opening do not enter the counts below.
    soundsOf("");

    // The count already stands at 1, so this step down changes nothing, yet the tap still sounds.
    pBoard->onButtonMult(nullptr);
    EXPECT_EQ(pBoard->getCount(), 1);
    EXPECT_EQ(soundsOf("count_down.mp3"), 1);
    // Nine steps lead from 1 to 10, the size of the stack. The tenth is refused but heard, which
    // is why ten sounds are expected below for nine changes.
    for (int i = 0; i < 9; ++i) pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getCount(), 10);
    pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getCount(), 10);
    EXPECT_EQ(text(pBoard->getNumLabel()), "10");
    EXPECT_EQ(soundsOf("count_up.mp3"), 10);
    // Two steps down from 10 give 8, a count that differs from both ends of the range, so the
    // request shows that the chosen number is sent.
    pBoard->onButtonMult(nullptr);
    pBoard->onButtonMult(nullptr);
    EXPECT_EQ(pBoard->getCount(), 8);

    pBoard->onButtonSell(nullptr);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().method, 23);
    EXPECT_EQ(m_sink.last().body(), fromHex("01 05 01 08"));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<SellItemTipBoard>(), 0);
}

TEST_F(SellBoardsTest, AStepAtItsLimitIsGreyed)
{
    // A stack of 10: after each step, whether "-", "+" and "Max" are live.
    select("0_5");
    SellItemTipBoard* pBoard = openCountBoard();
    // Also checks that look and behaviour agree: a greyed button must not take touches, and a
    // bright one must.
    const auto live = [pBoard](const char* pszName) {
        cocos2d::ui::Widget* pButton = widgetNamed(pBoard, pszName);
        EXPECT_EQ(pButton->isBright(), pButton->isTouchEnabled()) << pszName;
        return pButton->isBright();
    };
    // The rows run in order on one board, each starting from the count the row before left: 1 on
    // opening, 2 after one step up, 10 after "Max", 9 after one step down. A null step checks the
    // board as it opened.
    const struct
    {
        void (SellItemTipBoard::*step)(cocos2d::ui::Button*);
        int nCount;
        bool bLess, bAdd, bMax;
    } cases[] = {{nullptr, 1, false, true, true},
                 {&SellItemTipBoard::onButtonAdd, 2, true, true, true},
                 {&SellItemTipBoard::onButtonMax, 10, true, false, false},
                 {&SellItemTipBoard::onButtonMult, 9, true, true, true}};
    for (const auto& c : cases) {
        if (c.step) (pBoard->*c.step)(nullptr);
        EXPECT_EQ(pBoard->getCount(), c.nCount);
        EXPECT_EQ(live("btn_mult"), c.bLess) << c.nCount;
        EXPECT_EQ(live("btn_add"), c.bAdd) << c.nCount;
        EXPECT_EQ(live("btn_max"), c.bMax) << c.nCount;
    }
}

TEST_F(SellBoardsTest, WithNothingSelectedTheBoardSellsNothing)
{
    SellItemTipBoard* pBoard = openCountBoard();
    // Without goods there is no stack to count up to, so both buttons leave the count at 1.
    pBoard->onButtonAdd(nullptr);
    pBoard->onButtonMax(nullptr);
    EXPECT_EQ(pBoard->getCount(), 1);
    EXPECT_EQ(widgetNamed(pBoard, "item_bg")->getNodes()->count(), 0u);
    // Selling still closes the board, but no request goes out.
    pBoard->onButtonSell(nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<SellItemTipBoard>(), 0);
}

TEST_F(SellBoardsTest, MaxTakesTheStackAndATapOutsideCloses)
{
    // This stack holds a single item, so "Max" has to stay at 1.
    select("0_6");
    SellItemTipBoard* pBoard = openCountBoard();
    pBoard->onButtonMax(nullptr);
    EXPECT_EQ(pBoard->getCount(), 1);
    // The flag tells whether the touch was inside the checked area: true leaves the board open,
    // false closes it.
    pBoard->onTouchCheck(pBoard->getTouchCheck(), true, cocos2d::CCPoint(480, 320));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<SellItemTipBoard>(), 1);
    pBoard->onTouchCheck(pBoard->getTouchCheck(), false, cocos2d::CCPoint(5, 5));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<SellItemTipBoard>(), 0);
}

TEST_F(SellBoardsTest, ConfirmingValuableEquipmentSellsExactlyOne)
{
    // A different stack is selected on purpose: the confirmation must sell the piece it was given,
    // "1_8", and not the selection.
    select("0_5");
    SellValueGoodsTipsBoard* pBoard = openConfirmation("1_8");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_content_white")),
              "This piece is valuable. Sell it anyway?");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_content_red")), "Valuable equipment");
    // Held here past its close, to see that it let the goods go.
    pBoard->retain();
    pBoard->clickSellGoods();
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 13);
    EXPECT_EQ(m_sink.last().body(), fromHex("01 08"));
    EXPECT_EQ(pBoard->getSellGoods(), nullptr);
    // The extra reference is given back before the frames run, so it cannot keep the board alive
    // beyond this test.
    pBoard->release();
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<SellValueGoodsTipsBoard>(), 0);
}

TEST_F(SellBoardsTest, ConfirmingAValuableItemOpensTheCountBoard)
{
    // The selection matters here, since the count board opened by the confirmation takes its stack
    // from it.
    select("0_5");
    SellValueGoodsTipsBoard* pBoard = openConfirmation("0_5");
    EXPECT_EQ(text(widgetNamed<cocos2d::ui::Label>(pBoard, "lb_content_red")), "Valuable item");
    pBoard->clickSellGoods();
    m_harness.step(4);
    // For an item the confirmation is only a step on the way; nothing is sent until the count
    // board's own sell button is used.
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(testsupport::boardsOf<SellValueGoodsTipsBoard>(), 0);
    EXPECT_EQ(testsupport::boardsOf<SellItemTipBoard>(), 1);
}

TEST_F(SellBoardsTest, CancellingKeepsTheBoardWhileItFliesOut)
{
    SellValueGoodsTipsBoard* pBoard = openConfirmation("1_8");
    cocos2d::ui::Button* pCancel = dynamic_cast<cocos2d::ui::Button*>(
        pBoard->getWidgetLayer()->getChildUIWidgetByName("btn_cancel"));
    ASSERT_NE(pCancel, nullptr);
    pBoard->onUIButton(pCancel);
    // The board must still be on the stack 0.2 seconds after the tap and be gone by 0.4, so
    // removal waits for the animation.
    m_harness.advance(0.2);
    EXPECT_EQ(testsupport::boardsOf<SellValueGoodsTipsBoard>(), 1);
    m_harness.advance(0.2);
    EXPECT_EQ(testsupport::boardsOf<SellValueGoodsTipsBoard>(), 0);
    EXPECT_TRUE(m_sink.requests().empty());
}

}  // namespace

/*
 * Checks the board that uses several units of one backpack stack at once. The fixture fills the
 * main package with five chests and a ticket, and open() marks the chest as selected before it
 * pushes the board, which is given no goods itself. Button handlers then change the count, and
 * pressing use turns it into a request that the recording sink catches. The tests read the outcome
 * from the count, the sound log, the sink and the number of boards still open.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/UseItemGroupBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GoodsWorld.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

using goodstest::backpackOf;
using goodstest::itemRecord;
using testsupport::fromHex;
using testsupport::widgetNamed;

namespace {

class UseItemGroupBoardTest : public ::testing::Test
{
protected:
    // The package is filled before the log is cleared, so a test that searches the log sees only
    // what was written after this setup.
    UseItemGroupBoardTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        testsupport::setOwnAttributes({{RoleKey::kLevel, 10}});
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        // Five chests (usable, no stamina limit) and a sweep ticket.
        m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1004, 5, 5), itemRecord(0, 10007, 6, 1)}));
        m_harness.captureLog().clear();
    }
    // The boards are closed first and the pool drained second, so objects that closing hands to
    // the autorelease pool go while the harness is still alive. Members are destroyed only after
    // this body has run.
    ~UseItemGroupBoardTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // The key "0_5" matches the record's first argument 0 and its goods id 5. With bSelect false
    // the board opens without any selected stack. The returned pointer is borrowed: use it only
    // while the board is open.
    UseItemGroupBoard* open(bool bSelect = true)
    {
        if (bSelect) m_pMain->getGoodsByKey("0_5")->getGoodsGrid()->setIsSelected(true);
        UseItemGroupBoard* pBoard = new UseItemGroupBoard();
        pBoard->init();
        pBoard->autorelease();
        pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(3);
        return pBoard;
    }
    static std::string text(cocos2d::ui::Label* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }
    // Counts the log lines that name the file, then empties the log, so each call covers only the
    // sounds since the call before. A call whose result is dropped serves as a reset.
    static int soundsOf(const std::string& strFile)
    {
        int nCount = 0;
        for (const std::string& strLine : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
            nCount += strLine.find(strFile) != std::string::npos;
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
        return nCount;
    }

    // Declared before the harness, so it is built first and destroyed last.
    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    GridBackpack* m_pMain = nullptr;
};

TEST_F(UseItemGroupBoardTest, MaxTakesTheStackOrTheDesignersLimitAndNeverLessThanOne)
{
    struct Case
    {
        const char* pszLimit;
        int nMax;
    };
    // A limit text that does not start with a number reads 0: one unit is still the least a use takes.
    const Case cases[] = {{"10", 5}, {"3", 3}, {"12abc", 5}, {"abc", 1}, {"0", 1}};
    for (const Case& c : cases) {
        // The replaced limit row lives for one pass of the loop. The expected maximum is the
        // smaller of limit and stack, raised to at least 1: "12abc" reads 12 and is cut to the
        // stack's 5, "3" stays 3, and "abc" reads 0 and becomes 1.
        ScopedTableRow limit(FormulaConfig, UseItemGroupBoard::kLimitFormula,
                             std::string(R"({"id": 10027, "expression": ")") + c.pszLimit + "\"}");
        UseItemGroupBoard* pBoard = open();
        pBoard->onButtonMax(nullptr);
        EXPECT_EQ(pBoard->getUseCount(), c.nMax) << c.pszLimit;
        EXPECT_EQ(text(pBoard->getCountLabel()), std::to_string(c.nMax)) << c.pszLimit;
        // The board must be gone before the next pass opens its own, and before this pass gives up
        // its limit row.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(3);
    }
}

TEST_F(UseItemGroupBoardTest, TheCountStaysWithinOneAndTheStackWithItsSounds)
{
    UseItemGroupBoard* pBoard = open();
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    EXPECT_EQ(text(pBoard->getNameLabel()), "Adventurer's Chest");
    EXPECT_EQ(widgetNamed(pBoard, "item_icon")->getNodes()->count(), 1u);
    soundsOf("");

    // The count is already 1, so it stays there, yet the press still plays its sound.
    pBoard->onButtonMinus(nullptr);
    EXPECT_EQ(pBoard->getUseCount(), 1);
    EXPECT_EQ(soundsOf("count_down.mp3"), 1);
    // Five presses from 1 reach 5 at the fourth; the fifth changes nothing but is heard as well,
    // hence five sounds.
    for (int i = 0; i < 5; ++i) pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getUseCount(), 5);
    EXPECT_EQ(text(pBoard->getCountLabel()), "5");
    EXPECT_EQ(soundsOf("count_up.mp3"), 5);
    pBoard->onButtonMinus(nullptr);
    EXPECT_EQ(pBoard->getUseCount(), 4);
}

TEST_F(UseItemGroupBoardTest, UseClosesTheBoardThenUsesTheCountOnce)
{
    UseItemGroupBoard* pBoard = open();
    pBoard->onButtonAdd(nullptr);
    pBoard->onButtonAdd(nullptr);
    soundsOf("");
    pBoard->onButtonUse(nullptr);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 4);
    EXPECT_EQ(m_sink.last().method, 22);
    // Goods id 5, count 3.
    EXPECT_EQ(m_sink.last().body(), fromHex("05 03"));
    EXPECT_EQ(Singleton<BackpackManager>::instance()->getUseNum(), 3);
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<UseItemGroupBoard>(), 0);
}

// A tidy-backpack reply replaces every stack while the board is open; the board kept a borrowed pointer
// to the freed one. It now uses the stack the package holds under the same id, wherever it lies.
TEST_F(UseItemGroupBoardTest, UseAfterATidiedBackpackTakesTheStackItHoldsNow)
{
    // The count is raised to 3 before each reply. A stack of 5 that has only moved still sends 3,
    // one shrunk to 2 sends 2, and a stack that is gone sends no request, though the board closes
    // all the same.
    const struct
    {
        const char* pszCase;
        std::vector<ItemProtocol::ItemVO> items;
        const char* pszSent;
    } cases[] = {
        {"moved behind the ticket", {itemRecord(0, 10007, 6, 1), itemRecord(0, 1004, 5, 5)}, "05 03"},
        {"shrunk to two", {itemRecord(0, 1004, 5, 2)}, "05 02"},
        {"gone", {itemRecord(0, 10007, 6, 1)}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Refills the package, because the pass before left it in its own tidied state.
        m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1004, 5, 5), itemRecord(0, 10007, 6, 1)}));
        UseItemGroupBoard* pBoard = open();
        pBoard->onButtonAdd(nullptr);
        pBoard->onButtonAdd(nullptr);
        Singleton<BackpackManager>::instance()->msgSendTidyBackpack(backpackOf({}, c.items));
        // Draining releases what the reply put in the pool, so the tap below meets the state after
        // the old stack was let go.
        m_harness.drainPool();
        m_sink.clear();
        cocos2d::ui::Widget* pUse = pBoard->getWidgetLayer()->getChildUIWidgetByName("btn_use");
        ASSERT_NE(pUse, nullptr);
        // A real tap on the button's centre also covers the path from touch to handler, which a
        // direct call to onButtonUse would skip.
        cocos2d::testing::TouchDriver().tap(testsupport::widgetWorldCentre(pUse));
        m_harness.step(3);
        EXPECT_EQ(testsupport::boardsOf<UseItemGroupBoard>(), 0);
        if (*c.pszSent) {
            ASSERT_EQ(m_sink.requests().size(), 1u);
            EXPECT_EQ(m_sink.last().body(), fromHex(c.pszSent));
        } else {
            EXPECT_TRUE(m_sink.requests().empty());
        }
    }
}

TEST_F(UseItemGroupBoardTest, ATouchOutsideTheBoxClosesWithoutAUse)
{
    UseItemGroupBoard* pBoard = open();
    // The inside touch comes first and leaves the board open, so the closing afterwards is owed to
    // the outside touch alone.
    pBoard->onTouchCheck(nullptr, true, cocos2d::CCPoint(480, 320));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<UseItemGroupBoard>(), 1);
    pBoard->onTouchCheck(nullptr, false, cocos2d::CCPoint(5, 5));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<UseItemGroupBoard>(), 0);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(UseItemGroupBoardTest, WithNothingSelectedMaxAndUseDoNothing)
{
    UseItemGroupBoard* pBoard = open(false);
    EXPECT_EQ(widgetNamed(pBoard, "item_icon")->getNodes()->count(), 0u);
    pBoard->onButtonMax(nullptr);
    pBoard->onButtonAdd(nullptr);
    EXPECT_EQ(pBoard->getUseCount(), 1);
    pBoard->onButtonUse(nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
    m_harness.step(3);
    // Without a stack, use neither sends anything nor closes the board, unlike a use that goes
    // through.
    EXPECT_EQ(testsupport::boardsOf<UseItemGroupBoard>(), 1);
}

}  // namespace

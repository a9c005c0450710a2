// The enhancement window on the board stack: how it is entered, its tab switching and resets, the rules
// pop-up, the warning before leaving with bless values, and the rows of its equipment lists.

#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "GameModule/GameEquip/View/EquipCtrlMainView.h"
#include "GameModule/GameEquip/View/EquipCtrlQuitBlessTipBoard.h"
#include "GameModule/GameEquip/View/EquipCtrlRefineComp.h"
#include "GameModule/GameEquip/View/EquipCtrlRuleRemarkBoard.h"
#include "GameModule/GameEquip/View/EquipCtrlSmeltComp.h"
#include "GameModule/GameEquip/View/EquipCtrlTransferComp.h"
#include "GameModule/GameEquip/View/EquipCtrlUpgradeComp.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/Component/GameResBar.h"
#include "EquipCtrlWorld.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "support/RenderChecks.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

// Tests the window as a whole instead of the work inside one tab. It opens the window through its
// different entries, switches tabs, and closes it with or without the bless warning, while the
// manager keeps the selections and the warning flag. The harness clock is advanced in small steps,
// since boards open and close with animations and delays. The last tests take the rules board and
// the list rows on their own, without opening the window.
USING_NS_CC;
USING_NS_CC_EXT;
using goodstest::backpackOf;
using goodstest::equipRecord;
using testsupport::widgetNamed;

namespace {

// Adds nothing to the base world and only gives these tests a suite name of their own.
class EquipCtrlTest : public EquipCtrlWorld
{
};

TEST_F(EquipCtrlTest, TheCardsPieceSelectsTheUpgradeTabAndTheMainScreenOpensItWithoutOne)
{
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterUpgradeTarget, piece("1_41"));
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    EXPECT_TRUE(shown(m_pCtrl));
    EXPECT_EQ(pView->getPageState(), kEquipCtrlUpgrade);
    // Page state and tab bar use the same numbering, so both are compared with one constant. They
    // must agree however the window was entered.
    EXPECT_EQ(pView->getTabBar()->getCurrentSelectedIndex(), kEquipCtrlUpgrade);
    EXPECT_EQ(pView->getUpgradeComp()->getTargetEquipMo(), piece("1_41"));
    EXPECT_TRUE(pView->getUpgradeComp()->isTabEnabled());
    // Of the tabs, the one shown takes touches. A hidden one that stayed enabled could catch taps
    // meant for it.
    EXPECT_FALSE(pView->getSmeltComp()->isTabEnabled());
    // The opening action shows the resource bar; the armatures the tabs play are loaded.
    ASSERT_NE(pView->getResBar(), nullptr);
    EXPECT_TRUE(pView->getResBar()->isVisible());
    // A count of exactly 1 shows that each file is loaded, and loaded once, although several tabs
    // share the window.
    for (const char* pszFile : EquipCtrl::kArmatureFiles)
        EXPECT_EQ(CCArmatureDataManager::sharedArmatureDataManager()->getFileLoadCount(
                      (std::string("android/animation/equip/") + pszFile).c_str()),
                  1)
            << pszFile;
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "equip_ctrl_window.png"));
    // Closed so that the second entry starts without the piece handed over by the first.
    closeWindow();

    // From the main screen the tab takes the first piece of its list, the worn sword, not the card's.
    pView = open(EquipCtrl::kEnterUpgrade);
    EXPECT_EQ(pView->getPageState(), kEquipCtrlUpgrade);
    EXPECT_EQ(pView->getUpgradeComp()->getTargetEquipMo(), pView->getUpgradeComp()->getDataSource().list().at(0));
    EXPECT_EQ(pView->getUpgradeComp()->getTargetEquipMo()->getId(), 51);
}

// Opens the same tab twice and compares counters. They are read after the first opening, so the
// comparison covers the second opening alone.
TEST_F(EquipCtrlTest, ReopeningOnTheTabLastShownResetsNothing)
{
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterSmelt);
    EXPECT_EQ(pView->getPageState(), kEquipCtrlSmelt);
    EXPECT_TRUE(pView->getSmeltComp()->isTabEnabled());
    const int nResets = pView->getSmeltComp()->getResetCount();
    const int nPrimed = pView->getSmeltComp()->getPrimeCount();
    EXPECT_EQ(nPrimed, 1);
    closeWindow();

    pView = open(EquipCtrl::kEnterSmelt);
    EXPECT_EQ(pView->getSmeltComp()->getResetCount(), nResets);
    EXPECT_EQ(pView->getSmeltComp()->getPrimeCount(), nPrimed);
    EXPECT_TRUE(pView->getSmeltComp()->isTabEnabled());
}

TEST_F(EquipCtrlTest, LeavingTheSmeltTabEmptiesTheSmeltSelectionAndTheTransferSlots)
{
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterSmelt);
    EquipManager* pManager = Singleton<EquipManager>::instance();
    // Set before a piece is added, so that the selection has room for it.
    pManager->setSmeltCountLimit(EquipManager::kSmeltSlots);
    pManager->addOneSmeltEquip(piece("1_41"));
    // The transfer side is filled while the smelt tab is shown, to see that leaving one tab also
    // clears what belongs to another.
    pManager->setEquipToUp(piece("1_42"));
    pManager->setTransferState(kTransferChooseReceiver);
    ASSERT_EQ(pManager->getSmeltListNum(), 1);

    // Switching through the tab bar is what triggers the clearing. The manager's setters above do
    // not change the page.
    pView->getTabBar()->setSelectPage(kEquipCtrlUpgrade);
    EXPECT_EQ(pView->getPageState(), kEquipCtrlUpgrade);
    EXPECT_EQ(pManager->getSmeltListNum(), 0);
    EXPECT_EQ(pManager->getEquipToUp(), nullptr);
    EXPECT_EQ(pManager->getTransferState(), kTransferChooseSource);
    EXPECT_TRUE(pView->getUpgradeComp()->isTabEnabled());
    EXPECT_FALSE(pView->getSmeltComp()->isTabEnabled());
    // The element type is written out because the four pointers have different types, from which a
    // braced list cannot deduce a common one.
    for (EquipCtrlTabComp* pTab : std::initializer_list<EquipCtrlTabComp*>{
             pView->getUpgradeComp(), pView->getTransferComp(), pView->getSmeltComp(), pView->getRefineComp()})
        EXPECT_GE(pTab->getResetCount(), 1);

    // A disabled window leaves every tab without touches; enabled again, only the tab shown takes them.
    pView->setCtrlMainViewEnable(false);
    EXPECT_FALSE(pView->getUpgradeComp()->isTabEnabled());
    pView->setCtrlMainViewEnable(true);
    EXPECT_TRUE(pView->getUpgradeComp()->isTabEnabled());
    EXPECT_FALSE(pView->getRefineComp()->isTabEnabled());
}

TEST_F(EquipCtrlTest, LeavingWithBlessValuesWarnsOnlyWhileTheWarningIsOn)
{
    // The bless value is on a piece in the bag, not on the one the tab chooses when opened.
    piece("1_43")->setBlessValue(30);
    EquipManager* pManager = Singleton<EquipManager>::instance();
    ASSERT_TRUE(pManager->checkHasBlessValueInUpgradeList());
    open(EquipCtrl::kEnterUpgrade);
    m_pCtrl->onCloseButton(nullptr);
    m_harness.advance(1.0);
    // The warning board is made on this path only: where no warning is due, the next test finds a
    // null pointer.
    EquipCtrlQuitBlessTipBoard* pWarning = m_pCtrl->getQuitBlessTipBoard();
    ASSERT_NE(pWarning, nullptr);
    EXPECT_TRUE(shown(pWarning));
    EXPECT_TRUE(shown(m_pCtrl));
    // Opened while the warning is on, its box is unticked.
    EXPECT_FALSE(widgetNamed<cocos2d::ui::CheckBox>(pWarning, "cb_no_tips")->getSelectedState());
    EXPECT_GT(widgetNamed(pWarning, "box_tips_content")->getNodes()->count(), 0u);

    // Ticking turns the warning off, unticking on again.
    pWarning->checkBoxSelectState(nullptr, cocos2d::ui::CHECKBOX_STATE_EVENT_SELECTED);
    EXPECT_FALSE(pManager->getBlessResetTips());
    pWarning->checkBoxSelectState(nullptr, cocos2d::ui::CHECKBOX_STATE_EVENT_UNSELECTED);
    EXPECT_TRUE(pManager->getBlessResetTips());

    // Staying closes the warning only.
    cocos2d::ui::Button* pCancel = static_cast<cocos2d::ui::Button*>(
        pWarning->getWidgetLayer()->getChildUIWidgetByName("btn_close_cancel"));
    pWarning->onUIButton(pCancel);
    m_harness.advance(1.0);
    EXPECT_FALSE(shown(pWarning));
    EXPECT_TRUE(shown(m_pCtrl));

    // Leaving closes the window half a second later.
    m_pCtrl->onCloseButton(nullptr);
    m_harness.advance(1.0);
    cocos2d::ui::Button* pQuit =
        static_cast<cocos2d::ui::Button*>(pWarning->getWidgetLayer()->getChildUIWidgetByName("btn_quit"));
    pWarning->onUIButton(pQuit);
    // 0.3 s lies before the half second and 0.3 + 0.4 = 0.7 s after it, so the two checks enclose
    // the delay.
    m_harness.advance(0.3);
    EXPECT_TRUE(shown(m_pCtrl));
    m_harness.advance(0.4);
    EXPECT_FALSE(shown(m_pCtrl));
}

TEST_F(EquipCtrlTest, WithTheWarningOffOrNoBlessTheWindowClosesAfterItsAnimation)
{
    struct Case
    {
        int nBless;
        bool bWarning;
    };
    // Each case lacks one of the two conditions for the warning: the first has bless but no
    // warning, the second has the warning but no bless.
    for (const Case& c : {Case{30, false}, Case{0, true}}) {
        piece("1_43")->setBlessValue(c.nBless);
        Singleton<EquipManager>::instance()->setBlessResetTips(c.bWarning);
        open(EquipCtrl::kEnterUpgrade);
        m_pCtrl->onCloseButton(nullptr);
        // Still open at 0.4 s and gone at 0.6 s, so the window closes somewhere between the two.
        m_harness.advance(0.4);
        EXPECT_TRUE(shown(m_pCtrl)) << c.nBless;
        EXPECT_EQ(m_pCtrl->getQuitBlessTipBoard(), nullptr);
        m_harness.advance(0.2);
        EXPECT_FALSE(shown(m_pCtrl)) << c.nBless;
    }
}

TEST_F(EquipCtrlTest, TheRulesButtonShowsTheRulesOfTheTabInUse)
{
    struct Case
    {
        int nTab;
        const char* pszTitle;
    };
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterRefine);
    for (const Case& c : {Case{kEquipCtrlRefine, "Refining"}, Case{kEquipCtrlTransfer, "Transfer"}}) {
        pView->getTabBar()->setSelectPage(c.nTab);
        cocos2d::ui::Button* pQuest =
            static_cast<cocos2d::ui::Button*>(pView->getChildUIWidgetByName("btn_quest"));
        pView->onUIButton(pQuest);
        m_harness.advance(1.0);
        EquipCtrlRuleRemarkBoard* pRules = pView->getRuleBoard();
        ASSERT_NE(pRules, nullptr);
        EXPECT_TRUE(shown(pRules));
        // The rule type has the same value as the tab's index, so one number checks both.
        EXPECT_EQ(pRules->getEquipCtrlRuleType(), c.nTab);
        EXPECT_EQ(std::string(pRules->getTitleLabel()->getStringValue()), c.pszTitle);
        // The text hangs from the top of the view.
        CCNode* pText = pRules->getScrollView()->getContainer();
        ASSERT_NE(pText, nullptr);
        // Offsets count from the bottom, so the tops meet at view height less text height. A view
        // of 300 with a text of 500 gives -200.
        EXPECT_FLOAT_EQ(pRules->getScrollView()->getContentOffset().y,
                        pRules->getScrollView()->getViewSize().height - pText->getContentSize().height);
        if (c.nTab == kEquipCtrlRefine) {
            EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                                 "equip_ctrl_rules.png"));
        }
        // Closed before the next pass, so that the button opens the board afresh for the other
        // tab.
        pRules->close();
        m_harness.advance(1.0);
    }
}

TEST_F(EquipCtrlTest, TheRulesCloseOnlyOnATouchBegunAndEndedOutsideTheirContent)
{
    EquipCtrlRuleRemarkBoard* pRules = EquipCtrlRuleRemarkBoard::create();
    ASSERT_NE(pRules, nullptr);
    // Kept, as the window keeps it, past its close.
    pRules->retain();
    pRules->pushUIBoard(false, nullptr, false);
    m_harness.advance(1.0);
    ASSERT_TRUE(shown(pRules));
    // The flag says whether the touch is on the content: false goes with the corner point, true
    // with the middle of the screen. Begun outside and ended inside, this touch must not close the
    // board.
    pRules->onTouchCheck(nullptr, false, CCPoint(5, 5));
    pRules->onTouchEnd(nullptr, true, CCPoint(480, 320));
    m_harness.step(3);
    EXPECT_TRUE(shown(pRules));
    // The reverse: begun inside and dragged out, as when a scroll of the text ends beyond its
    // edge.
    pRules->onTouchCheck(nullptr, true, CCPoint(480, 320));
    pRules->onTouchEnd(nullptr, false, CCPoint(5, 5));
    m_harness.step(3);
    EXPECT_TRUE(shown(pRules));
    pRules->onTouchCheck(nullptr, false, CCPoint(5, 5));
    pRules->onTouchEnd(nullptr, false, CCPoint(5, 5));
    m_harness.step(3);
    EXPECT_FALSE(shown(pRules));

    // A missing row is logged with its table and id; the text stays empty.
    ScopedTable rules("RuleRemarkConfig");
    // Row 2 is the one that belongs to kRuleTransfer, as the logged id below shows.
    rules.removeRow(2);
    pRules->setEquipCtrlRuleType(kRuleTransfer);
    pRules->updateRuleRemark();
    EXPECT_TRUE(m_harness.captureLog().contains("rule 2 has no RuleRemarkConfig row"));
    EXPECT_EQ(std::string(pRules->getTitleLabel()->getStringValue()), "");
    // Balances the retain above. Until here the pointer stays valid although the board has left
    // the stack.
    pRules->release();
}

// Shows the same piece in three row classes that differ only in how they word the level. The
// second case has a maximum of 0, where star 0 is already the top: the test for the top star must
// come before the one for no star.
TEST_F(EquipCtrlTest, ListRowsShowTheLevelTextOfTheirClass)
{
    struct Case
    {
        int nStar;
        int nMax;
        int nRefine;
        const char* pszStar;
        const char* pszRefine;
        const char* pszTransfer;
    };
    const Case cases[] = {
        {10, 10, 0, "Top star", "Unrefined", "Unrefined  Top star"},
        {0, 0, 2, "Top star", "Refine 2", "Refine 2  Top star"},
        {0, 10, 0, "No star yet", "Unrefined", "Unrefined  No star yet"},
        {1, 10, 1, "Star 1", "Refine 1", "Refine 1  Star 1"},
        {3, 10, 0, "Star 3", "Unrefined", "Unrefined  Star 3"},
    };
    for (const Case& c : cases) {
        // The table row is replaced before the piece is created and lasts for one pass of the
        // loop, so each case gets its own maximum.
        ScopedTableRow row("EquipConfig", 30003,
                           R"({"id": 30003, "name": "Quick Ring", "image": "30003", "quality": 3, "level": 1, )"
                           R"("order": 3, "tree": 0, "type": 3, "attribute": "3008_50", "strengtheMaxLevel": )" +
                               std::to_string(c.nMax) + "}");
        EquipMo* pPiece = EquipMo::create(30003);
        ASSERT_NE(pPiece, nullptr);
        pPiece->setStarLevel(static_cast<signed char>(c.nStar));
        pPiece->setRefineLevel(c.nRefine);
        // create() gives the base class, already initialised and autoreleased. The two subclasses
        // are made with new, so the loop from index 1 does both steps for them.
        EquipCtrlCompCell* pCells[] = {EquipCtrlCompCell::create(), new EquipCtrlCompCellRefine(),
                                       new EquipCtrlCompCellTransfer()};
        for (int i = 1; i < 3; ++i) {
            ASSERT_TRUE(pCells[i]->init());
            pCells[i]->autorelease();
        }
        // Same order as pCells, so index i pairs a row class with its text.
        const char* pszTexts[] = {c.pszStar, c.pszRefine, c.pszTransfer};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(pCells[i], nullptr);
            pCells[i]->setTargetEquipMo(pPiece);
            pCells[i]->updateEquipDetail();
            EXPECT_EQ(
                std::string(widgetNamed<cocos2d::ui::Label>(pCells[i], "lb_upgrade_level")->getStringValue()),
                pszTexts[i])
                << c.nStar << "/" << c.nMax;
            EXPECT_EQ(std::string(pCells[i]->getNameLabel()->getStringValue()), "Quick Ring");
            EXPECT_EQ(widgetNamed(pCells[i], "box_goodsicon")->getNodes()->count(), 1u);
        }
    }
}

// Uses one cell for two pieces in turn, as a scrolling table does. What the first piece added must
// be taken away when the second has no use for it.
TEST_F(EquipCtrlTest, ARecycledRowLosesTheWearersHeadForAnUnwornPiece)
{
    // The pet must be owned, so that the wearer's id 7001 below leads to a pet whose head can be
    // drawn.
    sheettest::ownPet(10002, 7001);
    EquipCtrlCompCell* pCell = EquipCtrlCompCell::create();
    ASSERT_NE(pCell, nullptr);
    EXPECT_FALSE(pCell->getSelectImage()->isVisible());
    EXPECT_FALSE(pCell->getForbidImage()->isVisible());
    // A null piece changes nothing.
    pCell->updateEquipDetail();
    EXPECT_EQ(std::string(pCell->getNameLabel()->getStringValue()), "");

    EquipMo* pWorn = EquipMo::create(30001);
    pWorn->setDeressingId(7001);
    pWorn->setUnitType(2);
    pCell->setTargetEquipMo(pWorn);
    pCell->updateEquipDetail();
    ASSERT_EQ(widgetNamed(pCell, "box_pet_head")->getNodes()->count(), 1u);
    CCNode* pHead = static_cast<CCNode*>(widgetNamed(pCell, "box_pet_head")->getNodes()->objectAtIndex(0));
    // The head is scaled to fit its box: its own width times its scale must match the box to
    // within half a pixel.
    EXPECT_NEAR(pHead->getContentSize().width * pHead->getScale(),
                widgetNamed(pCell, "box_pet_head")->getSize().width, 0.5f);

    pCell->setTargetEquipMo(piece("1_43"));
    pCell->updateEquipDetail();
    // Nobody wears this piece, so the box must be emptied and not merely left without a new head.
    EXPECT_EQ(widgetNamed(pCell, "box_pet_head")->getNodes()->count(), 0u);
    EXPECT_EQ(std::string(pCell->getNameLabel()->getStringValue()), "Quick Ring");
}

}  // namespace

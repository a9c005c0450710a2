// The enhancement window's four tabs: the attribute rows, the list order, and each tab's choices,
// requests, replies and boards, against a recording network.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EquipCtrlWorld.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"
#include "GameModule/GameEquip/View/EquipCtrlRefineComp.h"
#include "GameModule/GameEquip/View/EquipCtrlSmeltComp.h"
#include "GameModule/GameEquip/View/EquipCtrlTransferComp.h"
#include "GameModule/GameEquip/View/EquipCtrlUpgradeComp.h"
#include "GameModule/GameEquip/View/RoleEquipAttrComponent.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/TouchDriver.h"

// Exercises the four tabs of the enhancement window through taps on real widgets and through
// direct calls to their handlers. Opening the window builds a tab and its list, a choice is kept
// in the tab or in the shared manager, and a click leaves a request in the recording sink. Replies
// go back through that sink as hex bytes, or straight into the manager, and the harness clock then
// runs the animations and timers. A reply takes effect before its animation has ended, so many
// checks come in pairs around a time step. Because manager, boards and packages are singletons,
// the order of setup, opening and redraw matters throughout.
USING_NS_CC;
USING_NS_CC_EXT;
using cocos2d::ui::Label;
using cocos2d::ui::Widget;
using testsupport::fromHex;
using testsupport::widgetNamed;

namespace {

// Compared channel by channel in red(). Where a test reads only the r channel, 229 is still enough
// to tell this colour from white's 255.
const ccColor3B kRed = {229, 69, 69};

// The sink is a member of the derived class, so it is built after the base world and destroyed
// before it.
class EquipCtrlTabsTest : public EquipCtrlWorld
{
protected:
    EquipCtrlTabsTest()
    {
        // The manager hears the equipment module's replies, as after the login.
        manager()->startRun();
        // The flag lives in a singleton, not in this fixture, so it is set here to give each test
        // the same start: stones pay until a test chooses crystal.
        manager()->setUpgradeWithCrystal(false);
    }

    static EquipManager* manager() { return Singleton<EquipManager>::instance(); }
    // Searches below the tab's own root, so a name is looked up in the given tab and not in the
    // whole window. The result is null when the name is not found, and the helpers below differ in
    // how they treat that.
    static Widget* widget(EquipCtrlTabComp* pTab, const char* pszName)
    {
        return UIHelperX::seekWidgetByName(pTab->getRootUIWidget(), pszName);
    }
    // A missing widget counts as hidden. An EXPECT_TRUE therefore also proves that the name
    // exists, while an EXPECT_FALSE does not.
    static bool visible(EquipCtrlTabComp* pTab, const char* pszName)
    {
        Widget* pWidget = widget(pTab, pszName);
        return pWidget && pWidget->isVisible();
    }
    // The marker text keeps a missing widget, or one that is not a Label, apart from a label that
    // is merely empty.
    static std::string label(EquipCtrlTabComp* pTab, const char* pszName)
    {
        Label* pLabel = dynamic_cast<Label*>(widget(pTab, pszName));
        return pLabel ? pLabel->getStringValue() : "<none>";
    }
    // Dereferences the widget without a check, so the name must exist in the tab.
    static bool red(EquipCtrlTabComp* pTab, const char* pszName)
    {
        const ccColor3B color = widget(pTab, pszName)->getColor();
        return color.r == kRed.r && color.g == kRed.g && color.b == kRed.b;
    }
    // A tap at the centre of the widget.
    void tapWidget(Widget* pWidget)
    {
        const CCSize size = pWidget->getSize();
        const CCPoint anchor = pWidget->getAnchorPoint();
        // A widget's local origin is its anchor point, so the centre is offset by what the anchor
        // leaves over. With a size of 100 by 40, an anchor of (0, 0) gives (50, 20) and an anchor
        // of (0.5, 0.5) gives (0, 0).
        const CCPoint centre =
            pWidget->convertToWorldSpace(ccp(size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y)));
        cocos2d::testing::TouchDriver().tap(centre);
        m_harness.step(2);
    }
    // The row scrolled to the top of the list as far as it goes, so that it is in sight.
    EquipCtrlCompCell* rowAt(EquipCtrlTabComp* pTab, int nRow)
    {
        CCTableViewEx* pTable = pTab->getTableView();
        const float fView = pTable->getViewSize().height;
        const float fContent = pTable->getContentSize().height;
        // Offset fView - fContent puts row 0 at the top, and each further row raises the content
        // by its height of 100. The cap stops the scroll at the end of the list: with a view of
        // 400 and 8 rows, row 2 gives 400 - 800 + 200 = -200, while row 6 would give 200 and is
        // held at 0. A list shorter than the view stays at its one offset, whichever row is asked
        // for.
        pTable->setContentOffset(ccp(0, std::min(fView - fContent + nRow * 100.0f, std::max(fView - fContent, 0.0f))),
                                 false);
        m_harness.step(1);
        // The table has cells only for rows in use, so the scroll and the frame must come first.
        // The result is null for a row without a cell, and a cell should be fetched again after
        // scrolling, since the table recycles them.
        return dynamic_cast<EquipCtrlCompCell*>(pTable->cellAtIndex(static_cast<unsigned int>(nRow)));
    }
    void tapRow(EquipCtrlTabComp* pTab, int nRow)
    {
        CCTableViewCell* pCell = rowAt(pTab, nRow);
        // A fatal assertion in a helper returns from the helper only. The test is marked as failed
        // but goes on after the call.
        ASSERT_NE(pCell, nullptr);
        // Half of the row height of 100 puts the touch in the middle of the row, away from its
        // neighbours.
        cocos2d::testing::TouchDriver().tap(pCell->convertToWorldSpace(ccp(157, 50)));
        m_harness.step(2);
    }
    std::vector<std::string> sent() const { return m_sink.sentRequests(); }
    // Answers the latest request. At least one must have been recorded since the last clear,
    // because the unsigned size minus 1 would wrap round on an empty list.
    void reply(const char* pszHex) { m_sink.deliverReply(m_sink.requests().size() - 1, fromHex(pszHex)); }
    void holdItems(int nBaseId, int nCount)
    {
        // The record's id is derived from the base id: 21002 gives 700 + 2 = 702. Tests that take
        // the stones away again name that same 702 with a count of 0, so the two must stay in
        // step.
        m_pMain->updateBackpack(goodstest::backpackOf({}, {goodstest::itemRecord(0, nBaseId, 700 + nBaseId % 100, nCount)}));
    }
    // Null when the window does not open, which is why callers assert on the result before using
    // it.
    EquipCtrlUpgradeComp* upgradeTab(int nEnterType = EquipCtrl::kEnterUpgrade, EquipMo* pTarget = nullptr)
    {
        EquipCtrlMainView* pView = open(nEnterType, pTarget);
        return pView ? pView->getUpgradeComp() : nullptr;
    }

    testsupport::RecordingRequestSink m_sink;
};

// The loop shows that zero alone among the three gains hides the label and the arrow, and that a
// loss of 3 is still shown. The label's text is set even while it is hidden. The second half
// reuses one row for several attributes to see that old pictures do not pile up.
TEST_F(EquipCtrlTabsTest, AnAttributeRowShowsTheGainOnlyWhenThereIsOne)
{
    // An attribute whose description has no icon.
    ScopedTableRow plain("AttrDescription", 3009, R"({"id": 3009, "description": "Luck", "icon": "", "type": 0})");
    const struct
    {
        int nGain;
        bool bShown;
        const char* pszGain;
    } cases[] = {{0, false, "0"}, {-3, true, "-3"}, {12, true, "12"}};
    for (const auto& c : cases) {
        RoleEquipAttrComponent* pRow = RoleEquipAttrComponent::create();
        pRow->setAttrContent(3002, 40, c.nGain);
        EXPECT_EQ(std::string(pRow->getNameLabel()->getString()), "Physical attack");
        EXPECT_EQ(std::string(pRow->getValueLabel()->getString()), "40");
        ASSERT_NE(pRow->getIcon(), nullptr);
        EXPECT_EQ(pRow->getGainLabel()->isVisible(), c.bShown) << c.nGain;
        ASSERT_NE(pRow->getArrow(), nullptr);
        EXPECT_EQ(pRow->getArrow()->isVisible(), c.bShown) << c.nGain;
        EXPECT_EQ(std::string(pRow->getGainLabel()->getString()), c.pszGain);
    }

    RoleEquipAttrComponent* pRow = RoleEquipAttrComponent::create();
    pRow->setAttrContent(3002, 40, 5);
    pRow->setAttrContent(3004, 30, 2);
    pRow->setOffsetAlign(0, 30, 230, 300, 325);
    // CCLabelTTF derives from CCSprite, so the labels must be left out or they would be counted as
    // pictures.
    const auto pictures = [pRow] {
        int nPictures = 0;
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(pRow->getChildren(), pChild)
        nPictures += dynamic_cast<CCSprite*>(pChild) && !dynamic_cast<CCLabelTTF*>(pChild) ? 1 : 0;
        return nPictures;
    };
    // Two contents were set on this row, so a row that kept its old sprites would count more than
    // two here.
    EXPECT_EQ(pictures(), 2) << "one icon and one arrow";
    // The fourth offset, 300, is the arrow's x. The icon's 15 is the middle of the first two, 0
    // and 30.
    EXPECT_FLOAT_EQ(pRow->getArrow()->getPositionX(), 300);
    EXPECT_FLOAT_EQ(pRow->getIcon()->getPositionX(), 15);
    // The next attribute has no icon: the last one's goes.
    pRow->setAttrContent(3009, 7, 1);
    EXPECT_EQ(pRow->getIcon(), nullptr);
    // What remains is the arrow, since the gain of 1 still needs it.
    EXPECT_EQ(pictures(), 1);
}

// Sorts six pieces that mix three groups, with two in each, so that both the order of groups and
// the order inside a group are seen. The capacity works as each piece's label in the result.
TEST_F(EquipCtrlTabsTest, TheListPutsTheRolesWornPiecesFirstThenThePetsThenTheStrongest)
{
    struct Spec
    {
        long long llWearer;
        int nUnitType;
        int nCapacity;
    };
    // The weakest piece of all, at 5, is worn by the role, and the strongest, at 300, is worn by
    // nobody. Sorting by capacity alone would thus give a different result: the role's 60 and 5
    // come first, then the pet's 80 and 10, then 300 and 90.
    const Spec specs[] = {{0, 0, 90}, {7001, 2, 10}, {0, 0, 300}, {kRoleId, 0, 5}, {7001, 2, 80}, {kRoleId, 0, 60}};
    std::vector<EquipMo*> pieces;
    for (const Spec& spec : specs) {
        EquipMo* pPiece = EquipMo::create(30001);
        pPiece->setDeressingId(spec.llWearer);
        pPiece->setUnitType(static_cast<signed char>(spec.nUnitType));
        pPiece->setFightCapacity(spec.nCapacity);
        pieces.push_back(pPiece);
    }
    std::sort(pieces.begin(), pieces.end(), equipMoSortForCtrl);
    std::vector<int> capacities;
    for (EquipMo* pPiece : pieces) capacities.push_back(pPiece->getFightCapacity());
    EXPECT_EQ(capacities, (std::vector<int>{60, 5, 80, 10, 300, 90}));
    // std::sort needs a strict ordering. A comparator that put a piece before itself, for instance
    // by using >= on equal capacities, would make the sort's behaviour undefined.
    for (EquipMo* pPiece : pieces) EXPECT_FALSE(equipMoSortForCtrl(pPiece, pPiece));
}

TEST_F(EquipCtrlTabsTest, ATapOnARowChoosesItsPiece)
{
    EquipCtrlUpgradeComp* pTab = upgradeTab();
    ASSERT_NE(pTab, nullptr);
    ASSERT_EQ(pTab->getDataSource().list().size(), 4);
    // The first row is already chosen on opening, so the tap below goes to row 1 to show a real
    // change.
    EXPECT_EQ(pTab->getTargetEquipMo()->getId(), 51);
    tapRow(pTab, 1);
    EXPECT_EQ(pTab->getTargetEquipMo(), pTab->getDataSource().list().at(1));
    EXPECT_EQ(pTab->getDataSource().getSelectIndex(), 1);
    // The choice is held twice, by the tab and by the manager, and both must name the same piece
    // after a tap.
    EXPECT_EQ(manager()->getEquipMoUpgrade(), pTab->getTargetEquipMo());
}

TEST_F(EquipCtrlTabsTest, AnEmptyListShowsItsEmptyBoxAndNoneChosenInRed)
{
    // The fourth argument of 0 takes each piece out of the bag. Together with the worn piece
    // below, these are the four that the list shows in the other tests.
    m_pMain->updateBackpack(goodstest::backpackOf({goodstest::equipRecord(0, 30101, 41, 0),
                                                   goodstest::equipRecord(0, 30101, 42, 0),
                                                   goodstest::equipRecord(0, 30003, 43, 0)}));
    // Worn pieces are kept in a package of their own, so updating the bag alone would leave piece
    // 51 in the list.
    Singleton<BackpackManager>::instance()->getPackage(kPackageDressed)->updateBackpack(
        goodstest::backpackOf({goodstest::equipRecord(3, 30001, 51, 0)}));
    EquipCtrlUpgradeComp* pTab = upgradeTab();
    ASSERT_NE(pTab, nullptr);
    EXPECT_TRUE(visible(pTab, "box_equip_table_empty"));
    EXPECT_FALSE(visible(pTab, "box_equip_table"));
    EXPECT_TRUE(visible(pTab, "box_panel_empty"));
    EXPECT_EQ(label(pTab, "lb_tips_num"), "0/1");
    EXPECT_TRUE(red(pTab, "lb_tips_num"));
    EXPECT_EQ(pTab->getTargetEquipMo(), nullptr);
    // With nothing chosen an upgrade only says so.
    pTab->onClickUpgradeOnce();
    // The missing choice is caught before anything is sent, and the tip is the only effect.
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_EQ(testsupport::takeShownTip(), "Choose a piece of equipment first");
}

// Enters twice with a given piece: once with a list too short to move, once with one long enough
// to scroll. Both halves use the offset rule of rowAt with rows of 100.
TEST_F(EquipCtrlTabsTest, TheCardsPieceIsChosenAndScrolledToTheTopAsFarAsTheListAllows)
{
    // Four rows fit the view: the list cannot scroll.
    EquipCtrlUpgradeComp* pTab = upgradeTab(EquipCtrl::kEnterUpgradeTarget, piece("1_43"));
    ASSERT_NE(pTab, nullptr);
    const int nIndex = pTab->getDataSource().list().indexOf(piece("1_43"));
    EXPECT_EQ(pTab->getDataSource().getSelectIndex(), nIndex);
    EXPECT_EQ(pTab->getTargetEquipMo(), piece("1_43"));
    const float fView = pTab->getTableView()->getViewSize().height;
    // Four rows make 400, and the offset is the one for row 0 even though another row is chosen.
    EXPECT_FLOAT_EQ(pTab->getTableView()->getContentOffset().y, fView - 400);
    closeWindow();

    // Eight rows: the chosen row comes to the top.
    m_pMain->updateBackpack(goodstest::backpackOf({goodstest::equipRecord(0, 30002, 44), goodstest::equipRecord(0, 30004, 45),
                                                   goodstest::equipRecord(0, 30005, 46),
                                                   goodstest::equipRecord(0, 30006, 47, 1, 0, 0, 0, 900)}));
    pTab = upgradeTab(EquipCtrl::kEnterUpgradeTarget, piece("1_47"));
    // Four pieces were added to the four already there. Piece 47 was given 900 in its record so
    // that its place among the unworn ones is known.
    ASSERT_EQ(pTab->getDataSource().list().size(), 8);
    // The strongest unworn piece follows the worn one.
    EXPECT_EQ(pTab->getDataSource().list().indexOf(piece("1_47")), 1);
    // Eight rows make 800, and the chosen row at index 1 raises the content by one row of 100.
    EXPECT_FLOAT_EQ(pTab->getTableView()->getContentOffset().y, fView - 800 + 100);
}

TEST_F(EquipCtrlTabsTest, APieceAtItsTopStarShowsTheMaxBoxAndSendsNothing)
{
    // Set before the window opens, so that the tab is drawn with this star level from the start.
    piece("1_43")->setStarLevel(10);
    EquipCtrlUpgradeComp* pTab = upgradeTab(EquipCtrl::kEnterUpgradeTarget, piece("1_43"));
    ASSERT_NE(pTab, nullptr);
    EXPECT_TRUE(visible(pTab, "box_img_max_level"));
    EXPECT_FALSE(visible(pTab, "box_normal_level"));
    EXPECT_FALSE(visible(pTab, "img_next_starlevel"));
    EXPECT_EQ(pTab->getCostBox(0)->getNodes()->count(), 0u);
    EXPECT_EQ(pTab->getCostBox(1)->getNodes()->count(), 0u);
    // Takes away a tip that opening may have left, so that the empty string below speaks for the
    // click alone.
    testsupport::takeShownTip();
    pTab->onClickUpgradeOnce();
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_EQ(testsupport::takeShownTip(), "");
}

// Walks one piece through three ways to pay: nothing held, a stone held, then crystal allowed. The
// alert board is one shared instance, so the same pointer serves for both questions.
TEST_F(EquipCtrlTabsTest, OneUpgradeSendsWhenTheStonesOrCrystalPayAndOtherwiseOffersCrystal)
{
    EquipCtrlUpgradeComp* pTab = upgradeTab();
    ASSERT_NE(pTab, nullptr);
    // The worn Iron Sword (level 1, star 0) needs one Luck Stone: none held.
    ASSERT_EQ(pTab->getTargetEquipMo()->getId(), 51);
    pTab->onClickUpgradeOnce();
    EXPECT_EQ(sent(), std::vector<std::string>{});
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    m_harness.step(2);
    EXPECT_TRUE(shown(pAlert));
    // The tab is the board's delegate, so the answer to the question comes back to this tab.
    EXPECT_EQ(pAlert->getDelegate(), pTab);
    // Cancelled: no crystal, the box stays unticked.
    pAlert->onButtonCancel(nullptr);
    m_harness.step(2);
    EXPECT_FALSE(manager()->getUpgradeWithCrystal());
    EXPECT_FALSE(widgetNamed<cocos2d::ui::CheckBox>(pTab, "cb_upgrade_crystal")->getSelectedState());

    holdItems(21002, 1);
    pTab->onClickUpgradeOnce();
    ASSERT_EQ(sent(), std::vector<std::string>{"13.1"});
    // 0x33 is 51, the id of the worn piece. The second byte is 01 when a stone pays and 02 in the
    // crystal case at the end of this test.
    EXPECT_EQ(m_sink.last().body(), fromHex("33 01"));
    EXPECT_TRUE(pTab->getWaitingNetResp());
    EXPECT_EQ(manager()->getStrenStoneName(), "Luck Stone");
    EXPECT_EQ(manager()->getStrenStoneCount(), 1);

    // Crystal chosen through the check box and its question.
    m_sink.clear();
    // A count of 0 for record 702 removes the stone that holdItems gave, which leaves crystal as
    // the only way to pay.
    m_pMain->updateBackpack(goodstest::backpackOf({}, {goodstest::itemRecord(0, 21002, 702, 0)}));
    pTab->checkBoxSelectState(widgetNamed<cocos2d::ui::CheckBox>(pTab, "cb_upgrade_crystal"),
                              cocos2d::ui::CHECKBOX_STATE_EVENT_SELECTED);
    m_harness.step(2);
    pAlert->onButtonOK(nullptr);
    m_harness.step(2);
    EXPECT_TRUE(manager()->getUpgradeWithCrystal());
    EXPECT_TRUE(widgetNamed<cocos2d::ui::CheckBox>(pTab, "cb_upgrade_crystal")->getSelectedState());
    // The first request was never answered, and this one is sent all the same.
    pTab->onClickUpgradeOnce();
    ASSERT_EQ(sent(), std::vector<std::string>{"13.1"});
    EXPECT_EQ(m_sink.last().body(), fromHex("33 02"));
}

TEST_F(EquipCtrlTabsTest, TheStoneIconOpensItsCardAndTheGoldIconNothing)
{
    EquipCtrlUpgradeComp* pTab = upgradeTab();
    ASSERT_NE(pTab, nullptr);
    // The box's tag carries the base id of the goods it shows, the same id that the opened card
    // reports below.
    EXPECT_EQ(pTab->getCostBox(1)->getTag(), 21002);
    GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instance();
    tapWidget(pTab->getCostBox(0));
    EXPECT_FALSE(shown(pCard));
    tapWidget(pTab->getCostBox(1));
    m_harness.step(2);
    ASSERT_TRUE(shown(pCard));
    EXPECT_EQ(pCard->getPage(), 3);
    ASSERT_NE(pCard->getGoods(), nullptr);
    EXPECT_EQ(pCard->getGoods()->getGoodsVo()->getBaseId(), 21002);
}

// Runs the timer through each way it can end: success, refusal, no stones and running out. The
// sink is never cleared here, so the request counts are running totals: 1, 2, then 3.
TEST_F(EquipCtrlTabsTest, TheAutomaticUpgradeWaitsForEachReplyAndStopsOnSuccessRefusalOrLackOfStones)
{
    holdItems(21002, 50);
    EquipCtrlUpgradeComp* pTab = upgradeTab();
    ASSERT_NE(pTab, nullptr);
    pTab->startCountDown();
    EXPECT_EQ(sent().size(), 1u) << "the first at once";
    EXPECT_EQ(pTab->getAutoButton()->getTitleText(), "Stop");
    // Three ticks of a second pass, so a timer that ignored the awaited reply would have sent
    // more.
    m_harness.advance(3.0);
    EXPECT_EQ(sent().size(), 1u) << "none while the reply is awaited";
    // A failed attempt that gains bless: the next request on the next tick.
    reply("01  01 05 05 00 00");
    // The reply clears the waiting flag, which is what lets the next tick send.
    EXPECT_FALSE(pTab->getWaitingNetResp());
    EXPECT_TRUE(pTab->getBlessArmature()->isVisible());
    EXPECT_EQ(label(pTab, "lb_bless_value"), "5");
    m_harness.advance(1.0);
    EXPECT_EQ(sent().size(), 2u);
    // A success stops it and plays the word, then the success armature.
    reply("01  01 05 00 00 01");
    EXPECT_FALSE(pTab->getTimer()->isRunning());
    EXPECT_EQ(pTab->getAutoButton()->getTitleText(), "Auto upgrade");
    // The two armatures play one after the other: the word is visible from the first frame, and
    // the success armature only some time later, within the 0.35 s that follow.
    m_harness.step(1);
    EXPECT_TRUE(pTab->getWordArmature()->isVisible());
    EXPECT_FALSE(pTab->getSuccessArmature()->isVisible());
    m_harness.advance(0.35);
    EXPECT_TRUE(pTab->getSuccessArmature()->isVisible());
    m_harness.advance(3.0);
    EXPECT_FALSE(pTab->getIsPlayingAni());
    // The level text is read after the animation has ended, when the tab shows the new star.
    EXPECT_EQ(label(pTab, "lb_level_cur"), "Star 1");
    // Lets several more ticks pass to show that the timer has really stopped. The total stays at
    // 2.
    m_harness.advance(3.0);
    EXPECT_EQ(sent().size(), 2u);

    // A refusal stops it.
    pTab->startCountDown();
    // The third request is the one that a start sends at once.
    EXPECT_EQ(sent().size(), 3u);
    reply("01  01 00 00 02 00");
    EXPECT_FALSE(pTab->getTimer()->isRunning());
    m_harness.advance(2.0);
    EXPECT_EQ(sent().size(), 3u);

    // So does a lack of stones, with the crystal question.
    m_pMain->updateBackpack(goodstest::backpackOf({}, {goodstest::itemRecord(0, 21002, 702, 0)}));
    pTab->startCountDown();
    // The stones are checked before sending, so this start adds no request and does not leave the
    // timer running.
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_FALSE(pTab->getTimer()->isRunning());
    // Closes the crystal question, so that no open board is left over for the last run.
    Singleton<AlertBoard>::instanceInit()->onButtonCancel(nullptr);
    m_harness.step(2);

    // 120 ticks without an answer end it and the button offers it again.
    holdItems(21002, 50);
    pTab->startCountDown();
    // A few seconds more than the 120 ticks of one second. No reply is delivered in that time.
    m_harness.advance(125.0);
    EXPECT_FALSE(pTab->getTimer()->isRunning());
    EXPECT_EQ(pTab->getAutoButton()->getTitleText(), "Auto upgrade");
}

// A star that rises gives the piece what its row showed. The worn Iron Sword (level 1, star 0) has an
// attack of 50; star 1's coefficient of 1.5 over none at star 0 shows a gain of 75. After the rise the row
// reads 125 and star 2's gain (1.5 over 1.5: at least 1).
TEST_F(EquipCtrlTabsTest, AStarThatRisesGivesThePieceTheGainItsRowShowed)
{
    // Five stones, so that neither of the two attempts below ends in the crystal question.
    holdItems(21002, 5);
    // The attribute is set on the worn piece itself, before the window opens and draws its row.
    static_cast<EquipMo*>(
        Singleton<BackpackManager>::instance()->getPackage(kPackageDressed)->getGoodsByKey("1_51"))
        ->setAttributes("1_3002_50");
    EquipCtrlUpgradeComp* pTab = upgradeTab();
    ASSERT_NE(pTab, nullptr);
    ASSERT_EQ(pTab->getTargetEquipMo()->getId(), 51);
    // Looks the row up again on each call, because a redraw may put a new component in the bar.
    // The text joins value and gain, as in \"50 ^75\".
    auto row = [pTab]() {
        RoleEquipAttrComponent* pRow =
            dynamic_cast<RoleEquipAttrComponent*>(pTab->getAttrBar(0)->getNodes()->objectAtIndex(0));
        return std::string(pRow->getValueLabel()->getString()) + " ^" + pRow->getGainLabel()->getString();
    };
    EXPECT_EQ(row(), "50 ^75");
    pTab->onClickUpgradeOnce();
    ASSERT_EQ(sent(), std::vector<std::string>{"13.1"});
    reply("01  01 05 00 00 01");
    // 50 + 75 = 125. The piece has its new value as soon as the reply is handled, while the text
    // is checked after the animation below.
    EXPECT_EQ(pTab->getTargetEquipMo()->getAttrvalueByKey(3002), 125);
    m_harness.advance(4.0);
    EXPECT_EQ(label(pTab, "lb_level_cur"), "Star 1");
    EXPECT_EQ(row(), "125 ^1");
    // A refusal gives nothing.
    pTab->onClickUpgradeOnce();
    // Answers the second upgrade request, the latest one in the sink.
    reply("01  01 00 00 02 00");
    EXPECT_EQ(pTab->getTargetEquipMo()->getAttrvalueByKey(3002), 125);
}

// Follows one transfer from choosing the source to the cleared slots. The chosen sides and the
// state are held by the manager, while the tab draws its list, hints and price from them. Each
// step relies on the choices left by the one before, so the order of the taps matters.
TEST_F(EquipCtrlTabsTest, TheTransferTabChoosesItsSidesAndPricesTheTransfer)
{
    // Gives one piece stars before the tab opens, which makes it the only source that can be
    // chosen.
    piece("1_43")->setStarLevel(3);
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterTransfer);
    ASSERT_NE(pView, nullptr);
    EquipCtrlTransferComp* pTab = pView->getTransferComp();
    EXPECT_EQ(label(pTab, "lb_title_tips"), "Choose the source");
    EXPECT_EQ(label(pTab, "lb_tips_num"), "0/1");
    EXPECT_TRUE(red(pTab, "lb_tips_num"));
    EXPECT_EQ(label(pTab, "lb_transfer_tips"), "Choose the piece that gives its stars");
    // The sources, most stars first: the Quick Ring at star 3 heads the list; the others have nothing to give.
    ASSERT_EQ(pTab->getDataSource().list().at(0), piece("1_43"));
    tapRow(pTab, 1);
    EXPECT_EQ(manager()->getEquipToDown(), nullptr) << "a piece without stars gives nothing";
    tapRow(pTab, 0);
    EXPECT_EQ(manager()->getEquipToDown(), piece("1_43"));
    EXPECT_EQ(label(pTab, "lb_tips_num"), "1/1");
    // With only a source there is no price and the button does nothing.
    EXPECT_TRUE(visible(pTab, "box_hide_cost"));
    // The question board is the sign of an accepted click, so its absence shows that the click was
    // ignored.
    pTab->onClickTransfer();
    m_harness.step(2);
    EXPECT_FALSE(shown(Singleton<AlertBoard>::instanceInit()));
    // Tapping the chosen source again lets it go.
    tapRow(pTab, 0);
    EXPECT_EQ(manager()->getEquipToDown(), nullptr);
    // Chosen a third time, because the steps below need a source.
    tapRow(pTab, 0);

    // The receiver's side, by its icon box.
    tapWidget(widget(pTab, "box_goodsicon_up"));
    EXPECT_EQ(manager()->getTransferState(), kTransferChooseReceiver);
    EXPECT_EQ(label(pTab, "lb_title_tips"), "Choose the receiver");
    EXPECT_EQ(label(pTab, "lb_transfer_tips"), "Choose the piece that takes them");
    // Receivers, highest level first: a Knight Sword (level 20, star 0) heads the list.
    EquipMo* pReceiver = pTab->getDataSource().list().at(0);
    // Two pieces share base id 30101, and either may come first, so the base id is checked and the
    // piece itself is remembered for later.
    ASSERT_EQ(pReceiver->getGoodsVo()->getBaseId(), 30101);
    tapRow(pTab, 0);
    ASSERT_EQ(manager()->getEquipToUp(), pReceiver);
    EXPECT_EQ(label(pTab, "lb_transfer_tips"), "Stars and refining go to the receiver");
    EXPECT_EQ(label(pTab, "lb_level_cur"), "Star 0");
    // The source's 3 stars over the receiver's 0.
    EXPECT_EQ(label(pTab, "lb_nextlevel_value"), "+3");
    EXPECT_TRUE(visible(pTab, "img_next_starlevel"));
    EXPECT_FALSE(visible(pTab, "img_next_refinelevel"));
    // The level-20 price of stars 1 to 3 (800 + 1600 + 2400) beyond the level-1 price (500 + 1000 + 1500).
    EXPECT_EQ(manager()->countTransferCost(), 1800);
    EXPECT_TRUE(visible(pTab, "box_show_cost"));
    EXPECT_EQ(pTab->getCostBox(0)->getNodes()->count(), 1u);

    // A receiver at the source's star or above: no star arrow and no star part.
    pReceiver->setStarLevel(3);
    // Changing the star on the piece does not redraw the tab by itself here, so the detail is
    // updated by hand after each change.
    pTab->updateTransferDetail();
    EXPECT_FALSE(visible(pTab, "img_next_starlevel"));
    RoleEquipAttrComponent* pRow = dynamic_cast<RoleEquipAttrComponent*>(pTab->getAttrBar(0)->getNodes()->objectAtIndex(0));
    ASSERT_NE(pRow, nullptr);
    EXPECT_FALSE(pRow->getGainLabel()->isVisible());
    // Puts the star back, so that the confirmation below is made with stars to give.
    pReceiver->setStarLevel(0);
    pTab->updateTransferDetail();

    // Confirmed: the source, then the receiver.
    pTab->onClickTransfer();
    m_harness.step(2);
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    ASSERT_TRUE(shown(pAlert));
    pAlert->onButtonOK(nullptr);
    m_harness.step(2);
    ASSERT_EQ(sent(), std::vector<std::string>{"13.7"});
    // 0x2B is 43, the source's id. The receiver's id is 41 or 42, so it fits in one byte.
    EXPECT_EQ(m_sink.last().body(), (testsupport::Bytes{0x2B, static_cast<unsigned char>(pReceiver->getId())}));

    // A refusal of either sign refreshes without animation and keeps both sides.
    for (const int nRefusal : {-4, 4}) {
        SCOPED_TRACE(nRefusal);
        // Hands the reply object straight to the manager, without going through the sink.
        manager()->respTransferEquip([nRefusal] {
            EquipProtocol::EquipTransferVO reply;
            reply.present = 1;
            reply.result = nRefusal;
            return reply;
        }());
        EXPECT_FALSE(pTab->getIsPlayingAni());
        // Longer than a transfer animation takes, so that a late clearing of the sides would be
        // noticed.
        m_harness.advance(5.0);
        EXPECT_FALSE(pTab->getMoveArmature()->isVisible());
        EXPECT_EQ(manager()->getEquipToUp(), pReceiver);
        EXPECT_EQ(manager()->getEquipToDown(), piece("1_43"));
    }
    // A success animates, then both sides empty 0.3 s after the animation.
    manager()->respTransferEquip([] {
        EquipProtocol::EquipTransferVO reply;
        // The result is left at its default, which the manager takes as a success.
        reply.present = 1;
        return reply;
    }());
    EXPECT_TRUE(pTab->getIsPlayingAni());
    EXPECT_TRUE(pTab->getMoveArmature()->isVisible());
    // Covers both the animation and the short delay after it, at whose end the sides are emptied.
    m_harness.advance(5.0);
    EXPECT_FALSE(pTab->getIsPlayingAni());
    EXPECT_EQ(manager()->getEquipToUp(), nullptr);
    EXPECT_EQ(manager()->getEquipToDown(), nullptr);
    EXPECT_EQ(manager()->getTransferState(), kTransferChooseSource);
}

// Fills the six slots by tapping rows, opens and closes a gap, then smelts. The list of rows and
// the manager's selection are two different orders: a piece put back goes to the end of the
// selection but keeps its row.
TEST_F(EquipCtrlTabsTest, TheSmeltTabFillsItsSlotsUpToTheLimitAndSmeltsAFullSelection)
{
    m_pMain->updateBackpack(goodstest::backpackOf({goodstest::equipRecord(0, 30002, 44), goodstest::equipRecord(0, 30004, 45),
                                                   goodstest::equipRecord(0, 30005, 46), goodstest::equipRecord(0, 30006, 47)}));
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterSmelt);
    ASSERT_NE(pView, nullptr);
    // Set after the window has opened, so the page must be updated by hand before the limit shows
    // in its texts.
    manager()->setSmeltCountLimit(6);
    EquipCtrlSmeltComp* pTab = pView->getSmeltComp();
    pTab->updateSmeltPage();
    // Three pieces of the bag and the four added make seven. The upgrade list has eight with the
    // same bag, since it also includes the worn piece.
    ASSERT_EQ(pTab->getDataSource().list().size(), 7);
    EXPECT_EQ(label(pTab, "lb_tips_num"), "0/6");
    EXPECT_TRUE(visible(pTab, "box_btn_select"));
    for (int nRow = 0; nRow < 5; ++nRow) tapRow(pTab, nRow);
    EXPECT_EQ(label(pTab, "lb_tips_num"), "5/6");
    EXPECT_TRUE(visible(pTab, "box_btn_select")) << "one short of the limit";
    EXPECT_EQ(label(pTab, "lb_smelt_desc_tips"), "Choose 1 more to smelt");
    tapRow(pTab, 5);
    EXPECT_TRUE(visible(pTab, "box_btn_smelt"));
    EXPECT_FALSE(visible(pTab, "box_btn_select"));
    EXPECT_EQ(pTab->getSlotIcons().size(), 6u);

    // Removing the second piece closes the gap in selection order; the free row is not dimmed then.
    std::vector<EquipMo*> before;
    // The selection is copied out before the tap, so that the expected result can be worked out
    // from it.
    manager()->getSmeltSelectList(before);
    tapRow(pTab, 1);
    std::vector<EquipMo*> after;
    manager()->getSmeltSelectList(after);
    std::vector<EquipMo*> expected = before;
    // Row 1 must be among the selected pieces, because erasing at end() is undefined. The others
    // keep their order: from slots 0 to 5, those behind the removed piece each move up by one.
    expected.erase(std::find(expected.begin(), expected.end(), pTab->getDataSource().list().at(1)));
    EXPECT_EQ(after, expected);
    // Each slot carries its piece as user object, so slot i must match entry i of the selection.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(pTab->getSlot(static_cast<int>(i))->getUserObject(), after[i]);
    EXPECT_EQ(pTab->getSlot(5)->getUserObject(), nullptr);
    // Row 6 is the seventh piece, which is never selected in this test. The row is fetched again
    // after each tap, as cells may have been recycled.
    EquipCtrlCompCell* pFree = rowAt(pTab, 6);
    ASSERT_NE(pFree, nullptr);
    EXPECT_FALSE(pFree->getForbidImage()->isVisible());
    // Full again: the unselected row is dimmed, the selected ones are marked.
    tapRow(pTab, 1);
    pFree = rowAt(pTab, 6);
    ASSERT_NE(pFree, nullptr);
    EXPECT_TRUE(pFree->getForbidImage()->isVisible());
    EXPECT_FALSE(pFree->getSelectImage()->isVisible());
    EquipCtrlCompCell* pRow = rowAt(pTab, 1);
    ASSERT_NE(pRow, nullptr);
    EXPECT_TRUE(pRow->getSelectImage()->isVisible());
    EXPECT_FALSE(pRow->getForbidImage()->isVisible());

    // A blessed piece asks first; a cancel sends nothing.
    after.front()->setBlessValue(3);
    pTab->onClickBtnSmelt();
    m_harness.step(2);
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    ASSERT_TRUE(shown(pAlert));
    pAlert->onButtonCancel(nullptr);
    m_harness.step(2);
    EXPECT_EQ(sent(), std::vector<std::string>{});
    // Without this the next click would ask again instead of sending.
    after.front()->setBlessValue(0);

    pTab->onClickBtnSmelt();
    ASSERT_EQ(sent(), std::vector<std::string>{"13.6"});
    // A refusal keeps the selection.
    reply("06  01 05 00");
    // All six stay selected, so the next click can smelt them without a new choice.
    EXPECT_EQ(manager()->getSmeltListNum(), 6);
    EXPECT_FALSE(pTab->getIsPlayingAni());
    // A success: two Star Stones and 500 gold; the pop-up 1.2 s later, the selection empty.
    pTab->onClickBtnSmelt();
    reply("06  01 00 02  01 8D A4 01 02 00 00  01 00 F4 03 02 00");
    EXPECT_TRUE(pTab->getIsPlayingAni());
    // Stops short of the 1.2 s. The further 0.3 s below goes past it, so the two checks stand on
    // either side of the pop-up.
    m_harness.advance(1.0);
    EXPECT_EQ(testsupport::boardsOf<GainRewarAct>(), 0);
    EXPECT_TRUE(visible(pTab, "box_goodsicon")) << "the first goods gained in the result box";
    m_harness.advance(0.3);
    EXPECT_EQ(testsupport::boardsOf<GainRewarAct>(), 1);
    EXPECT_EQ(manager()->getSmeltListNum(), 0);
    EXPECT_EQ(label(pTab, "lb_tips_num"), "0/6");
}

TEST_F(EquipCtrlTabsTest, TheRefineTabHintsAtTheRolesLevelAndStillSends)
{
    // The role's level equals the refine level set below, which is what brings up the hint.
    testsupport::setOwnAttribute(RoleKey::kLevel, 2);
    piece("1_43")->setRefineLevel(2);
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterRefine);
    ASSERT_NE(pView, nullptr);
    EquipCtrlRefineComp* pTab = pView->getRefineComp();
    // The row is found through the list, so the test does not depend on where the piece is sorted.
    tapRow(pTab, pTab->getDataSource().list().indexOf(piece("1_43")));
    ASSERT_EQ(pTab->getTargetEquipMo(), piece("1_43"));
    EXPECT_EQ(label(pTab, "lb_upgrade_tips"), "Refining is at your level: level up to go on");
    EXPECT_TRUE(red(pTab, "lb_upgrade_tips"));
    EXPECT_EQ(label(pTab, "lb_level_cur"), "Refine 2");
    EXPECT_EQ(label(pTab, "lb_nextlevel_value"), "Refine 3");
    // Quick Ring: speed 50; coefficients 1.4 at refine 2, 1.6 at 3: a gain of 10.
    RoleEquipAttrComponent* pRow = dynamic_cast<RoleEquipAttrComponent*>(pTab->getAttrBar(0)->getNodes()->objectAtIndex(0));
    ASSERT_NE(pRow, nullptr);
    // 50 x (1.6 - 1.4) = 10, the difference between the two levels and not the whole bonus.
    EXPECT_EQ(std::string(pRow->getGainLabel()->getString()), "10");
    pTab->onUIButton(dynamic_cast<cocos2d::ui::Button*>(widget(pTab, "btn_refine")));
    // The hint is only a text here: the request goes out although the level limit is shown.
    ASSERT_EQ(sent(), std::vector<std::string>{"13.9"});
    // 0x2B is 43. The body holds the piece's id and nothing else.
    EXPECT_EQ(m_sink.last().body(), fromHex("2B"));
    reply("09  00");
    EXPECT_TRUE(pTab->getIsPlayingAni());
    m_harness.advance(4.0);
    EXPECT_FALSE(pTab->getIsPlayingAni());
}

// Looks at both ends of the refine scale. The piece is given to the tab directly, without a tap on
// its row, and choosing it again is what redraws the detail.
TEST_F(EquipCtrlTabsTest, TheRefineGainStartsFromNothingAndStopsAtTheTop)
{
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterRefine);
    EquipCtrlRefineComp* pTab = pView->getRefineComp();
    // Unrefined: coefficient 0 to 1.2 of refine 1; the Quick Ring's speed of 50 gains 60.
    pTab->setSelectEquipMo(piece("1_43"));
    RoleEquipAttrComponent* pRow = dynamic_cast<RoleEquipAttrComponent*>(pTab->getAttrBar(0)->getNodes()->objectAtIndex(0));
    // 50 x (1.2 - 0) = 60, so the first refine level counts in full.
    EXPECT_EQ(std::string(pRow->getGainLabel()->getString()), "60");
    EXPECT_TRUE(visible(pTab, "img_next_starlevel"));
    EXPECT_EQ(pTab->getCostBox(0)->getNodes()->count(), 1u);
    EXPECT_EQ(pTab->getCostBox(1)->getTag(), 16);

    piece("1_43")->setRefineLevel(manager()->getMaxRefineLevel());
    pTab->setSelectEquipMo(piece("1_43"));
    EXPECT_FALSE(visible(pTab, "img_next_starlevel"));
    // With no next level the text falls back to 0, while the arrow is hidden and both cost boxes
    // are empty.
    EXPECT_EQ(label(pTab, "lb_nextlevel_value"), "Refine 0");
    EXPECT_EQ(pTab->getCostBox(0)->getNodes()->count(), 0u);
    EXPECT_EQ(pTab->getCostBox(1)->getNodes()->count(), 0u);
}

TEST_F(EquipCtrlTabsTest, TheEnergyIconOpensGoods16WithTheRolesEnergyAndPushesRedrawTheCosts)
{
    // No gold makes the price too high and its number red. The 7 is chosen to be recognised again
    // on the card below.
    testsupport::setOwnAttributes({{RoleKey::kEnergy, 7}, {RoleKey::kGold, 0}});
    EquipCtrlMainView* pView = open(EquipCtrl::kEnterRefine);
    EquipCtrlRefineComp* pTab = pView->getRefineComp();
    EquipMo* pChosen = pTab->getTargetEquipMo();
    ASSERT_NE(pChosen, nullptr);
    ResourcesIcon* pGold = dynamic_cast<ResourcesIcon*>(pTab->getCostBox(0)->getNodes()->objectAtIndex(0));
    ASSERT_NE(pGold, nullptr);
    EXPECT_EQ(pGold->getCountLabel()->getColor().r, kRed.r);
    tapWidget(pTab->getCostBox(1));
    m_harness.step(2);
    GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instance();
    ASSERT_TRUE(shown(pCard));
    EXPECT_EQ(pCard->getGoods()->getGoodsVo()->getBaseId(), 16);
    // The count comes from the role's energy attribute, not from a stack in the bag.
    EXPECT_EQ(pCard->getGoods()->getCount(), 7);

    // Gold arrives: the costs are drawn again, the piece stays chosen.
    testsupport::setOwnAttributes({{RoleKey::kGold, 100000}});
    pTab->updateAttribuite();
    // The icon is fetched again, because redrawing the costs may have replaced the one found
    // before.
    pGold = dynamic_cast<ResourcesIcon*>(pTab->getCostBox(0)->getNodes()->objectAtIndex(0));
    EXPECT_EQ(pGold->getCountLabel()->getColor().r, 255);
    // The redraw must not reset the choice, or each change of gold would lose the player's piece.
    EXPECT_EQ(pTab->getTargetEquipMo(), pChosen);
}

}  // namespace

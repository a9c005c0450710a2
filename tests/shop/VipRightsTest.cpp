// The VIP rights pages on the shipped layouts and the stepped director: the page range and its arrows,
// the slide that ignores taps, the gift shown and the buy group, the numbered rights lines, the purchase
// alert and the gift card.

#include "RechargeWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/VipRightCell.h"
#include "GameModule/GameShop/View/VipRightMainView.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/BoardLooks.h"
#include "support/NodeText.h"
#include "support/ScopedTableRow.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

class VipRightsTest : public RechargeWorld
{
protected:
    ~VipRightsTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
    }

    // The rights page of a player at that VIP level, its opening played out.
    VipRightMainView* open(int nVip)
    {
        setOwnAttribute(RoleKey::kVipLevel, nVip);
        ChargePanel* pPanel = Singleton<ChargePanel>::instanceInit();
        pPanel->setOpenType(true);
        pPanel->pushUIBoard(false, nullptr, false, false);
        m_harness.step(20);
        m_pView = pPanel->getVipRightMainView();
        EXPECT_EQ(pPanel->getWidgetLayer(), m_pView);
        return m_pView;
    }
    void press(const char* pszButton)
    {
        Button* pButton = dynamic_cast<Button*>(m_pView->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_pView->onUIButton(pButton);
    }
    bool shown(const char* pszName)
    {
        Widget* pWidget = m_pView->getChildUIWidgetByName(pszName);
        return pWidget && pWidget->isVisible();
    }
    std::string text(const char* pszName)
    {
        Label* pLabel = dynamic_cast<Label*>(m_pView->getChildUIWidgetByName(pszName));
        return pLabel ? pLabel->getStringValue() : "<none>";
    }
    std::string page() { return dynamic_cast<LabelAtlas*>(m_pView->getChildUIWidgetByName("lb_vip_page"))->getStringValue(); }

    VipRightMainView* m_pView = nullptr;
};

TEST_F(VipRightsTest, VipZeroOpensOnPageOneWithoutTheBuyGroup)
{
    open(0);
    EXPECT_EQ(m_pView->getCurVipPage(), 1);
    EXPECT_EQ(page(), "1");
    EXPECT_FALSE(shown("btn_pre_page"));
    EXPECT_TRUE(shown("btn_next_page"));
    EXPECT_FALSE(shown("box_show_btnbuy"));
    EXPECT_TRUE(shown("box_hide_btnbuy"));
    // Page 1's own gift: level 1's prices.
    EXPECT_EQ(text("lb_pre_price"), "20");
    EXPECT_EQ(text("lb_real_price"), "10");
    // Entering asks how often the gift was bought today.
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.3"}));
}

TEST_F(VipRightsTest, TheTopPageHidesTheNextArrow)
{
    open(12);
    EXPECT_EQ(page(), "12");
    EXPECT_TRUE(shown("btn_pre_page"));
    EXPECT_FALSE(shown("btn_next_page"));
    press("btn_next_page");
    EXPECT_EQ(m_pView->getCurVipPage(), 12);
}

TEST_F(VipRightsTest, ArrowTapsDuringTheSlideAreIgnored)
{
    open(1);
    press("btn_next_page");
    EXPECT_TRUE(m_pView->isMoving());
    m_harness.step(4);
    press("btn_next_page");
    EXPECT_EQ(m_pView->getCurVipPage(), 2);
    m_harness.step(10);
    EXPECT_FALSE(m_pView->isMoving());
    // The list is back in its place once the slide ended.
    EXPECT_EQ(m_pView->getRightsTable()->getPosition().x, 0);
    press("btn_next_page");
    EXPECT_EQ(m_pView->getCurVipPage(), 3);
    m_harness.step(10);
    press("btn_pre_page");
    EXPECT_EQ(m_pView->getCurVipPage(), 2);
}

TEST_F(VipRightsTest, PagesUpToTheOwnLevelShowItsGiftWithTheBuyGroup)
{
    open(5);
    for (int i = 0; i < 2; ++i) {
        press("btn_pre_page");
        m_harness.step(10);
    }
    EXPECT_EQ(page(), "3");
    // Level 5's gift: was 100, now 50, with the buy button.
    EXPECT_EQ(text("lb_pre_price"), "100");
    EXPECT_EQ(text("lb_real_price"), "50");
    EXPECT_TRUE(shown("box_show_btnbuy"));

    for (int i = 0; i < 4; ++i) {
        press("btn_next_page");
        m_harness.step(10);
    }
    EXPECT_EQ(page(), "7");
    EXPECT_EQ(text("lb_pre_price"), "140");
    EXPECT_EQ(text("lb_real_price"), "70");
    EXPECT_FALSE(shown("box_show_btnbuy"));
    EXPECT_TRUE(shown("box_hide_btnbuy"));
}

TEST_F(VipRightsTest, RightsLinesAreNumberedFromTheTop)
{
    ScopedTableRow rights(VipConfig, 1, R"({"level": 1, "vipExp": 100, "vipRightDesc": "first|second|third"})");
    open(0);
    VipRightSource& source = m_pView->getDataSource();
    CCTableViewEx* pTable = m_pView->getRightsTable();
    ASSERT_EQ(source.numberOfCellsInTableView(pTable), 3u);
    // The table fills from the bottom: the last index is the top line.
    EXPECT_EQ(pTable->getVerticalFillOrder(), kCCTableViewFillBottomUp);
    const std::pair<const char*, const char*> expected[] = {{"3", "third"}, {"2", "second"}, {"1", "first"}};
    for (unsigned int i = 0; i < 3; ++i) {
        VipRightCell* pCell = dynamic_cast<VipRightCell*>(source.tableCellAtIndex(pTable, i));
        ASSERT_NE(pCell, nullptr);
        EXPECT_STREQ(pCell->boundWidget<LabelAtlas>("lb_num_index")->getStringValue(), expected[i].first);
        EXPECT_EQ(testsupport::collectNodesText(pCell->boundWidget<Widget>("box_item_desc")),
                  expected[i].second);
    }
}

TEST_F(VipRightsTest, TheAlertNamesThePriceAndOkBuysTheOwnLevelsGift)
{
    setOwnAttribute(RoleKey::kCrystal, 10);
    open(3);
    m_sink.clear();
    press("btn_buy_discount");
    m_harness.step(4);
    AlertBoard* pAlert = Singleton<AlertBoard>::instance();
    ASSERT_TRUE(testsupport::isBoardShown(pAlert));
    // Level 3's gift costs 30, more than the 10 held.
    // Lines are laid out apart, so the text is compared up to the first wrap.
    EXPECT_EQ(testsupport::collectNodesText(pAlert->getBoxContent()).rfind("The VIP gift costs 30 crystals,", 0), 0u)
        << testsupport::collectNodesText(pAlert->getBoxContent());
    EXPECT_EQ(charge()->getPlayerVip(), 3);
    EXPECT_EQ(charge()->getVipGiftPrice(), 30);
    m_pView->onAlert(pAlert, true);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.2"}));
    // item 21001, count 3
    EXPECT_EQ(body(0), "89 A4 01 03");
    EXPECT_EQ(pAlert->getDelegate(), nullptr);

    // Accepted: the button turns to its bought state.
    replyTo(0, "02 00");
    EXPECT_TRUE(shown("Label_bight"));
    EXPECT_FALSE(shown("Label_buy"));
    Button* pBuy = dynamic_cast<Button*>(m_pView->getChildUIWidgetByName("btn_buy_discount"));
    EXPECT_FALSE(pBuy->isTouchEnabled());
}

TEST_F(VipRightsTest, TheGiftCardOpensOnlyForATouchBegunAndEndedOnTheIcon)
{
    open(2);
    m_harness.step(2);
    const CCPoint icon = testsupport::widgetWorldCentre(m_pView->getGoodsIconBox());
    cocos2d::testing::TouchDriver touches;
    touches.began(1, icon);
    touches.ended(1, ccp(20, 20));
    m_harness.step(4);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getGoods(), nullptr);

    touches.tap(icon);
    m_harness.step(4);
    ASSERT_NE(Singleton<GoodsInfoBoard>::instance()->getGoods(), nullptr);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getPage(), GoodsInfoBoard::kPageItemCard);
}

}  // namespace

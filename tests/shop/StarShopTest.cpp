// The star shop on the shipped layouts and rows: prices by purchase with the plateau of the last row, the
// sold-out cover and tip, the purchase board's crystal check, and a type without a price.

#include "RechargeWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopStarMainView.h"
#include "GameModule/GameShop/View/StarBuyTipBoard.h"
#include "GameModule/GameShop/View/StarGoodsItem.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/ShownTip.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class StarShopTest : public RechargeWorld
{
protected:
    StarShopTest() { Singleton<MallShopManager>::instance()->startRun(); }
    ~StarShopTest() override
    {
        // Boards are closed and 20 frames run here, while the base's harness and world still
        // exist.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
    }

    // Opens the star shop and answers its counts (hex: count, then each).
    ShopStarMainView* open(const std::string& strCounts)
    {
        // Expects an empty sink: the counts request must be the only one and is answered as index
        // 0. The sink is then cleared, so a test's first purchase is index 0 again.
        Singleton<MallShopPanel>::instanceInit()->openShopStarBuyBoard();
        m_harness.step(20);
        ShopStarMainView* pView = Singleton<MallShopPanel>::instance()->getStarView();
        EXPECT_TRUE(pView && testsupport::isBoardShown(pView));
        EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.22"}));
        replyTo(0, "16 " + strCounts);
        m_sink.clear();
        return pView;
    }
    void press(UIBoard* pBoard, const char* pszButton)
    {
        // The cast gives null both for a missing widget and for one that is not a button. The
        // assertion then leaves only this helper, and the test goes on.
        Button* pButton = dynamic_cast<Button*>(pBoard->getWidgetLayer()->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(testsupport::widgetWorldCentre(pButton));
        m_harness.step(20);
    }
    static UIBoard* top() { return Singleton<UIController>::instance()->getTopBoard(); }

    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(StarShopTest, PricesRiseByPurchaseAndStayAtTheLastRow)
{
    // The price is that of the next purchase, bought + 1. Type 11 has 20, 40 and 80 for the first
    // three; after 3 or 9 purchases it stays at 80. Type 13 costs 50 throughout these cases.
    const struct
    {
        int m_nType;
        int m_nBought;
        int m_nPrice;
    } cases[] = {{11, 0, 20}, {11, 1, 40}, {11, 2, 80}, {11, 3, 80}, {11, 9, 80}, {13, 0, 50}, {13, 2, 50}};
    for (const auto& c : cases) {
        int nPrice = -1;
        EXPECT_TRUE(StarGoodsItem::nextPrice(c.m_nType, c.m_nBought, nPrice));
        EXPECT_EQ(nPrice, c.m_nPrice) << c.m_nType << " after " << c.m_nBought;
    }
    int nPrice = -1;
    // An unknown type returns false and logs the purchase it looked for: 0 bought, so purchase 1.
    EXPECT_FALSE(StarGoodsItem::nextPrice(99, 0, nPrice));
    EXPECT_TRUE(m_harness.captureLog().contains("no price for purchase 1 of kind 99"));
}

TEST_F(StarShopTest, CellsShowTheCountsOfTheirOrderAndASoldOutItemSaysSo)
{
    // bought 0, 2, 3 (the limit of the third) and 1, and a fifth count that is not the shop's
    ShopStarMainView* pView = open("05 00 02 03 01 07");
    ASSERT_NE(pView, nullptr);
    // Five counts arrive but four cells stand; the extra 7 is ignored.
    ASSERT_EQ(pView->getCells().size(), 4u);
    std::vector<std::string> costs;
    std::vector<std::string> counts;
    std::vector<bool> covers;
    for (StarGoodsItem* pCell : pView->getCells()) {
        costs.push_back(pCell->getCostLabel()->getStringValue());
        counts.push_back(pCell->getCountLabel()->getStringValue());
        covers.push_back(pCell->getCover()->isVisible());
    }
    EXPECT_EQ(costs, (std::vector<std::string>{"20", "90", "50", "15"}));
    // What is left is the limit minus the count: 5-0, 5-2, 3-3 and 10-1. The sold-out third cell
    // still shows its price of 50.
    EXPECT_EQ(counts, (std::vector<std::string>{"Left today: 5/5", "Left today: 3/5", "Left today: 0/3", "Left today: 9/10"}));
    EXPECT_EQ(covers, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(std::string(pView->getCells()[2]->getNameLabel()->getStringValue()), "Jade x5");
    // No rules stand behind the shop's question mark: it is not drawn to be pressed for nothing.
    Widget* pQuestion = pView->getWidgetLayer()->getChildUIWidgetByName("btn_que_shopmst");
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_FALSE(pQuestion->isVisible());

    StarGoodsItem* pSoldOut = pView->getCells()[2];
    // Takes away any earlier tip, so the text read below can only come from this press.
    testsupport::takeShownTip();
    pSoldOut->onButtonBuy(pSoldOut->getBuyButton());
    m_harness.step(20);
    EXPECT_EQ(testsupport::takeShownTip(), "Sold out for today.");
    // The shop view is still on top, so no purchase board opened.
    EXPECT_EQ(top(), pView);
}

TEST_F(StarShopTest, CrystalThatPaysBuysAndLessLeadsToTheCostBoard)
{
    ShopStarMainView* pView = open("04 00 02 03 01");
    ASSERT_NE(pView, nullptr);
    // This cell has 2 purchases behind it, so its board offers the third.
    StarGoodsItem* pCell = pView->getCells()[1];
    // the third purchase of type 12 costs 90
    const struct
    {
        int m_nCrystal;
        bool m_bBuys;
    } cases[] = {{90, true}, {89, false}};
    // Exactly 90 crystal is enough, and one less opens the cost board without sending anything.
    for (const auto& c : cases) {
        setOwnAttribute(RoleKey::kCrystal, c.m_nCrystal);
        m_sink.clear();
        pCell->onButtonBuy(pCell->getBuyButton());
        m_harness.step(20);
        StarBuyTipBoard* pBoard = dynamic_cast<StarBuyTipBoard*>(top());
        ASSERT_NE(pBoard, nullptr);
        EXPECT_EQ(std::string(pBoard->getPriceLabel()->getStringValue()), "90");
        press(pBoard, "btn_confirm");
        if (c.m_bBuys) {
            ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.23"}));
            // type 12, third purchase
            EXPECT_EQ(body(0), "0C 03");
            // Acceptance asks for the counts again. That request stays unanswered here, so the
            // cell keeps its 2 purchases and the next case sees the price 90 as well.
            replyTo(0, "17 00");
            EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.23", "1.22"}));
        } else {
            EXPECT_TRUE(m_sink.sentRequests().empty());
            ASSERT_NE(top(), nullptr);
            EXPECT_NE(top()->getWidgetLayer()->getChildUIWidgetByName("lb_crystal_count_lack"), nullptr);
            // Closes the cost board without going on to recharge.
            press(top(), "btn_cancel");
        }
    }
}

TEST_F(StarShopTest, ATypeWithoutAPriceSellsNothing)
{
    // Plenty of crystal, so a lack of it cannot be why nothing is sent.
    setOwnAttribute(RoleKey::kCrystal, 1000);
    StarBuyTipBoard* pBoard = new StarBuyTipBoard();
    pBoard->init();
    // Hands the reference from new to the autorelease pool, which drops it at the end of a frame;
    // the board therefore has to be pushed before the harness steps.
    pBoard->autorelease();
    pBoard->setCostType(99);
    pBoard->setMyBuyCount(0);
    // The board is opened without an item, so price lookup and confirm must cope with a null one.
    pBoard->setStarVo(nullptr);
    pBoard->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    m_sink.clear();
    press(pBoard, "btn_confirm");
    EXPECT_TRUE(m_sink.sentRequests().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("no price for purchase 1 of kind 99"));
}

}  // namespace

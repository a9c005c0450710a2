// The exchange shops on the shipped layouts and rows: the grid of three per line, the currency by shop
// kind, and the count page's clamps, total and owned amount against the recording request seam.

#include "RechargeWorld.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopExchangeBuyPage.h"
#include "GameModule/GameShop/View/ShopExchangeItem.h"
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"
#include "testing/TouchDriver.h"

// Walks the exchange shop from grid to purchase on its boards. tower() holds the offers, built by
// initExchangeShopMap; frame() opens the grid for a tab and a shop kind, and openPage brings up
// the count page for one offer. Goods and attributes are put in place before the board that shows
// them opens, because the amount held and the highest count come from them. Typing goes through
// checkTypedCount and buttons through simulated taps, until confirm leaves a request in m_sink.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class ExchangeShopTest : public RechargeWorld
{
protected:
    ExchangeShopTest()
    {
        setOwnAttribute(RoleKey::kLevel, 30);
        setOwnAttribute(RoleKey::kJob, 1);
        // Builds the offer map once the role's level and job are set. A test that adds
        // ExchangeConfig rows later has to call it again.
        tower()->initExchangeShopMap();
    }
    ~ExchangeShopTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
    }

    static EquipTowerManager* tower() { return Singleton<EquipTowerManager>::instance(); }
    static MallShopPanel* frame() { return Singleton<MallShopPanel>::instanceInit(); }
    // Serves for a first opening and for switching to another kind while the shop is still up. A
    // null board fails the check but is still returned, so callers that use the pointer assert on
    // it first.
    ShopExchangeUIBoard* open(int nTab, int nKind)
    {
        frame()->openShopExchangeWithTab(nTab, nKind);
        m_harness.step(20);
        ShopExchangeUIBoard* pBoard = frame()->getExchangeBoard();
        EXPECT_TRUE(pBoard && testsupport::isBoardShown(pBoard));
        return pBoard;
    }
    ShopExchangeBuyPage* openPage(int nExchangeId)
    {
        frame()->openExchangeBuyBoard(nExchangeId);
        m_harness.step(20);
        ShopExchangeBuyPage* pPage = frame()->getExchangeBuyPage();
        EXPECT_TRUE(pPage && testsupport::isBoardShown(pPage));
        return pPage;
    }
    // Uses the base id as the item's own id too, so the tests keep one stack per kind of goods; to
    // change the amount they empty the package first.
    static void ownItem(int nBaseId, int nCount)
    {
        ItemMo* pItem = ItemMo::create(nBaseId);
        pItem->setId(nBaseId);
        pItem->setCount(nCount);
        Singleton<BackpackManager>::instance()->getPackage(0)->addGoods(pItem);
    }
    // Taps the centre of the named button, so the press takes the route of a touch. A missing
    // button ends this helper, not the calling test, because ASSERT returns from the function it
    // stands in.
    void press(UIBoard* pBoard, const char* pszButton)
    {
        Button* pButton = dynamic_cast<Button*>(pBoard->getWidgetLayer()->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(testsupport::widgetWorldCentre(pButton));
        m_harness.step(20);
    }
    static void type(ShopExchangeBuyPage* pPage, const char* pszText)
    {
        pPage->boundWidget<TextField>("tf_input_count")->setText(pszText);
        // Setting the text does not check it; this call reads the field, corrects the count and
        // writes the corrected number back.
        pPage->checkTypedCount();
    }

    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(ExchangeShopTest, TheGridHidesPlacesPastTheLastOfferAndOffersOfIdZero)
{
    ShopExchangeUIBoard* pBoard = open(2, 1);
    ASSERT_NE(pBoard, nullptr);
    ShopExchangeDataSource& source = pBoard->getDataSource();
    // Replaces the board's own list through the returned reference. Seven ids at three per line
    // need 3 lines, or 9 places: index 3 holds id 0, and 7 and 8 lie past the end, so those three
    // stay hidden.
    source.getIds() = {201, 202, 102, 0, 201, 202, 102};
    EXPECT_EQ(source.numberOfCellsInTableView(nullptr), 3u);
    std::vector<bool> shown;
    for (int i = 0; i < 9; ++i) {
        Cell* pCell = source.cellForIndex(nullptr, i);
        shown.push_back(pCell->isVisible());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, true, true, true, false, false}));
    ShopExchangeItem* pFirst = dynamic_cast<ShopExchangeItem*>(source.cellForIndex(nullptr, 0));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(std::string(pFirst->getNameLabel()->getStringValue()), "Stamina Potion");
    EXPECT_EQ(std::string(pFirst->getPriceLabel()->getStringValue()), "2");
}

TEST_F(ExchangeShopTest, TheJadeShopShowsItsTitleIconAndTheJadeHeld)
{
    ownItem(GOODSTYPE_JADE, 17);
    ShopExchangeUIBoard* pBoard = open(2, 1);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_STREQ(pBoard->getModeuleName(), "ShopJadeTitle");
    EXPECT_EQ(pBoard->getCurrencyIcon(), "icon_res_jade.png");
    Widget* pQuestion = pBoard->getWidgetLayer()->getChildUIWidgetByName("btn_que_shopmst");
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_FALSE(pQuestion->isVisible()) << "no rules stand behind the shop's question mark";
    EXPECT_EQ(std::string(pBoard->boundWidget<Label>("lb_money_count")->getStringValue()), "17");
    // Tab 2 of the jade shop, for a level-30 role of the first vocation.
    EXPECT_EQ(pBoard->getDataSource().getIds(), (std::vector<int>{102, 201, 202}));
    EXPECT_EQ(tower()->getExchangeTabId(), 2);
    EXPECT_EQ(tower()->getShopExchangeType(), 1);

    const struct
    {
        int m_nKind;
        const char* m_pszTitle;
        const char* m_pszIcon;
        int m_nAmount;
    } cases[] = {{3, "ShopHonorTitle", "icon_res_honor.png", 250}, {5, "ShopExchangeTitle", "icon_res_soul.png", 40}};
    setOwnAttribute(RoleKey::kHonour, 250);
    setOwnAttribute(RoleKey::kSoulPoint, 40);
    for (const auto& c : cases) {
        // The earlier board is not closed first, so title, icon and amount must change over from
        // the previous kind.
        pBoard = open(2, c.m_nKind);
        ASSERT_NE(pBoard, nullptr);
        EXPECT_STREQ(pBoard->getModeuleName(), c.m_pszTitle);
        EXPECT_EQ(pBoard->getCurrencyIcon(), c.m_pszIcon);
        EXPECT_EQ(std::string(pBoard->boundWidget<Label>("lb_money_count")->getStringValue()),
                  std::to_string(c.m_nAmount));
    }
    std::string strIcon;
    // Starts at -1 to show that the 0 is written by the call. Kind 2 has the soul icon but does
    // not report the 40 soul points set above.
    int nAmount = -1;
    ShopExchangeUIBoard::currencyOfKind(2, strIcon, nAmount);
    EXPECT_EQ(strIcon, "icon_res_soul.png");
    EXPECT_EQ(nAmount, 0);
}

TEST_F(ExchangeShopTest, TheCountPageClampsWhatIsTyped)
{
    ownItem(GOODSTYPE_JADE, 10);
    setOwnAttribute(RoleKey::kGold, 1000);
    open(2, 1);
    // 202 costs 5 jade (and 200 gold): two exchanges at the most.
    ShopExchangeBuyPage* pPage = openPage(202);
    ASSERT_NE(pPage, nullptr);
    // 10 jade at 5 give 2, 1000 gold at 200 would give 5; the scarcer resource decides.
    EXPECT_EQ(pPage->getMaxCount(), 2);
    // A number above the maximum falls back to 1, not to the maximum: 3 with a limit of 2 becomes
    // 1, just like 0, negatives and text that is no number.
    const struct
    {
        const char* m_pszTyped;
        int m_nCount;
    } cases[] = {{"2", 2}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"3", 1}, {"", 1}};
    for (const auto& c : cases) {
        type(pPage, c.m_pszTyped);
        EXPECT_EQ(pPage->getCount(), c.m_nCount) << c.m_pszTyped;
        EXPECT_EQ(std::string(pPage->boundWidget<TextField>("tf_input_count")->getStringValue()),
                  std::to_string(c.m_nCount));
    }
    m_sink.clear();
    type(pPage, "2");
    press(pPage, "btn_confirm");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"4.80"}));
    // exchange 202, twice
    EXPECT_EQ(body(0), "CA 01 02");
    EXPECT_FALSE(testsupport::isBoardShown(pPage));
}

TEST_F(ExchangeShopTest, TheTotalTurnsRedExactlyWhenMoreThanHeld)
{
    ownItem(GOODSTYPE_JADE, 10);
    open(2, 1);
    // 201 costs 2 jade: five at the most.
    ShopExchangeBuyPage* pPage = openPage(201);
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->getMaxCount(), 5);
    type(pPage, "5");
    EXPECT_EQ(std::string(pPage->getTotalLabel()->getStringValue()), "10");
    EXPECT_NE(pPage->getTotalLabel()->getColor().r, 229) << "10 of 10 held is payable";
    // With fewer held than the max count was worked out from, the same total is too much.
    Singleton<BackpackManager>::instance()->getPackage(0)->removeAllGoods();
    ownItem(GOODSTYPE_JADE, 9);
    // Reads the held amount anew but keeps the maximum of 5. Worked out again it would be 9 / 2 =
    // 4, the typed 5 would fall back to 1 and the total of 2 would not be red; as it is, 10
    // exceeds 9.
    pPage->onOpenRefreshPageDetail();
    type(pPage, "5");
    EXPECT_EQ(pPage->getTotalLabel()->getColor().r, 229);
}

TEST_F(ExchangeShopTest, MaxCountsFollowTheUnitPriceAndEachOfferStartsFromItsOwnCost)
{
    setOwnAttribute(RoleKey::kGold, 5000);
    setOwnAttribute(RoleKey::kCrystal, 5000);
    ScopedTable rows(ExchangeConfig);
    // expendResource joins the resource id and the unit price with an underscore, so 1800_0 costs
    // nothing.
    rows.setRow(301, R"({"id": 301, "targetType": 0, "targetID": 21001, "minLevel": 1, "changeTab": 1, "shopTab": 2, "expendResource": "1800_0"})");
    rows.setRow(302, R"({"id": 302, "targetType": 0, "targetID": 21001, "minLevel": 1, "changeTab": 1, "shopTab": 2, "expendResource": "1800_1000"})");
    rows.setRow(303, R"({"id": 303, "targetType": 0, "targetID": 21002, "minLevel": 1, "changeTab": 1, "shopTab": 2, "expendResource": "3_10"})");
    rows.setRow(304, R"({"id": 304, "targetType": 0, "targetID": 21002, "minLevel": 1, "changeTab": 1, "shopTab": 2, "expendResource": "1800_9000"})");
    tower()->initExchangeShopMap();
    open(2, 1);
    // The maximum is held / price but at least 1: 5000 / 1000 = 5, while 5000 / 9000 = 0 is raised
    // to 1. A price of 0 gives 99 instead of a division by zero. 302 comes again after 304 to show
    // that no maximum is left over from the offer before.
    const struct
    {
        int m_nId;
        int m_nOwned;
        int m_nMax;
    } cases[] = {{301, 5000, 99}, {302, 5000, 5}, {304, 5000, 1}, {302, 5000, 5}, {303, 0, 1}};
    for (const auto& c : cases) {
        ShopExchangeBuyPage* pPage = openPage(c.m_nId);
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(pPage->getOwned(), c.m_nOwned) << c.m_nId;
        EXPECT_EQ(pPage->getMaxCount(), c.m_nMax) << c.m_nId;
        press(pPage, "btn_cancel");
    }
}

}  // namespace

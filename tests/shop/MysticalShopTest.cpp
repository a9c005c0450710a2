// The shop window's mystical shops on the shipped layouts: the six cells filled by ascending id, the
// cells cleared past the last offer, the bought cover, the countdowns, and the purchase, refresh and cost
// boards against the recording request seam.

#include "RechargeWorld.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "GameData/Countdown.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopMstBuyTipBoard.h"
#include "GameModule/GameShop/View/ShopMstGoodsComp.h"
#include "GameModule/GameShop/View/ShopMstMainView.h"
#include "GameModule/GameShop/View/ShopRefreshTipBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/BoardLooks.h"
#include "support/ShownTip.h"
#include "support/ZoneInstant.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const int kMysticalZone = 8;

class MysticalShopTest : public RechargeWorld
{
protected:
    MysticalShopTest()
    {
        setServerTime(zoneInstant(kMysticalZone, 2026, 3, 10, 9, 0));
        shop()->startRun();
        setOwnAttribute(1028, 1);
    }
    ~MysticalShopTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
    }

    static MallShopManager* shop() { return Singleton<MallShopManager>::instance(); }
    static MallShopPanel* frame() { return Singleton<MallShopPanel>::instanceInit(); }
    static void setServerTime(long lUtcSeconds)
    {
        Clock* pClock = Singleton<Clock>::instance();
        pClock->setServerTimeZoneDiff(kMysticalZone);
        pClock->adjustServerTime(lUtcSeconds);
    }
    // Opens the window on the shop; its goods request waits unanswered.
    ShopMstMainView* open(int nShopType)
    {
        if (nShopType == MallShopManager::kSpaceShop)
            frame()->openShopGoldMst();
        else
            frame()->openDardShop();
        m_harness.step(20);
        EXPECT_TRUE(testsupport::isBoardShown(frame()));
        return frame()->getShopMstMainView();
    }
    // Answers every goods request still waiting with the offers (hex, each with its presence byte).
    void answerGoods(const std::string& strGoods, int nCount)
    {
        bool bAnswered = false;
        for (std::size_t i = 0; i < m_sink.requests().size(); ++i) {
            if (m_sink.sentRequests()[i] != "8.4" || m_answered.count(i)) continue;
            m_answered.insert(i);
            char szHead[16];
            std::snprintf(szHead, sizeof szHead, "04 01 %02X ", nCount);
            replyTo(i, szHead + strGoods + " 01 00");
            bAnswered = true;
        }
        if (!bAnswered) ADD_FAILURE() << "no goods request waits";
    }
    // An offer: present, server id, number, config id, price, bought.
    static std::string goods(int nId, int nConfig, int nPrice = 30, int nBought = 0, int nNumber = 1)
    {
        char szGoods[40];
        std::snprintf(szGoods, sizeof szGoods, "01 %02X %02X %02X %02X %02X ", nId, nNumber, nConfig, nPrice, nBought);
        return szGoods;
    }
    void press(CCWidgetLayer* pLayer, const char* pszButton)
    {
        Button* pButton = dynamic_cast<Button*>(pLayer->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(testsupport::widgetWorldCentre(pButton));
        m_harness.step(20);
    }
    static std::vector<int> cellIds(ShopMstMainView* pView)
    {
        std::vector<int> ids;
        for (ShopMstGoodsComp* pCell : pView->getCells())
            ids.push_back(pCell->getMallGoodsEleVo() ? pCell->getMallGoodsEleVo()->getGoodsIdServer() : -1);
        return ids;
    }

    std::set<std::size_t> m_answered;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(MysticalShopTest, CellsFollowTheServerIdsOfTheirOwnShop)
{
    ShopMstMainView* pView = open(4);
    ASSERT_NE(pView, nullptr);
    EXPECT_STREQ(frame()->getModeuleName(), "ShopDarkTitle");
    answerGoods(goods(5, 1) + goods(0, 2) + goods(3, 4) + goods(1, 1) + goods(2, 2) + goods(4, 4), 6);
    EXPECT_EQ(cellIds(pView), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Goods of the space shop leave the dark shop's cells alone.
    shop()->reqShopMstByType(3);
    answerGoods(goods(7, 1), 1);
    EXPECT_EQ(cellIds(pView), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Four offers: the last two cells are cleared and their buttons reach nothing.
    ShopMstGoodsComp* pFifth = pView->getCells()[4];
    shop()->reqShopMstByType(4);
    answerGoods(goods(0, 2) + goods(1, 1) + goods(2, 2) + goods(3, 4), 4);
    EXPECT_EQ(cellIds(pView), (std::vector<int>{0, 1, 2, 3, -1, -1}));
    EXPECT_FALSE(pFifth->getRootUIWidget()->isVisible());
    testsupport::takeShownTip();
    m_sink.clear();
    pFifth->onButtonBuy(pFifth->getBuyButton());
    pFifth->onButtonIcon(pFifth->getBuyButton());
    m_harness.step(4);
    EXPECT_FALSE(testsupport::isBoardShown(frame()->getBuyTipBoard()));
    EXPECT_EQ(testsupport::takeShownTip(), "");
    EXPECT_TRUE(m_sink.sentRequests().empty());
}

TEST_F(MysticalShopTest, ABoughtOfferIsCoveredAndItsButtonSaysSo)
{
    ShopMstMainView* pView = open(4);
    answerGoods(goods(0, 2, 30, 1) + goods(1, 1, 20, 0, 3), 2);
    ShopMstGoodsComp* pBought = pView->getCells()[0];
    EXPECT_TRUE(pBought->boundWidget<ImageView>("img_dark_cover")->isVisible());
    EXPECT_FALSE(pView->getCells()[1]->boundWidget<ImageView>("img_dark_cover")->isVisible());
    // Three pieces are named with their count.
    EXPECT_EQ(std::string(pView->getCells()[1]->getNameLabel()->getStringValue()), "Stamina Potion x3");
    testsupport::takeShownTip();
    pBought->onButtonBuy(pBought->getBuyButton());
    EXPECT_EQ(testsupport::takeShownTip(), "This offer is sold out.");
    m_harness.step(4);
    EXPECT_FALSE(testsupport::isBoardShown(frame()->getBuyTipBoard()));
}

TEST_F(MysticalShopTest, TheSpaceShopWithoutTimeShowsZeroAndStaysOpen)
{
    shop()->setgoldMstShopCloseTime(0);
    ShopMstMainView* pView = open(3);
    EXPECT_STREQ(frame()->getModeuleName(), "ShopSpaceTitle");
    EXPECT_EQ(std::string(pView->boundWidget<Label>("lb_dark_cd")->getStringValue()), "0");
    EXPECT_EQ(pView->getCountdown(), nullptr);
    m_harness.step(120);
    EXPECT_TRUE(testsupport::isBoardShown(frame()));
}

// The window asks for the goods as it opens; the renewal it has not seen comes with that answer.
TEST_F(MysticalShopTest, AnOpeningOfTheDarkShopAsksForItsGoodsOnce)
{
    m_sink.clear();
    open(4);
    const std::vector<std::string> sent = m_sink.sentRequests();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "8.4"), 1);
}

TEST_F(MysticalShopTest, TheDarkShopAsksForNewGoodsAtItsRefreshHour)
{
    setServerTime(zoneInstant(kMysticalZone, 2026, 3, 10, 19, 59, 59));
    ShopMstMainView* pView = open(4);
    ASSERT_NE(pView->getCountdown(), nullptr);
    m_sink.clear();
    // One second, and the completion a tick later.
    m_harness.step(100);
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.4"}));
    EXPECT_EQ(body(0), "04");
}

TEST_F(MysticalShopTest, APriceTheOwnedAmountPaysBuysAtOnce)
{
    ShopMstMainView* pView = open(4);
    // config 2 costs crystal, config 1 gold
    answerGoods(goods(0, 2, 30) + goods(1, 1, 40), 2);
    const struct
    {
        int m_nCell;
        int m_nCrystal;
        int m_nGold;
        bool m_bBuys;
    } cases[] = {{0, 30, 0, true}, {0, 29, 0, false}, {1, 0, 40, true}, {1, 0, 39, false}};
    for (const auto& c : cases) {
        setOwnAttribute(RoleKey::kCrystal, c.m_nCrystal);
        setOwnAttribute(RoleKey::kGold, c.m_nGold);
        m_sink.clear();
        ShopMstGoodsComp* pCell = pView->getCells()[c.m_nCell];
        pCell->onButtonBuy(pCell->getBuyButton());
        m_harness.step(20);
        ShopMstBuyTipBoard* pBoard = frame()->getBuyTipBoard();
        ASSERT_TRUE(testsupport::isBoardShown(pBoard));
        press(pBoard->getWidgetLayer(), "btn_confirm");
        if (c.m_bBuys) {
            ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.5"}));
            // goods id, then shop 4
            EXPECT_EQ(body(0), c.m_nCell == 0 ? "00 04" : "01 04");
        } else {
            EXPECT_TRUE(m_sink.sentRequests().empty());
            UIBoard* pTop = Singleton<UIController>::instance()->getTopBoard();
            ASSERT_NE(pTop, nullptr);
            EXPECT_NE(pTop->getWidgetLayer()->getChildUIWidgetByName("lb_crystal_count_lack"), nullptr);
            // Still short: crystal leads to recharge, gold to the gold purchase.
            press(pTop->getWidgetLayer(), "btn_confirm");
            if (c.m_nCell == 0) {
                EXPECT_TRUE(testsupport::isBoardShown(Singleton<ChargePanel>::instance()));
                EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.3"}));
                Singleton<ChargePanel>::instance()->close();
                m_harness.step(20);
            } else {
                ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.7"}));
                EXPECT_EQ(body(0), "00");
            }
        }
    }
}

// The purchase board and the cost board it leads to stay open across the dark shop's refresh hour,
// whose reply releases the offers it replaces: confirming then must neither read the released offer nor
// buy the other goods the refreshed shop lists under the same server id.
TEST_F(MysticalShopTest, ABoardOpenAcrossTheRefreshHourBuysOnlyTheOfferItShows)
{
    const struct
    {
        const char* m_pszCase;
        int m_nCrystal;
        bool m_bThroughCostBoard;
    } cases[] = {{"enough crystal", 100, false}, {"short, then paid", 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszCase);
        m_sink.clear();
        m_answered.clear();
        setServerTime(zoneInstant(kMysticalZone, 2026, 3, 10, 19, 59, 58));
        ShopMstMainView* pView = open(4);
        // a crystal offer at 30 under server id 0
        answerGoods(goods(0, 2, 30), 1);
        setOwnAttribute(RoleKey::kCrystal, c.m_nCrystal);
        m_touches.tap(testsupport::widgetWorldCentre(pView->getCells()[0]->getBuyButton()));
        m_harness.step(20);
        ShopMstBuyTipBoard* pBoard = frame()->getBuyTipBoard();
        ASSERT_TRUE(testsupport::isBoardShown(pBoard));
        UIBoard* pConfirmOn = pBoard;
        if (c.m_bThroughCostBoard) {
            press(pBoard->getWidgetLayer(), "btn_confirm");
            pConfirmOn = Singleton<UIController>::instance()->getTopBoard();
            ASSERT_NE(pConfirmOn, nullptr);
            ASSERT_NE(pConfirmOn->getWidgetLayer()->getChildUIWidgetByName("lb_crystal_count_lack"), nullptr);
        }

        // The refresh hour passes; under the same id the shop now sells gold goods at 40.
        m_sink.clear();
        m_answered.clear();
        // Two seconds, and the completion a tick later.
        m_harness.step(160);
        ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.4"}));
        answerGoods(goods(0, 1, 40), 1);
        m_harness.step(4);
        setOwnAttribute(RoleKey::kCrystal, 100);
        setOwnAttribute(RoleKey::kGold, 100);
        m_sink.clear();
        testsupport::takeShownTip();
        press(pConfirmOn->getWidgetLayer(), "btn_confirm");
        EXPECT_TRUE(m_sink.sentRequests().empty());
        EXPECT_EQ(testsupport::takeShownTip(), "The shop's goods changed.");

        // The offer the refreshed cell shows is bought as usual.
        m_touches.tap(testsupport::widgetWorldCentre(pView->getCells()[0]->getBuyButton()));
        m_harness.step(20);
        ASSERT_TRUE(testsupport::isBoardShown(pBoard));
        EXPECT_EQ(std::string(pBoard->getPriceLabel()->getStringValue()), "40");
        press(pBoard->getWidgetLayer(), "btn_confirm");
        ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.5"}));
        EXPECT_EQ(body(0), "00 04");
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
    }
}

TEST_F(MysticalShopTest, CancelSendsNothingAndClicks)
{
    ShopMstMainView* pView = open(4);
    answerGoods(goods(0, 2, 30), 1);
    pView->getCells()[0]->onButtonBuy(pView->getCells()[0]->getBuyButton());
    m_harness.step(20);
    m_sink.clear();
    testsupport::takePlayedEffects("click.mp3");
    press(frame()->getBuyTipBoard()->getWidgetLayer(), "btn_cancel");
    EXPECT_FALSE(testsupport::isBoardShown(frame()->getBuyTipBoard()));
    EXPECT_TRUE(m_sink.sentRequests().empty());
    EXPECT_EQ(testsupport::takePlayedEffects("click.mp3"), 1);
}

TEST_F(MysticalShopTest, ARefreshIsPaidInFullOrLeadsToRecharge)
{
    ShopMstMainView* pView = open(4);
    // refreshed once: 10006 is n1*100
    answerGoods(goods(0, 2, 30), 1);
    setOwnAttribute(RoleKey::kCrystal, 100);
    m_sink.clear();
    press(pView, "btn_refresh_shop");
    ShopRefreshTipBoard* pBoard = frame()->getRefreshTipBoard();
    ASSERT_TRUE(testsupport::isBoardShown(pBoard));
    EXPECT_EQ(shop()->getRefreshCost(), 100);
    press(pBoard->getWidgetLayer(), "btn_confirm");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"8.6"}));
    EXPECT_EQ(body(0), "04");
    EXPECT_EQ(shop()->getRefreshTimes(), 2);

    // 30 crystal against a cost of 100: the cost board, whose confirm while short sends no refresh.
    setOwnAttribute(RoleKey::kCrystal, 30);
    m_sink.clear();
    press(pView, "btn_refresh_shop");
    press(pBoard->getWidgetLayer(), "btn_confirm");
    EXPECT_TRUE(m_sink.sentRequests().empty());
    UIBoard* pCost = Singleton<UIController>::instance()->getTopBoard();
    ASSERT_NE(pCost, nullptr);
    press(pCost->getWidgetLayer(), "btn_confirm");
    EXPECT_TRUE(testsupport::isBoardShown(Singleton<ChargePanel>::instance()));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.3"}));
}

}  // namespace

// The stamina and battle-energy purchase board over the shipped VIP, price and formula tables: what it
// offers for the day's count, what confirm sends or opens, cancel, a count of the other type, and what it
// writes into the login manager.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"

USING_NS_CC;
using testsupport::fromHex;

namespace {

// VIP 2 allows two stamina purchases; stamina purchases 1 to 3 cost 50, 100 and 150, battle energy 30, 60
// and 90; one purchase gives 60 stamina or 2 battle energy.
class BuyTiliTipBoardTest : public MainSceneTest
{
protected:
    BuyTiliTipBoardTest()
    {
        m_board = BuyTiliTipBoard::create();
        m_board->retain();
    }
    void TearDown() override
    {
        m_board->release();
        MainSceneTest::TearDown();
    }

    // The day's count of a type as its reply stores it, and the board of a type pushed and shown.
    void openAt(int nBoardType, int nStoredType, int nCount, int nVipLevel = 2)
    {
        setRole(15, nVipLevel);
        LoginManager* pLogin = Singleton<LoginManager>::instance();
        pLogin->setResBuyType(nStoredType);
        pLogin->setLevyCount(nCount);
        m_board->setBuyType(nBoardType);
        m_board->pushUIBoard(false, nullptr, false);
        m_harness.step(3);
        ASSERT_TRUE(shown(m_board));
    }
    void press(ui::Button* pButton)
    {
        m_board->onUIButton(pButton);
        m_harness.step(3);
    }
    std::string text(ui::Label* pLabel) { return pLabel->getStringValue(); }
    bool boxShown(const char* pszBox) { return m_board->getWidgetLayer()->getChildUIWidgetByName(pszBox)->isVisible(); }

    BuyTiliTipBoard* m_board = nullptr;
    testsupport::RecordingRequestSink m_sink;
};

TEST_F(BuyTiliTipBoardTest, TheLastStaminaPurchaseIsStillOfferedAndConfirmBuysIt)
{
    openAt(1, 1, 2);
    EXPECT_TRUE(boxShown("box_can_buy"));
    EXPECT_FALSE(boxShown("box_cannot_buy"));
    EXPECT_EQ(text(m_board->getLabelBoardTitle()), "Buy stamina");
    EXPECT_EQ(text(m_board->getLabelBoughtCount()), "Bought today: 1/2");
    EXPECT_TRUE(m_board->getLabelBoughtCount()->isVisible());
    EXPECT_EQ(text(m_board->getLabelCrystalCost()), "100");
    EXPECT_EQ(text(m_board->getLabelTiliCount()), "60");
    EXPECT_EQ(m_board->getBtnConfirm()->getTitleText(), "Confirm");
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    EXPECT_EQ(pLogin->getBuyConsTimes(), 2);
    EXPECT_EQ(pLogin->getConsCrystalCost(), 100);

    press(m_board->getBtnConfirm());
    EXPECT_FALSE(shown(m_board));
    ASSERT_EQ(m_sink.sentRequests(), std::vector<std::string>({"1.8"}));
    // purchase number 2, buy type 1
    EXPECT_EQ(m_sink.last().body(), fromHex("02 01"));
}

TEST_F(BuyTiliTipBoardTest, StaminaPurchasesUsedUpLeadToTheRechargePanelAndSendNothing)
{
    openAt(1, 1, 3);
    EXPECT_FALSE(boxShown("box_can_buy"));
    EXPECT_TRUE(boxShown("box_cannot_buy"));
    EXPECT_EQ(text(m_board->getLabelBoardTitle()), "Notice");
    EXPECT_EQ(text(m_board->getLabelBoughtCount()), "Bought today: 2/2");
    EXPECT_EQ(m_board->getBtnConfirm()->getTitleText(), "Raise VIP");
    press(m_board->getBtnConfirm());
    EXPECT_TRUE(shown(Singleton<ChargePanel>::instance()));
    // Only the recharge window's VIP page asks how often today's gift was bought.
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.3"}));
}

TEST_F(BuyTiliTipBoardTest, BattleEnergyIsNeverLimitedAndBeyondTheLastRowCostsTheLastPrice)
{
    openAt(2, 2, 5, 0);
    EXPECT_TRUE(boxShown("box_can_buy"));
    EXPECT_FALSE(m_board->getLabelBoughtCount()->isVisible());
    EXPECT_EQ(text(m_board->getLabelBoardTitle()), "Buy battle energy");
    EXPECT_EQ(text(m_board->getLabelCrystalCost()), "90");
    EXPECT_EQ(text(m_board->getLabelTiliCount()), "2");
    EXPECT_EQ(Singleton<LoginManager>::instance()->getConsCrystalCost(), 90);
    press(m_board->getBtnConfirm());
    ASSERT_EQ(m_sink.sentRequests(), std::vector<std::string>({"1.8"}));
    EXPECT_EQ(m_sink.last().body(), fromHex("05 02"));
}

TEST_F(BuyTiliTipBoardTest, CancelClosesWithoutSending)
{
    openAt(1, 1, 1);
    press(m_board->getBtnCancel());
    EXPECT_FALSE(shown(m_board));
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_FALSE(shown(Singleton<ChargePanel>::instance()));
}

TEST_F(BuyTiliTipBoardTest, ACountOfTheOtherTypeLeavesThePreviousValues)
{
    openAt(1, 1, 1);
    press(m_board->getBtnCancel());
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    openAt(1, 2, 3);
    EXPECT_EQ(text(m_board->getLabelCrystalCost()), "50");
    EXPECT_EQ(text(m_board->getLabelBoughtCount()), "Bought today: 0/2");
    EXPECT_EQ(pLogin->getBuyConsTimes(), 1);
    EXPECT_EQ(pLogin->getConsCrystalCost(), 50);
}

struct UnpricedCase
{
    const char* pszFixture;
    int nCount;
    const char* pszPrice;
    const char* pszAmount;
};

class UnpricedPurchaseTest : public BuyTiliTipBoardTest, public ::testing::WithParamInterface<UnpricedCase>
{
};

TEST_P(UnpricedPurchaseTest, WithoutAPriceOrAnAmountNothingIsShownForItAndNothingIsSent)
{
    const UnpricedCase& c = GetParam();
    if (*c.pszFixture) useFixtureTables(c.pszFixture);
    openAt(1, 1, c.nCount);
    EXPECT_EQ(text(m_board->getLabelCrystalCost()), c.pszPrice);
    EXPECT_EQ(text(m_board->getLabelTiliCount()), c.pszAmount);
    press(m_board->getBtnConfirm());
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_FALSE(shown(Singleton<ChargePanel>::instance()));
}

// A count of 0, no price row for the first stamina purchase, no amount formula.
INSTANTIATE_TEST_SUITE_P(Cases, UnpricedPurchaseTest,
                         ::testing::Values(UnpricedCase{"", 0, "", "60"}, UnpricedCase{"nopricerows", 2, "", "60"},
                                           UnpricedCase{"noformulas", 1, "50", ""}));

}  // namespace

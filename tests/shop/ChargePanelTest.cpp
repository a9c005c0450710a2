// The recharge window on the shipped layouts: the page its open type chooses, the refusal while recharge
// is closed, the VIP progress, the package grid and its taps, and the VIP level-up board.

#include "RechargeWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/VIPUpgradeLevel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/View/ChargeMainView.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/ChargeTypeListCell.h"
#include "GameModule/GameShop/View/VipRightMainView.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"

// Opens the recharge panel through the board controller and reads the widgets it shows. The
// fixture constructor sets recharge open and VIP 0, open() pushes the panel and steps the harness,
// and a test then reads the page through digits, barFills and shownBox. Changed role attributes
// are brought to an open page by calling updateAttribuite by hand. ChargePanel, UIController and
// LoginManager are singletons shared between tests, so the destructor closes the boards again.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Role attribute that gates the recharge page: 1 lets it open, 0 brings the refusal tip.
const int kChargeOpenKey = 1028;

class ChargePanelTest : public RechargeWorld
{
protected:
    ChargePanelTest()
    {
        setOwnAttribute(kChargeOpenKey, 1);
        setOwnAttribute(RoleKey::kVipLevel, 0);
        setOwnAttribute(RoleKey::kVipExp, 0);
    }
    ~ChargePanelTest() override
    {
        // Runs before the base destructor, so the inherited harness can still step while the
        // boards close.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(20);
    }

    // The open type is set before the push, since it picks the page: false for recharge, true for
    // the VIP rights. The panel counts as shown even when recharge is refused; what is missing
    // then is its page. The check is an EXPECT because a fatal ASSERT cannot stand in a function
    // that returns a value.
    ChargePanel* open(bool bOpenType)
    {
        ChargePanel* pPanel = Singleton<ChargePanel>::instanceInit();
        pPanel->setOpenType(bOpenType);
        pPanel->pushUIBoard(false, nullptr, false, false);
        m_harness.step(20);
        EXPECT_TRUE(testsupport::isBoardShown(pPanel));
        return pPanel;
    }
    static std::string digits(CCWidgetLayer* pPage, const char* pszName)
    {
        LabelAtlas* pLabel = dynamic_cast<LabelAtlas*>(pPage->getChildUIWidgetByName(pszName));
        return pLabel ? pLabel->getStringValue() : "<none>";
    }
    // Collects the bars of the ordinary holder, then those of the top-level one. One bar per
    // holder gives two entries; a refresh that added a bar without removing the old one would make
    // the list longer.
    static std::vector<float> barFills(VipProgress& progress)
    {
        std::vector<float> fills;
        for (Widget* pHolder : {progress.boundWidget<Widget>("box_loading_bar"),
                                progress.boundWidget<Widget>("box_loading_bar_max")}) {
            CCObject* pNode = nullptr;
            CCARRAY_FOREACH(pHolder->getNodes(), pNode)
            {
                if (GameLoadingBar* pBar = dynamic_cast<GameLoadingBar*>(pNode)) fills.push_back(pBar->getPercent());
            }
        }
        return fills;
    }
    static bool shownBox(CCWidgetLayer* pPage, const char* pszName)
    {
        Widget* pBox = pPage->getChildUIWidgetByName(pszName);
        return pBox && pBox->isVisible();
    }
};

TEST_F(ChargePanelTest, TheOpenTypeChoosesThePageAndAClosedRechargeIsRefused)
{
    ChargePanel* pPanel = open(false);
    EXPECT_EQ(pPanel->getWidgetLayer(), pPanel->getChargeMainView());
    EXPECT_STREQ(pPanel->getModeuleName(), "ModuleChargeTitle");
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(20);

    setOwnAttribute(kChargeOpenKey, 0);
    // Takes away a tip left from before, so the check below reads the one from this opening.
    testsupport::takeShownTip();
    pPanel = open(false);
    m_harness.step(2);
    EXPECT_EQ(testsupport::takeShownTip(), "Recharge is not open yet.");
    // A refused opening leaves the panel without a page, so users of getWidgetLayer have to expect
    // null.
    EXPECT_EQ(pPanel->getWidgetLayer(), nullptr);
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(20);

    pPanel = open(true);
    EXPECT_EQ(pPanel->getWidgetLayer(), pPanel->getVipRightMainView());
    EXPECT_STREQ(pPanel->getModeuleName(), "ModuleVipRightTitle");
    // The rights page's way back to recharge is refused as well, and the rights stay.
    pPanel->openChargeView();
    EXPECT_EQ(testsupport::takeShownTip(), "Recharge is not open yet.");
    EXPECT_EQ(pPanel->getWidgetLayer(), pPanel->getVipRightMainView());
}

TEST_F(ChargePanelTest, TheProgressShowsTheExperienceTowardsTheNextLevel)
{
    // Level 3 needs 300.
    setOwnAttribute(RoleKey::kVipLevel, 2);
    setOwnAttribute(RoleKey::kVipExp, 150);
    ChargePanel* pPanel = open(false);
    ChargeMainView* pPage = pPanel->getChargeMainView();
    // 150 of 300 is 0.5, given as a fraction and not as a percentage. The value is exact in
    // binary, so comparing floats for equality works here.
    EXPECT_EQ(barFills(pPage->getVipProgress()), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(digits(pPage, "lb_next_num"), "150");
    EXPECT_EQ(digits(pPage, "lb_charge_percent"), "150/300");
    EXPECT_EQ(digits(pPage, "lb_vip_now"), "2");
    EXPECT_EQ(digits(pPage, "lb_vip_next"), "3");
    EXPECT_TRUE(shownBox(pPage, "box_vip_area"));
    EXPECT_FALSE(shownBox(pPage, "box_vip_max"));

    // Refreshed again and again, each holder keeps one bar.
    for (int i = 0; i < 3; ++i) pPage->updateAttribuite();
    EXPECT_EQ(barFills(pPage->getVipProgress()).size(), 2u);

    // At the top level the top group shows, the next level is the top and more experience fills the bars.
    setOwnAttribute(RoleKey::kVipLevel, 12);
    setOwnAttribute(RoleKey::kVipExp, 40000);
    pPage->updateAttribuite();
    EXPECT_TRUE(shownBox(pPage, "box_vip_max"));
    EXPECT_FALSE(shownBox(pPage, "box_vip_area"));
    EXPECT_EQ(digits(pPage, "lb_vip_next"), "12");
    EXPECT_EQ(digits(pPage, "lb_vip_max"), "12");
    EXPECT_EQ(barFills(pPage->getVipProgress()), (std::vector<float>{1.0f, 1.0f}));

    // Nothing needed for the next level fills the bars rather than dividing by it.
    ScopedTableRow free(VipConfig, 3, R"({"level": 3, "vipExp": 0})");
    // Back at level 2, the next level is 3, whose row now asks for 0. The plain quotient would be
    // 0/0, which is no number in floating point; the bars must show full instead.
    setOwnAttribute(RoleKey::kVipLevel, 2);
    setOwnAttribute(RoleKey::kVipExp, 0);
    pPage->updateAttribuite();
    EXPECT_EQ(barFills(pPage->getVipProgress()), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(digits(pPage, "lb_charge_percent"), "0/0");
}

TEST_F(ChargePanelTest, SevenPackagesFillFourRowsAndATapOnlyLogs)
{
    ChargePanel* pPanel = open(false);
    ChargeMainView* pPage = pPanel->getChargeMainView();
    ChargeListDataSource& source = pPage->getDataSource();
    // Two packages share a row, so 7 need 4 rows. cellForIndex counts places, not rows: 6 is the
    // seventh package and 7 the empty place beside it.
    EXPECT_EQ(source.numberOfCellsInTableView(pPage->getCellView()), 4u);
    // The last row's second place is asked for too: a hidden cell without a package.
    Cell* pLast = source.cellForIndex(pPage->getCellView(), 6);
    Cell* pPast = source.cellForIndex(pPage->getCellView(), 7);
    ASSERT_NE(dynamic_cast<ChargeTypeListCell*>(pLast), nullptr);
    EXPECT_TRUE(pLast->isVisible());
    EXPECT_FALSE(pPast->isVisible());

    ChargeTypeListCell* pGift = dynamic_cast<ChargeTypeListCell*>(source.cellForIndex(pPage->getCellView(), 0));
    ASSERT_NE(pGift, nullptr);
    EXPECT_EQ(std::string(pGift->getCrystalLabel()->getStringValue()), "300");
    EXPECT_EQ(std::string(pGift->boundWidget<Label>("lb_type_desc")->getStringValue()), "monthly gift");
    EXPECT_EQ(std::string(pGift->getPriceLabel()->getStringValue()), "Price: 25");
    EXPECT_EQ(std::string(pGift->getOfferLabel()->getStringValue()), "10 crystals every day");
    EXPECT_FALSE(pGift->boundWidget<ImageView>("img_recommend")->isVisible());
    ChargeTypeListCell* pRecommended = dynamic_cast<ChargeTypeListCell*>(source.cellForIndex(pPage->getCellView(), 2));
    ASSERT_NE(pRecommended, nullptr);
    EXPECT_EQ(std::string(pRecommended->getOfferLabel()->getStringValue()), "First recharge: 300 more");
    EXPECT_TRUE(pRecommended->boundWidget<ImageView>("img_recommend")->isVisible());

    setOwnAttribute(RoleKey::kZoneId, 4);
    // Cleared so that the counts below cover the taps alone. The search text has to keep the log's
    // own spelling, zondid.
    m_harness.captureLog().clear();
    pPage->itemCellTouched(pPage->getCellView(), pRecommended);
    EXPECT_EQ(m_harness.captureLog().count("zondid = 4"), 1);
    EXPECT_TRUE(m_sink.sentRequests().empty());
    EXPECT_EQ(pPanel->getWidgetLayer(), pPage);
    // A tap on the empty place does nothing at all.
    pPage->itemCellTouched(pPage->getCellView(), pPast);
    EXPECT_EQ(m_harness.captureLog().count("zondid"), 1);
}

TEST_F(ChargePanelTest, ARisenVipLevelShowsItsBoardOnce)
{
    ChargePanel* pPanel = open(false);
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    // The login manager holds the VIP level to compare with. With 2 stored and 3 in the role data,
    // updateAttribuite finds a rise, stores 3 and brings up the board; the later call finds 3
    // against 3 and stays quiet.
    pLogin->setLoginVIPLevel(2);
    setOwnAttribute(RoleKey::kVipLevel, 3);
    pPanel->updateAttribuite();
    EXPECT_EQ(pLogin->getLoginVIPLevel(), 3);
    m_harness.step(4);
    EXPECT_TRUE(testsupport::isBoardShown(Singleton<VIPUpgradeLevel>::instance()));
    Singleton<VIPUpgradeLevel>::instance()->close();
    m_harness.step(4);
    pPanel->updateAttribuite();
    m_harness.step(4);
    EXPECT_FALSE(testsupport::isBoardShown(Singleton<VIPUpgradeLevel>::instance()));
}

}  // namespace

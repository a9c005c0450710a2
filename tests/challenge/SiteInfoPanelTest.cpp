// The stage info panel: the fights left and the buy box, the sweep count and the sweep buttons' choices,
// the drop slots and their goods card, purchases below and at the VIP limit, and the pop-ups it opens.

#include "ChallengeWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameUI/SharedViews/SweepTipBoard.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/ChallengeBuyCountBoard.h"
#include "GameModule/GameWorldMap/View/MissionDropItemComponent.h"
#include "GameModule/GameWorldMap/View/SiteInfoComponent.h"
#include "GameModule/GameWorldMap/View/SiteInfoPanelHelp.h"
#include "GameModule/GameWorldMap/View/SweepResultBoard.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "support/ScopedTableRow.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"

// Drives one live stage info panel over a chosen stage and reads back its labels, boxes, pop-ups
// and the requests caught by the sink. A test sets attributes and tickets first, then show()
// selects the stage, builds or refreshes the panel and empties the sink, so what is recorded
// afterwards comes from the test's own steps. press() hands a button straight to the panel, while
// a few tests send real touches through m_touches. Server replies are played by calling MapManager
// directly. The pop-ups outlive a single press, so tests close them and step some frames before
// going on.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class SiteInfoPanelTest : public ChallengeWorld
{
protected:
    // Stamina 100 pays for sixteen fights at a cost of 6, more than the ten a sweep may hold, so
    // stamina limits nothing until a test lowers it.
    SiteInfoPanelTest()
    {
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
        setOwnAttribute(RoleKey::kStamina, 100);
    }
    // Order matters here: boards close first, while the panel that opened some of them still
    // exists, then the panel goes, then the recorder is unhooked, and the pool is drained last so
    // that autoreleased objects do not reach the next test.
    ~SiteInfoPanelTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(2);
        // A pop-up whose delayed show was under way comes up in those frames: it goes too, before its
        // singleton is deleted.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(2);
        if (m_pPanel) {
            // Two references are given back: removeFromParent() drops the scene's and release()
            // drops the one from new in show().
            m_pPanel->removeFromParent();
            m_pPanel->release();
        }
        // The manager holds a bare pointer to m_analytics, which dies with this fixture, so it
        // must be cleared here.
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
        m_harness.drainPool();
    }
    // The panel on screen over the selected stage.
    SiteInfoComponent* show(int nStageId, int nStars = 3, int nUsed = 0, int nBought = 0)
    {
        // The stage must be selected before the panel is built, because the first call passes no
        // stage to it; only the refresh branch below hands the selected element over.
        selectStage(nStageId, nStars, nUsed, nBought);
        if (!m_pPanel) {
            // Built once per test. Later calls reuse the same panel, which is why a board pointer
            // taken from it earlier can still be used after another show().
            m_pPanel = new SiteInfoComponent();
            EXPECT_TRUE(m_pPanel->init());
            CCDirector::sharedDirector()->getRunningScene()->addChild(m_pPanel);
        } else {
            m_pPanel->setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
        }
        m_harness.step(1);
        // Cleared after the frame, so that anything sent while selecting or opening does not count
        // as a result of the test's presses.
        m_sink.clear();
        return m_pPanel;
    }
    // Calls the handler directly, without touch or hit testing, so a button in a hidden box can be
    // pressed too. The name must belong to a Button, otherwise the cast passes null on. The two
    // frames let a requested pop-up come up.
    void press(const char* pszButton)
    {
        m_pPanel->onButton(dynamic_cast<Button*>(m_pPanel->getChildUIWidgetByName(pszButton)));
        m_harness.step(2);
    }
    std::string text(const char* pszName)
    {
        Widget* pWidget = m_pPanel->getChildUIWidgetByName(pszName);
        if (Label* pLabel = dynamic_cast<Label*>(pWidget)) return pLabel->getStringValue();
        if (Button* pButton = dynamic_cast<Button*>(pWidget)) return pButton->getTitleText();
        return "<none>";
    }
    // Looks at the widget's own flag and not at its parents'. A missing widget counts as hidden,
    // so an expected false alone does not prove that the name exists.
    bool visible(const char* pszName)
    {
        Widget* pWidget = m_pPanel->getChildUIWidgetByName(pszName);
        return pWidget && pWidget->isVisible();
    }
    // The body of the last sweep request: stage id and count as varints.
    std::string lastBody() { return testsupport::toHex(m_sink.last().body()); }

    // Stays null until the first show(); from then on the fixture owns one reference to it.
    SiteInfoComponent* m_pPanel = nullptr;
    RecordingAnalytics m_analytics;
};

// Stage 1030 allows five fights: two used leave 5 - 2 = 3, shown as "3/5". Seven used would give
// -2, yet the label stops at "0/5". Red text and the buy box appear only at zero, and stage 1010
// has no limit at all.
TEST_F(SiteInfoPanelTest, FightsLeftAndTheBuyBoxFollowTheStagesLimit)
{
    const struct
    {
        int m_nStage;
        int m_nUsed;
        const char* m_pszLeft;
        bool m_bRed;
        bool m_bBuyBox;
    } cases[] = {
        {1010, 0, "Unlimited", false, false},
        {1030, 2, "3/5", false, false},
        {1030, 5, "0/5", true, true},
        {1030, 7, "0/5", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszLeft);
        show(c.m_nStage, 3, c.m_nUsed);
        EXPECT_EQ(text("lb_fight_count_left"), c.m_pszLeft);
        const ccColor3B colour = m_pPanel->getChildUIWidgetByName("lb_fight_count_left")->getColor();
        const ccColor3B expected = c.m_bRed ? gRedColor : gLightWhiteLabelContent;
        EXPECT_TRUE(colour.r == expected.r && colour.g == expected.g && colour.b == expected.b);
        EXPECT_EQ(visible("box_btn_buy_show"), c.m_bBuyBox);
        EXPECT_EQ(visible("box_btn_buy_hide"), !c.m_bBuyBox);
    }
    // The panel still shows stage 1030, the last case of the loop.
    EXPECT_EQ(text("lb_site_name"), "Imp Warren");
    EXPECT_EQ(text("lb_tili_cost_num"), "6");
}

TEST_F(SiteInfoPanelTest, SweepCountIsBoundedByTicketsTenStaminaAndFightsLeft)
{
    // The count is the smallest of the tickets, stamina divided by cost, fights left and ten.
    // First row: 3 tickets, 60 / 6 = 10 and 10 - 2 = 8 give 3. A limit of -1 means unlimited, and
    // a cost of zero or less takes stamina out of the reckoning. The last row, 5 - 7 = -2, shows
    // that the result is not clamped at zero, so callers must expect negative counts.
    const struct
    {
        int m_nTickets, m_nStamina, m_nCost, m_nEnter, m_nUsed, m_nCount;
    } cases[] = {
        {3, 60, 6, 10, 2, 3},   {20, 30, 6, -1, 0, 5}, {20, 200, 6, 15, 0, 10},
        // A stage without a stamina cost is bounded by the rest only.
        {4, 0, 0, -1, 0, 4},    {20, 0, 0, 5, 2, 3},   {20, 0, 0, -1, 0, 10}, {20, 0, -3, -1, 0, 10},
        {0, 100, 6, -1, 0, 0},  {5, 100, 6, 5, 7, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SiteInfoComponent::computeSweepCount(c.m_nTickets, c.m_nStamina, c.m_nCost, c.m_nEnter, c.m_nUsed),
                  c.m_nCount);

    // Three tickets are the tightest bound here, and the count shows up in the button title as
    // well.
    giveTickets(3);
    setOwnAttribute(RoleKey::kStamina, 60);
    show(1010);
    EXPECT_EQ(m_pPanel->getSweepCount(), 3);
    EXPECT_EQ(text("btn_sweep_ten"), "Sweep 3 times");
    EXPECT_EQ(text("lb_ticket_count"), "3");
    // Five stamina do not pay for one fight, so the title changes although three tickets are still
    // there.
    setOwnAttribute(RoleKey::kStamina, 5);
    show(1010);
    EXPECT_EQ(text("btn_sweep_ten"), "Cannot sweep");
}

// The checks run in a fixed order: VIP level, then stars, then the sweep count. Each step below
// satisfies one more of them, so the refusal seen belongs to the next check.
TEST_F(SiteInfoPanelTest, TenSweepButtonTipsOrSendsByVipStarsAndSweepCount)
{
    SweepTipBoard* pTip = nullptr;
    // VIP 0 has no ten-sweep.
    show(1010, 3);
    press("btn_sweep_ten");
    pTip = m_pPanel->getSweepTipBoard();
    ASSERT_NE(pTip, nullptr);
    EXPECT_TRUE(shown(pTip));
    // The type tells the two refusals apart: false for the missing VIP level, true for missing
    // stars.
    EXPECT_FALSE(pTip->getTipsType());
    EXPECT_TRUE(m_sink.sentRequests().empty());
    pTip->close();
    // Closing takes some frames; without them the next shown() could still see this board.
    m_harness.step(20);

    setOwnAttribute(RoleKey::kVipLevel, 2);
    show(1010, 2);
    press("btn_sweep_ten");
    EXPECT_TRUE(shown(pTip));
    EXPECT_TRUE(pTip->getTipsType());
    EXPECT_TRUE(m_sink.sentRequests().empty());
    pTip->close();
    m_harness.step(20);

    // No tickets with stamina to spare: the reason as a tip, nothing sent.
    show(1010, 3);
    press("btn_sweep_ten");
    EXPECT_EQ(shownTip(), "Pass the stage with three stars first.");
    EXPECT_TRUE(m_sink.sentRequests().empty());

    // Out of stamina: ten sweeps are asked and the server's refusal tells why.
    setOwnAttribute(RoleKey::kStamina, 2);
    show(1010, 3);
    press("btn_sweep_ten");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.5"}));
    // stage 1010, 10 sweeps
    EXPECT_EQ(lastBody(), "F2 07 0A");

    setOwnAttribute(RoleKey::kStamina, 60);
    giveTickets(3);
    show(1010, 3);
    press("btn_sweep_ten");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.5"}));
    // The body is two varints: 1010 = 7 * 128 + 114, so the low byte is 114 with the top bit set,
    // F2, then 07. The count 03 comes from the three tickets, as 60 stamina would allow more.
    EXPECT_EQ(lastBody(), "F2 07 03");
}

TEST_F(SiteInfoPanelTest, SingleSweepsNeedThreeStarsExceptTheLoneButton)
{
    show(1020, 2);
    press("btn_sweep_once");
    EXPECT_TRUE(m_sink.sentRequests().empty());
    ASSERT_NE(m_pPanel->getSweepTipBoard(), nullptr);
    EXPECT_TRUE(m_pPanel->getSweepTipBoard()->getTipsType());
    m_pPanel->getSweepTipBoard()->close();
    m_harness.step(20);

    // Same stage and still two stars: this button skips the star check and sends at once.
    press("btn_sweep_once_alone");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.5"}));
    // stage 1020, 1 sweep
    EXPECT_EQ(lastBody(), "FC 07 01");
    m_sink.clear();
    show(1020, 3);
    press("btn_sweep_once");
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.5"}));
    // Three presses make three clicks, so the refused one sounds too.
    EXPECT_EQ(takeEffects("click.mp3"), 3);
}

TEST_F(SiteInfoPanelTest, DropsFillTheirSlotsInOrderAndLogWhatDoesNotFit)
{
    show(1010);
    const int expected[] = {21001, 30001};
    for (int i = 0; i < 2; ++i) {
        MissionDropItemComponent* pSlot = m_pPanel->getDropSlot(i);
        ASSERT_NE(pSlot->getGoodsDetail(), nullptr);
        EXPECT_EQ(pSlot->getGoodsDetail()->getGoodsVo()->getBaseId(), expected[i]);
        EXPECT_TRUE(pSlot->getImgBg()->isVisible());
    }
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(m_pPanel->getDropSlot(i)->getImgBg()->isVisible());

    // Seven entries for five slots, one of them with three parts instead of two.
    ScopedTableRow many(PositionConfig, 1099,
                        R"({"num": "3-9", "enterCount": -1, "expendConsValue": 6,
                            "rewardId": "0_21001|1_30001|0_21002|0_1_2|1_30002|0_21003|0_20001"})");
    // Emptied so that the log lines checked below come from this stage only.
    m_harness.captureLog().clear();
    show(1099);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(m_pPanel->getDropSlot(i)->getImgBg()->isVisible());
    // The malformed '0_1_2' uses up no slot: 21001, 30001 and 21002 fill slots 0 to 2, 30002 moves
    // into slot 3 and 21003 takes slot 4, which leaves none for 20001.
    EXPECT_EQ(m_pPanel->getDropSlot(3)->getGoodsDetail()->getGoodsVo()->getBaseId(), 30002);
    EXPECT_TRUE(logged("drop '0_1_2' is not 'type_id'"));
    EXPECT_TRUE(logged("drop '0_20001' finds no slot"));
}

TEST_F(SiteInfoPanelTest, ATapOnADropOpensItsCardAndADragOutOpensNothing)
{
    show(1010);
    const CCPoint item = worldCentre(m_pPanel->getDropSlot(0)->getImgBg());
    const CCPoint equip = worldCentre(m_pPanel->getDropSlot(1)->getImgBg());
    // Drops the clicks counted so far, so the final count of two covers the two taps and shows
    // that the drag made no sound.
    takeEffects("click.mp3");
    m_touches.drag(item, ccp(900, 600), 3);
    m_harness.step(1);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getGoods(), nullptr);

    m_touches.tap(item);
    m_harness.step(1);
    GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instance();
    EXPECT_EQ(pCard->getPage(), GoodsInfoBoard::kPageItemCard);
    EXPECT_EQ(pCard->getGoods(), m_pPanel->getDropSlot(0)->getGoodsDetail());
    // The card is modal: it goes before the next tap.
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(20);
    m_touches.tap(equip);
    m_harness.step(1);
    EXPECT_EQ(pCard->getPage(), GoodsInfoBoard::kPageEquipCard);
    EXPECT_EQ(takeEffects("click.mp3"), 2);
}

// VIP 1 may buy once a day for this stage and nothing has been bought yet, hence "0/1" and a
// purchase that goes through.
TEST_F(SiteInfoPanelTest, BelowTheLimitTheBuyBoardShowsThePriceAndSendsTheReset)
{
    setOwnAttribute(RoleKey::kVipLevel, 1);
    show(1030, 3, 5, 0);
    press("btn_buy_count");
    ChallengeBuyCountBoard* pBuy = m_pPanel->getBuyCountBoard();
    ASSERT_NE(pBuy, nullptr);
    EXPECT_TRUE(shown(pBuy));
    EXPECT_EQ(std::string(pBuy->boundWidget<Label>("lb_crystal_count")->getStringValue()), "20");
    EXPECT_EQ(std::string(pBuy->boundWidget<Label>("lb_reset_count")->getStringValue()), "Bought today: 0/1");
    MapManager* pMap = Singleton<MapManager>::instance();
    EXPECT_EQ(pMap->getResetCount(), 1);
    EXPECT_EQ(pMap->getResetCost(), 20);

    // Gives the board time to finish opening, since the confirm button is tapped by a real touch
    // and not through press().
    m_harness.advance(0.5);
    m_touches.tap(worldCentre(pBuy->getLayer()->getChildUIWidgetByName("btn_confirm")));
    m_harness.step(2);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"9.4"}));
    EXPECT_EQ(lastBody(), "86 08");
    // The reply carries a result code only, so the manager has to remember which stage, which
    // purchase and what price were asked for.
    EXPECT_EQ(pMap->getResetPositionId(), 1030);

    // The accepted purchase refills the panel and is reported with its price.
    pMap->getSelectPositonElement()->m_nChallengeCount = 0;
    // Zero means accepted. The used fights were set to 0 just before, so the refreshed label reads
    // 5 - 0 = 5 of 5.
    pMap->respSendResetChallengeTime(0);
    EXPECT_EQ(text("lb_fight_count_left"), "5/5");
    EXPECT_EQ(m_analytics.m_events.back(), "pointCharge:Stage challenges, purchase 1 of stage 1030:1:20");
}

TEST_F(SiteInfoPanelTest, AtTheLimitTheAlertLeadsToRechargeAndAtTheTopLevelARedTipSays)
{
    setOwnAttribute(RoleKey::kVipLevel, 1);
    // One purchase made at VIP 1 reaches the limit, so the alert comes up and the buy board is not
    // even created.
    show(1030, 3, 5, 1);
    press("btn_buy_count");
    EXPECT_EQ(m_pPanel->getBuyCountBoard(), nullptr);
    AlertBoard* pAlert = Singleton<AlertBoard>::instance();
    EXPECT_TRUE(shown(pAlert));
    // Plays the confirming answer by calling the panel's alert callback itself.
    m_pPanel->onAlert(pAlert, true);
    m_harness.step(2);
    EXPECT_TRUE(shown(Singleton<ChargePanel>::instance()));

    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(20);
    setOwnAttribute(RoleKey::kVipLevel, 12);
    // Twelve purchases at VIP 12 are again the limit, but no higher level is left to recharge for,
    // so a tip replaces the alert.
    show(1030, 3, 5, 12);
    press("btn_buy_count");
    EXPECT_EQ(shownTip(), Singleton<LocalString>::instance()->getStringByKey("22_vipMaxBuyCountTips"));
    EXPECT_FALSE(shown(pAlert));
}

TEST_F(SiteInfoPanelTest, StrategyHelpAndSweepResultBoardsOpenFromThePanel)
{
    show(1010);
    press("Button_help");
    SiteInfoPanelHelp* pHelp = m_pPanel->getHelpBoard();
    ASSERT_NE(pHelp, nullptr);
    EXPECT_TRUE(shown(pHelp));
    EXPECT_EQ(std::string(pHelp->boundWidget<Label>("Label_rule_name")->getStringValue()), "Stage rules");
    ASSERT_NE(pHelp->getScrollView()->getContainer(), nullptr);
    pHelp->close();
    m_harness.step(20);

    // An empty but present result is enough: the panel opens its result board on the reply, with
    // no button pressed.
    MapProtocol::WipeoutResultVO result;
    result.present = 1;
    Singleton<MapManager>::instance()->respSendPlayerWipeout(result);
    m_harness.step(2);
    ASSERT_NE(m_pPanel->getSweepResultBoard(), nullptr);
    EXPECT_TRUE(shown(m_pPanel->getSweepResultBoard()));
}

// Works on the board alone. show() is never called, so m_pPanel stays null and the destructor
// skips it.
TEST_F(SiteInfoPanelTest, AMissingRuleRowLeavesTheHelpEmptyWithALogLine)
{
    SiteInfoPanelHelp* pHelp = SiteInfoPanelHelp::create();
    pHelp->setWorldMappRuleType(777);
    pHelp->updateRuleRemark();
    EXPECT_TRUE(logged("rule 777 has no RuleRemarkConfig row"));
    EXPECT_EQ(std::string(pHelp->boundWidget<Label>("Label_rule_name")->getStringValue()), "");
}

}  // namespace

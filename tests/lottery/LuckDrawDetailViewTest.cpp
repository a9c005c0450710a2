// A module's page: the draw each button sends, the labels by module, the hot rewards by group and
// condition, what a refusal and a success do, and the information asked again after a free countdown.
#include "LotteryWorld.h"

#include <cmath>

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "GameModule/GameLuckDraw/View/LuckDrawDetailView.h"
#include "GameModule/GameLuckDraw/View/LuckDrawResultView.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class LuckDrawDetailViewTest : public LotteryWorld
{
protected:
    LuckDrawDetailView* openPage(int nModuleId, const std::vector<ModuleRow>& modules = sampleModules())
    {
        // The states and the module id are set before the window is created, so that it opens on
        // them. The requests sent while opening are dropped, which lets a test compare only what
        // its own taps send.
        storeInfo(modules);
        lottery()->setEnterLotteryType(nModuleId);
        LuckyDraw* pWindow = Singleton<LuckyDraw>::instanceInit();
        push(pWindow);
        takeRequests();
        return pWindow->getDetailView();
    }
    static std::string text(LuckDrawDetailView* pPage, const char* pszName)
    {
        Label* pLabel = dynamic_cast<Label*>(pPage->getChildUIWidgetByName(pszName));
        // "?" marks a missing widget or one that is not a Label, which keeps it apart from a label
        // that is empty.
        return pLabel ? pLabel->getStringValue() : "?";
    }
    std::string hotIds(LuckDrawDetailView* pPage)
    {
        std::string strIds;
        // The ids keep the order in which the page shows them, so comparing the string checks the
        // order as well as the choice.
        for (LuckyDrawConfigVo* pRow : pPage->getShownHotRows()) strIds += (strIds.empty() ? "" : ",") + std::to_string(pRow->getId());
        return strIds;
    }
    // The draw request the single button sends, as its body.
    std::string drawOne(LuckDrawDetailView* pPage)
    {
        tap(pPage->getChildUIWidgetByName("btn_buyOne"));
        const std::vector<std::string> sent = takeRequests();
        // An empty string means that the tap sent nothing, for instance because the button was
        // disabled.
        return sent.empty() ? "" : sent.back();
    }
};

TEST_F(LuckDrawDetailViewTest, TheMultipleButtonSaysFiveOnTheMonsterPage)
{
    for (int nModule : {1, 2, 3}) {
        SCOPED_TRACE(nModule);
        LuckDrawDetailView* pPage = openPage(nModule);
        EXPECT_EQ(text(pPage, "label_btn_ten"), nModule == 2 ? "Buy five" : "Buy ten");
        EXPECT_EQ(text(pPage, "tip_label"), nModule == 1 ? "Draw heroes" : nModule == 2 ? "Draw monsters" : "Draw equipment");
        EXPECT_EQ(pPage->getChildUIWidgetByName("key_panel")->isVisible(), nModule == 3);
        EXPECT_EQ(pPage->getChildUIWidgetByName("exchange_panel")->isVisible(), nModule != 3);
        // The window is a singleton that openPage pushes again for the next module, so it has to
        // be off the screen first.
        closeAll();
    }
}

TEST_F(LuckDrawDetailViewTest, TheSingleButtonDrawsFreeThenWithKeysThenForCrystal)
{
    const long long llLater = (kNow + 3600) * 1000;
    const struct
    {
        int nModule;
        bool bFree;
        int nKeys;
        const char* pszRequest;
        const char* pszPrice;
    } cases[] = {
        {1, true, 0, "26.2 01", "Free"},
        {1, false, 0, "26.2 03", "28"},
        {3, true, 1, "26.2 07", "Free"},
        {3, false, 1, "26.2 0A", "1"},
        {3, false, 0, "26.2 08", "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszRequest) + " keys " + std::to_string(c.nKeys));
        if (c.nKeys > 0) ownKeys(c.nKeys);
        const int nFreeType = c.nModule == 1 ? 1 : 7;
        // The page gets just the free type's state: one draw left with time 0, or none left and
        // the next one an hour away.
        LuckDrawDetailView* pPage =
            openPage(c.nModule, {{c.nModule, {{c.bFree ? 1 : 0, 1, nFreeType, c.bFree ? 0 : llLater}}}});
        EXPECT_EQ(text(pPage, "price_one"), c.pszPrice);
        EXPECT_EQ(drawOne(pPage), c.pszRequest);
        closeAll();
        // The package outlives a single case. A key left over from the fourth case would make the
        // fifth send 0A instead of 08.
        Singleton<BackpackManager>::instance()->getPackage(0)->removeAllGoods();
    }
}

TEST_F(LuckDrawDetailViewTest, ARefusalShowsItsTipAndGivesTheButtonsBack)
{
    LuckDrawDetailView* pPage = openPage(1);
    Button* pOne = dynamic_cast<Button*>(pPage->getChildUIWidgetByName("btn_buyOne"));
    EXPECT_EQ(drawOne(pPage), "26.2 01");
    // The button stays disabled while the draw waits for its reply, so a second tap cannot send
    // another draw.
    EXPECT_FALSE(pOne->isTouchEnabled());
    // Takes away any tip shown earlier, so the one read after the reply belongs to the refusal.
    testsupport::takeShownTip();
    reply(26, 2, drawReply(1, 0, 0, 0));
    EXPECT_EQ(testsupport::takeShownTip(), "Not enough crystals for this draw.");
    EXPECT_TRUE(pOne->isTouchEnabled());
    EXPECT_EQ(Singleton<UIController>::instance()->getTopBoard(), Singleton<LuckyDraw>::instance());
}

TEST_F(LuckDrawDetailViewTest, ASuccessOpensTheResultView)
{
    LuckDrawDetailView* pPage = openPage(1);
    drawOne(pPage);
    // Code 0 accepts the draw. No free draw is left and the next comes in a day, so the page under
    // the result view has to change its price from "Free" to 28.
    reply(26, 2, drawReply(0, 0, (kNow + 86400) * 1000, 0, {{0, 1, 6, 1}}));
    m_harness.step(5);
    EXPECT_NE(dynamic_cast<LuckDrawResultView*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);
    EXPECT_EQ(text(pPage, "price_one"), "28") << "the free draw is spent";
}

TEST_F(LuckDrawDetailViewTest, AHotRowOfAKingAndAJobShowsOnceForEither)
{
    ScopedTableRow king(MstKingConfig, 5, R"({"id": 5, "name": "Fifth", "job": 2})");
    ScopedTable rows(LotteryConfig);
    rows.removeAllRows();
    // The parts split by | are alternatives: 1_5 asks for king 5, 2_3 for job 3. King 5 has job 2
    // here and gets the row by its id alone, while 10103 gets it by its job. Row 2 wants king 7,
    // and row 3 belongs to group 2 while the page shows group 1, so neither appears in any case.
    rows.setRow(1, R"({"id": 1, "poolId": 1, "group": 1, "rewardType": 0, "detail": "21002", "hot": 1, "condition": "1_5|2_3"})");
    rows.setRow(2, R"({"id": 2, "poolId": 1, "group": 1, "rewardType": 0, "detail": "21001", "hot": 2, "condition": "1_7"})");
    rows.setRow(3, R"({"id": 3, "poolId": 1, "group": 2, "rewardType": 0, "detail": "21001", "hot": 1, "condition": ""})");
    const struct
    {
        int nKing;
        const char* pszShown;
    } cases[] = {{5, "1"}, {10103, "1"}, {1, ""}, {99, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKing);
        setOwnAttribute(RoleKey::kKingId, c.nKing);
        EXPECT_EQ(hotIds(openPage(1)), c.pszShown);
        closeAll();
    }
}

TEST_F(LuckDrawDetailViewTest, SixLowestRanksShowAndARewardOfAnotherKindLeavesItsPlaceEmpty)
{
    ScopedTable rows(LotteryConfig);
    rows.removeAllRows();
    // The rank falls as the id rises: row 9 has hot 1, row 4 has hot 6 and row 1 has hot 9. The
    // six lowest ranks are therefore rows 9 down to 4, and rows 3, 2 and 1 are left out.
    for (int nId = 1; nId <= 9; ++nId)
        rows.setRow(nId, R"({"id": )" + std::to_string(nId) + R"(, "poolId": 1, "group": 1, "rewardType": )" +
                             (nId == 8 ? "2" : "0") + R"(, "detail": "21002", "hot": )" + std::to_string(10 - nId) +
                             R"(, "condition": ""})");
    LuckDrawDetailView* pPage = openPage(1);
    EXPECT_EQ(hotIds(pPage), "9,8,7,6,5,4");
    // Row 8 comes second, so its panel is hot_panel1. It still counts as one of the six, but
    // nothing is drawn for it, and row 7 stays in the third panel instead of moving up.
    Widget* pSecond = pPage->getChildUIWidgetByName("hot_panel1");
    Widget* pThird = pPage->getChildUIWidgetByName("hot_panel2");
    // getNodes may be null, which counts here as no children.
    EXPECT_EQ(pSecond->getNodes() ? pSecond->getNodes()->count() : 0u, 0u) << "row 8 is of kind 2";
    EXPECT_EQ(pThird->getNodes() ? pThird->getNodes()->count() : 0u, 1u);
}

TEST_F(LuckDrawDetailViewTest, TheEquipmentPageShowsTheRowsOfTheRolesLevel)
{
    // Pool, group and hot of row 90 all suit this page, so only its two-number condition can keep
    // it out. The log is cleared for each level because every opening has to report the row anew.
    ScopedTableRow shortCondition(LotteryConfig, 90,
                                  R"({"id": 90, "poolId": 3, "group": 201, "rewardType": 1, "detail": "30001", "hot": 1, "condition": "0_5"})");
    for (int nLevel : {10, 30, 70}) {
        SCOPED_TRACE(nLevel);
        setOwnAttribute(RoleKey::kLevel, nLevel);
        m_harness.captureLog().clear();
        EXPECT_EQ(hotIds(openPage(3)), nLevel == 10 ? "11,13" : nLevel == 30 ? "11,12,13" : "13");
        EXPECT_TRUE(m_harness.captureLog().contains("id = 90 condition \"0_5\" is not three numbers"));
        closeAll();
    }
}

TEST_F(LuckDrawDetailViewTest, AnEndedCountdownAsksTheInformationAFewTimesWithGrowingWaits)
{
    // The free draw is due two seconds after the clock's start, and no request is ever answered,
    // so the page has to keep asking by itself.
    openPage(2, {{2, {{0, 2, 4, (kNow + 2) * 1000}}}});
    std::vector<int> askedAtFrame;
    // At 30 frames a second this covers 60 seconds. The five requests span only 1 + 2 + 4 + 8 = 15
    // seconds, so a sixth one after a doubled wait of 16 would still fall inside the loop and fail
    // the count.
    for (int nFrame = 0; nFrame < 60 * 30; ++nFrame) {
        m_harness.step(1);
        for (const std::string& strRequest : takeRequests()) {
            if (strRequest == "26.1") askedAtFrame.push_back(nFrame);
        }
    }
    ASSERT_EQ(askedAtFrame.size(), 5u);
    const int kSecond = 30;
    const int waits[] = {1, 2, 4, 8};
    // The gaps should be 30, 60, 120 and 240 frames; one frame of tolerance covers rounding in the
    // timers.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(askedAtFrame[i + 1] - askedAtFrame[i], waits[i] * kSecond, 1) << "wait " << i;
}

TEST_F(LuckDrawDetailViewTest, AGrantArrivingMeanwhileShowsFreeAtOnce)
{
    LuckDrawDetailView* pPage = openPage(2, {{2, {{0, 2, 4, (kNow + 1) * 1000}}}});
    int nAsks = 0;
    // Stops at the second request, while the page is still between two attempts. The limit of 300
    // frames ends the loop if the page never asks.
    for (int nFrame = 0; nFrame < 10 * 30 && nAsks < 2; ++nFrame) {
        m_harness.step(1);
        for (const std::string& strRequest : takeRequests()) nAsks += strRequest == "26.1";
    }
    ASSERT_EQ(nAsks, 2);
    EXPECT_EQ(text(pPage, "price_one"), "20");
    // Only the newer of the two requests is answered. Its free count of 1 has to change the price
    // at once and also end the repeated asking, which the last check confirms.
    reply(26, 1, infoReply(0, {{2, {{1, 2, 4, 0}}}}));
    EXPECT_EQ(text(pPage, "price_one"), "Free");
    m_harness.advance(30);
    EXPECT_TRUE(takeRequests().empty());
}

}  // namespace

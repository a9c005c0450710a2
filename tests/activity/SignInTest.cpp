// The sign-in page on the shipped calendar (group 1: thirty days, day 3 signed twice from VIP 2, day 5
// five Stamina Potions, day 6 fifty crystal): each day's look, what a touch does, the reply's tip and
// pop-up, and the countdown to the server zone's next day.
#include "ActivityWorld.h"

#include <cstdlib>
#include <ctime>

#include "Common/Singleton.h"
#include "GameModule/GameActivity/View/ActivityMainBorad.h"
#include "GameModule/GameActivity/View/SignInView.h"
#include "GameModule/GameActivity/View/SinInCell.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "support/NodeText.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"

// Checks the sign-in page by reading each day's state off its widgets and by handing touches
// straight to the page's own callback. The signed days are put in place first and the page is
// opened afterwards, so that it shows them. A touch on the day to sign leaves a pending row and
// sends a request, and the reply is turned into a tip and a pop-up from that row. Recorded
// requests and tips are emptied when taken, so a test takes them once before the step it wants to
// judge.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

class SignInTest : public ActivityWorld
{
protected:
    // "M" masked, "B" blinking, "." plain, for the first days of the grid.
    std::string looks(int nDays)
    {
        // One letter is added for each day. The mask is tested before the blink, so a masked day
        // reads "M" whatever its select image does. A missing cell ends the text with "?", which
        // shows in a failed comparison where the grid stopped.
        std::string strLooks;
        for (int i = 0; i < nDays; ++i) {
            SinInCell* pDay = dayAt(i);
            if (!pDay) return strLooks + "?";
            // Both conditions are needed: a select image that is visible but runs no action reads
            // as plain.
            const bool bBlink = pDay->getSelectImage()->isVisible() && pDay->getSelectImage()->numberOfRunningActions() > 0;
            strLooks += widgetNamed<ImageView>(pDay, "Image_Mask")->isVisible() ? "M" : bBlink ? "B" : ".";
        }
        return strLooks;
    }
    // Calls the page's table callback directly, so no screen position is involved. The index
    // counts from 0, so 3 is day 4. A failed ASSERT leaves this helper but not the test that
    // called it.
    void touchDay(int nIndex)
    {
        SinInCell* pDay = dayAt(nIndex);
        ASSERT_NE(pDay, nullptr);
        signIn()->itemCellTouched(signIn()->getCellView(), pDay);
        m_harness.step(10);
    }
    std::string poppedRewards()
    {
        GainRewarAct* pAct = topBoard<GainRewarAct>();
        if (!pAct) return "<none>";
        std::string strRewards;
        for (const CRewardVo& reward : pAct->getShowRewards())
            strRewards += std::to_string(reward.getKind()) + ":" + std::to_string(reward.getBaseId()) + "x" +
                          std::to_string(reward.getCount()) + " ";
        return strRewards;
    }
};

TEST_F(SignInTest, ThreeDaysSignedMaskTheirDaysAndTheFourthBlinksUntilItIsSigned)
{
    openActivity();
    EXPECT_EQ(looks(8), "MMMB....");
    takeRequests();
    touchDay(3);
    EXPECT_EQ(takeRequests(), std::vector<std::string>({"1.16"}));
    // The row counts days from 1 while the grid counts from 0, so index 3 gives 4.
    EXPECT_EQ(signIn()->getPendingRow()->getTimes(), 4);
    touchDay(4);
    EXPECT_TRUE(takeRequests().empty()) << "another day opens its card";
    GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instanceInit();
    EXPECT_EQ(pCard->getPage(), GoodsInfoBoard::kPageItemCard);
    ASSERT_NE(pCard->getGoods(), nullptr);
    EXPECT_EQ(pCard->getGoods()->getGoodsVo()->getBaseId(), 21001);
}

TEST_F(SignInTest, ADayShowsItsRewardCountAndTheVipDoubleMark)
{
    openActivity();
    SinInCell* pThird = dayAt(2);
    ASSERT_NE(pThird, nullptr);
    EXPECT_TRUE(widgetNamed<ImageView>(pThird, "Image_Vip")->isVisible());
    EXPECT_EQ(std::string(widgetNamed<Label>(pThird, "Label_Vip")->getStringValue()), "V2 double");
    EXPECT_TRUE(ccc3BEqual(widgetNamed<Label>(pThird, "Label_Vip")->getColor(), ccc3(153, 43, 0)));
    // Index 4 is day 5 with its five potions, and index 5 is day 6 with its fifty crystal.
    EXPECT_EQ(std::string(dayAt(4)->getNumLabel()->getStringValue()), "5");
    EXPECT_EQ(std::string(dayAt(5)->getNumLabel()->getStringValue()), "50");
    EXPECT_FALSE(widgetNamed<ImageView>(dayAt(4), "Image_Vip")->isVisible());
    EXPECT_EQ(widgetNamed<ImageView>(dayAt(4), "Image_Reward")->getNodes()->count(), 1u) << "the item's icon";
    EXPECT_EQ(widgetNamed<ImageView>(dayAt(5), "Image_Reward")->getNodes()->count(), 1u)
        << "the crystal's icon";
}

TEST_F(SignInTest, AVipDoubleDayOnceSignedSignsAgainAtItsLevelAndOffersRechargeBelow)
{
    // Three days are signed, the third of them once so far, and the last argument is 2, the level
    // on that day's "V2 double" mark. Index 2 therefore blinks again instead of being masked.
    setSignIn(3, 1, 2);
    openActivity();
    EXPECT_EQ(looks(4), "MMB.");
    takeRequests();
    touchDay(2);
    EXPECT_EQ(takeRequests(), std::vector<std::string>({"1.16"}));
    closeAll();

    // The same calendar one level lower: day 3 neither blinks nor is masked, and touching it
    // brings the recharge question instead of a request. The page was closed above so that it
    // opens on the new state.
    setSignIn(3, 1, 1);
    openActivity();
    EXPECT_EQ(looks(4), "MM..");
    touchDay(2);
    EXPECT_TRUE(takeRequests().empty());
    AlertBoard* pAlert = topBoard<AlertBoard>();
    ASSERT_NE(pAlert, nullptr);
    // The text wraps in the alert's box: its lines follow one another.
    EXPECT_EQ(testsupport::collectNodesText(pAlert->getBoxContent()),
              "Players of VIP 2 may sign in twicetoday. Recharge to reach it?");
    // The page listens for the answer while the alert is up. Once OK has played out the delegate
    // must be null again, so that the alert keeps no pointer to the page.
    EXPECT_EQ(pAlert->getDelegate(), signIn());
    pAlert->onButtonOK(pAlert->getBtnOk());
    m_harness.step(30);
    EXPECT_EQ(pAlert->getDelegate(), nullptr);
    EXPECT_TRUE(Singleton<ChargePanel>::instanceInit()->isOpened());
}

TEST_F(SignInTest, ThirtyDaysMakeEightLinesTheLastWithTwoDaysAndTwoEmptyPlaces)
{
    openActivity();
    EXPECT_EQ(signIn()->getDayRows().size(), 30u);
    // The grid has four days to a line: 30 days fill seven lines and leave two for an eighth.
    EXPECT_EQ(signIn()->getCellView()->getDataSource()->numberOfCellsInTableView(signIn()->getCellView()), 8u);
    // The bottom of the grid.
    signIn()->getCellView()->setContentOffset(ccp(0, 0), false);
    // These days are looked up only after the scroll, since a table view keeps cells just for the
    // lines in view. Indexes 28 and 29 are days 29 and 30; 30 and 31 are the places left over in
    // the last line.
    ASSERT_NE(dayAt(28), nullptr);
    ASSERT_NE(dayAt(29), nullptr);
    EXPECT_EQ(dayAt(29)->getSinInData()->getTimes(), 30);
    EXPECT_EQ(dayAt(30), nullptr);
    EXPECT_EQ(dayAt(31), nullptr);
}

TEST_F(SignInTest, TheReplyTipsThePendingDaysRewardAndPopsItUp)
{
    // The expected amounts follow the result: "03" doubles the day, so 5 potions become 10 and 50
    // crystal become 100, while "01" gives it once. The doubled crystal day has no tip and no
    // analytics event, though its pop-up still appears.
    const struct
    {
        const char* m_pszCase;
        int m_nCount;
        const char* m_pszResult;
        const char* m_pszTip;
        const char* m_pszPopped;
        bool m_bTracked;
    } cases[] = {
        {"an item day answered twice over", 4, "03", "Stamina Potion*10", "0:21001x10 ", false},
        {"a crystal day answered once", 5, "01", "Crystal*50", "3:3x50 ", true},
        {"a crystal day answered twice over", 5, "03", "", "3:3x100 ", false},
        {"nothing given", 5, "00", "", "<none>", false},
        // Refusals show the user module's tip for their code and give nothing.
        {"refused with a negative code (-17)", 5, "EF FF FF FF 0F", "Not enough gold.", "<none>", false},
        {"refused with a positive code", 5, "05", "The server is full, please try later.", "<none>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszCase);
        m_analytics.m_events.clear();
        // The number of signed days is also the index of the next day: with 4 signed, index 4 is
        // day 5. The same number can therefore set the calendar and choose the day to touch.
        setSignIn(c.m_nCount, 0, 0);
        openActivity();
        touchDay(c.m_nCount);
        // Drops any tip shown up to here, so the next one taken belongs to the reply.
        testsupport::takeShownTip();
        reply(1, 16, std::string("10 ") + c.m_pszResult);
        EXPECT_EQ(testsupport::takeShownTip(), c.m_pszTip);
        // The pop-up lists its rewards once its opening has played.
        m_harness.step(90);
        EXPECT_EQ(poppedRewards(), c.m_pszPopped);
        EXPECT_EQ(m_analytics.m_events, c.m_bTracked ? std::vector<std::string>({"freeCrystal:50: "})
                                                     : std::vector<std::string>());
        closeAll();
    }
}

TEST_F(SignInTest, AReplyThePageDidNotAskForShowsNothing)
{
    openActivity();
    testsupport::takeShownTip();
    // The success handler is called without a touch before it, so there is no pending day whose
    // reward could be shown.
    signIn()->onSignInSuccess(1);
    m_harness.step(10);
    EXPECT_EQ(testsupport::takeShownTip(), "");
    EXPECT_EQ(topBoard<GainRewarAct>(), nullptr);
}

TEST_F(SignInTest, TheCountdownAsksForTheCalendarOnceAtTheServerZonesNextDay)
{
    // The device's zone is apart from the server's: it plays no part.
    const char* pszOldZone = std::getenv("TZ");
    // The zone is copied because the pointer from getenv may no longer be valid after setenv. The
    // pointer itself is used later only to tell whether TZ was set at all.
    const std::string strOldZone = pszOldZone ? pszOldZone : "";
    setenv("TZ", "America/New_York", 1);
    // The C library takes up the changed TZ here; the second call at the end does the same for the
    // restored zone.
    tzset();
    setServerZoneTime(23, 59, 50);
    openActivity();
    // Ten seconds remain until midnight and the countdown adds one, so it ends just inside the new
    // day.
    EXPECT_EQ(SignInView::secondsToNextDay(), 11);
    takeRequests();
    // 9.5 of the 11 seconds pass without a request. The next 2.0 bring the total to 11.5, which is
    // past the end.
    m_harness.advance(9.5);
    EXPECT_TRUE(takeRequests().empty());
    // Numbers in the expected request are in base 128, lowest seven bits first: 89 06 is 9 + 6 *
    // 128 = 777, and FB 07 is 123 + 7 * 128 = 1019. The 03 between them counts the keys.
    m_harness.advance(2.0);
    // Player 777, the keys 1019, 1020 and 1021.
    EXPECT_EQ(takeRequests(), std::vector<std::string>({"1.4 89 06 03 FB 07 FC 07 FD 07"}));
    // Two more minutes would show a countdown that starts again or keeps asking.
    m_harness.advance(120.0);
    EXPECT_TRUE(takeRequests().empty()) << "once only";
    // A zone that was not set before is removed rather than set to an empty text, so later tests
    // see the same environment.
    if (pszOldZone)
        setenv("TZ", strOldZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace

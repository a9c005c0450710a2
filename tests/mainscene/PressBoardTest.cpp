// The gold press over the shipped VIP, price and formula tables: what it shows for the day's press count,
// what a press sends or opens instead, the success path, the double push and the return button.

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "GameModule/GameMainUI/View/PressDialog.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"

// Runs the gold press from its opening to the server's answer. openAt() puts the role, the
// crystals and the day's count in place, pushes the board and clears away what the opening played
// and posted; it sets these values anew on every call, since the board and the managers are shared
// singletons. press() then calls the submit handler, and a test reads the outcome from the labels,
// the recorded requests, the sounds, the tip or the prompt dialog. A press only sends a request;
// the count goes up when deliverReply() brings a success.
USING_NS_CC;
using testsupport::fromHex;

namespace {

const ccColor3B kGold = {242, 178, 48};
const ccColor3B kRed = {229, 69, 69};

bool sameColor(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// VIP 2 allows two presses a day; presses 1 to 3 cost 20, 40 and 60 crystals; formula 1023 asks for 10.
class PressBoardTest : public MainSceneTest
{
protected:
    PressBoardTest() { Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics); }
    void TearDown() override
    {
        // The manager holds a pointer to m_analytics, a member of this test, so it is cleared
        // before the test object is destroyed.
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
        MainSceneTest::TearDown();
    }

    LoginManager* login() { return Singleton<LoginManager>::instance(); }
    PressBorad* board() { return Singleton<PressBorad>::instanceInit(); }
    // The role's VIP level and crystals, the day's press count, and the board pushed and shown.
    void openAt(int nVipLevel, int nLevyCount, int nCrystals, int nLevel = 15)
    {
        setRole(nLevel, nVipLevel);
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1801", nCrystals)});
        login()->setLevyCount(nLevyCount);
        login()->setResBuyType(0);
        // Closing the board clears this flag, so each opening sets it again; tests read it to tell
        // that a close ran.
        board()->setIsPressOpened(true);
        board()->pushUIBoard(true, nullptr, true);
        m_harness.step(3);
        ASSERT_TRUE(shown(board()));
        ASSERT_NE(board()->getLabelCount(), nullptr);
        // The opening may have played sounds and posted hooks; without this step the checks in the
        // tests would include them.
        takeAudio("", "");
        m_hooks.names.clear();
    }
    void press() { board()->onSubmit(board()->getSubmitButton()); }
    PressDialog* shownDialog()
    {
        for (UIBoard* pBoard : m_ctrl->getShownBoards())
            if (PressDialog* pDialog = dynamic_cast<PressDialog*>(pBoard)) return pDialog;
        return nullptr;
    }
    std::string text(ui::Label* pLabel) { return pLabel->getStringValue(); }

    testsupport::RecordingRequestSink m_sink;
    RecordingAnalytics m_analytics;
};

struct ShownCase
{
    int nVipLevel;
    int nLevyCount;
    int nCrystals;
    const char* pszCount;
    bool bCountGold;
    bool bMessage;
    const char* pszPrice;
    bool bPriceGold;
};

TEST_F(PressBoardTest, ShowsPressesLeftAndThePriceOfTheNextPressInTheirColours)
{
    // Presses left are the VIP limit minus the presses already made, which are nLevyCount - 1.
    // With a limit of 2, count 2 leaves 1, count 3 leaves 0 and count 7 leaves -4, shown without
    // clamping. VIP 0 allows none, so count 1 gives 0/0. The count is red from 0 downwards, while
    // the price takes its colour from comparing it with the crystals.
    const ShownCase cases[] = {
        {2, 2, 100, "1/2", true, false, "40", true},
        {2, 3, 100, "0/2", false, true, "60", true},
        // Beyond the last priced press the last price holds.
        {2, 7, 100, "-4/2", false, true, "60", true},
        // Crystals equal to the price are enough; one fewer is not.
        {2, 2, 40, "1/2", true, false, "40", true},
        {2, 2, 39, "1/2", true, false, "40", false},
        {0, 1, 100, "0/0", false, true, "20", true},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE("VIP " + std::to_string(c.nVipLevel) + ", press " + std::to_string(c.nLevyCount) +
                     ", crystals " + std::to_string(c.nCrystals));
        openAt(c.nVipLevel, c.nLevyCount, c.nCrystals);
        EXPECT_EQ(text(board()->getLabelCount()), c.pszCount);
        EXPECT_TRUE(sameColor(board()->getLabelCount()->getColor(), c.bCountGold ? kGold : kRed));
        EXPECT_EQ(board()->getLabelMessage()->isVisible(), c.bMessage);
        EXPECT_EQ(text(board()->getLabelCrystalCount()), c.pszPrice);
        EXPECT_TRUE(sameColor(board()->getLabelCrystalCount()->getColor(), c.bPriceGold ? kGold : kRed));
        EXPECT_EQ(text(board()->getLabelGold()), "5");
        // Closed here, because pushing a board that is still pushed takes another path, which
        // closes it first.
        board()->close();
        m_harness.step(2);
    }
}

TEST_F(PressBoardTest, APressLeftSoundsAndSendsThePressNumberWithBuyTypeGold)
{
    openAt(2, 2, 100);
    press();
    EXPECT_EQ(takeAudio("playEffect", "gold_press.mp3"), 1);
    ASSERT_EQ(m_sink.sentRequests(), std::vector<std::string>({"1.8"}));
    // purchase number 2, buy type 0
    EXPECT_EQ(m_sink.last().body(), fromHex("02 00"));
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(PressBoardTest, NoPressLeftOpensTheRechargePromptWhileAHigherVipLevelExistsElseTheVipTip)
{
    openAt(2, 3, 100);
    press();
    // The sound comes even though no press is left and no request goes out.
    EXPECT_EQ(takeAudio("playEffect", "gold_press.mp3"), 1);
    EXPECT_TRUE(m_sink.requests().empty());
    m_harness.step(2);
    PressDialog* pDialog = shownDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->getPromptType(), PressDialog::kPressesUsedUp);
    EXPECT_FALSE(pDialog->getPanelCrystal()->isVisible());
    EXPECT_TRUE(pDialog->getPanelCount()->isVisible());
    EXPECT_EQ(pDialog->getCancelButton()->getTitleText(), "Not now");
    EXPECT_EQ(pDialog->getSubmitButton()->getTitleText(), "Raise VIP");
    pDialog->onSubmit(pDialog->getSubmitButton());
    m_harness.step(3);
    EXPECT_TRUE(shown(Singleton<ChargePanel>::instance()));
    EXPECT_EQ(shownDialog(), nullptr);
    // Only the recharge window's VIP page asks how often today's gift was bought.
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"23.3"}));

    // The recharge window and its request are cleared away, so the empty request list at the end
    // speaks only for the second press.
    Singleton<ChargePanel>::instance()->close();
    m_harness.step(2);
    m_sink.clear();
    // At VIP 12 there is no higher level to offer, so count 13 ends in a tip instead of the
    // prompt.
    openAt(12, 13, 100);
    testsupport::takeShownTip();
    press();
    EXPECT_EQ(testsupport::takeShownTip(), "No purchases left today, and your VIP level is the highest.");
    m_harness.step(2);
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(PressBoardTest, AClosedGoldPressShowsTheLevelTipAndSendsNothing)
{
    // Count, VIP level and crystals would allow a press; only role level 5 instead of the default
    // 15 stands in the way.
    openAt(2, 1, 100, 5);
    testsupport::takeShownTip();
    press();
    EXPECT_EQ(testsupport::takeShownTip(), "The gold press opens at a higher level.");
    EXPECT_EQ(takeAudio("playEffect", ""), 0);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(PressBoardTest, CrystalsUnderTheThresholdButOverThePriceOpenTheCrystalPrompt)
{
    useFixtureTables("pressthreshold");
    // 50 crystals cover the price but not the amount the fixture's formula asks for, so the two
    // checks disagree: the label stays gold while the press is refused.
    openAt(2, 1, 50);
    EXPECT_TRUE(sameColor(board()->getLabelCrystalCount()->getColor(), kGold)) << "the colour follows the price";
    EXPECT_EQ(text(board()->getLabelGold()), "5000");
    press();
    EXPECT_EQ(takeAudio("playEffect", "gold_press.mp3"), 0);
    EXPECT_TRUE(m_sink.requests().empty());
    m_harness.step(2);
    PressDialog* pDialog = shownDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->getPromptType(), PressDialog::kCrystalsShort);
    EXPECT_TRUE(pDialog->getPanelCrystal()->isVisible());
    EXPECT_FALSE(pDialog->getPanelCount()->isVisible());
    EXPECT_EQ(pDialog->getSubmitButton()->getTitleText(), "Recharge") << "the layout's title stays";
    // Cancelling must not lead on to the recharge window as submitting does.
    pDialog->onCancel(pDialog->getCancelButton());
    m_harness.step(3);
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_FALSE(shown(Singleton<ChargePanel>::instance()));
}

struct UnpricedPressCase
{
    const char* pszFixture;
    int nLevyCount;
};

class UnpricedPressTest : public PressBoardTest, public ::testing::WithParamInterface<UnpricedPressCase>
{
};

TEST_P(UnpricedPressTest, WithoutAPricedPressTheBoardShowsNoPriceAndSendsNothing)
{
    const UnpricedPressCase& c = GetParam();
    if (*c.pszFixture) useFixtureTables(c.pszFixture);
    // With 1000 crystals a shortage can't be the reason that nothing is sent.
    openAt(2, c.nLevyCount, 1000);
    EXPECT_EQ(text(board()->getLabelCrystalCount()), "");
    // Emptied after the opening, so the message found below must come from the press.
    m_harness.captureLog().clear();
    press();
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(takeAudio("playEffect", "gold_press.mp3"), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("nothing is sent")) << m_harness.captureLog().joined();
    m_harness.step(2);
    EXPECT_EQ(shownDialog(), nullptr);
}

// A press count of 0 or below, no price row of the gold press, no formula 1023 or 1024.
INSTANTIATE_TEST_SUITE_P(Cases, UnpricedPressTest,
                         ::testing::Values(UnpricedPressCase{"", 0}, UnpricedPressCase{"", -3}, UnpricedPressCase{"nopricerows", 1},
                                           UnpricedPressCase{"noformulas", 1}));

TEST_F(PressBoardTest, ASuccessCountsThePressTracksItRefreshesAndPlaysTheSuccessAnimationOnce)
{
    openAt(2, 1, 100);
    press();
    ASSERT_EQ(m_sink.sentRequests(), std::vector<std::string>({"1.8"}));
    // The count moves from 1 to 2 only with this reply. The event carries 20, the price of the
    // press just made, while the label already shows 40 for the next one.
    m_sink.deliverReply(0, fromHex("08 00"));
    EXPECT_EQ(login()->getLevyCount(), 2);
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>({"pointCharge:Gold press 1:1:20"}));
    EXPECT_EQ(text(board()->getLabelCount()), "1/2");
    EXPECT_EQ(text(board()->getLabelCrystalCount()), "40");
    ASSERT_NE(board()->getPressArmature(), nullptr);
    EXPECT_EQ(board()->getPressArmature()->getAnimation()->getCurrentMovementID(), "Gold2");
    ASSERT_FALSE(m_hooks.names.empty());
    EXPECT_EQ(m_hooks.names.front(), "PressBorad::onGetLevySuccess-PressUIButton");
    EXPECT_EQ(m_hooks.names.back(), "PressBorad::onGetLevySuccess-CloseUIButton");

    int nFrames = 0;
    while (board()->getPressArmature()->getAnimation()->getCurrentMovementID() == "Gold2" && nFrames < 200) {
        m_harness.step();
        ++nFrames;
    }
    EXPECT_GT(nFrames, 1);
    EXPECT_EQ(board()->getPressArmature()->getAnimation()->getCurrentMovementID(), "Gold1");
    m_harness.step(60);
    EXPECT_EQ(board()->getPressArmature()->getAnimation()->getCurrentMovementID(), "Gold1") << "the idle loops on";

    // A refused press changes nothing on the board.
    press();
    // Index 1 is the second request: the sink was not emptied, so numbering goes on from the first
    // press. The count stays 2 and no second event is recorded.
    m_sink.deliverReply(1, fromHex("08 01"));
    EXPECT_EQ(login()->getLevyCount(), 2);
    EXPECT_EQ(m_analytics.m_events.size(), 1u);
}

TEST_F(PressBoardTest, EnteringPostsThePressHook)
{
    setRole(15, 2);
    // Pushed by hand, because openAt() empties the hook list and would lose the one posted on
    // entry.
    board()->pushUIBoard(true, nullptr, true);
    m_harness.step(3);
    EXPECT_EQ(std::count(m_hooks.names.begin(), m_hooks.names.end(), "PressBorad::onEnter-PressUIButton"), 1);
}

TEST_F(PressBoardTest, PushingWhilePushedClosesTheBoardFirst)
{
    openAt(2, 1, 100);
    ASSERT_TRUE(board()->isPushed());
    board()->pushUIBoard(true, nullptr, true);
    // Read before a frame is stepped, so the close has to happen inside the second push itself;
    // the checks for the board's return come after the frames.
    EXPECT_FALSE(board()->getIsPressOpened()) << "the close ran";
    m_harness.step(3);
    EXPECT_TRUE(shown(board()));
    EXPECT_TRUE(board()->isPushed());
    const std::vector<UIBoard*> boards = m_ctrl->getShownBoards();
    EXPECT_EQ(std::count(boards.begin(), boards.end(), board()), 1);
}

TEST_F(PressBoardTest, TheReturnButtonSoundsOnEveryEventAndClosesOnRelease)
{
    openAt(2, 1, 100);
    ui::Button* pReturn = board()->getReturnBtn();
    ASSERT_NE(pReturn, nullptr);
    // Only the release may close. The flag is read right after each event, whereas the board's
    // absence from the screen is checked once three frames have passed.
    for (ui::TouchEventType type : {ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_MOVED, ui::TOUCH_EVENT_CANCELED}) {
        board()->_onCloseButton(pReturn, type);
        EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1) << type;
        EXPECT_TRUE(board()->getIsPressOpened()) << type;
    }
    board()->_onCloseButton(pReturn, ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(takeAudio("playEffect", "close.mp3"), 1);
    EXPECT_FALSE(board()->getIsPressOpened());
    m_harness.step(3);
    EXPECT_FALSE(shown(board()));
    EXPECT_FALSE(board()->isPushed());
}

}  // namespace

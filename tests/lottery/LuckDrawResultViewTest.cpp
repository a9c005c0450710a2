// The result view on the stepped director: when the rewards reach their places, the new hero's
// presentation, the owned hero's soul stones, the buttons' arrival, the price and the two buttons.
#include "LotteryWorld.h"

#include <algorithm>
#include <cmath>

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameLuckDraw/View/LuckDrawResultView.h"
#include "GameUI/Component/GoodsIconExt.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/PostedHooks.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"

// Opens a lottery result board in a world whose frames the test steps by hand, then reads what the
// board has done at chosen moments. The fixture carries the shared path: module info is stored, a
// draw is sent and answered, and the stored reply goes to a new view that is pushed on screen.
// From there a test advances a fixed time or steps until a reward has settled, so the checks share
// one running clock and their order matters. What the view tells the outside lands in two
// recorders, which have to outlive the open boards.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

class RecordingPage : public ILuckDraw
{
public:
    // Keeps the flag of each call in order, so a test can tell the report that gives the page its
    // buttons back (false) from the one that asks for another draw (true).
    void onLuckDraw(bool bAgain) override { m_calls.push_back(bAgain); }
    std::vector<bool> m_calls;
};

// "LotteryConfig" rows of the sample: a Luck Stone, hero 10001, hero 10002.
const int kLuckStoneRow = 6;
const int kHeroRow = 1;
const int kSecondHeroRow = 3;

// Registers the hook recorder for the life of a test. The constructor body runs after the members
// are built and the destructor body before they go, so the notifier never holds the address of a
// dead recorder.
class LuckDrawResultViewTest : public LotteryWorld
{
protected:
    LuckDrawResultViewTest() { Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks); }
    ~LuckDrawResultViewTest() override
    {
        // The boards go while the page they tell is alive.
        closeAll();
        // Comes after closeAll, so a hook posted while the boards close still finds a registered
        // recorder.
        Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
    }

    // The draw's reply arrives and its board opens, as the module page does.
    LuckDrawResultView* openResult(int nModule, LuckDrawType kind, const std::vector<RewardRow>& rewards)
    {
        // No free draw left: another draw is paid.
        storeInfo({{1, {{0, 1, 1, 0}, {0, 1, 3, 0}, {0, 1, 2, 0}}}, {3, {{0, 201, 7, 0}, {0, 201, 8, 0}}}});
        // The draw sent here is type 3 whatever module and kind the caller names; the view learns
        // those from setOperationType. The reply has to be in before that call, which takes the
        // last result from the lottery manager.
        lottery()->reqSendLottery(3);
        reply(26, 2, drawReply(0, 0, 0, 0, rewards));
        LuckDrawResultView* pView = LuckDrawResultView::create();
        EXPECT_NE(pView, nullptr);
        // The delegate is in place before the view is pushed, so a report made early in the
        // board's life already reaches the page.
        pView->setDelegate(&m_page);
        pView->setOperationType(lottery()->getLastResult(), nModule, kind);
        push(pView);
        return pView;
    }
    // Seconds from now until the place's node stands at its place (steps frame by frame); -1 when never.
    double secondsUntilPlaced(LuckDrawResultView* pView, int nPlace, double dLimit, int nTarget = -1)
    {
        // The check comes before the step, so a reward already in place gives 0 and leaves the
        // clock alone. At 30 frames a second a limit of 5 allows 151 checks, from frame 0 to frame
        // 150.
        for (int nFrame = 0; nFrame <= dLimit * 30; ++nFrame) {
            if (atPlace(pView, nPlace, nTarget)) return nFrame / 30.0;
            m_harness.step(1);
        }
        return -1;
    }
    // The reward of the place stands at the target place (its own by default).
    bool atPlace(LuckDrawResultView* pView, int nPlace, int nTarget = -1)
    {
        CCNode* pNode = pView->getRewardNode(nPlace);
        // A node still running an action does not count, even if it is passing over the target;
        // arrival means that the movement has ended.
        if (!pNode || pNode->numberOfRunningActions() > 0) return false;
        Widget* pPlace = pView->getPlace(nTarget < 0 ? nPlace : nTarget);
        // Both points are turned into world space because the reward and the place may have
        // different parents. The target is the middle of the place, and half a unit on each axis
        // is allowed for rounding.
        const CCPoint target = pPlace->convertToWorldSpace(ccp(pPlace->getSize().width / 2, pPlace->getSize().height / 2));
        const CCPoint now = pNode->getParent()->convertToWorldSpace(pNode->getPosition());
        return std::fabs(target.x - now.x) < 0.5f && std::fabs(target.y - now.y) < 0.5f;
    }

    testsupport::PostedHooks m_hooks;
    RecordingPage m_page;
};

TEST_F(LuckDrawResultViewTest, ASingleItemBringsTheButtonsAsSoonAsItIsInPlace)
{
    LuckDrawResultView* pView = openResult(1, kLuckDrawSingle, {{0, 2, kLuckStoneRow, 1}});
    EXPECT_FALSE(pView->isMulti());
    const float fStripY = widgetNamed(pView, "Panel_Btn")->getPositionY();
    // Target 2 counts from zero: the lone reward is number 0 but comes to rest on the third place
    // instead of its own.
    ASSERT_GE(secondsUntilPlaced(pView, 0, 5, 2), 0) << "at the third place";
    // One more frame lets the view act on the arrival before its state is read.
    m_harness.step(1);
    EXPECT_EQ(pView->getFinalWait(), 0);
    EXPECT_TRUE(widgetNamed<Button>(pView, "Button_Submit")->isTouchEnabled());
    m_harness.advance(0.6);
    EXPECT_FLOAT_EQ(widgetNamed(pView, "Panel_Btn")->getPositionY(), fStripY + 132);
    EXPECT_EQ(m_page.m_calls, std::vector<bool>{false}) << "told once the screen is dim";
}

// Measures when each of ten rewards settles and compares neighbours. Reward 2 is a new hero with a
// three second presentation, so reward 3 comes 0.25 + 3 = 3.25 seconds after it. Reward 6 is a
// hero already owned and adds no wait, so the gap before reward 7 stays at 0.25.
TEST_F(LuckDrawResultViewTest, ANewHeroHoldsBackEveryLaterRewardByItsPresentation)
{
    std::vector<RewardRow> rewards(10, RewardRow{0, 1, kLuckStoneRow, 1});
    rewards[2] = {0, 1, kHeroRow, 1};
    rewards[6] = {1, 1, kSecondHeroRow, 1};
    LuckDrawResultView* pView = openResult(1, kLuckDrawMulti, rewards);
    EXPECT_TRUE(pView->isMulti());
    m_harness.advance(0.2 + 1.6);
    std::vector<double> arrivals;
    double dElapsed = 0;
    for (int i = 0; i < 10; ++i) {
        const double dWait = secondsUntilPlaced(pView, i, 20);
        ASSERT_GE(dWait, 0) << "place " << i + 1;
        // Each wait is counted from the moment the previous one ended, so the sum gives the
        // arrival on one common time line.
        dElapsed += dWait;
        arrivals.push_back(dElapsed);
    }
    for (int i = 1; i < 10; ++i) {
        const double dGap = i == 3 ? 3.25 : 0.25;
        // The tolerance of 0.05 is wider than one frame (about 0.033), since an arrival can only
        // be seen on a frame boundary.
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], dGap, 0.05) << "place " << i + 1;
    }
}

TEST_F(LuckDrawResultViewTest, AnOwnedHeroTurnsIntoItsSoulStones)
{
    // The recovery text names stone 20002 and the amount 20, which is the number the icon's label
    // must show below.
    ScopedTableRow hero(PetConfig, 10002, R"({"id": 10002, "name": "Stone Golem", "soulStoneId": 20002, "recoveryGoods": "20002_20", "model": "10002", "star": 1})");
    LuckDrawResultView* pView = openResult(1, kLuckDrawSingle, {{1, 1, kSecondHeroRow, 1}});
    m_harness.advance(0.2 + 1.6 + 0.1);
    EXPECT_TRUE(pView->isTurnedToStones(0));
    ASSERT_NE(pView->getRewardIcon(0), nullptr);
    EXPECT_FALSE(pView->getRewardIcon(0)->isVisible()) << "the head shows until the stones come";
    m_harness.advance(0.4);
    EXPECT_TRUE(pView->getRewardIcon(0)->isVisible());
    ASSERT_NE(pView->getRewardIcon(0)->getExtCountLabel(), nullptr);
    EXPECT_STREQ(pView->getRewardIcon(0)->getExtCountLabel()->getString(), "20");
    EXPECT_NE(CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData("zuanshi"), nullptr);
    m_harness.advance(3);
    EXPECT_EQ(CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData("zuanshi"), nullptr)
        << "the effect's file goes when it is done";
}

// The amount is what follows the underscore: 20001_20 gives 20, while a lone 20 has no second
// piece and gives 0. The stone's id comes from soulStoneId, so it is found even when the amount is
// not.
TEST_F(LuckDrawResultViewTest, TheStoneCountIsTheSecondPieceOfTheRecovery)
{
    const struct
    {
        const char* pszRecovery;
        int nStones;
    } cases[] = {{"20001_20", 20}, {"20", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszRecovery);
        ScopedTableRow hero(PetConfig, 10001,
                            std::string(R"({"id": 10001, "soulStoneId": 20001, "recoveryGoods": ")") + c.pszRecovery + "\"}");
        int nStoneId = 0;
        // Starts at -1 so that an expected 0 proves the function wrote the value.
        int nStones = -1;
        LuckDrawResultView::getRecoveryNumByStone(10001, nStoneId, nStones);
        EXPECT_EQ(nStoneId, 20001);
        EXPECT_EQ(nStones, c.nStones);
    }
}

TEST_F(LuckDrawResultViewTest, ANewHeroIsPresentedAndItsFilesGoAfterwards)
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    LuckDrawResultView* pView = openResult(1, kLuckDrawSingle, {{0, 1, kHeroRow, 1}});
    m_harness.advance(0.2 + 1.6 + 0.1);
    EXPECT_NE(pArmatures->getArmatureData("pet_icon"), nullptr);
    // The buttons wait three seconds here, against 0 for a single plain item, because the hero's
    // presentation has to finish first.
    EXPECT_EQ(pView->getFinalWait(), 3);
    m_harness.advance(3.2);
    EXPECT_EQ(pArmatures->getArmatureData("pet_icon"), nullptr);
    EXPECT_EQ(pArmatures->getArmatureData("pet_xingxing"), nullptr);
    // Counts the one event by name, so other events recorded during the draw do not disturb the
    // check.
    EXPECT_EQ(std::count(m_analytics.m_events.begin(), m_analytics.m_events.end(), "customEvents:Ember Fox"), 1);
}

TEST_F(LuckDrawResultViewTest, AKindWithoutAMultipleTypeShowsOneRewardAndThePriceIsRedWhenShort)
{
    setOwnAttribute(RoleKey::kCrystal, 100);
    {
        // Gives type 2 of module 1 a count of 1. The view is asked for the multiple kind and
        // handed two rewards, yet it must go by the row and act as a single draw.
        ScopedTableRow single(LotteryTypeConfig, 2, R"({"id": 2, "moduleId": 1, "poolId": 1, "count": 1, "free": false, "costType": 3, "costCount": 280})");
        LuckDrawResultView* pView = openResult(1, kLuckDrawMulti, {{0, 1, kLuckStoneRow, 1}, {0, 1, kLuckStoneRow, 1}});
        EXPECT_FALSE(pView->isMulti());
        // The board is closed inside the block, while the replaced row still stands.
        closeAll();
    }
    LuckDrawResultView* pTen = openResult(1, kLuckDrawSingle, {{0, 1, kLuckStoneRow, 1}});
    EXPECT_EQ(std::string(widgetNamed<Label>(pTen, "Label_Cost")->getStringValue()), "28");
    const ccColor3B color = widgetNamed<Label>(pTen, "Label_Cost")->getColor();
    EXPECT_TRUE(color.r == gGoldYellowLabelTitle.r && color.g == gGoldYellowLabelTitle.g);
    closeAll();
    // The price is 28, so 100 crystals gave the normal colour and 10 must give red. The crystals
    // change before a new board is opened, because the colour is checked on a fresh view.
    setOwnAttribute(RoleKey::kCrystal, 10);
    pTen = openResult(1, kLuckDrawSingle, {{0, 1, kLuckStoneRow, 1}});
    EXPECT_TRUE(widgetNamed<Label>(pTen, "Label_Cost")->getColor().r == gRedColor.r &&
                widgetNamed<Label>(pTen, "Label_Cost")->getColor().g == gRedColor.g);
}

TEST_F(LuckDrawResultViewTest, ConfirmPostsOneHookClosesAndGivesThePageItsButtons)
{
    LuckDrawResultView* pView = openResult(1, kLuckDrawSingle, {{0, 1, kLuckStoneRow, 1}});
    m_harness.advance(3);
    // The page was already told false when the buttons arrived; clearing here leaves the report of
    // the tap alone in the list.
    m_page.m_calls.clear();
    m_hooks.clear();
    ASSERT_TRUE(tap(widgetNamed<Button>(pView, "Button_Submit")));
    m_harness.step(10);
    EXPECT_EQ(m_hooks.count("LuckDrawResultView::submitCallback-SubmitUIButton"), 1);
    EXPECT_EQ(m_page.m_calls, std::vector<bool>{false});
    // The cast also gives null when no board is on top, so this holds whether the page below is a
    // board or not.
    EXPECT_EQ(dynamic_cast<LuckDrawResultView*>(Singleton<UIController>::instance()->getTopBoard()), nullptr);
}

TEST_F(LuckDrawResultViewTest, DrawAgainSendsAnotherDrawOfTheKind)
{
    LuckDrawResultView* pView = openResult(1, kLuckDrawMulti, {{0, 1, kLuckStoneRow, 1}, {0, 1, kLuckStoneRow, 1}});
    m_harness.advance(5);
    // Drops the request that openResult sent itself, so that the list below holds the button's
    // request alone.
    takeRequests();
    m_page.m_calls.clear();
    ASSERT_TRUE(tap(widgetNamed<Button>(pView, "Button_DrawAgain")));
    m_harness.step(10);
    // The body names type 2, although openResult sent type 3. The view therefore works out the
    // type from its module and kind and does not repeat the last request.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"26.2 02"});
    EXPECT_EQ(m_page.m_calls, std::vector<bool>{true});
}

TEST_F(LuckDrawResultViewTest, TwelveRewardsPlaceTen)
{
    LuckDrawResultView* pView = openResult(1, kLuckDrawMulti, std::vector<RewardRow>(12, RewardRow{0, 1, kLuckStoneRow, 1}));
    m_harness.advance(0.2 + 1.6 + 0.1);
    EXPECT_TRUE(m_harness.captureLog().contains("12 rewards came; the first 10 are shown"));
    // The nodes exist before their rewards have settled: with gaps of 0.25 seconds the tenth lands
    // 9 x 0.25 = 2.25 seconds after the first, hence the longer wait before its place is checked.
    for (int i = 0; i < LuckDrawResultView::kPlaces; ++i) EXPECT_NE(pView->getRewardNode(i), nullptr);
    m_harness.advance(5);
    EXPECT_TRUE(atPlace(pView, 9));
}

}  // namespace

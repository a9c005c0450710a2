// The evil monster's screen on the shipped sample: the layered hit-point bar by the layer size of the
// designers' formula, the damage multipliers against the player's vigour, the fight button by the time
// left and the module's fight record, and the countdown.

#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameGoldMonster/View/GoldMstListPanel.h"
#include "GameModule/GameGoldMonster/View/VariationMstView.h"
#include "GameModule/GameGoldMonster/View/VariationMstWidget.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/FeatureWorld.h"
#include "support/GameWorld.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"

// Feeds the evil monster's screen records built in memory and reads back its widgets, its
// countdown and the board it opens. Two records meet in setEvilMst: the one passed in and the one
// GoldMstManager holds as the fight under way, whose id decides which monster is shown and whether
// the fight button works. The manager, the clock and the window are singletons, so a test sets the
// module's record before it calls setEvilMst. Most tests put the view straight on the scene; the
// last one goes through the GoldMonst window, which attaches its view only when the record
// arrives.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

const long kScreenServerNow = 1772668800;
const int kScreenMonster = 40001;
const int kOtherMonster = 40002;
// The own role's interaction points.
const int kScreenVigourKey = 2017;

// The size goes in as text because the table keeps an expression: "10000" gives {"id": 10031,
// "expression": "10000"}.
std::string layerSizeRow(const char* pszSize)
{
    return std::string(R"({"id": 10031, "expression": ")") + pszSize + "\"}";
}

bool sameScreenColour(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class EvilMonsterScreenTest : public ::testing::Test
{
protected:
    EvilMonsterScreenTest()
    {
        // A frame of 1/32 second is exact in binary floating point, so 32 frames add up to one
        // second without rounding error; the countdown test relies on whole seconds.
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 32, 777);
        Singleton<Clock>::instance()->adjustServerTime(kScreenServerNow);
    }
    ~EvilMonsterScreenTest() override
    {
        // Still null in tests that never call shownView, and null again after each case of the bar
        // test.
        if (m_pView) m_pView->removeFromParent();
        CC_SAFE_RELEASE(m_pView);
        Singleton<UIController>::instance()->closeAllBoard();
        // 40 frames are 1.25 seconds, in which the boards can finish closing while the harness is
        // still alive.
        m_harness.step(40);
    }

    // The screen on the running scene.
    VariationMstView* shownView()
    {
        // Overwrites the pointer, so a test that wants a second view must first remove and release
        // the one it has.
        m_pView = VariationMstView::create();
        if (!m_pView) return nullptr;
        // The fixture's own reference; the scene holds another through addChild.
        m_pView->retain();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        return m_pView;
    }
    // lEndFromNow is in seconds from the pinned server time, and the stay begins one hour before
    // the end.
    static GoldMstProtocol::EvilMstVO monster(long long llKey, int nHp, int nHpMax, long lEndFromNow,
                                              int nMonster = kScreenMonster)
    {
        GoldMstProtocol::EvilMstVO vo;
        vo.present = 1;
        vo.monsterId = nMonster;
        vo.hp = nHp;
        vo.maxHp = nHpMax;
        vo.endTime = (kScreenServerNow + lEndFromNow) * 1000LL;
        vo.stayTime = vo.endTime - 3600000LL;
        vo.evilMstId = llKey;
        vo.level = 12;
        return vo;
    }
    // Wraps the monster as the module's reply does; 320 is the damage that the last_exp label is
    // expected to show.
    static GoldMstProtocol::EvilMstInfoVO info(const GoldMstProtocol::EvilMstVO& vo)
    {
        GoldMstProtocol::EvilMstInfoVO result;
        result.present = 1;
        result.evilMst = vo;
        result.exp = 320;
        return result;
    }
    static std::string text(const char* pszKey) { return Singleton<LocalString>::instance()->getStringByKey(pszKey); }
    static std::string textOf(Label* pLabel) { return pLabel->getStringValue(); }

    cocos2d::testing::Harness m_harness;
    VariationMstView* m_pView = nullptr;
};

// One drawing of the bar: the layer size and hit points that go in, and the look that must come
// out.
struct BarCase
{
    const char* pszLayerSize;
    int nHp;
    int nHpMax;
    const char* pszImage;
    // A fraction from 0 to 1: of one layer, or of the full hit points when there is only one
    // layer.
    float fFill;
    bool bUnderShown;
    // Compared only when bUnderShown is true, so the cases without a lower layer leave it empty.
    ccColor3B underTint;
    const char* pszLayers;  // "" when the count and its sign are hidden
};

TEST_F(EvilMonsterScreenTest, TheBarShowsTheCurrentLayerOverTheTintOfTheOneBeneath)
{
    // The full layers below pick the colour, modulo seven. 25000 / 10000 is 2 full layers and half
    // of another: colour 2 (yellow), fill 0.5, count 3. At 70000 there are 7 full ones, so the
    // eighth layer is current with fill 0, and 7 % 7 = 0 gives red. 2147483647 % 7 = 1 gives
    // orange. With no full layer below, the bar is deep red. For size 50000 the fill is 20000 /
    // 40000 = 0.5, not 20000 / 50000.
    const BarCase cases[] = {
        // Two full layers under a half one: the third layer's colour over the second's tint.
        {"10000", 25000, 40000, "material/progress_yellow.png", 0.5f, true, {249, 118, 37}, "3"},
        // Less than a layer left: the last layer, deep red, alone.
        {"10000", 4000, 40000, "material/progress_red_deep.png", 0.4f, false, {}, ""},
        // A layer larger than the whole: one layer.
        {"50000", 20000, 40000, "material/progress_red_deep.png", 0.5f, false, {}, ""},
        // Seven full layers start the colours again.
        {"10000", 70000, 100000, "material/progress_red.png", 0.0f, true, {182, 91, 255}, "8"},
        {"10000", 75000, 100000, "material/progress_red.png", 0.5f, true, {182, 91, 255}, "8"},
        // Layers of one hit point and hit points at the int limit: the layer count stays an int (the float
        // of the hit points is 2^31), one past a multiple of seven.
        {"1", 2147483647, 2147483647, "material/progress_orange.png", 0.0f, true, {249, 66, 57}, "2147483648"},
        // No layer size: one layer, and no division by it.
        {"0", 2500, 4000, "material/progress_red_deep.png", 0.625f, false, {}, ""},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszLayerSize) + " " + std::to_string(c.nHp));
        // Must be in place before setEvilMst draws the bar; it lives for one pass of the loop, so
        // the next case sets its own size.
        ScopedTableRow layer(FormulaConfig, 10031, layerSizeRow(c.pszLayerSize));
        VariationMstView* pView = shownView();
        ASSERT_NE(pView, nullptr);
        VariationMstWidget* pWidget = pView->getMonsterWidget();
        // Ten minutes left and no other fight in the module, so hit points and layer size alone
        // decide the bar.
        pView->setEvilMst(info(monster(5, c.nHp, c.nHpMax, 600)));
        ASSERT_NE(pWidget->getCurrentBar(), nullptr);
        EXPECT_EQ(pWidget->getCurrentBarImage(), c.pszImage);
        EXPECT_FLOAT_EQ(pWidget->getCurrentBar()->getPercent(), c.fFill);
        EXPECT_EQ(widgetNamed(pWidget, "blood_loadingbar")->isVisible(), c.bUnderShown);
        if (c.bUnderShown) {
            EXPECT_TRUE(sameScreenColour(widgetNamed(pWidget, "blood_loadingbar")->getColor(), c.underTint));
        }
        // An empty string, whose first character is the terminator, marks a case where the number
        // and its sign are hidden.
        const bool bCounted = *c.pszLayers != '\0';
        EXPECT_EQ(widgetNamed<Label>(pWidget, "loading_text")->isVisible(), bCounted);
        EXPECT_EQ(widgetNamed(pWidget, "multiple")->isVisible(), bCounted);
        if (bCounted) {
            EXPECT_EQ(textOf(widgetNamed<Label>(pWidget, "loading_text")), c.pszLayers);
        }
        EXPECT_EQ(textOf(pWidget->getNameLabel()), "Bramble Imp");
        EXPECT_EQ(textOf(widgetNamed<Label>(pWidget, "levelLab")), "12");
        EXPECT_EQ(widgetNamed(pWidget, "modelLayer")->getNodes()->count(), 1u);
        // A second drawing replaces the bar.
        pWidget->setHpColorAndPercent(static_cast<float>(c.nHp), static_cast<float>(c.nHpMax));
        // The drawn bar is a plain node inside Panel_HpLoadingBar, a sibling of the lower bar.
        // Adding a new one without removing the old would make this 2.
        EXPECT_EQ(widgetNamed(pWidget, "blood_loadingbar")
                      ->getWidgetParent()
                      ->getChildByName("Panel_HpLoadingBar")
                      ->getNodes()
                      ->count(),
                  1u);
        // shownView is about to overwrite m_pView, so the view goes now. The macro also nulls the
        // pointer, which keeps the destructor from releasing the view a second time.
        m_pView->removeFromParent();
        CC_SAFE_RELEASE_NULL(m_pView);
    }
}

TEST_F(EvilMonsterScreenTest, AMultiplierThePlayerCannotPayForKeepsTheRateInForce)
{
    // Five points lie between the cost of rate 2 (3 points) and that of rate 3 (6 points), so one
    // is accepted and the other refused.
    testsupport::setOwnAttribute(kScreenVigourKey, 5);
    VariationMstView* pView = shownView();
    ASSERT_NE(pView, nullptr);
    const int kCosts[VariationMstView::kRates] = {1, 3, 6, 9, 12};
    // Rates count from 1 while the cost array and the buttons count from 0: button 2 stands for
    // rate 3.
    for (int nRate = 1; nRate <= VariationMstView::kRates; ++nRate)
        EXPECT_EQ(VariationMstView::vigourCost(nRate), kCosts[nRate - 1]);

    EXPECT_FALSE(widgetNamed(pView, "damage_panel")->isVisible());
    // The button of the rate in force is the disabled one; at the start that is rate 1.
    EXPECT_FALSE(pView->getDamageButton(0)->isEnabled());
    pView->handlePercent();
    EXPECT_TRUE(widgetNamed(pView, "damage_panel")->isVisible());
    EXPECT_TRUE(pView->getDamageButton(2)->isEnabled());

    // Taking the tip also discards it, so the one read after the press comes from that press.
    testsupport::takeShownTip();
    pView->handleDamageBtn(pView->getDamageButton(2));
    EXPECT_EQ(testsupport::takeShownTip(), text("12_lackZhanyi"));
    EXPECT_EQ(pView->getDamageRate(), 1);
    // A refusal leaves the panel open for another choice; an accepted rate closes it.
    EXPECT_TRUE(widgetNamed(pView, "damage_panel")->isVisible());

    pView->handleDamageBtn(pView->getDamageButton(1));
    EXPECT_EQ(pView->getDamageRate(), 2);
    // Shows what one fight costs at the new rate: 3 for rate 2.
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "tiliCount")), "3");
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "percent_text")), text("12_damagePercent200") + "200%");
    EXPECT_FALSE(widgetNamed(pView, "damage_panel")->isVisible());
    EXPECT_FALSE(pView->getDamageButton(1)->isEnabled());
    // Only shown: nothing is spent.
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "Label_zhanyi")), "5");
}

TEST_F(EvilMonsterScreenTest, WithoutARecordTheFightSaysTheMonsterHasGone)
{
    VariationMstView* pView = shownView();
    ASSERT_NE(pView, nullptr);
    // A default record carries no monster. The fight button stays enabled all the same, because
    // pressing it is what brings up the message.
    pView->setEvilMst(GoldMstProtocol::EvilMstInfoVO());
    EXPECT_TRUE(widgetNamed<Button>(pView, "btnFight")->isTouchEnabled());
    EXPECT_TRUE(widgetNamed<Button>(pView, "btnFight")->isBright());
    // The fight history asks for nothing, so it is greyed and takes no touch.
    EXPECT_FALSE(widgetNamed<Button>(pView, "btnFightHistory")->isTouchEnabled());
    EXPECT_FALSE(widgetNamed<Button>(pView, "btnFightHistory")->isBright());
    EXPECT_EQ(pView->getMonsterWidget()->getCurrentBar(), nullptr);
    EXPECT_EQ(pView->getLeftTime(), 0);
    testsupport::takeShownTip();
    pView->handleFight();
    EXPECT_EQ(testsupport::takeShownTip(), "This evil monster has left the tower.");
    // A few frames in which a formation board would have come up, had the fight opened one.
    m_harness.step(3);
    EXPECT_FALSE(testsupport::isBoardShown(static_cast<FormatAlterTipBoard*>(pView->getFormatTipBoard())));
}

TEST_F(EvilMonsterScreenTest, TheCountdownOfTheFightUnderWayEndsItsRecord)
{
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // Same id, 5, as the record shown next, so the screen treats the fight as its own and keeps
    // the button enabled.
    pGold->setFightMstInfoVo(info(monster(5, 10, 30, 90)));
    VariationMstView* pView = shownView();
    ASSERT_NE(pView, nullptr);
    pView->setEvilMst(pGold->getFightMstInfoVo());
    EXPECT_TRUE(widgetNamed<Button>(pView, "btnFight")->isTouchEnabled());
    // The end is 90 seconds ahead, yet the display stands at 89 before a single frame has passed.
    EXPECT_EQ(pView->getLeftTime(), 89);
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "Label_LeftTime")), "00:01:29");
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "last_exp")), "320");
    // The screen took the record: the module's is cleared.
    EXPECT_EQ(pGold->getFightEvilMstVo().evilMstId, 0);
    // Each second's tick may come a frame late.
    m_harness.advance(88.5f);
    // 88 whole seconds have ticked away: 89 - 88 = 1. The extra half second covers a late tick.
    EXPECT_EQ(pView->getLeftTime(), 1);
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "Label_LeftTime")), "00:00:01");
    // Put back because setEvilMst cleared it; only then can the check below show that reaching
    // zero clears it again.
    pGold->setFightMstInfoVo(info(monster(5, 10, 30, 90)));
    // Brings the total to 89.5 seconds, past the 89th tick, which takes the time from 1 to 0.
    m_harness.advance(1.0f);
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "Label_LeftTime")), "00:00:00");
    EXPECT_EQ(pGold->getFightEvilMstVo().evilMstId, 0);
    // The countdown has stopped: three more seconds leave it at 0 and not below.
    m_harness.advance(3.0f);
    EXPECT_EQ(pView->getLeftTime(), 0);
}

TEST_F(EvilMonsterScreenTest, AnotherFightUnderWayShowsItsMonsterWithAnEmptyBar)
{
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // Id 6 is under way in the module, while the screen is about to be given id 5.
    pGold->setFightMstInfoVo(info(monster(6, 10, 30, 90, kOtherMonster)));
    VariationMstView* pView = shownView();
    ASSERT_NE(pView, nullptr);
    // Draws a third of a bar first, so the 0 expected below has to come from setEvilMst emptying
    // it.
    pView->getMonsterWidget()->setHpColorAndPercent(10, 30);
    pView->setEvilMst(info(monster(5, 10, 30, 90)));
    EXPECT_FALSE(widgetNamed<Button>(pView, "btnFight")->isTouchEnabled());
    EXPECT_FALSE(widgetNamed<Button>(pView, "btnFight")->isBright());
    // The module's record wins over the one passed in, for the id as well as for the name.
    EXPECT_EQ(pView->getFightKey(), 6);
    EXPECT_EQ(textOf(pView->getMonsterWidget()->getNameLabel()), "Cave Bat");
    ASSERT_NE(pView->getMonsterWidget()->getCurrentBar(), nullptr);
    EXPECT_FLOAT_EQ(pView->getMonsterWidget()->getCurrentBar()->getPercent(), 0.0f);
    // The shown monster's own countdown replaces the stopped time.
    EXPECT_EQ(textOf(widgetNamed<Label>(pView, "Label_LeftTime")), "00:01:29");
}

TEST_F(EvilMonsterScreenTest, TheFightOpensTheEvilMonsterFormationWithTheRateAndTheMonster)
{
    // Enough for rate 5, which costs 12.
    testsupport::setOwnAttribute(kScreenVigourKey, 20);
    VariationMstView* pView = shownView();
    ASSERT_NE(pView, nullptr);
    // An id above 32 bits and a monster other than the default show whether the board gets both
    // values unaltered.
    GoldMstProtocol::EvilMstVO vo = monster((1LL << 36) + 1, 2500, 4000, 600, kOtherMonster);
    // The owner's player id, the record's tenth field, is not the monster's id.
    vo.ownerId = 777;
    pView->setEvilMst(info(vo));
    pView->handlePercent();
    // Button 4 counts from 0, so it sets rate 5, the value the board must receive.
    pView->handleDamageBtn(pView->getDamageButton(4));
    pView->handleFight();
    m_harness.step(5);
    auto* pBoard = static_cast<FormatAlterTipBoard*>(pView->getFormatTipBoard());
    // The cast checks nothing at run time; the assertion stops the test before a missing board is
    // used.
    ASSERT_NE(pBoard, nullptr);
    EXPECT_TRUE(testsupport::isBoardShown(pBoard));
    EXPECT_EQ(pBoard->getFormatType(), kFormatAlterGoldMst);
    EXPECT_EQ(pBoard->getDamageRate(), 5);
    EXPECT_EQ(pBoard->getTargetId(), (1LL << 36) + 1);
    EXPECT_EQ(pBoard->getMstBaseId(), kOtherMonster);
    EXPECT_EQ(pBoard->getFightEvilMstVo().hp, 2500);
}

TEST_F(EvilMonsterScreenTest, AMonsterTheTableLacksShowsWithoutFigureOrName)
{
    VariationMstView* pView = shownView();
    ASSERT_NE(pView, nullptr);
    m_harness.captureLog().clear();
    pView->setEvilMst(info(monster(5, 2500, 4000, 600, 99999)));
    EXPECT_EQ(textOf(pView->getMonsterWidget()->getNameLabel()), "");
    // The layer that holds one node for a known monster stays empty, and the rest of the screen is
    // still drawn.
    EXPECT_EQ(widgetNamed(pView->getMonsterWidget(), "modelLayer")->getNodes()->count(), 0u);
    EXPECT_TRUE(m_harness.captureLog().contains("99999"));
}

TEST_F(EvilMonsterScreenTest, ARowsRecordShowsTheScreenInTheWindowAndReturnGoesBackToTheList)
{
    GoldMonst* pWindow = Singleton<GoldMonst>::instanceInit();
    // The list is opened first, so that the window has a view to return to when the monster's
    // screen is closed.
    pWindow->forceMonstList(true, GoldMonst::kEntranceItemSource);
    pWindow->setOpenType(GoldMonst::kViewList);
    pWindow->pushUIBoard(true, nullptr);
    m_harness.step(3);
    pWindow->openVariation((1LL << 36) + 1, GoldMonst::kViewList);
    ASSERT_NE(pWindow->getVariationView(), nullptr);
    // The view exists but is not attached yet: it waits for the record, though the window already
    // gives the new module name.
    EXPECT_EQ(pWindow->getVariationView()->getParent(), nullptr);
    EXPECT_EQ(std::string(pWindow->getModeuleName()), "Variation");

    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // Does by hand what a reply leads to: the module holds the record and its listeners are told.
    // The window reacts to the notification by showing the view.
    pGold->setFightMstInfoVo(info(monster((1LL << 36) + 1, 2500, 4000, 600)));
    pGold->m_goldMstEvents.notifyInterface(
        [pGold](IUpdateGoldMstData* pListener) { pListener->backEvilMst(pGold->getFightMstInfoVo()); });
    m_harness.step(3);
    EXPECT_NE(pWindow->getVariationView()->getParent(), nullptr);
    // The list is only detached, not destroyed; closing the monster's screen attaches it again.
    EXPECT_EQ(pWindow->getListPanel()->getParent(), nullptr);
    EXPECT_EQ(pWindow->getVariationView()->getRecord().hp, 2500);

    // From the monster's screen the close button goes back one view, so the board itself must
    // still be shown afterwards.
    pWindow->onCloseButton(nullptr);
    m_harness.step(3);
    EXPECT_TRUE(testsupport::isBoardShown(pWindow));
    EXPECT_NE(pWindow->getListPanel()->getParent(), nullptr);
    EXPECT_EQ(std::string(pWindow->getModeuleName()), "intruder");
}

}  // namespace

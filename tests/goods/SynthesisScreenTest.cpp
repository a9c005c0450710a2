// The synthesis window on the board stack: its pages and recipe grid, the chosen recipe's target and
// materials, the synthesis button, the effects after a success, the arrows and the close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCLabelAtlas.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewExt.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquip/View/EquipSynthesisCell.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameModule/GameEquip/View/SynthesisItemBox.h"
#include "GameModule/GameEquip/View/SynthesisOptBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GoodsWorld.h"
#include "UIButton.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/RenderChecks.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
using namespace cocos2d::ui;
using goodstest::backpackOf;
using goodstest::itemRecord;
using goodstest::recipe;
using goodstest::recipeIds;
using testsupport::fromHex;

namespace {

// Runs the synthesis window through its public handlers with a role of level 19 and 100000 gold. A
// test changes attributes or goods first, then calls open, and only then uses widget, label,
// choose or material, since those read m_pScreen, which is null until open sets it. Requests are
// recorded in m_sink, which is declared before the harness and so outlives it.
class SynthesisScreenTest : public ::testing::Test
{
protected:
    SynthesisScreenTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
        // Widgets find their pictures by frame name in this shared cache, so the sheets are loaded
        // before the window is opened.
        pFrames->addSpriteFramesWithFile("android/ui/Equip/EquipSynthesis0.plist");
        pFrames->addSpriteFramesWithFile("android/ui/Common/Common1.plist");
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        // The gold covers the 5000 of recipe 3 many times over, so a test about too little gold
        // has to lower it itself.
        testsupport::setOwnAttributes({{RoleKey::kLevel, 19}, {RoleKey::kGold, 100000}});
        // The forge's replies go to the equipment module, which runs whenever its screens can open.
        Singleton<EquipManager>::instance()->startRun();
    }
    ~SynthesisScreenTest() override
    {
        // peekInstance is used with a null check, so tearing down does not depend on the manager
        // still being there.
        if (EquipManager* pEquip = Singleton<EquipManager>::peekInstance()) pEquip->stopRun();
        Singleton<UIController>::instance()->closeAllBoard();
        // Closing finishes over the next frames; they run before the pool is drained, so what the
        // boards release on the way out is freed within this test.
        m_harness.step(2);
        m_harness.drainPool();
    }

    // Recipe 3 takes 10 jade (21003), 2 luck stones (21002) and 5000 gold.
    void hold(int nJade, int nLuck)
    {
        // Old stacks go first, so the amounts held are exactly the ones given even when an earlier
        // call held more.
        m_pMain->removeAllGoods();
        m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21003, 1, nJade), itemRecord(0, 21002, 2, nLuck)}));
    }
    // The window is a singleton taken from its own accessor, not created here. The second of
    // frames lets it finish coming in before a test looks at it.
    EquipSynthesis* open()
    {
        m_pScreen = Singleton<EquipSynthesis>::instance();
        m_pScreen->pushUIBoard(false, nullptr, false, false);
        m_harness.advance(1.0);
        return m_pScreen;
    }
    Widget* widget(const char* pszName) { return m_pScreen->getWidgetLayer()->getChildUIWidgetByName(pszName); }
    std::string label(const char* pszName)
    {
        Label* pLabel = dynamic_cast<Label*>(widget(pszName));
        return pLabel ? pLabel->getStringValue() : "<none>";
    }
    // A button counts as armed only when it takes touches and looks bright; failing either is
    // enough to call it off.
    bool armed(Widget* pButton) { return pButton->isTouchEnabled() && pButton->isBright(); }
    // Chooses the recipe at that place of the grid as a tap on its cell does.
    void choose(int nIndex)
    {
        m_pScreen->itemCellTouched(m_pScreen->getCellView(), m_pScreen->cellForIndex(m_pScreen->getCellView(), nIndex));
    }
    // The icons follow the order of the recipe's materials, for recipe 3 jade at 0 and luck stone
    // at 1. The cast and the index are unchecked, so tests assert the count of icons before
    // reading one.
    GoodsIconSyn* material(int nIndex)
    {
        return static_cast<GoodsIconSyn*>(m_pScreen->getMaterialIcons()->objectAtIndex(nIndex));
    }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    GridBackpack* m_pMain = nullptr;
    EquipSynthesis* m_pScreen = nullptr;
};

TEST_F(SynthesisScreenTest, OpensOnTheEquipmentPagesOfTheLevelsTheRoleSees)
{
    open();
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    EXPECT_EQ(m_pScreen->getSynthesisType(), 1);
    // Levels 5 and 20 are seen at level 19, which starts on the first page.
    EXPECT_EQ(m_pScreen->getPageView()->getPages()->count(), 2u);
    EXPECT_EQ(m_pScreen->getPageIndex(), 0);
    // At level 19 this page lists recipe 3 alone; at level 40, in the arrows test, the same page
    // lists 3 and 4.
    EXPECT_EQ(recipeIds(m_pScreen->getRecipes()), (std::vector<int>{3}));
    // On the first of two pages only the way right is open.
    EXPECT_FALSE(armed(widget("btn_left")));
    EXPECT_TRUE(armed(widget("btn_right")));
    EXPECT_FALSE(widget("Label_NoEquip")->isVisible());
    EXPECT_TRUE(widget("hint_text")->isVisible());
    EXPECT_TRUE(widget("equip")->isVisible());
    EXPECT_FALSE(widget("gem")->isVisible());
    EXPECT_FALSE(widget("luckStone")->isVisible());
    EXPECT_EQ(m_pScreen->getPageView()->getParent(), widget("page_panel"));
    EXPECT_EQ(m_pScreen->numberOfCellsInTableView(m_pScreen->getCellView()), 1u);
}

TEST_F(SynthesisScreenTest, ARoleBelowEveryRecipeSeesNoPage)
{
    // Must come before open, because the pages are made for the level the role has at that time.
    testsupport::setOwnAttributes({{RoleKey::kLevel, 0}});
    open();
    EXPECT_EQ(m_pScreen->getPageView()->getPages()->count(), 0u);
    EXPECT_TRUE(widget("Label_NoEquip")->isVisible());
    EXPECT_FALSE(armed(widget("btn_left")));
    EXPECT_FALSE(armed(widget("btn_right")));
    EXPECT_TRUE(m_pScreen->getRecipes().empty());
}

TEST_F(SynthesisScreenTest, ArrowsTurnThePagesAndTheStoneTypesPageByKind)
{
    // Levels 5, 20, 30 and 40: level 25 would start on page 2, the last page of four is 3.
    testsupport::setOwnAttributes({{RoleKey::kLevel, 40}});
    open();
    EXPECT_EQ(m_pScreen->getPageIndex(), 3);
    EXPECT_TRUE(armed(widget("btn_left")));
    EXPECT_FALSE(armed(widget("btn_right")));
    // The window opened on page 3, so three turns to the left reach page 0, where the left arrow
    // goes dead.
    m_pScreen->onArrowButton(static_cast<Button*>(widget("btn_left")));
    m_pScreen->onArrowButton(static_cast<Button*>(widget("btn_left")));
    m_pScreen->onArrowButton(static_cast<Button*>(widget("btn_left")));
    EXPECT_EQ(m_pScreen->getPageIndex(), 0);
    EXPECT_EQ(recipeIds(m_pScreen->getRecipes()), (std::vector<int>{3, 4}));
    EXPECT_FALSE(armed(widget("btn_left")));
    m_pScreen->onArrowButton(static_cast<Button*>(widget("btn_right")));
    EXPECT_EQ(recipeIds(m_pScreen->getRecipes()), (std::vector<int>{5}));

    // The equipment type was left on page 1, so finding page 0 afterwards shows that changing the
    // type starts again from the first page.
    m_pScreen->onSelectItem(m_pScreen->getTabBar(), 2);
    EXPECT_EQ(m_pScreen->getPageView()->getPages()->count(), 10u);
    EXPECT_EQ(m_pScreen->getPageIndex(), 0);
    EXPECT_EQ(recipeIds(m_pScreen->getRecipes()), (std::vector<int>{6}));
    m_pScreen->onSelectItem(m_pScreen->getTabBar(), 3);
    EXPECT_EQ(m_pScreen->getPageView()->getPages()->count(), 1u);
    EXPECT_EQ(recipeIds(m_pScreen->getRecipes()), (std::vector<int>{1}));
    // With a single page the first is also the last, so both arrows are off.
    EXPECT_FALSE(armed(widget("btn_left")));
    EXPECT_FALSE(armed(widget("btn_right")));
}

TEST_F(SynthesisScreenTest, AChosenRecipeShowsItsTargetMaterialsAndGold)
{
    // Jade is short, 4 of 10, while the luck stones are exactly enough, 2 of 2. This covers both
    // sides of the short mark.
    hold(4, 2);
    // One gold less than the price of 5000, the smallest shortage, which must already turn the
    // price red.
    testsupport::setOwnAttributes({{RoleKey::kGold, 4999}});
    open();
    choose(0);
    EXPECT_EQ(m_pScreen->getSelectCellData(), recipe(3));
    EXPECT_EQ(m_pScreen->getSelectCellIndex(), 0);
    EXPECT_EQ(label("equip_name"), "Knight Sword");
    EXPECT_NE(widget("equip_frame")->getNodeByTag(EquipSynthesis::kTargetIconTag), nullptr);
    EXPECT_TRUE(widget("equip_frame")->isTouchEnabled());
    EXPECT_FALSE(widget("hint_text")->isVisible());
    ASSERT_EQ(m_pScreen->getMaterialIcons()->count(), 2u);
    EXPECT_STREQ(material(0)->getNumLabel()->getString(), "4/10");
    EXPECT_NE(material(0)->getShortMark(), nullptr);
    EXPECT_STREQ(material(1)->getNumLabel()->getString(), "2/2");
    // Holding just the needed amount counts as enough, so no mark is shown.
    EXPECT_EQ(material(1)->getShortMark(), nullptr);
    EXPECT_EQ(label("gold_text"), "5000");
    EXPECT_EQ(m_pScreen->getGoldCost(), 5000);
    const ccColor3B gold = widget("gold_text")->getColor();
    // The colour parts are compared as whole numbers, so a failure prints them as figures and not
    // as characters.
    EXPECT_EQ((std::vector<int>{gold.r, gold.g, gold.b}), (std::vector<int>{229, 69, 69}));

    // The cell drawn again for the chosen place is the one lit.
    auto* pCell = static_cast<EquipSynthesisCell*>(m_pScreen->cellForIndex(m_pScreen->getCellView(), 0));
    EXPECT_TRUE(pCell->isHighlighted());
    // The page has one recipe, at place 0, so place 1 is drawn as a filler cell without a recipe.
    // A tap on it must leave the earlier choice standing.
    auto* pFiller = static_cast<EquipSynthesisCell*>(m_pScreen->cellForIndex(m_pScreen->getCellView(), 1));
    EXPECT_EQ(pFiller->getExchangeVo(), nullptr);
    m_pScreen->itemCellTouched(m_pScreen->getCellView(), pFiller);
    EXPECT_EQ(m_pScreen->getSelectCellData(), recipe(3)) << "an empty place chooses nothing";
}

TEST_F(SynthesisScreenTest, TheButtonAsksForAChoiceThenMakesTheChosenRecipeOnce)
{
    // Exactly the materials for making recipe 3 once.
    hold(10, 2);
    open();
    // Discards a tip left from opening, so the one read below comes from the button.
    testsupport::takeShownTip();
    m_pScreen->onSynthesisButton(nullptr);
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(testsupport::takeShownTip(), "Choose a piece of equipment to make first.");

    choose(0);
    // The same press that only gave a tip before now sends a single request, because a recipe is
    // chosen.
    m_pScreen->onSynthesisButton(nullptr);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 4);
    EXPECT_EQ(m_sink.last().method, 80);
    EXPECT_EQ(m_sink.last().body(), fromHex("03 01"));
}

TEST_F(SynthesisScreenTest, ASuccessFliesTheMaterialsPlaysTheEffectsThenShowsTheRecipeAgain)
{
    // Twice what recipe 3 takes, so after one success there is still enough for another and the
    // icons read 10/10 instead of falling short.
    hold(20, 4);
    open();
    choose(0);
    m_pScreen->onSynthesisButton(nullptr);
    // The server took the materials, then answered.
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 21003, 1, 10), itemRecord(0, 21002, 2, 2)}));
    // Clears older tips, so the success text read at the end can only have come after the reply.
    testsupport::takeShownTip();
    m_sink.deliverReply(0, fromHex("50 00"));
    // Pages and cells are locked while the effects play, so the choice cannot change under them.
    EXPECT_FALSE(m_pScreen->getPageView()->isTouchEnabled());
    EXPECT_FALSE(m_pScreen->getCellView()->isTouchEnabled());
    EXPECT_STREQ(material(0)->getNumLabel()->getString(), "10/10");
    for (int i = 0; i < 3; ++i) {
        // The armatures stay hidden at first, while the materials are still flying. The movement
        // count shows that their animation data was really loaded, which being hidden would
        // otherwise conceal.
        EXPECT_FALSE(m_pScreen->getArmature(i)->isVisible());
        EXPECT_GT(m_pScreen->getArmature(i)->getAnimation()->getMovementCount(), 0) << "shipped armature " << i;
    }

    // By 0.6 seconds the flight is over and the three effects are seen; after three more seconds
    // they are hidden again, touches are back and the recipe is shown afresh.
    m_harness.advance(0.6);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_pScreen->getArmature(i)->isVisible()) << i;
    m_harness.advance(3.0);
    EXPECT_EQ(testsupport::takeShownTip(), "Synthesis succeeded!");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m_pScreen->getArmature(i)->isVisible()) << i;
    EXPECT_TRUE(m_pScreen->getPageView()->isTouchEnabled());
    EXPECT_TRUE(m_pScreen->getCellView()->isTouchEnabled());
    EXPECT_EQ(label("equip_name"), "Knight Sword");
    ASSERT_EQ(m_pScreen->getMaterialIcons()->count(), 2u);
    EXPECT_STREQ(material(0)->getNumLabel()->getString(), "10/10");
}

TEST_F(SynthesisScreenTest, ARecipeBoxOpensTheOptionBoardForItsRecipe)
{
    open();
    SynthesisItemBox* pBox = SynthesisItemBox::create();
    // The box needs its recipe before it is reported as selected, because the box is the only
    // thing handed to the window.
    pBox->setExchangeVo(recipe(3));
    m_pScreen->onItemBoxSelected(pBox);
    m_harness.step(4);
    EXPECT_EQ(testsupport::boardsOf<SynthesisOptBoard>(), 1);
}

// The pictures are kept where SCREENSHOT_DIR says for a person to look at.
TEST_F(SynthesisScreenTest, TheResourceBarKeepsClearOfTheTitleAndTheOptionBoardDraws)
{
    open();
    // Both are asserted before the measuring below, which is passed the resource bar directly.
    ASSERT_NE(m_pScreen->getResBar(), nullptr);
    ASSERT_NE(m_pScreen->getTitleImage(), nullptr);
    // The helper returns the boxes that break the rule, so an empty list is the good result and a
    // failure names the offenders.
    EXPECT_EQ(testsupport::resBoxesOffFrame(m_pScreen, m_pScreen->getResBar()), std::vector<int>{});
    // Taken before the option board opens, so the first picture shows the window uncovered.
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "synthesis.png"));

    SynthesisItemBox* pBox = SynthesisItemBox::create();
    pBox->setExchangeVo(recipe(3));
    m_pScreen->onItemBoxSelected(pBox);
    m_harness.step(4);
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "synthesis_option.png"));
}

TEST_F(SynthesisScreenTest, ItsSynthesiseButtonShowsItsOwnSheetThoughTheSystemBarsCameFirst)
{
    // The frame cache keeps the first picture of a name: the system bar's sheet, loaded on the home screen
    // before this board's, must not lend it its own synthesis button.
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    // The fixture has already loaded this board's sheet, so the cache has to be emptied before the
    // system bar's sheet can truly come first.
    pFrames->removeSpriteFrames();
    pFrames->addSpriteFramesWithFile("android/ui/ResBar/SystemBar0.plist");
    pFrames->addSpriteFramesWithFile("android/ui/Equip/EquipSynthesis0.plist");
    pFrames->addSpriteFramesWithFile("android/ui/Common/Common1.plist");
    open();
    Button* pButton = testsupport::widgetNamed<Button>(m_pScreen, "btn_sysnthesis");
    ASSERT_NE(pButton, nullptr);
    CCSpriteFrame* pShown = pFrames->spriteFrameByName(pButton->getCurrentTextureName().c_str());
    // The left arrow serves as the reference for the board's own sheet. Frames from one sheet
    // share a texture, so equal textures mean that the button's picture comes from that sheet; a
    // name taken by the system bar would give a different texture.
    CCSpriteFrame* pOwnSheet = pFrames->spriteFrameByName("btn_arrow_left.png");
    ASSERT_NE(pShown, nullptr) << pButton->getCurrentTextureName();
    ASSERT_NE(pOwnSheet, nullptr);
    EXPECT_EQ(pShown->getTexture(), pOwnSheet->getTexture()) << pButton->getCurrentTextureName();
}

TEST_F(SynthesisScreenTest, TheReturnButtonClosesAfterTheAnimationAndTheWindowStopsListening)
{
    open();
    // A tap is passed as a press followed by a release. Right after it the window is still on the
    // stack, since it leaves only once its closing animation has run.
    m_pScreen->_onCloseButton(m_pScreen->getReturnBtn(), TOUCH_EVENT_BEGAN);
    m_pScreen->_onCloseButton(m_pScreen->getReturnBtn(), TOUCH_EVENT_ENDED);
    EXPECT_EQ(testsupport::boardsOf<EquipSynthesis>(), 1);
    m_harness.advance(1.0);
    EXPECT_EQ(testsupport::boardsOf<EquipSynthesis>(), 0);
    // A count of zero shows that no hold on the interaction lock outlives the closing; one left
    // over would keep input disabled for later screens.
    EXPECT_EQ(Singleton<UIController>::instance()->getDisableInteractLock()->getRefCount(), 0);
    int nListeners = 0;
    // The callback is run for each registered listener and only counts them, so zero means the
    // closed window is no longer reachable by equipment updates. This is checked before the
    // destructor stops the manager, so the window has to have removed itself.
    Singleton<EquipManager>::instance()->m_equipEvents.notifyInterface([&nListeners](IUpdateEquipData*) { ++nListeners; });
    EXPECT_EQ(nListeners, 0);
}

}  // namespace

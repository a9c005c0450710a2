/*
 * Checks the widgets around raising a pet, the king or a piece of equipment: the equipment slot,
 * the upgrade box with its costs, bar and glow, the item card opened from a cost, and the talent
 * box. The components work on named parts of one layer that the fixture loads and keeps. A test
 * sets what the role holds, points the upgrade component at a target or a cost string, switches
 * its state and reads the same named widgets back. Held items are set before the state is
 * switched, because the label and glow are checked right after that call.
 */
#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameUI/SharedViews/PetPotentialComp.h"
#include "GameModule/GameBackpack/View/RoleUpgradeStateComp.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "support/WidgetNamed.h"

using testsupport::widgetNamed;

namespace {

// Keeps one reference to the layer and one to the upgrade component, and gives both up before the
// pool is drained. The king id and quality set here choose the grow row used when the target is
// the role.
class UpgradeStateTest : public ::testing::Test
{
protected:
    UpgradeStateTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        m_pLayer = sheettest::componentLayer();
        m_pLayer->retain();
        testsupport::setOwnAttributes(
            {{RoleKey::kLevel, 20}, {RoleKey::kKingId, 10101}, {RoleKey::kKingQuality, 1}});
    }
    ~UpgradeStateTest() override
    {
        // m_pState is still null in tests that never call makeState, which this macro allows for.
        CC_SAFE_RELEASE(m_pState);
        m_pLayer->release();
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // Call it once per test, since the fixture holds and releases a single component. The box root
    // is set before initComp, which is expected to succeed on it.
    RoleUpgradeStateComp* makeState()
    {
        m_pState = RoleUpgradeStateComp::create();
        m_pState->retain();
        m_pState->setBoxRootUI(sheettest::layoutNamed(m_pLayer, "box_upgrade"));
        EXPECT_TRUE(m_pState->initComp());
        return m_pState;
    }
    bool boxShown(const char* pszName) { return sheettest::layoutNamed(m_pLayer, pszName)->isVisible(); }
    // Needs makeState first, as it reads m_pState. A glow counts as on only when it exists, is
    // visible and its animation is playing, so a hidden or halted one is off.
    bool glowOn() const
    {
        cocos2d::extension::CCArmature* pGlow = m_pState->getGlowArmature();
        return pGlow && pGlow->isVisible() && pGlow->getAnimation()->isPlaying();
    }

    cocos2d::testing::Harness m_harness;
    CCWidgetLayer* m_pLayer = nullptr;
    RoleUpgradeStateComp* m_pState = nullptr;
};

TEST_F(UpgradeStateTest, SlotShowsItsPieceOnceAndEmptiesBackToTheKindLabel)
{
    EquipItemWidget* pSlot = EquipItemWidget::create(m_pLayer->getRootUIWidget(), "equipIcon2");
    ASSERT_NE(pSlot->getTypeNameLabel(), nullptr);
    ASSERT_NE(pSlot->getUsefullIcon(), nullptr);
    // An empty slot shows the label of its kind and no mark until the flag is set.
    EXPECT_TRUE(pSlot->getTypeNameLabel()->isVisible());
    EXPECT_FALSE(pSlot->getUsefullIcon()->isVisible());

    pSlot->setEquipUsefullFlag(true);
    EXPECT_TRUE(pSlot->getUsefullIcon()->isVisible());

    EquipMo* pPiece = EquipMo::create(30002);
    pSlot->setEquipMo(pPiece);
    GoodsIcon* pIcon = pSlot->getGoodsIcon();
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getParent(), pSlot->getRootUIWidget());
    EXPECT_FALSE(pSlot->getTypeNameLabel()->isVisible());
    EXPECT_FALSE(pSlot->getUsefullIcon()->isVisible()) << "a shown piece takes the mark away";

    // Comparing the icon pointers shows that the existing icon is kept, not replaced by an equal
    // one.
    pSlot->setEquipMo(pPiece);
    EXPECT_EQ(pSlot->getGoodsIcon(), pIcon) << "the same piece again rebuilds no icon";

    pSlot->removeEquip();
    EXPECT_EQ(pSlot->getGoodsIcon(), nullptr);
    EXPECT_EQ(pSlot->getEquipMo(), nullptr);
    // The icon sat directly on the slot's root widget, so a count of 0 shows that it was really
    // taken off, not only forgotten by getGoodsIcon.
    EXPECT_EQ(pSlot->getRootUIWidget()->getNodes()->count(), 0u);
    EXPECT_TRUE(pSlot->getTypeNameLabel()->isVisible());
}

// Entries are split by | and each is an id and a count joined by _. The held number is capped at
// the need, so 25 held of 10 reads 10/10. The bar's value is a fraction from 0 to 1, not a
// percentage.
TEST_F(UpgradeStateTest, CostsShowHeldOverNeededWithTheBarAndSkipBadEntries)
{
    makeState();
    struct Case
    {
        const char* pszCosts;
        int nHeld;
        const char* pszLabel;
        float fBar;
        unsigned int nIcons;
    };
    const Case cases[] = {
        {"1001_10", 4, "4/10", 0.4f, 1},
        {"1001_10", 25, "10/10", 1.0f, 1},
        {"1001_10", 0, "0/10", 0.0f, 1},
        // A count of 0 would divide by zero: full bar.
        {"1001_0", 4, "0/0", 1.0f, 1},
        // Entries without exactly an id and a count, and an id no table row has, are left out.
        {"1001|1001_2_3|_5|99999_3|1001_8", 4, "4/8", 0.5f, 1},
    };
    for (const Case& c : cases) {
        sheettest::holdItems({{1001, c.nHeld}});
        // Cleared for each case, so after the loop the log holds only what the last, mixed cost
        // string reported.
        m_harness.captureLog().clear();
        m_pState->initCostItems(c.pszCosts);
        EXPECT_EQ(
            std::string(widgetNamed<cocos2d::ui::LabelAtlas>(m_pState->getBoxRootUI(), "lb_upgrade_percent")
                            ->getStringValue()),
            c.pszLabel)
            << c.pszCosts;
        EXPECT_FLOAT_EQ(m_pState->getProgressBar()->getPercent(), c.fBar) << c.pszCosts << " held " << c.nHeld;
        EXPECT_EQ(m_pState->getCostRow()->getChildrenCount(), c.nIcons) << c.pszCosts;
        // The component is reused for all the cases, so a row left from the one before would make
        // this 2.
        EXPECT_EQ(widgetNamed(m_pState->getBoxRootUI(), "Panel_Item")->getNodes()->count(), 1u)
            << "the old row goes";
    }
    EXPECT_TRUE(m_harness.captureLog().contains("99999 has no ItemConfig row")) << m_harness.captureLog().joined();
    EXPECT_TRUE(m_harness.captureLog().contains("'1001_2_3' is not an item and a count"));

    sheettest::holdItems({{1001, 4}});
    m_harness.captureLog().clear();
    // Run again on its own because the loop has already cleared the message from its zero-count
    // case.
    m_pState->initCostItems("1001_0");
    EXPECT_TRUE(m_harness.captureLog().contains("needs 0; the bar shows full"));
}

TEST_F(UpgradeStateTest, GlowPlaysOnlyWhileTheRiseCanBePaidAndTheTopShowsItsBox)
{
    makeState();
    // After initComp neither box is shown; a state has to be chosen first.
    EXPECT_FALSE(boxShown("box_upgradeNormal"));
    EXPECT_FALSE(boxShown("box_upgradeMax"));

    // Pet 10001 at quality step 1 rises for 10 of its stone 20001.
    sheettest::ownPet(10001, 77, 1);
    // The target is the pet's own id, 77, not its base id 10001.
    m_pState->setTargetId(77);
    m_pState->setTargetType(kUnitPet);
    sheettest::holdItems({{20001, 10}});
    m_pState->switchToNormalState();
    EXPECT_TRUE(boxShown("box_upgradeNormal"));
    EXPECT_FALSE(boxShown("box_upgradeMax"));
    EXPECT_TRUE(widgetNamed(m_pState->getBoxRootUI(), "btn_upgradeNormal")->isVisible());
    EXPECT_TRUE(glowOn());
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::LabelAtlas>(m_pState->getBoxRootUI(), "lb_upgrade_percent")
                              ->getStringValue()),
              "10/10");

    // One stone short of 10 is enough to stop the glow, while the box and its label stay in use.
    sheettest::holdItems({{20001, 9}});
    m_pState->switchToNormalState();
    EXPECT_FALSE(glowOn());
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::LabelAtlas>(m_pState->getBoxRootUI(), "lb_upgrade_percent")
                              ->getStringValue()),
              "9/10");

    // Step 3 is the top: its row costs nothing and no stones make it rise.
    sheettest::ownPet(10002, 78, 3);
    m_pState->setTargetId(78);
    // 50 stones are held on purpose: the glow must stay off at the top even with plenty in the
    // package.
    sheettest::holdItems({{20002, 50}});
    m_pState->switchToMaxState();
    EXPECT_TRUE(boxShown("box_upgradeMax"));
    EXPECT_FALSE(boxShown("box_upgradeNormal"));
    EXPECT_FALSE(glowOn());
    EXPECT_EQ(m_pState->getCostRow()->getChildrenCount(), 0u);

    // The king rises from his grow row (king 10101, step 1: 5 luck stones).
    m_pState->setTargetType(kUnitRole);
    m_pState->setTargetId(1);
    sheettest::holdItems({{21002, 5}});
    m_pState->switchToNormalState();
    EXPECT_TRUE(glowOn());
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::LabelAtlas>(m_pState->getBoxRootUI(), "lb_upgrade_percent")
                              ->getStringValue()),
              "5/5");

    // Hiding also takes away the button and stops the glow, although the five stones would still
    // pay for the rise.
    m_pState->hideAllState();
    EXPECT_FALSE(boxShown("box_upgradeNormal"));
    EXPECT_FALSE(widgetNamed(m_pState->getBoxRootUI(), "btn_upgradeNormal")->isVisible());
    EXPECT_FALSE(glowOn());
}

TEST_F(UpgradeStateTest, CostIconOpensTheItemCardOnlyWhenTheTouchEnds)
{
    makeState();
    sheettest::holdItems({{1001, 3}});
    m_pState->initCostItems("1001_10");
    ASSERT_EQ(m_pState->getCostRow()->getChildrenCount(), 1u);
    // The cast is unchecked, and the assert above makes sure that index 0 exists.
    GoodsIconSyn* pIcon = static_cast<GoodsIconSyn*>(m_pState->getCostRow()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(pIcon->getTag(), 1001);
    EXPECT_FLOAT_EQ(pIcon->getScale(), 0.5f);

    // A bare button takes the place of the icon: the callback finds the item by the sender's tag,
    // which is the item id on the real icon as well.
    cocos2d::ui::Button* pButton = cocos2d::ui::Button::create();
    pButton->setTag(1001);
    // The start of a touch opens nothing; one card appears when it ends.
    m_pState->onItemCallback(pButton, cocos2d::ui::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 0);
    m_pState->onItemCallback(pButton, cocos2d::ui::TOUCH_EVENT_ENDED);
    ASSERT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 1);
    GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::instance();
    EXPECT_EQ(pCard->getPage(), 3);
    EXPECT_EQ(pCard->getGoods()->getGoodsVo()->getBaseId(), 1001);
}

// The glow already exists after initComp but stays hidden. The empty box is the one shown, and the
// normal button is hidden with no pet chosen.
TEST_F(UpgradeStateTest, TalentBoxStartsEmptyWithTheGlowReady)
{
    makeState();
    PetPotentialComp* pTalent = PetPotentialComp::create();
    pTalent->setBoxRootUI(sheettest::layoutNamed(m_pLayer, "Box_potential"));
    ASSERT_TRUE(pTalent->initComp());
    EXPECT_TRUE(boxShown(PetPotentialComp::kEmptyBox));
    EXPECT_FALSE(widgetNamed(pTalent->getBoxRootUI(), "btn_potentialNormal")->isVisible());
    ASSERT_NE(pTalent->getGlowArmature(), nullptr);
    EXPECT_FALSE(pTalent->getGlowArmature()->isVisible());
    EXPECT_FLOAT_EQ(pTalent->getGlowArmature()->getScaleX(), 1.0f) << "a button of 130 x 60";
}

}  // namespace

// The HUD's layered hit-point bars on a bar box of the shipped layout.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleWorld.h"
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "support/WidgetNamed.h"

// Checks how a boss bar splits hit points into stacked layers, colours the top one and drains what
// a hit emptied. The fixture sets the shared formula to 1,000 points a layer and loads the fight
// layout. A typical test attaches a bar to the layout's box, gives it a starting value through
// updateBossHP, calls that again with the new value, then reads widths, textures and running
// actions from the named images. The formula has to be set before attaching, because a bad one is
// already logged there.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// Clipped width of a full bar; fill() divides by it, so a width of 150 reads as 50 percent.
const float kBarWidth = 300;

class UnitBloodProgressTest : public ::testing::Test
{
protected:
    UnitBloodProgressTest()
    {
        // The formula table is shared, so the original text is saved before it is overwritten and
        // the destructor puts it back; otherwise later tests would inherit 1,000.
        m_pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(10031);
        m_strFormula = m_pFormula->getExpression();
        m_pFormula->setExpression("1000");
        m_pLayer = CCWidgetLayer::create("FightUI/FightUI.ExportJson");
        m_world.getScene()->addChild(m_pLayer);
        m_bars.init();
    }
    ~UnitBloodProgressTest() override
    {
        m_bars.removeAllObjects();
        m_pFormula->setExpression(m_strFormula);
    }

    // Held as the HUD holds its bars.
    UnitBloodProgress* makeBar()
    {
        UnitBloodProgress* pBar = UnitBloodProgress::attachWidget(
            UIHelper::seekWidgetByName(m_pLayer->getRootUIWidget(), "box_role_progress_left"));
        // The array's reference keeps a bar alive after its layer is removed, until the destructor
        // empties the array.
        if (pBar) m_bars.addObject(pBar);
        return pBar;
    }
    static float fill(UnitBloodProgress* pBar, const char* pszImage)
    {
        return pBar->getBox(pszImage)->getClippedNode()->getContentSize().width / kBarWidth * 100;
    }
    // Cuts the colour out of a texture name: 9 skips "progress_" and 13 is those 9 plus a
    // four-character extension, so progress_red.png gives "red". A name without the prefix comes
    // back whole.
    static std::string colour(UnitBloodProgress* pBar, const char* pszImage)
    {
        const std::string strName = pBar->getImage(pszImage)->getTextureName();
        const size_t nStart = strName.rfind("progress_");
        return nStart == std::string::npos ? strName : strName.substr(nStart + 9, strName.size() - nStart - 13);
    }
    static bool countShown(UnitBloodProgress* pBar)
    {
        return widgetNamed<LabelAtlas>(pBar, "lb_blood")->isVisible() &&
               widgetNamed(pBar, "multiply")->isVisible();
    }

    BattleWorld m_world;
    FormulaVo* m_pFormula = nullptr;
    std::string m_strFormula;
    CCWidgetLayer* m_pLayer = nullptr;
    CCArray m_bars;
};

TEST_F(UnitBloodProgressTest, LayersCountAndColoursOfTheTopLayer)
{
    struct Case
    {
        const char* pszName;
        float fHp;
        float fMax;
        const char* pszCount;  // nullptr: the count and the multiply sign are hidden
        float fTop;
        const char* pszTop;
        const char* pszBelow;
    };
    // At 1,000 points a layer, 2500 is two full layers plus 500, so layer 3 is on top at 50
    // percent. 2000 also counts as layer 3, empty, not as a full layer 2. Layer 8 is red like
    // layer 1. With a maximum under one layer the maximum is the divisor: 500 / 800 is 62.5
    // percent.
    const Case cases[] = {
        {"half of the third layer", 2500, 5000, "3", 50, "yellow", "orange"},
        {"exactly on a layer boundary", 2000, 5000, "3", 0, "yellow", "orange"},
        {"the last layer", 400, 5000, nullptr, 40, "red", "red"},
        {"seven layers up the colours wrap", 7300, 9000, "8", 30, "red", "purple"},
        {"a maximum below one layer", 500, 800, nullptr, 62.5f, "red", "red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        UnitBloodProgress* pBar = makeBar();
        pBar->updateBossHP(c.fMax, c.fMax, false);
        pBar->updateBossHP(c.fHp, c.fMax, false);
        EXPECT_EQ(countShown(pBar), c.pszCount != nullptr);
        if (c.pszCount) {
            EXPECT_EQ(std::string(widgetNamed<LabelAtlas>(pBar, "lb_blood")->getStringValue()), c.pszCount);
        }
        EXPECT_FLOAT_EQ(fill(pBar, "progress_3"), c.fTop);
        EXPECT_EQ(colour(pBar, "progress_3"), c.pszTop);
        EXPECT_EQ(colour(pBar, "progress_1"), c.pszBelow);
        EXPECT_EQ(m_world.harness().captureLog().contains("no positive layer value"), false);
        // Rebuilt from the layout for the next case.
        m_pLayer->removeFromParent();
        // Replaced straight after the removal, since the next makeBar looks its box up through
        // m_pLayer.
        m_pLayer = CCWidgetLayer::create("FightUI/FightUI.ExportJson");
        m_world.getScene()->addChild(m_pLayer);
    }
}

TEST_F(UnitBloodProgressTest, TheSameHitPointsAgainChangeNothing)
{
    UnitBloodProgress* pBar = makeBar();
    pBar->updateBossHP(5000, 5000, false);
    pBar->updateBossHP(2500, 5000, false);
    // A marker: 2500 points would write "3", so a surviving "9" proves the repeated call left the
    // label alone, even with animation asked for.
    widgetNamed<LabelAtlas>(pBar, "lb_blood")->setStringValue("9");
    pBar->updateBossHP(2500, 5000, true);
    EXPECT_EQ(std::string(widgetNamed<LabelAtlas>(pBar, "lb_blood")->getStringValue()), "9");
    EXPECT_EQ(pBar->getImage("progress_2")->numberOfRunningActions(), 0u);
}

TEST_F(UnitBloodProgressTest, AHitThatEmptiesTwoLayersDrainsTheTopLayerAfterTwoDurations)
{
    UnitBloodProgress* pBar = makeBar();
    pBar->updateBossHP(5000, 5000, false);
    // Five full layers fall to half of the third: layers 5 and 4 empty and layer 3 drops to 50.
    pBar->updateBossHP(2500, 5000, true);
    EXPECT_EQ(std::string(widgetNamed<LabelAtlas>(pBar, "lb_blood")->getStringValue()), "3");
    EXPECT_FLOAT_EQ(fill(pBar, "progress_3"), 50) << "the top layer shows at once";
    // Half a bar takes 0.15 s; two emptied layers wait 0.3 s before the top layer's trail drains.
    const float fDuration = UnitBloodProgress::fillDuration(100, 50);
    EXPECT_FLOAT_EQ(fDuration, 0.15f);
    m_world.runFrames(9);  // 0.28125 s
    EXPECT_FLOAT_EQ(fill(pBar, "progress_2"), 100);
    EXPECT_TRUE(pBar->getImage("progress_4")->isVisible()) << "the emptied layers drain meanwhile";
    // 25 frames in all, 0.78125 s, by when the trail must have come down to the top layer's 50.
    m_world.runFrames(16);
    EXPECT_FLOAT_EQ(fill(pBar, "progress_2"), 50);
    EXPECT_FLOAT_EQ(fill(pBar, "progress_2_back"), 50);
}

TEST_F(UnitBloodProgressTest, AHitFromTwoBillionToOneIsOneStepOfWork)
{
    // Two million layers of 1,000: the hit is worked out at once, and only as many layers drain on
    // screen as the colours tell apart.
    UnitBloodProgress* pBar = makeBar();
    pBar->updateBossHP(2e9f, 2e9f, false);
    pBar->updateBossHP(1, 2e9f, true);
    unsigned nRunning = 0;
    for (const char* pszImage : {"progress_1", "progress_2_back", "progress_2", "progress_3", "progress_4_back",
                                 "progress_4"})
        nRunning += pBar->getImage(pszImage)->numberOfRunningActions();
    EXPECT_LE(nRunning, 4u) << "a few drains, not one per emptied layer";
    EXPECT_FALSE(countShown(pBar)) << "the last layer shows no count";
    // One point of a 1,000 point layer is 0.1 percent.
    EXPECT_FLOAT_EQ(fill(pBar, "progress_3"), 0.1f);
    EXPECT_EQ(colour(pBar, "progress_3"), "red");

    m_world.runFrames(90);
    nRunning = 0;
    for (const char* pszImage : {"progress_2_back", "progress_2", "progress_4_back", "progress_4"})
        nRunning += pBar->getImage(pszImage)->numberOfRunningActions();
    EXPECT_EQ(nRunning, 0u) << "the drains end within three seconds";
    EXPECT_FLOAT_EQ(fill(pBar, "progress_2"), 0.1f);
    EXPECT_FLOAT_EQ(pBar->getLastHp(), 1);
}

// The fillDuration values fit 0.5 * d - 0.4 * d * d, with d the change as a fraction of the bar in
// either direction. Half a bar gives 0.25 - 0.1 = 0.15, and the peak lies at d = 0.625, so a full
// drain is quicker than a half one.
TEST_F(UnitBloodProgressTest, FillDurations)
{
    EXPECT_FLOAT_EQ(UnitBloodProgress::fillDuration(100, 0), 0.1f);
    EXPECT_FLOAT_EQ(UnitBloodProgress::fillDuration(0, 50), 0.15f);
    EXPECT_FLOAT_EQ(UnitBloodProgress::fillDuration(0, 62.5f), 0.15625f) << "the longest";
    EXPECT_FLOAT_EQ(UnitBloodProgress::slowFillDuration(0, 50), 0.5f);
}

TEST_F(UnitBloodProgressTest, AFormulaWithoutAPositiveNumberGivesOneLayer)
{
    // Each of these has to fall back to one layer spanning the whole maximum, so 12500 of 50000
    // fills 25 percent.
    for (const char* pszText : {"0", "x", "-5"}) {
        SCOPED_TRACE(pszText);
        m_pFormula->setExpression(pszText);
        // Cleared before attaching, so that the message found belongs to this pass.
        m_world.harness().captureLog().clear();
        UnitBloodProgress* pBar = makeBar();
        EXPECT_TRUE(m_world.harness().captureLog().contains("formula 10031"));
        pBar->updateBossHP(50000, 50000, false);
        pBar->updateBossHP(12500, 50000, false);
        EXPECT_FALSE(countShown(pBar));
        EXPECT_FLOAT_EQ(fill(pBar, "progress_3"), 25);
        pBar->updateBossHP(0, 0, false);
        EXPECT_FLOAT_EQ(fill(pBar, "progress_3"), 0) << "no maximum shows an empty bar";
        m_pLayer->removeFromParent();
        m_pLayer = CCWidgetLayer::create("FightUI/FightUI.ExportJson");
        m_world.getScene()->addChild(m_pLayer);
    }
}

TEST_F(UnitBloodProgressTest, AMissingBarImageIsALayoutFault)
{
    Widget* pBox = UIHelper::seekWidgetByName(m_pLayer->getRootUIWidget(), "box_role_progress_left");
    // Removed before attachWidget runs, so the bar is built with one image missing and must still
    // be returned for the update below.
    pBox->removeChild(UIHelper::seekWidgetByName(pBox, "progress_4_back"));
    m_world.harness().captureLog().clear();
    // The bar goes on: it draws nothing rather than touching a missing image.
    UnitBloodProgress* pBar = UnitBloodProgress::attachWidget(pBox);
    pBar->updateBossHP(2500, 5000, true);
    EXPECT_TRUE(m_world.harness().captureLog().contains("m_pBloodProgress44"));
    EXPECT_TRUE(m_world.harness().captureLog().contains("pUIWidget 'progress_4_back' is not exist!"));
}

}  // namespace

/*
 * Drives a hit-point bar that shows a large maximum as stacked layers, and checks the percentages
 * and colours of its front, under and trail timers along with the action lock it holds while
 * animating. The fixture fixes the size of a layer through a formula before a bar is built, since
 * the bar's expected layers depend on it. A test then changes the bar with setPercent and either
 * reads it at once, which shows where the animation starts, or runs frames with settle and reads
 * where it ends. The lock count sits in the FightLayer singleton and is shared by the bars of a
 * test, so a lock left behind by one bar shows in later checks.
 */
#include "GameModule/GameFight/View/ValueProgress.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CCOffscreenRenderer.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameLuaExport/FormulaModel.h"
#include "support/GameWorld.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

bool sameBarColor(const ccColor3B& left, const ccColor3B& right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b;
}

std::string colorText(const ccColor3B& color)
{
    // The byte channels are promoted to int by std::to_string, so red prints as (230, 40, 40) and
    // not as raw characters.
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) +
           ")";
}

// The shipped tables, with the layer value of formula 10031 set per test and put back afterwards.
class ValueProgressTest : public ::testing::Test
{
protected:
    // The tables have to be loaded before the formula can be looked up, and the expression is
    // saved before it is overwritten so that the destructor can put it back. The scene runs from
    // here on, which lets settle advance the bars' actions.
    ValueProgressTest()
    {
        testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);
        m_pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(10031);
        // A missing formula is tolerated here because a constructor cannot use ASSERT; the tests
        // that lean most on the layer value assert the pointer themselves.
        if (m_pFormula) {
            m_strFormula = m_pFormula->getExpression();
            // One layer becomes 1000 hit points, so a value of 2500 reads as two full layers with
            // a third one half filled.
            m_pFormula->setExpression("1000");
        }
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }
    ~ValueProgressTest() override
    {
        // Bars give their locks back as they go; the battlefield goes after them.
        m_pScene->removeAllChildrenWithCleanup(true);
        // The formula table is shared beyond this fixture, so a changed expression left in it
        // would alter the layer size for whatever uses the table next.
        if (m_pFormula) m_pFormula->setExpression(m_strFormula);
    }

    // The maximum is set before the first setPercent, which takes a fraction of it. The scene
    // keeps the bar alive, so the returned pointer holds until the bar is removed from its parent.
    ValueProgress* makeBar(float fMaxHp)
    {
        ValueProgress* pBar = ValueProgress::create("progress_right.png", "progress_right.png",
                                                    "progress_right.png", 1.0f, true);
        pBar->setMaxHp(fMaxHp);
        m_pScene->addChild(pBar);
        return pBar;
    }

    // Counts locks across the bars of the test, not for one bar; holdsActionLock answers for a
    // single bar.
    int lockCount() { return Singleton<FightLayer>::instance()->getLockCount(); }
    // Longer than any bar animation (a full bar takes 0.1 s + 0.5 s).
    void settle() { m_harness.step(30); }

    cocos2d::testing::Harness m_harness;
    FormulaVo* m_pFormula = nullptr;
    std::string m_strFormula;
    CCScene* m_pScene = nullptr;
};

// One settled state of a bar: the inputs, then what the three timers should show. The trail has no
// percentage of its own because after settling it must match the front.
struct ColorRow
{
    float fMaxHp;
    float fValue;
    // Whole layers in the value, so 3250 at 1000 a layer gives 3 and the remaining 250 becomes the
    // front's 25 percent.
    int nLayers;
    // The layer count modulo the seven colours: 6 stays 6, while 7 gives 0 again.
    int nColorIndex;
    // The under bar is full as soon as one whole layer lies beneath the front; below that it shows
    // the same share as the front.
    float fFront, fUnder;
    ccColor3B front, under, trail;
};

TEST_F(ValueProgressTest, ColoursAndPercentsByLayer)
{
    ASSERT_NE(m_pFormula, nullptr);
    const ccColor3B red = {230, 40, 40}, lightRed = {249, 139, 133};
    // Worked row: 4750 of 5000 is 4 whole layers and 750 over, so the front stands at 75 in colour
    // 4 and the under bar is full in colour 3. An exact multiple such as 1000 counts as a finished
    // layer, with an empty front above it.
    const std::vector<ColorRow> rows = {
        // Below one layer both lower bars are red.
        {3500, 500, 0, 0, 50, 50, red, red, lightRed},
        {3500, 1000, 1, 1, 0, 100, {255, 128, 0}, red, {249, 177, 125}},
        {3500, 2500, 2, 2, 50, 100, {255, 255, 0}, {255, 128, 0}, {248, 231, 125}},
        {5000, 3250, 3, 3, 25, 100, {0, 255, 0}, {255, 255, 0}, {201, 251, 126}},
        {5000, 4750, 4, 4, 75, 100, {0, 255, 255}, {0, 255, 0}, {124, 247, 240}},
        {6000, 5500, 5, 5, 50, 100, {50, 50, 230}, {0, 255, 255}, {134, 202, 251}},
        {7000, 6500, 6, 6, 50, 100, {128, 0, 255}, {50, 50, 230}, {210, 166, 252}},
        // The colours come round again after seven layers.
        {8000, 7500, 7, 0, 50, 100, red, {128, 0, 255}, lightRed},
        // A maximum of one layer or less shows the plain fraction.
        {800, 400, 0, 0, 50, 50, red, red, lightRed},
    };
    for (const ColorRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << "max " << row.fMaxHp << " value " << row.fValue);
        ValueProgress* pBar = makeBar(row.fMaxHp);
        // setPercent takes a fraction from 0 to 1, whereas the timers report 0 to 100. Dividing
        // and multiplying back can round, hence the float comparisons below.
        pBar->setPercent(row.fValue / row.fMaxHp, true);
        settle();
        EXPECT_FLOAT_EQ(pBar->getHp(), row.fValue);
        EXPECT_EQ(pBar->getLayers(), row.nLayers);
        EXPECT_EQ(pBar->getColorIndex(), row.nColorIndex);
        EXPECT_NEAR(pBar->getBarTimer()->getPercentage(), row.fFront, 1e-3);
        EXPECT_NEAR(pBar->getUnderTimer()->getPercentage(), row.fUnder, 1e-3);
        EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), row.fFront, 1e-3);
        EXPECT_TRUE(sameBarColor(pBar->getBarTimer()->getColor(), row.front))
            << colorText(pBar->getBarTimer()->getColor());
        EXPECT_TRUE(sameBarColor(pBar->getUnderTimer()->getColor(), row.under))
            << colorText(pBar->getUnderTimer()->getColor());
        EXPECT_TRUE(sameBarColor(pBar->getTrailTimer()->getColor(), row.trail))
            << colorText(pBar->getTrailTimer()->getColor());
        // Bars of earlier rows are still in the scene, so a lock that one of them failed to return
        // would show up here as well.
        EXPECT_EQ(lockCount(), 0);
    }
}

TEST_F(ValueProgressTest, FractionsOutsideZeroToOneAreClamped)
{
    ValueProgress* pBar = makeBar(3500);
    // 1.5 is cut to 1, which gives 3500 hit points. That is three layers and 500 over, so the
    // front reads 50 rather than 100.
    pBar->setPercent(1.5f, true);
    settle();
    EXPECT_FLOAT_EQ(pBar->getHp(), 3500);
    EXPECT_NEAR(pBar->getBarTimer()->getPercentage(), 50, 1e-3);
    pBar->setPercent(-0.5f, true);
    settle();
    EXPECT_FLOAT_EQ(pBar->getHp(), 0);
    EXPECT_NEAR(pBar->getBarTimer()->getPercentage(), 0, 1e-3);
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 0, 1e-3);
}

TEST_F(ValueProgressTest, EmptyBarIsHiddenUntilItHasValues)
{
    // With a maximum of zero there is no fraction to show. The timers are read without settling,
    // so visibility has to change inside setPercent and not at the end of an animation.
    ValueProgress* pBar = makeBar(0);
    pBar->setPercent(0.5f, true);
    EXPECT_FALSE(pBar->getBarTimer()->isVisible());
    pBar->setMaxHp(100);
    pBar->setPercent(0.5f, true);
    EXPECT_TRUE(pBar->getBarTimer()->isVisible());
    EXPECT_TRUE(pBar->getUnderTimer()->isVisible());
}

TEST_F(ValueProgressTest, LossRunsTheTrailDownAndCrossingALayerRefillsItFirst)
{
    ValueProgress* pBar = makeBar(3500);
    // The starting point is two layers and 500 over, a front of 50. Settling first makes sure that
    // the next change is measured from a resting trail.
    pBar->setPercent(2500.0f / 3500, true);
    settle();

    // Within the layer: the front jumps, the trail runs down from where it was.
    pBar->setPercent(2300.0f / 3500, true);
    // 2300 is still in the third layer, with 300 over. No frame has run yet, so the trail stands
    // at its old 50.
    EXPECT_NEAR(pBar->getBarTimer()->getPercentage(), 30, 1e-3);
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 50, 1e-3);
    EXPECT_EQ(lockCount(), 1);
    settle();
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 30, 1e-3);
    EXPECT_EQ(lockCount(), 0);

    // Into the layer below: the trail starts full.
    pBar->setPercent(1800.0f / 3500, true);
    // 1800 leaves one whole layer and 800 over: colour index 1 and a front of 80. The trail then
    // has 100 to 80 to run.
    EXPECT_EQ(pBar->getColorIndex(), 1);
    EXPECT_NEAR(pBar->getBarTimer()->getPercentage(), 80, 1e-3);
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 100, 1e-3);
    EXPECT_NEAR(pBar->getUnderTimer()->getPercentage(), 100, 1e-3);
    settle();
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 80, 1e-3);

    // More than a layer at once, though the top fraction falls: full trail too.
    pBar->setPercent(3400.0f / 3500, true);
    settle();
    // From 3 layers and 400 over to 1 layer and 200 over. Comparing the fronts alone, 40 against
    // 20, would look like a loss within one layer and start the trail at 40, so the layer counts
    // must be compared too.
    pBar->setPercent(1200.0f / 3500, true);
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 100, 1e-3);
    settle();
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 20, 1e-3);
    EXPECT_EQ(lockCount(), 0);
}

TEST_F(ValueProgressTest, LockIsTakenOnlyByAnAnimationWithACompletion)
{
    ValueProgress* pBar = makeBar(3500);
    // A gain of more than a layer jumps: no lock.
    pBar->setPercent(2500.0f / 3500, true);
    EXPECT_EQ(lockCount(), 0);
    EXPECT_FALSE(pBar->holdsActionLock());
    // The same value again: nothing.
    pBar->setPercent(2500.0f / 3500, true);
    EXPECT_EQ(lockCount(), 0);
    // A small gain animates three bars but holds one lock, given back when the last one ends.
    pBar->setPercent(2100.0f / 3500, true);
    // Lets the loss from 2500 to 2100 finish and return its lock, so the count of 1 below belongs
    // to the gain alone.
    settle();
    pBar->setPercent(2600.0f / 3500, true);
    EXPECT_EQ(lockCount(), 1);
    // Five frames must not be enough to finish the gain; the lock has to outlast the bars that end
    // early.
    m_harness.step(5);
    EXPECT_EQ(lockCount(), 1) << "still running";
    settle();
    EXPECT_EQ(lockCount(), 0);
    EXPECT_FALSE(pBar->holdsActionLock());
}

TEST_F(ValueProgressTest, NewerUpdateCutsTheRunningOneAndItsLock)
{
    ValueProgress* pBar = makeBar(3500);
    ValueProgress* pOther = makeBar(3500);
    pBar->setPercent(2500.0f / 3500, true);
    pOther->setPercent(2500.0f / 3500, true);
    pBar->setPercent(2000.0f / 3500, true);
    pOther->setPercent(2400.0f / 3500, true);
    EXPECT_EQ(lockCount(), 2) << "one per animating bar";
    m_harness.step(2);
    // The update arrives two frames into the first animation. The old lock has to go back as the
    // new one is taken, or the count would read 3.
    pBar->setPercent(1500.0f / 3500, true);
    EXPECT_EQ(lockCount(), 2);
    // An unchanged value leaves the running animation and its lock alone.
    pBar->setPercent(1500.0f / 3500, true);
    EXPECT_EQ(lockCount(), 2);
    settle();
    EXPECT_EQ(lockCount(), 0);
    // 1500 is one layer and 500 over, so the trail ends at the front of the newer update and not
    // at the one that was cut short.
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 50, 1e-3);
}

TEST_F(ValueProgressTest, RemovedBarGivesItsLockBack)
{
    ValueProgress* pBar = makeBar(3500);
    pBar->setPercent(2500.0f / 3500, true);
    pBar->setPercent(2000.0f / 3500, true);
    ASSERT_EQ(lockCount(), 1);
    // Removal with cleanup stops the running actions, so their completion will not come to return
    // the lock; the bar must do it as it leaves.
    pBar->removeFromParentAndCleanup(true);
    EXPECT_EQ(lockCount(), 0);
    // Running more frames shows that no late completion returns the lock a second time, which
    // would take the count below zero.
    settle();
    EXPECT_EQ(lockCount(), 0);
}

TEST_F(ValueProgressTest, RandomUpdateSequencesEndWithTheLockFree)
{
    // The fixed seed repeats the same updates from run to run. The engine's numbers are set by the
    // standard, but the distributions may give other values with another standard library.
    std::mt19937 random(20261213);
    // The range reaches past both ends, so some updates are clamped to an empty or a full bar.
    std::uniform_real_distribution<float> fraction(-0.2f, 1.2f);
    std::uniform_int_distribution<int> frames(0, 6);
    std::uniform_int_distribution<int> pick(0, 2);
    for (int nRun = 0; nRun < 20; ++nRun) {
        SCOPED_TRACE(nRun);
        // At 1000 a layer these are a bar of several layers, one that never fills a layer, and one
        // of twenty.
        std::vector<ValueProgress*> bars{makeBar(3500), makeBar(900), makeBar(20000)};
        for (int nUpdate = 0; nUpdate < 40; ++nUpdate) {
            ValueProgress* pBar = bars[pick(random)];
            // Repeats and clamped ends come up often.
            const float fValue = nUpdate % 5 == 0 ? pBar->getHp() / pBar->getMaxHp() : fraction(random);
            // Updates 0, 5, 10 and so on hand the bar its own current fraction, which must leave a
            // running animation alone. The rest are random.
            pBar->setPercent(fValue, true);
            m_harness.step(frames(random));
            int nHolding = 0;
            for (ValueProgress* pEach : bars) nHolding += pEach->holdsActionLock() ? 1 : 0;
            // The rule under test after each step: the shared count equals the number of bars that
            // say they hold a lock, so neither side may drift from the other.
            ASSERT_EQ(lockCount(), nHolding);
        }
        settle();
        EXPECT_EQ(lockCount(), 0);
        for (ValueProgress* pBar : bars) pBar->removeFromParentAndCleanup(true);
    }
}

TEST_F(ValueProgressTest, LayerValueOfZeroMakesTheBarOneLayer)
{
    ASSERT_NE(m_pFormula, nullptr);
    // Set before the bar is built, because the log line is expected straight after makeBar, ahead
    // of any setPercent.
    m_pFormula->setExpression("0");
    ValueProgress* pBar = makeBar(5000);
    EXPECT_TRUE(m_harness.captureLog().contains("formula 10031"));
    // 3000 of 5000 would be three layers at the usual 1000. As a single layer it is a plain 60
    // percent with no whole layer below.
    pBar->setPercent(0.6f, true);
    settle();
    EXPECT_EQ(pBar->getLayers(), 0);
    EXPECT_NEAR(pBar->getBarTimer()->getPercentage(), 60, 1e-3);
    EXPECT_NEAR(pBar->getUnderTimer()->getPercentage(), 60, 1e-3);
    EXPECT_TRUE(sameBarColor(pBar->getUnderTimer()->getColor(), ccColor3B{230, 40, 40}));
    pBar->setPercent(0.2f, true);
    EXPECT_EQ(lockCount(), 1);
    settle();
    EXPECT_NEAR(pBar->getTrailTimer()->getPercentage(), 20, 1e-3);
    EXPECT_EQ(lockCount(), 0);
}

// A layer of one hit point and a value at the int limit: the float of it rounds past the limit, and the
// count cast from it came out negative and read before the colour tables.
TEST_F(ValueProgressTest, AValueAtTheIntLimitStaysInTheColourTable)
{
    ASSERT_NE(m_pFormula, nullptr);
    m_pFormula->setExpression("1");
    // A float has 24 significant bits, so this literal becomes 2147483648, one more than an int
    // can hold. The layer count is expected to stop at 2147483647.
    ValueProgress* pBar = makeBar(2147483647.0f);
    pBar->setPercent(1.0f, true);
    settle();
    EXPECT_EQ(pBar->getLayers(), 2147483647);
    // 2147483647 layers: 1 past a multiple of seven, the second colour.
    EXPECT_EQ(pBar->getColorIndex(), 1);
    // The under bar takes the colour one index below the front's, here index 0.
    EXPECT_TRUE(sameBarColor(pBar->getUnderTimer()->getColor(), ccColor3B{230, 40, 40}))
        << colorText(pBar->getUnderTimer()->getColor());
}

struct DrawnRow
{
    const char* pszCase;
    float fMaxHp;
    float fValue;
    // The colour left of the middle and near the right end.
    ccColor3B kept, beyond;
};

TEST_F(ValueProgressTest, BarDrawsItsShareOverWhatLiesBeneath)
{
    // The track tone is three tenths of the red: 230 gives 69 and 40 gives 12.
    const std::vector<DrawnRow> rows = {
        {"front half yellow, back half the orange layer beneath", 3500, 2500, {255, 255, 0}, {255, 128, 0}},
        {"the last layer's lost share on its track, a dark tone of its red", 800, 200, {230, 40, 40}, {69, 12, 12}},
    };
    for (const DrawnRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        ValueProgress* pBar = makeBar(row.fMaxHp);
        pBar->setPosition(ccp(100, 100));
        // The content is 80 wide, so the bar covers 320 pixels from x 100. The samples at 140 and
        // 380 lie one eighth and seven eighths along, on either side of a front that ends at 50 or
        // 25 percent.
        pBar->setScale(4);
        pBar->setPercent(row.fValue / row.fMaxHp, true);
        settle();
        EXPECT_FLOAT_EQ(pBar->getContentSize().width, 80);
        EXPECT_EQ(pBar->getTrackNode(), pBar->getTrackSprite());
        const CCRenderImage image = CCOffscreenRenderer::renderScene();
        const ccColor4B kept = image.pixelAt(100 + 40, 116);
        const ccColor4B beyond = image.pixelAt(100 + 280, 116);
        EXPECT_TRUE(sameBarColor({kept.r, kept.g, kept.b}, row.kept)) << colorText({kept.r, kept.g, kept.b});
        EXPECT_TRUE(sameBarColor({beyond.r, beyond.g, beyond.b}, row.beyond))
            << colorText({beyond.r, beyond.g, beyond.b});
        // The next row puts its bar at the same place, so this one has to go before that picture
        // is taken.
        pBar->removeFromParentAndCleanup(true);
    }
    // An empty bar hides its track with the rest.
    ValueProgress* pEmpty = makeBar(0);
    pEmpty->setPercent(0.5f, true);
    EXPECT_FALSE(pEmpty->getTrackSprite()->isVisible());
}

}  // namespace

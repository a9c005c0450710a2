/*
 * Checks a helper that shows a number on an atlas label and can roll its low digits before
 * settling on a new value. Two tests cover the arithmetic alone: how many digits roll, and which
 * value a random number makes. The others use the fixture, which loads the layout and the
 * armature, installs a scripted random source and builds the helper on the label. A requested
 * change runs through 16 ticks, then flash and arrow, and the value counts as settled only when
 * the arrow ends, so the tests step their frames in that order.
 */
#include "GameUI/Component/FightCapacityNodeHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>

#include "Common/Units/RandomSource.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Hands out the queued numbers, then repeats the last one.
class ScriptedRandomSource : public RandomSource
{
public:
    double nextUnit() override
    {
        // The last value stays in the queue: with 0.123 and 0.9871 pushed, the first call gives
        // 0.123 and each later one 0.9871. An empty queue gives 0.
        if (m_values.size() > 1) {
            const double fValue = m_values.front();
            m_values.pop_front();
            return fValue;
        }
        return m_values.empty() ? 0.0 : m_values.front();
    }
    void push(double fValue) { m_values.push_back(fValue); }

private:
    std::deque<double> m_values;
};

// For values of equal length the result is the smallest d for which the distance is at most 10 to
// the power d: a distance of 1 gives 0, 10 gives 1, 11 gives 2, 100 gives 2 and 101 gives 3.
TEST(FightCapacityDigitsTest, LowDigitsThatRollByDistanceAndLength)
{
    struct Row
    {
        int nTarget, nShown, nDigits;
    };
    // From 1000 to 999 the distance is 1, but the number loses a digit, so the full shown length
    // of 4 rolls. Below zero this does not apply: -1000 to -999 stays at 0. The distance from
    // INT_MIN to INT_MAX is 4294967295, which does not fit an int, and gives 10.
    const Row rows[] = {
        {1001, 1000, 0},  // a difference of 1 changes no digit
        {1002, 1000, 1},        {1010, 1000, 1}, {1011, 1000, 2},  {1100, 1000, 2},
        {1101, 1000, 3},        {999, 1000, 4},  // one digit shorter: every digit rolls
        {99, 100, 3},           {0, 100, 3},     {5, 0, 1},        {0, 5, 1},
        {-50, 20, 2},           {5, -5, 1},      {-999, -1000, 0}, {INT_MAX, INT_MIN, 10},
        {INT_MIN, INT_MAX, 10},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FightCapacityNodeHelper::rollingDigits(row.nTarget, row.nShown), row.nDigits)
            << row.nShown << " -> " << row.nTarget;
    }
}

// The shown value comes first here and the target second, the reverse of rollingDigits. The given
// number of low digits in the shown value is replaced by the random number; the digits above them
// stay.
TEST(FightCapacityDigitsTest, RolledValueKeepsTheHighDigitsAndTheSign)
{
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(1234, 1290, 2, 56), 1256);
    // Only the last two digits of 12345 are used, so 12 and 45 make 1245.
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(1234, 1290, 2, 12345), 1245);
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(1234, 1235, 0, 7), 1234);
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(0, 500, 3, 421), 421);
    // A shown value of 0 has no sign of its own, so the target's sign is taken.
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(0, -500, 3, 421), -421);
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(-123, -130, 1, 4), -124);
    // Three digits replace the whole of -123, yet the sign stays that of the shown value, not of
    // the target 5.
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(-123, 5, 3, 4), -4);
    // Ten digits need a power of ten beyond the range of int.
    EXPECT_EQ(FightCapacityNodeHelper::rolledValue(INT_MIN, INT_MAX, 10, 1), -1);
}

class FightCapacityNodeHelperTest : public ::testing::Test
{
protected:
    FightCapacityNodeHelperTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
            "android/animation/ui/numerical_rolling/numerical_rolling.ExportJson");
        // The random source is shared, so the previous one is kept and the destructor puts it back
        // before m_random is destroyed.
        m_pPrevious = RandomSource::set(&m_random);
        ui::Widget* pRoot =
            GUIReader::shareReader()->widgetFromJsonFile("android/ui/Common/FightCapacity.ExportJson");
        // If the layout or the label is not found this is null, the helper is not created, and the
        // tests end at their ASSERT_NE instead of using a null pointer.
        m_pLabel = dynamic_cast<ui::LabelAtlas*>(ui::UIHelper::seekWidgetByName(pRoot, "lb_fight_capacity"));
        CCScene* pScene = CCScene::create();
        if (pRoot) pScene->addChild(pRoot);
        m_harness.runScene(pScene);
        if (m_pLabel) {
            m_pHelper = FightCapacityNodeHelper::create(m_pLabel);
            m_pHelper->retain();
        }
    }
    ~FightCapacityNodeHelperTest() override
    {
        if (m_pHelper) {
            // Ends a roll or an arrow that a test left going, before the helper loses this
            // reference.
            m_pHelper->stopAnimation();
            m_pHelper->release();
        }
        RandomSource::set(m_pPrevious);
    }

    std::string shown() const { return m_pLabel->getStringValue(); }
    // 16 ticks at 0.05 s, every second frame after the arming one.
    void runRoll() { m_harness.step(1 + 2 * 16); }

    ScriptedRandomSource m_random;
    RandomSource* m_pPrevious = nullptr;
    cocos2d::testing::Harness m_harness;
    ui::LabelAtlas* m_pLabel = nullptr;
    FightCapacityNodeHelper* m_pHelper = nullptr;
};

TEST_F(FightCapacityNodeHelperTest, ChangeWithoutRequestShowsAtOnce)
{
    ASSERT_NE(m_pHelper, nullptr);
    EXPECT_EQ(shown(), "0");
    m_pHelper->setFightCapacityValue(4321);
    EXPECT_EQ(shown(), "4321");
    EXPECT_EQ(m_pHelper->getShownValue(), 4321);
    EXPECT_FALSE(m_pHelper->isRolling());
    EXPECT_FALSE(m_pHelper->getTimer()->isRunning());
    m_pHelper->setFightCapacityValue(-17);
    EXPECT_EQ(shown(), "-17");
}

TEST_F(FightCapacityNodeHelperTest, RequestedChangeRollsTheLowDigitsThenSettlesWithArrowAndFlash)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_pHelper->setFightCapacityValue(1000);
    // The first tick uses 0.123; the second and those after it use 0.9871.
    m_random.push(0.123);
    m_random.push(0.9871);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(1057);
    EXPECT_TRUE(m_pHelper->isRolling());
    EXPECT_EQ(shown(), "1000") << "the first tick is 0.05 s away";
    m_harness.step(1 + 2);
    // The distance of 57 lets two digits roll. 0.123 of 100 is cut to 12, and the 10 in front
    // stays.
    EXPECT_EQ(shown(), "1012") << "two low digits from 0.123";
    m_harness.step(2);
    // 0.9871 of 100 is cut to 98.
    EXPECT_EQ(shown(), "1098");
    // 14 more ticks make the full 16, after which the target replaces the random digits.
    m_harness.step(2 * 14);
    EXPECT_EQ(shown(), "1057");
    EXPECT_TRUE(m_pHelper->getFlash()->isVisible());
    EXPECT_EQ(m_pHelper->getFlash()->getAnimation()->getCurrentMovementID(), "play");
    ASSERT_TRUE(m_pHelper->getArrow()->isVisible());
    EXPECT_EQ(m_pHelper->getArrow()->getTextureName(), "value_up.png");
    // Measured from the label's anchor, the arrow stands 25 beyond the right edge: an anchor of
    // 0.5 and a width of 100 would give 50 + 25 = 75.
    EXPECT_FLOAT_EQ(m_pHelper->getArrow()->getPositionX(),
                    (1 - m_pLabel->getAnchorPoint().x) * m_pLabel->getSize().width + 25);
    EXPECT_EQ(m_pHelper->getShownValue(), 1000) << "settled only when the arrow ends";
    // The flash plays its 12 frames and hides; the arrow waits 0.7 s and moves 0.3 s.
    m_harness.step(32 + 2);
    EXPECT_FALSE(m_pHelper->getFlash()->isVisible());
    EXPECT_FALSE(m_pHelper->getArrow()->isVisible());
    EXPECT_FALSE(m_pHelper->isRolling());
    EXPECT_EQ(m_pHelper->getShownValue(), 1057);

    // A request serves one change.
    m_pHelper->setFightCapacityValue(1060);
    EXPECT_EQ(shown(), "1060");
    EXPECT_FALSE(m_pHelper->isRolling());
}

TEST_F(FightCapacityNodeHelperTest, FallToFewerDigitsRollsEveryDigitAndPointsDown)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_pHelper->setFightCapacityValue(1000);
    m_random.push(0.5);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(999);
    m_harness.step(3);
    // 0.5 of 10000 is 5000; as all four digits roll, nothing of the old 1000 remains.
    EXPECT_EQ(shown(), "5000") << "four random digits";
    runRoll();
    EXPECT_EQ(shown(), "999");
    EXPECT_EQ(m_pHelper->getArrow()->getTextureName(), "value_down.png");
}

TEST_F(FightCapacityNodeHelperTest, DifferenceOfOneRollsNothing)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_pHelper->setFightCapacityValue(50);
    m_random.push(0.77);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(51);
    m_harness.step(3);
    // With no digit to roll the 0.77 has no effect, but the ticks still run and the target appears
    // only after them.
    EXPECT_EQ(shown(), "50");
    runRoll();
    EXPECT_EQ(shown(), "51");
}

TEST_F(FightCapacityNodeHelperTest, ZeroAndNegativeValuesRollSafely)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_random.push(0.25);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(-500);
    m_harness.step(3);
    // 0.25 of 1000 is 250, with the sign of the target because the shown value is 0.
    EXPECT_EQ(shown(), "-250");
    runRoll();
    EXPECT_EQ(shown(), "-500");
    EXPECT_EQ(m_pHelper->getArrow()->getTextureName(), "value_down.png");
    // Lets the arrow end, so -500 is settled and the next change rolls from it.
    m_harness.step(40);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(0);
    m_harness.step(3);
    // The target is 0 now, so the minus comes from the shown -500.
    EXPECT_EQ(shown(), "-250");
    runRoll();
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(m_pHelper->getArrow()->getTextureName(), "value_up.png");
}

TEST_F(FightCapacityNodeHelperTest, SameValueTwiceDoesNothingTheSecondTime)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_pHelper->setFightCapacityValue(300);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(300);
    EXPECT_FALSE(m_pHelper->isRolling());
    // The request still waits for a change.
    m_pHelper->setFightCapacityValue(310);
    // A distance of 10 rolls one digit. The roll is still going when the test ends, and the
    // destructor stops it.
    EXPECT_TRUE(m_pHelper->isRolling());
}

TEST_F(FightCapacityNodeHelperTest, NewRequestDuringTheArrowRollsFromTheValueShownBefore)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_pHelper->setFightCapacityValue(100);
    m_random.push(0.0);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(150);
    runRoll();
    ASSERT_TRUE(m_pHelper->getArrow()->isVisible());
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(190);
    // A new change cuts off the arrow and the flash at once instead of waiting for them.
    EXPECT_FALSE(m_pHelper->getArrow()->isVisible());
    EXPECT_FALSE(m_pHelper->getFlash()->isVisible());
    m_harness.step(3);
    // 190 - 100 = 90 rolls two digits, and a random 0 fills both.
    EXPECT_EQ(shown(), "100") << "two digits of 0 over the settled 100";
    runRoll();
    m_harness.step(40);
    EXPECT_EQ(m_pHelper->getShownValue(), 190);

    // Without a request a change during the arrow shows at once.
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(120);
    runRoll();
    m_pHelper->setFightCapacityValue(130);
    EXPECT_EQ(shown(), "130");
    EXPECT_FALSE(m_pHelper->isRolling());
    EXPECT_FALSE(m_pHelper->getArrow()->isVisible());
}

TEST_F(FightCapacityNodeHelperTest, StopEndsTheRollWhereItIs)
{
    ASSERT_NE(m_pHelper, nullptr);
    m_pHelper->setFightCapacityValue(100);
    m_random.push(0.5);
    m_pHelper->setNeedPlayAnimation(true);
    m_pHelper->setFightCapacityValue(200);
    m_harness.step(3);
    m_pHelper->stopAnimation();
    // 80 frames are 2.5 s, longer than roll and arrow together, so a late completion would be
    // noticed.
    m_harness.step(80);
    EXPECT_FALSE(m_pHelper->isRolling());
    EXPECT_FALSE(m_pHelper->getFlash()->isVisible());
    EXPECT_FALSE(m_pHelper->getArrow()->isVisible());
    // After a stop the two differ: the value stays at the last settled 100, while the label keeps
    // the 150 of its last tick.
    EXPECT_EQ(m_pHelper->getShownValue(), 100);
    EXPECT_EQ(shown(), "150") << "nothing settles the label after a stop";
}

// A helper that finished a roll is freed with its last reference (no cycle through the timer's actions).
TEST_F(FightCapacityNodeHelperTest, HelperGoesWithItsOwnerAfterARoll)
{
    ASSERT_NE(m_pLabel, nullptr);
    // The fixture's own helper sits on the same label, but it is given no value in this test and
    // stays idle.
    FightCapacityNodeHelper* pHelper = FightCapacityNodeHelper::create(m_pLabel);
    pHelper->retain();
    pHelper->setNeedPlayAnimation(true);
    pHelper->setFightCapacityValue(77);
    runRoll();
    m_harness.step(40);
    m_harness.drainPool();
    // With the pool drained only the test's reference may be left; an action that still held the
    // helper would raise the count.
    EXPECT_EQ(pHelper->retainCount(), 1u);
    pHelper->release();
}

}  // namespace

/*
 * Checks two cool-down widgets, one that counts up from a given elapsed time and one that takes
 * the elapsed time from the server clock. The fixture loads the bar's sprite frames, fixes a frame
 * at a quarter second and runs a scene; a test then sets a widget's times, starts it and steps
 * four frames for each second. Text and bar follow the elapsed time, and the registered listeners
 * are called once, on the tick where it passes the total.
 */
#include "GameUI/Component/UICoolDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameData/TimeFormat.h"
#include "GameData/LanguageManager.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "TestPaths.h"
#include "UILabelAtlas.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

USING_NS_CC;

namespace {

// Counts the calls instead of setting a flag, so a repeated completion shows up as 2.
class CompletionCounter : public ITimeComplete
{
public:
    void completeCooldownHanler() override { ++calls; }
    int calls = 0;
};

class CoolDownTest : public ::testing::Test
{
protected:
    CoolDownTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // Binary-exact quarter seconds, so a one-second tick falls on a known frame.
        CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
        // Supplies "progress_Yellow.png"; a widget whose skin frame is not cached gets no bar.
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "android/ui/Common/Widgets0.plist");
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    // Starts the tick and runs the frame that arms it, so each further second is four frames.
    void start(UICoolDown* pCoolDown)
    {
        pCoolDown->star();
        m_harness.step(1);
    }

    // The counters are registered by address. Members are destroyed in reverse order, so standing
    // before the harness they outlive it.
    CompletionCounter m_first;
    CompletionCounter m_second;
    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
};

TEST_F(CoolDownTest, ThreeSecondsShowThreeTwoOneZeroAndCompleteAtTheFourth)
{
    UICoolDown* pCoolDown = UICoolDown::create("", 120, 30);
    m_pScene->addChild(pCoolDown);
    pCoolDown->m_coolDownEvent.addNotifyInterface(&m_first);
    pCoolDown->m_coolDownEvent.addNotifyInterface(&m_second);
    pCoolDown->setTimeType(6);
    pCoolDown->setTotalTime(3);
    pCoolDown->setDeparteTime(0);
    EXPECT_EQ(pCoolDown->getProgressBar(), nullptr) << "an empty skin has no bar";
    start(pCoolDown);

    // Read after the arming frame but before the first tick, so the full three seconds come first.
    std::vector<std::string> shown{pCoolDown->getTimeLabel()->getString()};
    for (int nSecond = 1; nSecond <= 3; ++nSecond) {
        m_harness.step(4);
        shown.push_back(pCoolDown->getTimeLabel()->getString());
        EXPECT_EQ(m_first.calls, 0) << nSecond;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{getTimeFormate(3, 6), getTimeFormate(2, 6),
                                               getTimeFormate(1, 6), getTimeFormate(0, 6)}));
    EXPECT_EQ(shown.front(), "00:00:03");
    m_harness.step(4);
    EXPECT_EQ(m_first.calls, 1);
    EXPECT_EQ(m_second.calls, 1);
    // Completion needs more than the total: at 3 of 3 the label shows zero without a call, and the
    // fourth tick makes it 4 of 3.
    EXPECT_EQ(pCoolDown->getDeparteTime(), 4);
    m_harness.step(40);
    EXPECT_EQ(m_first.calls, 1) << "the tick stops at completion";
}

TEST_F(CoolDownTest, BarFillsWithTheElapsedTimeAndStopHaltsIt)
{
    UICoolDown* pCoolDown = UICoolDown::create("progress_Yellow.png", 120, 30);
    m_pScene->addChild(pCoolDown);
    ASSERT_NE(pCoolDown->getProgressBar(), nullptr);
    // The bar is 16 narrower than the widget: 120 - 16 = 104.
    EXPECT_EQ(pCoolDown->getProgressBar()->getContentSize().width, 104);
    pCoolDown->setTotalTime(4);
    pCoolDown->setDeparteTime(1);
    // 1 of 4 seconds; the bar follows the setters before any tick has run.
    EXPECT_FLOAT_EQ(pCoolDown->getProgressBar()->getPercent(), 0.25f);
    start(pCoolDown);
    m_harness.step(4);
    EXPECT_FLOAT_EQ(pCoolDown->getProgressBar()->getPercent(), 0.5f);
    pCoolDown->stop();
    m_harness.step(20);
    // The 20 frames would have been five more ticks.
    EXPECT_EQ(pCoolDown->getDeparteTime(), 2);
}

TEST_F(CoolDownTest, ZeroTotalCompletesOnTheFirstTick)
{
    UICoolDown* pCoolDown = UICoolDown::create("progress_Yellow.png", 120, 30);
    m_pScene->addChild(pCoolDown);
    pCoolDown->m_coolDownEvent.addNotifyInterface(&m_first);
    pCoolDown->setDeparteTime(0);
    // No total is set in this test. Such a bar counts as full, and the first tick, with 1 s over a
    // total of 0, completes.
    EXPECT_FLOAT_EQ(pCoolDown->getProgressBar()->getPercent(), 1.0f) << "no division by a zero total";
    start(pCoolDown);
    m_harness.step(4);
    EXPECT_EQ(m_first.calls, 1);
}

TEST_F(CoolDownTest, ServerClockVariantCountsTheTimeAway)
{
    Clock* pClock = Singleton<Clock>::instance();
    pClock->adjustServerTime(100000);
    UICoolDownEx* pCoolDown = UICoolDownEx::create("progress_Yellow.png", 106, 14);
    m_pScene->addChild(pCoolDown);
    pCoolDown->m_coolDownEvent.addNotifyInterface(&m_first);
    ASSERT_NE(pCoolDown->getProgressBar(), nullptr);
    EXPECT_EQ(pCoolDown->getTimeAtlas()->getParent(), pCoolDown->getProgressBar());
    pCoolDown->setTotalTime(100);
    // Begin time and server time are on the same scale, so this run begins now.
    pCoolDown->setBeginTime(100000);
    start(pCoolDown);
    m_harness.step(4);
    // One second is gone: 100 - 1 = 99 s, or 1 min 39 s.
    EXPECT_STREQ(pCoolDown->getTimeAtlas()->getStringValue(), "00/01/39");
    // Thirty seconds in the background pass on the wall clock without frames.
    m_harness.clock().advance(30);
    m_harness.step(4);
    // 1 s before, 30 s away and 1 s after make 32, so 68 s are left and the bar stands at 32/100.
    // Counting ticks alone would give 2 s.
    EXPECT_STREQ(pCoolDown->getTimeAtlas()->getStringValue(), "00/01/08");
    EXPECT_NEAR(pCoolDown->getProgressBar()->getPercent(), 0.32f, 1e-5);
    EXPECT_EQ(m_first.calls, 0);
}

TEST_F(CoolDownTest, ServerClockVariantBegunLongAgoCompletesAtOnce)
{
    Singleton<Clock>::instance()->adjustServerTime(100000);
    UICoolDownEx* pCoolDown = UICoolDownEx::create("progress_Yellow.png", 106, 14);
    m_pScene->addChild(pCoolDown);
    pCoolDown->m_coolDownEvent.addNotifyInterface(&m_first);
    pCoolDown->setTotalTime(60);
    // 61 s of a 60 s run have passed before the start, so the first tick already completes it.
    pCoolDown->setBeginTime(100000 - 61);
    start(pCoolDown);
    m_harness.step(4);
    EXPECT_EQ(m_first.calls, 1);
    m_harness.step(8);
    EXPECT_EQ(m_first.calls, 1);
}

TEST_F(CoolDownTest, MissingBarFrameLeavesTheTextAlone)
{
    UICoolDown* pCoolDown = UICoolDown::create("no_such_bar.png", 120, 30);
    ASSERT_NE(pCoolDown, nullptr);
    EXPECT_EQ(pCoolDown->getProgressBar(), nullptr);
    pCoolDown->setTotalTime(5);
    pCoolDown->setDeparteTime(2);
    // 5 - 2 = 3 s, in format 0 because no time type was set.
    EXPECT_EQ(std::string(pCoolDown->getTimeLabel()->getString()), getTimeFormate(3, 0));
    EXPECT_TRUE(m_harness.captureLog().contains("no_such_bar.png"));
}

}  // namespace

/*
 * Plays a countdown timer through a fixed-step frame harness and checks which callbacks arrive, in
 * which order and how often. The fixture gives a timer of 16 ticks at 0.05 s two callbacks that
 * write into one recorder's event list, and the tests compare that list after a known number of
 * frames. A completion caused by a stop or a reset is deferred to a later frame, so those tests
 * step the harness before they count it. The frame counts rest on one frame that arms the timer
 * and two frames for a tick.
 */
#include "GameUI/Component/CommonSecondTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/Harness.h"

USING_NS_CC;

namespace {

// Writes "tick <ticks left>" and "complete" in the order the timer calls them.
class TimerRecorder : public CCObject
{
public:
    // The timer has already lowered the count when it calls back: of 16 ticks the first records
    // "tick 15" and the last "tick 0".
    void onTick() { events.push_back("tick " + std::to_string(pTimer->getCount())); }
    void onComplete() { events.push_back("complete"); }

    CommonSecondTimer* pTimer = nullptr;
    std::vector<std::string> events;
};

class CommonSecondTimerTest : public ::testing::Test
{
protected:
    CommonSecondTimerTest()
    {
        // 1/32 is exact in binary; one frame stays below the 0.05 s interval and two, 0.0625 s,
        // pass it.
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        m_pTimer = CommonSecondTimer::create(16, 0.05f);
        // Keeps the timer alive while the harness steps frames; the destructor gives this
        // reference back.
        m_pTimer->retain();
        m_recorder.pTimer = m_pTimer;
        m_pTimer->setSecondCallBack(
            CCCallFunc::create(&m_recorder, callfunc_selector(TimerRecorder::onTick)));
        m_pTimer->setCompletetCallBack(
            CCCallFunc::create(&m_recorder, callfunc_selector(TimerRecorder::onComplete)));
    }
    ~CommonSecondTimerTest() override { m_pTimer->release(); }

    size_t countOf(const std::string& strEvent) const
    {
        size_t n = 0;
        // Whole strings are compared, so asking for "tick 1" does not count "tick 10".
        for (const std::string& strSeen : m_recorder.events) n += strSeen == strEvent ? 1 : 0;
        return n;
    }

    // Declared before the harness, which releases what is still scheduled, so it outlives it.
    TimerRecorder m_recorder;
    cocos2d::testing::Harness m_harness;
    CommonSecondTimer* m_pTimer = nullptr;
};

TEST_F(CommonSecondTimerTest, SixteenTicksThenOneCompletionRightAfterTheLast)
{
    m_pTimer->startTimer();
    EXPECT_TRUE(m_pTimer->isRunning());
    // 16 ticks of 0.05 s fit into 0.8 s; give it two seconds.
    m_harness.step(64);
    std::vector<std::string> expected;
    for (int nLeft = 15; nLeft >= 0; --nLeft) expected.push_back("tick " + std::to_string(nLeft));
    expected.push_back("complete");
    EXPECT_EQ(m_recorder.events, expected);
    EXPECT_FALSE(m_pTimer->isRunning());
}

TEST_F(CommonSecondTimerTest, TicksComeAtTheInterval)
{
    m_pTimer->startTimer();
    // The first frame arms the timer; at 1/32 s a frame, 0.05 s passes every second frame.
    m_harness.step(1);
    m_harness.step(2 * 5);
    // Ten frames are 0.3125 s, room for six intervals of 0.05 s, yet five ticks are expected: time
    // left over after a tick is not carried into the next.
    EXPECT_EQ(m_recorder.events.size(), 5u);
    EXPECT_EQ(m_pTimer->getCount(), 11);
}

TEST_F(CommonSecondTimerTest, EarlyStopCompletesOnceOnALaterFrame)
{
    m_pTimer->startTimer();
    m_harness.step(1 + 2 * 3);
    ASSERT_EQ(m_recorder.events.size(), 3u);
    m_pTimer->stopTimer();
    EXPECT_EQ(countOf("complete"), 0u) << "not from inside stopTimer";
    // The stop clears the running state and the count at once; only the callback waits for a
    // frame.
    EXPECT_FALSE(m_pTimer->isRunning());
    EXPECT_EQ(m_pTimer->getCount(), 0);
    m_harness.step(2);
    EXPECT_EQ(countOf("complete"), 1u);
    m_harness.step(30);
    EXPECT_EQ(countOf("complete"), 1u);
    EXPECT_EQ(m_recorder.events.size(), 4u) << "no tick after the stop";
}

TEST_F(CommonSecondTimerTest, ResetWithTicksLeftCompletesTheOldRunAndWaitsForAStart)
{
    m_pTimer->startTimer();
    m_harness.step(1 + 2 * 2);
    // Five frames gave ticks 15 and 14, so 14 ticks are dropped here.
    m_pTimer->resetTimer(3, 0.05f);
    EXPECT_EQ(m_pTimer->getCount(), 3);
    EXPECT_FALSE(m_pTimer->isRunning());
    m_harness.step(30);
    EXPECT_EQ(m_recorder.events, (std::vector<std::string>{"tick 15", "tick 14", "complete"}));
    m_pTimer->startTimer();
    m_harness.step(30);
    EXPECT_EQ(countOf("complete"), 2u);
    // The first run ended at 14, so only the second can reach zero.
    EXPECT_EQ(countOf("tick 0"), 1u);
}

TEST_F(CommonSecondTimerTest, RunStartedBeforeTheDeferredCompletionKeepsItsOwn)
{
    struct Other : public CCObject
    {
        void onComplete() { ++calls; }
        int calls = 0;
    } other;
    m_pTimer->startTimer();
    m_harness.step(1 + 2);
    m_pTimer->stopTimer();
    // Swapped while the stopped run's completion is still pending: that one must reach the
    // recorder, which was set when the run stopped.
    m_pTimer->setCompletetCallBack(CCCallFunc::create(&other, callfunc_selector(Other::onComplete)));
    m_pTimer->resetTimer(2, 0.05f);
    m_pTimer->startTimer();
    // Three frames arm the new run and give the first of its two ticks, so its own completion
    // cannot be due yet.
    m_harness.step(3);
    EXPECT_EQ(countOf("complete"), 1u) << "the stopped run's completion";
    EXPECT_EQ(other.calls, 0);
    m_harness.step(10);
    EXPECT_EQ(countOf("complete"), 1u);
    EXPECT_EQ(other.calls, 1);
    // The action holds its target, which goes with this test.
    m_pTimer->setCompletetCallBack(nullptr);
}

TEST_F(CommonSecondTimerTest, StopAfterTheLastTickDoesNotCompleteAgain)
{
    m_pTimer->startTimer();
    m_harness.step(64);
    m_pTimer->stopTimer();
    // The finished run has already completed, so neither the stop nor this reset may add another
    // call.
    m_pTimer->resetTimer(4, 0.05f);
    m_harness.step(10);
    EXPECT_EQ(countOf("complete"), 1u);
}

TEST_F(CommonSecondTimerTest, StartingTwiceOrWithoutTicksIsRefused)
{
    m_pTimer->startTimer();
    m_pTimer->pauseTimer();
    m_harness.step(10);
    EXPECT_TRUE(m_recorder.events.empty()) << "paused";
    EXPECT_TRUE(m_pTimer->isRunning());
    // A paused run still counts as running, so a start asserts instead of resuming it.
    EXPECT_THROW(m_pTimer->startTimer(), CCAssertionError);
    // Only a reset leads out of a pause; it completes the paused run.
    m_pTimer->resetTimer(2, 0.05f);
    m_pTimer->startTimer();
    m_harness.step(20);
    EXPECT_EQ(m_recorder.events, (std::vector<std::string>{"complete", "tick 1", "tick 0", "complete"}));

    CommonSecondTimer* pEmpty = CommonSecondTimer::create(0, 0.05f);
    // The try block lets the message be compared, which EXPECT_THROW does not do.
    try {
        pEmpty->startTimer();
        ADD_FAILURE() << "started without ticks";
    } catch (const CCAssertionError& error) {
        EXPECT_EQ(error.getMessage(), "Timer Count 0! Do not Need to Start Timer!");
    }
    EXPECT_FALSE(pEmpty->isRunning());
}

// Releasing the timer from its own completion must not free it while it still runs.
TEST_F(CommonSecondTimerTest, OwnerMayDropTheTimerInItsCompletion)
{
    struct Dropper : public CCObject
    {
        void onComplete()
        {
            ++completions;
            CC_SAFE_RELEASE_NULL(pHeld);
        }
        CommonSecondTimer* pHeld = nullptr;
        int completions = 0;
    } dropper;
    CommonSecondTimer* pTimer = CommonSecondTimer::create(2, 0.05f);
    dropper.pHeld = pTimer;
    pTimer->retain();
    pTimer->setCompletetCallBack(CCCallFunc::create(&dropper, callfunc_selector(Dropper::onComplete)));
    pTimer->startTimer();
    // Drops the reference that create left in the pool, so the one in dropper is the last.
    m_harness.drainPool();
    m_harness.step(20);
    // From here on only dropper is read, since pTimer may already be freed.
    EXPECT_EQ(dropper.completions, 1);
    EXPECT_EQ(dropper.pHeld, nullptr);
}

}  // namespace

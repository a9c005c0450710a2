// The countdown of the sweep results and the roster's held pushes, on the stepped scheduler.

#include "ChallengeWorld.h"

#include "CCActionInstant.h"
#include "CCDirector.h"
#include "GameModule/GameWorldMap/CustomSecondTimer.h"

USING_NS_CC;

namespace {

// One target for both callbacks; the two counts are kept apart because the last tick and the
// completion fall together.
class Counter : public CCObject
{
public:
    void tick() { ++m_nTicks; }
    void complete() { ++m_nCompletions; }
    int m_nTicks = 0;
    int m_nCompletions = 0;
};

class CustomSecondTimerTest : public ChallengeWorld
{
protected:
    CustomSecondTimerTest() : m_pTimer(CustomSecondTimer::create(3, 0.5f))
    {
        // Frames that add up to the intervals exactly; the frame after the start arms the schedule.
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        // The timer from create is autoreleased; without this reference the first frame's pool
        // drain would free it.
        m_pTimer->retain();
        m_pTimer->setSecondCallBack(CCCallFunc::create(&m_counter, callfunc_selector(Counter::tick)));
        m_pTimer->seCompletetCallBack(CCCallFunc::create(&m_counter, callfunc_selector(Counter::complete)));
    }
    // Runs before the members are destroyed, so the callbacks' target outlives the timer.
    ~CustomSecondTimerTest() override { m_pTimer->release(); }

    Counter m_counter;
    CustomSecondTimer* m_pTimer;
};

TEST_F(CustomSecondTimerTest, CountTicksThenOneCompletionAtTheLastTickThenStopped)
{
    EXPECT_FALSE(m_pTimer->isRunning());
    m_pTimer->startTimer();
    EXPECT_TRUE(m_pTimer->isRunning());
    // Ticks fall at 0.5 and 1.0 s plus one arming frame of 1/32 s. The third is due at about 1.53
    // s, between this advance and the 1.55 s reached by the next.
    m_harness.advance(1.45);
    EXPECT_EQ(m_counter.m_nTicks, 2);
    EXPECT_EQ(m_counter.m_nCompletions, 0);
    m_harness.advance(0.1);
    EXPECT_EQ(m_counter.m_nTicks, 3);
    EXPECT_EQ(m_counter.m_nCompletions, 1);
    EXPECT_FALSE(m_pTimer->isRunning());
    EXPECT_EQ(m_pTimer->getCount(), 0);
    m_harness.advance(2.0);
    EXPECT_EQ(m_counter.m_nTicks, 3);
    EXPECT_EQ(m_counter.m_nCompletions, 1);
}

TEST_F(CustomSecondTimerTest, ResetWhileRunningCompletesNothingAndLeavesItStopped)
{
    m_pTimer->startTimer();
    m_harness.advance(0.6);
    // One tick has run by now. The new values replace the old ones at once, and the reset also
    // ends the schedule.
    m_pTimer->resetTimer(4, 0.9f);
    EXPECT_FALSE(m_pTimer->isRunning());
    EXPECT_EQ(m_pTimer->getCount(), 4);
    m_harness.advance(3.0);
    EXPECT_EQ(m_counter.m_nTicks, 1);
    EXPECT_EQ(m_counter.m_nCompletions, 0);
    // Started again, it runs the new count at the new interval.
    m_pTimer->startTimer();
    m_harness.advance(3.7);
    // 4 * 0.9 = 3.6 s fits into 3.7 s: four ticks on top of the one before the reset.
    EXPECT_EQ(m_counter.m_nTicks, 5);
    EXPECT_EQ(m_counter.m_nCompletions, 1);
}

TEST_F(CustomSecondTimerTest, StartAtCountZeroOrWhileRunningIsLoggedAndSchedulesNothing)
{
    m_pTimer->resetTimer(0, 0.5f);
    m_pTimer->startTimer();
    EXPECT_TRUE(logged("Timer Count 0! Do not Need to Start Timer!"));
    EXPECT_FALSE(m_pTimer->isRunning());
    m_harness.advance(2.0);
    // Neither count can fall, so a sum of 0 means that both are 0.
    EXPECT_EQ(m_counter.m_nTicks + m_counter.m_nCompletions, 0);

    m_pTimer->resetTimer(2, 0.5f);
    m_pTimer->startTimer();
    m_pTimer->startTimer();
    EXPECT_TRUE(logged("Timer is Running!"));
    m_harness.advance(1.1);
    // One schedule: two ticks, not four.
    EXPECT_EQ(m_counter.m_nTicks, 2);
    EXPECT_EQ(m_counter.m_nCompletions, 1);
}

TEST_F(CustomSecondTimerTest, StopRunsNoAction)
{
    m_pTimer->startTimer();
    m_pTimer->stopTimer();
    m_harness.advance(2.0);
    EXPECT_EQ(m_counter.m_nTicks + m_counter.m_nCompletions, 0);
    // Stopping drops the remaining 3, so the timer needs resetTimer before it can start again.
    EXPECT_EQ(m_pTimer->getCount(), 0);
}

}  // namespace

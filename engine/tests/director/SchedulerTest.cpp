/*
 * Drives a CCScheduler by hand and checks on which tick each callback fires and with what dt. The
 * fixture raises m_nTick before every update, and the recorder reads that same counter through a
 * pointer, so expected values are tick numbers counted from 1. The scheduler is the fixture's own
 * instance, which makes tick() the source of its time. A timer's first update only arms it, so a
 * firing comes one tick later than interval divided by dt suggests.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;

namespace {

// Records on which tick each selector fired and with what dt.
class TickRecorder : public CCObject
{
public:
    void onTimer(float dt) { record(dt); }
    void onOther(float dt) { record(dt); }
    void update(float dt) override { record(dt); }

    void record(float dt)
    {
        ticks.push_back(*pCurrentTick);
        dts.push_back(dt);
    }

    // Borrowed from the fixture. record() dereferences it, so it has to be set before anything can
    // fire.
    const int* pCurrentTick = nullptr;
    std::vector<int> ticks;
    std::vector<float> dts;
};

class SchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pScheduler = new CCScheduler();
        m_pRecorder = new TickRecorder();
        // Sharing the address means that resetting m_nTick also restarts the numbering the
        // recorder sees.
        m_pRecorder->pCurrentTick = &m_nTick;
    }

    void TearDown() override
    {
        // Both objects come from new without autorelease, so the fixture owns one reference to
        // each and gives it back here.
        m_pScheduler->release();
        m_pRecorder->release();
    }

    // The count goes up before update runs, so callbacks in the first call see 1. The default step
    // of 0.25 is exact in binary floating point, so sums such as 0.5 and 1.0 are reached without
    // rounding and the firing tick is predictable.
    void tick(int n, float dt = 0.25f)
    {
        for (int i = 0; i < n; ++i) {
            ++m_nTick;
            m_pScheduler->update(dt);
        }
    }

    cocos2d::testing::Harness m_harness;
    CCScheduler* m_pScheduler = nullptr;
    TickRecorder* m_pRecorder = nullptr;
    int m_nTick = 0;
};

// One schedule and the ticks it should fire on within nine updates. The repeat value counts the
// firings after the first one.
struct TimerCase
{
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    std::vector<int> expectedTicks;
};

TEST_F(SchedulerTest, TimersFireOnTheDocumentedTicksAtAQuarterSecond)
{
    // With interval 1, tick 1 arms and ticks 2 to 5 add 4 * 0.25 = 1.0, so it fires on 5 and again
    // on 9. With delay 0.5, ticks 2 and 3 use up the delay, it fires on 3, and four more ticks
    // give 7. Repeat 0 leaves just the firing that ends the delay.
    const TimerCase cases[] = {
        {"interval 0 fires every tick from the second",
         0.0f,
         kCCRepeatForever,
         0.0f,
         {2, 3, 4, 5, 6, 7, 8, 9}},
        {"interval 1 arms on tick 1 and fires on tick 5", 1.0f, kCCRepeatForever, 0.0f, {5, 9}},
        {"repeat 2 fires three times", 0.25f, 2, 0.0f, {2, 3, 4}},
        {"delay 0.5 then interval 1", 1.0f, kCCRepeatForever, 0.5f, {3, 7}},
        {"once after a delay", 0.0f, 0, 0.5f, {3}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder and one scheduler, so numbering and results start afresh
        // for each row.
        m_nTick = 0;
        m_pRecorder->ticks.clear();
        m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, c.interval,
                                       c.repeat, c.delay, false);
        tick(9);
        EXPECT_EQ(m_pRecorder->ticks, c.expectedTicks);
        // Without this the next row would find the selector still scheduled, and scheduling it
        // again would change its interval instead of starting a new timer.
        m_pScheduler->unscheduleAllForTarget(m_pRecorder);
    }
}

TEST_F(SchedulerTest, FiringPassesTheElapsedTime)
{
    m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 1.0f, false);
    tick(5);
    ASSERT_EQ(m_pRecorder->dts.size(), 1u);
    // The callback gets the time added up since arming, 4 * 0.25, and not the 0.25 of the last
    // update.
    EXPECT_FLOAT_EQ(m_pRecorder->dts[0], 1.0f);
}

TEST_F(SchedulerTest, TargetIsRetainedWhileScheduledAndReleasedWhenARepeatRunsOut)
{
    const unsigned int before = m_pRecorder->retainCount();
    m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 0.25f, 2, 0.0f,
                                   false);
    EXPECT_EQ(m_pRecorder->retainCount(), before + 1);
    // Arms on tick 1 and fires on 2, 3 and 4. The third firing is the last one for repeat 2, so
    // the timer and its reference to the target are gone within that same tick.
    tick(4);
    EXPECT_EQ(m_pRecorder->ticks.size(), 3u);
    EXPECT_EQ(m_pRecorder->retainCount(), before);
    EXPECT_FALSE(m_pScheduler->isScheduled(schedule_selector(TickRecorder::onTimer), m_pRecorder));
}

TEST_F(SchedulerTest, ReschedulingOnlyChangesTheInterval)
{
    m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 1.0f, false);
    tick(3);  // armed, 0.5 s elapsed
    // Emptied so that the message looked for at the end can only come from the second scheduling.
    m_harness.captureLog().clear();
    m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 0.5f, false);
    tick(1);  // 0.75 >= 0.5: the elapsed time was kept, no second timer was added
    EXPECT_EQ(m_pRecorder->ticks, (std::vector<int>{4}));
    // The firing on tick 4 set the elapsed time back to zero, so two more quarters are needed. Had
    // the surplus 0.25 been carried over, the timer would have fired on 5.
    tick(2);
    EXPECT_EQ(m_pRecorder->ticks, (std::vector<int>{4, 6}));
    EXPECT_TRUE(m_harness.captureLog().contains("Selector already scheduled"));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers)
{
    std::vector<int> order;
    struct Ordered : public CCObject
    {
        std::vector<int>* pOrder;
        int id;
        void update(float) override { pOrder->push_back(id); }
        // The added 100 tells a timer call apart from an update call of the same object.
        void onTimer(float) { pOrder->push_back(100 + id); }
    };
    Ordered a, b, c, d;
    a.pOrder = b.pOrder = c.pOrder = d.pOrder = &order;
    a.id = 1;
    b.id = 2;
    c.id = 3;
    d.id = 4;
    m_pScheduler->scheduleSelector(schedule_selector(Ordered::onTimer), &d, 0.0f, false);
    m_pScheduler->scheduleUpdateForTarget(&a, 5, false);
    m_pScheduler->scheduleUpdateForTarget(&b, 0, false);
    m_pScheduler->scheduleUpdateForTarget(&c, 0, false);
    m_pScheduler->scheduleUpdateForTarget(&d, -1, false);
    tick(2);
    // Tick 1 runs the updates from low to high priority, with b before c because equal priorities
    // keep the order they were added in. The timer of d only arms there and fires in tick 2, after
    // all updates, although it was scheduled first.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1, 4, 2, 3, 1, 104}));
    // The targets live on the stack, so the scheduler must let go of them before the test body
    // ends.
    m_pScheduler->unscheduleAll();
}

TEST_F(SchedulerTest, EntryRemovedDuringATickIsNotCalledInIt)
{
    struct Remover : public CCObject
    {
        CCScheduler* pScheduler;
        CCObject* pVictim;
        void update(float) override { pScheduler->unscheduleAllForTarget(pVictim); }
    };
    Remover remover;
    remover.pScheduler = m_pScheduler;
    remover.pVictim = m_pRecorder;
    // Priority -1 puts the remover ahead of the recorder's update at 0 and of the timers, so both
    // victim entries are removed in tick 1 before their turn comes.
    m_pScheduler->scheduleUpdateForTarget(&remover, -1, false);
    m_pScheduler->scheduleUpdateForTarget(m_pRecorder, 0, false);
    m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 0.0f, false);
    tick(3);
    EXPECT_TRUE(m_pRecorder->ticks.empty());
    m_pScheduler->unscheduleAll();
}

TEST_F(SchedulerTest, NestedSchedulerWithTimeScaleTwoFiresInHalfTheTicks)
{
    CCScheduler* pInner = new CCScheduler();
    pInner->setTimeScale(2.0f);
    // The inner scheduler is itself an update target: the outer one passes it 0.25 and it hands
    // 0.5 on to its own timers. An unscaled timer of interval 1 would need tick 5.
    m_pScheduler->scheduleUpdateForTarget(pInner, 0, false);
    pInner->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 1.0f, false);
    tick(3);  // arm, then 0.5 + 0.5
    EXPECT_EQ(m_pRecorder->ticks, (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(m_pRecorder->dts[0], 1.0f);
    m_pScheduler->unscheduleAll();
    pInner->release();
}

TEST_F(SchedulerTest, PausedTargetDoesNotAdvance)
{
    m_pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), m_pRecorder, 0.0f, true);
    tick(3);
    EXPECT_TRUE(m_pRecorder->ticks.empty());
    EXPECT_TRUE(m_pScheduler->isTargetPaused(m_pRecorder));
    // Paused ticks do not even arm the timer. Ticks 1 to 3 therefore leave no trace, tick 4 arms
    // and tick 5 fires.
    m_pScheduler->resumeTarget(m_pRecorder);
    tick(2);  // arms, then fires
    EXPECT_EQ(m_pRecorder->ticks, (std::vector<int>{5}));
}

TEST_F(SchedulerTest, TimerAddedDuringATickArmsOnTheNextOne)
{
    struct Adder : public CCObject
    {
        CCScheduler* pScheduler;
        TickRecorder* pRecorder;
        void update(float) override
        {
            // Keeps later ticks from scheduling the selector a second time.
            if (!pScheduler->isScheduled(schedule_selector(TickRecorder::onTimer), pRecorder)) {
                pScheduler->scheduleSelector(schedule_selector(TickRecorder::onTimer), pRecorder, 0.0f,
                                             false);
            }
        }
    };
    Adder adder;
    adder.pScheduler = m_pScheduler;
    adder.pRecorder = m_pRecorder;
    m_pScheduler->scheduleUpdateForTarget(&adder, 0, false);
    tick(3);  // added in tick 1, armed in tick 2, fires in tick 3
    EXPECT_EQ(m_pRecorder->ticks, (std::vector<int>{3}));
    m_pScheduler->unscheduleAll();
}

}  // namespace

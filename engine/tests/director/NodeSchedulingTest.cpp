/*
 * Checks when scheduled callbacks fire and who keeps their targets alive. The fixture runs an
 * empty scene with a fixed step of 0.25 seconds, so a number of frames stands for an exact time.
 * Nodes count their callbacks, and a shared counter records destructions.
 */
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

int s_nNodeDeaths = 0;

class TimedNode : public CCNode
{
public:
    ~TimedNode() { ++s_nNodeDeaths; }
    CREATE_FUNC(TimedNode);
    void onTick(float) { ++m_nTicks; }
    void onOnce(float) { ++m_nOnce; }
    void update(float) override { ++m_nUpdates; }
    int m_nTicks = 0;
    int m_nOnce = 0;
    int m_nUpdates = 0;
};

// A helper that only the scheduler holds, as a countdown is.
class SelfKeeping : public CCObject
{
public:
    ~SelfKeeping() { ++s_nNodeDeaths; }
    void onTick(float)
    {
        // Unscheduling from inside the callback gives up the scheduler's reference, which may be
        // the last. The object still has to survive until this call returns.
        if (++m_nTicks == 3) CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
    }
    int m_nTicks = 0;
};

class NodeSchedulingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_nNodeDeaths = 0;
        CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
};

TEST_F(NodeSchedulingTest, SelectorsRunOnlyWhileTheNodeRuns)
{
    TimedNode* pNode = TimedNode::create();
    // The node has no parent yet, and the frames below drain the pool. Without this reference it
    // would be destroyed before it is added to the scene.
    pNode->retain();
    pNode->schedule(schedule_selector(TimedNode::onTick));
    pNode->scheduleUpdate();
    m_harness.step(3);
    EXPECT_EQ(pNode->m_nTicks, 0);
    EXPECT_EQ(pNode->m_nUpdates, 0);

    m_pScene->addChild(pNode);
    m_harness.step(3);  // arm, fire, fire
    EXPECT_EQ(pNode->m_nTicks, 2);
    // Updates have no arming frame, so they run in all three frames, while the selector spends its
    // first one starting its timer.
    EXPECT_EQ(pNode->m_nUpdates, 3);

    // Removal with cleanup drops the schedules for good, so adding the node again does not bring
    // them back.
    pNode->removeFromParentAndCleanup(true);
    m_pScene->addChild(pNode);
    m_harness.step(3);
    EXPECT_EQ(pNode->m_nTicks, 2);
    EXPECT_EQ(pNode->m_nUpdates, 3);
    pNode->release();
}

TEST_F(NodeSchedulingTest, ScheduleOnceFiresOnceAfterItsDelay)
{
    TimedNode* pNode = TimedNode::create();
    m_pScene->addChild(pNode);
    pNode->scheduleOnce(schedule_selector(TimedNode::onOnce), 0.5f);
    // Six frames cover 1.5 seconds, enough for a repeating timer of 0.5 to fire again.
    m_harness.step(6);
    EXPECT_EQ(pNode->m_nOnce, 1);
    EXPECT_FALSE(pNode->isScheduled(schedule_selector(TimedNode::onOnce)));
}

TEST_F(NodeSchedulingTest, SchedulerKeepsItsTargetAliveUntilUnscheduled)
{
    SelfKeeping* pKeeper = new SelfKeeping();
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(SelfKeeping::onTick),
                                                                   pKeeper, 0.0f, false);
    // Gives up the test's reference, so the one taken by the scheduler is all that keeps the
    // object alive.
    pKeeper->release();
    // The first frame arms the timer and the next two fire it, which leaves the count one short of
    // the three that end it.
    m_harness.step(3);
    EXPECT_EQ(s_nNodeDeaths, 0);
    m_harness.step(1);  // third firing unschedules; released at the end of the tick
    EXPECT_EQ(s_nNodeDeaths, 1);
}

}  // namespace

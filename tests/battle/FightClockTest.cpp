// The battle's own clock: speed as time scale, the real-time scheduler beside it, pausing, and the
// swap of the director's scheduler and action manager while battle nodes are built.

#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "RecordingPlayMode.h"

// Measures the battle clock by counting frames until a move ends or a timer fires. Moves on battle
// nodes follow the speed's time scale, while the manager's update scheduler counts real time; a
// pause holds both. A node takes its scheduler and action manager from the director when it is
// created, so battle nodes must be created between beginFightMode and endFightMode. The expected
// counts fit a real frame of 1/32 s, plus one first frame that only starts the count.
USING_NS_CC;

namespace {

// The test advances m_nFrame itself, and the callback copies it, so m_nFiredFrame tells on which
// frame the timer fired; -1 means not yet.
class Tick : public CCObject
{
public:
    void onTimer(float) { m_nFiredFrame = m_nFrame; }
    int m_nFrame = 0;
    int m_nFiredFrame = -1;
};

class FightClockTest : public ::testing::Test
{
protected:
    FightClockTest() { manager()->setPlayMode(&m_mode); }

    // Runs frames until the node has no running action, counting them; -1 past the limit.
    int framesUntilMoved(CCNode* pNode, int nLimit)
    {
        for (int nFrame = 1; nFrame <= nLimit; ++nFrame) {
            m_world.runFrames(1);
            if (pNode->numberOfRunningActions() == 0) return nFrame;
        }
        return -1;
    }

    CCNode* makeBattleNode()
    {
        // Only creation needs the fight mode: the node keeps the battle's pair after the director
        // has its own back.
        manager()->beginFightMode();
        CCNode* pNode = CCNode::create();
        manager()->endFightMode();
        // A cocos2d node runs its actions only while it is in a running scene.
        m_world.getScene()->addChild(pNode);
        return pNode;
    }

    FightManager* manager() { return m_world.manager(); }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
};

TEST_F(FightClockTest, MovesRunOnTheBattleSpeedAndTimersInRealTime)
{
    struct Case
    {
        int nSpeedIndex;
        int nMoveFrame;
    };
    // At speed 1.5 a frame covers 0.046875 s, so a move of 1 s needs 22 frames after the starting
    // one, 23 in all. At speed 2 it needs 16 + 1 = 17, and index 3 must take just as long as index
    // 2.
    const Case cases[] = {{1, 23}, {2, 17}, {3, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSpeedIndex);
        manager()->setRecordSpeedIndex(c.nSpeedIndex);
        manager()->startFight();
        CCNode* pNode = makeBattleNode();
        pNode->runAction(CCMoveBy::create(1.0f, ccp(10, 0)));
        EXPECT_EQ(framesUntilMoved(pNode, 40), c.nMoveFrame);
        manager()->finishFight(false, false);
        pNode->removeFromParent();
    }
}

TEST_F(FightClockTest, RealTimeSchedulerIgnoresTheSpeed)
{
    for (int nSpeedIndex : {1, 2}) {
        SCOPED_TRACE(nSpeedIndex);
        manager()->setRecordSpeedIndex(nSpeedIndex);
        manager()->startFight();
        Tick tick;
        // Repeat 0 makes the timer fire once, after its 10 s.
        manager()->getUpdateScheduler()->scheduleSelector(schedule_selector(Tick::onTimer), &tick, 10.0f, 0,
                                                          0.0f, false);
        for (tick.m_nFrame = 1; tick.m_nFrame <= 330 && tick.m_nFiredFrame < 0; ++tick.m_nFrame)
            m_world.runFrames(1);
        // 320 frames of 1/32 s make 10 s, plus the starting frame, whatever the battle speed.
        EXPECT_EQ(tick.m_nFiredFrame, 321);
        // The tick lives on the stack, so the scheduler must let go of it before it leaves scope.
        manager()->getUpdateScheduler()->unscheduleAllForTarget(&tick);
        manager()->finishFight(false, false);
    }
}

TEST_F(FightClockTest, PauseHoldsMovesAndTimersForExactlyThePausedFrames)
{
    manager()->startFight();
    CCNode* pNode = makeBattleNode();
    pNode->runAction(CCMoveBy::create(1.0f, ccp(10, 0)));
    Tick tick;
    manager()->getUpdateScheduler()->scheduleSelector(schedule_selector(Tick::onTimer), &tick, 10.0f, 0, 0.0f,
                                                      false);

    tick.m_nFrame = 0;
    auto frame = [&]() {
        // Counted up before the frame runs, so that the callback sees the number of the frame it
        // fires in.
        ++tick.m_nFrame;
        m_world.runFrames(1);
    };
    for (int i = 0; i < 10; ++i) frame();
    const CCPoint before = pNode->getPosition();
    manager()->pauseFight();
    for (int i = 0; i < 64; ++i) frame();
    EXPECT_FLOAT_EQ(pNode->getPosition().x, before.x);
    // The timer isn't due by frame 74 in any case; that the pause held it is proved by the late
    // firing checked below.
    EXPECT_EQ(tick.m_nFiredFrame, -1);
    manager()->resumeFight();

    int nMovedFrame = -1;
    // Runs until both the move and the timer have ended; 400 leaves room beyond the later one, due
    // at 321 + 64 = 385.
    while (tick.m_nFrame < 400 && (tick.m_nFiredFrame < 0 || nMovedFrame < 0)) {
        frame();
        if (nMovedFrame < 0 && pNode->numberOfRunningActions() == 0) nMovedFrame = tick.m_nFrame;
    }
    EXPECT_EQ(nMovedFrame, 23 + 64);
    EXPECT_EQ(tick.m_nFiredFrame, 321 + 64);
    manager()->getUpdateScheduler()->unscheduleAllForTarget(&tick);
    manager()->finishFight(false, false);
}

TEST_F(FightClockTest, NestedFightModesGiveTheDirectorItsOwnPairBack)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    CCScheduler* pOwnScheduler = pDirector->getScheduler();
    CCActionManager* pOwnActions = pDirector->getActionManager();

    manager()->beginFightMode();
    manager()->beginFightMode();
    CCNode* pInner = CCNode::create();
    manager()->endFightMode();
    // Ending the inner mode must leave the battle's pair in place, since the outer mode is still
    // open.
    EXPECT_EQ(pDirector->getScheduler(), manager()->getScheduler());
    CCNode* pOuter = CCNode::create();
    manager()->endFightMode();

    EXPECT_EQ(pDirector->getScheduler(), pOwnScheduler);
    EXPECT_EQ(pDirector->getActionManager(), pOwnActions);
    for (CCNode* pNode : {pInner, pOuter}) {
        EXPECT_EQ(pNode->getScheduler(), manager()->getScheduler());
        EXPECT_EQ(pNode->getActionManager(), manager()->getActionManager());
    }
    EXPECT_EQ(CCNode::create()->getActionManager(), pOwnActions);
    // An end without a begin asserts, and must leave the director's scheduler as it was.
    EXPECT_THROW(manager()->endFightMode(), CCAssertionError);
    EXPECT_EQ(pDirector->getScheduler(), pOwnScheduler);
}

TEST_F(FightClockTest, OddSpeedIndexKeepsTheScaleAndIsRecordedAtTheFinish)
{
    manager()->startFight();
    EXPECT_FLOAT_EQ(manager()->getScheduler()->getTimeScale(), 1.5f);
    manager()->changeSpeed(2);
    EXPECT_FLOAT_EQ(manager()->getScheduler()->getTimeScale(), 2.0f);
    // Indexes 0 and 4 have no scale of their own: the index is stored, but the clock stays at the
    // 2.0 set before.
    for (int nIndex : {0, 4}) {
        manager()->changeSpeed(nIndex);
        EXPECT_FLOAT_EQ(manager()->getScheduler()->getTimeScale(), 2.0f);
        EXPECT_EQ(manager()->getSpeedIndex(), nIndex);
    }
    manager()->finishFight(true, false);
    // The finish records the last index, odd or not, and puts the current one back to 1.
    EXPECT_EQ(manager()->getRecordSpeedIndex(), 4);
    EXPECT_EQ(manager()->getSpeedIndex(), 1);

    manager()->startFight();
    // The new battle takes up the recorded 4, but its scale is 1.5 again: the 2.0 of the last
    // battle isn't carried over.
    EXPECT_FLOAT_EQ(manager()->getScheduler()->getTimeScale(), 1.5f);
    EXPECT_EQ(manager()->getSpeedIndex(), 4);
    manager()->finishFight(true, false);
}

}  // namespace

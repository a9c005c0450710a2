// The tick of a node that runs only on stage: started off stage it waits for the node to enter, running it
// stops when the node leaves (so the scheduler lets go of the node) and resumes when the node comes back.
#include "CoreShared/Cocos2dEx/Utils/StageTick.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class TickingNode : public CCNode
{
public:
    TickingNode() : m_tick(this, schedule_selector(TickingNode::tick), 1.0f) {}
    ~TickingNode() override { m_tick.stop(); }
    CREATE_FUNC(TickingNode);

    void onEnter() override
    {
        CCNode::onEnter();
        if (m_tick.takeDueOnEnter()) m_tick.start();
    }
    void onExit() override
    {
        m_tick.onExit();
        CCNode::onExit();
    }
    void tick(float) { ++m_nTicks; }

    StageTick m_tick;
    int m_nTicks = 0;
};

class StageTickTest : public ::testing::Test
{
protected:
    StageTickTest()
    {
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
        m_pNode = TickingNode::create();
        m_pNode->retain();
    }
    ~StageTickTest() override { m_pNode->release(); }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
    TickingNode* m_pNode = nullptr;
};

TEST_F(StageTickTest, ATickStartedOffStageBeginsWhenTheNodeEnters)
{
    m_pNode->m_tick.start();
    EXPECT_FALSE(m_pNode->m_tick.isTicking());
    m_harness.advance(2.5);
    EXPECT_EQ(m_pNode->m_nTicks, 0);

    m_pScene->addChild(m_pNode);
    EXPECT_TRUE(m_pNode->m_tick.isTicking());
    m_harness.advance(2.5);
    EXPECT_EQ(m_pNode->m_nTicks, 2);
}

TEST_F(StageTickTest, ARunningTickLetsTheNodeGoOffStageAndResumesOnItsReturn)
{
    m_pScene->addChild(m_pNode);
    m_pNode->m_tick.start();
    m_harness.advance(1.5);
    EXPECT_EQ(m_pNode->m_nTicks, 1);

    m_pNode->removeFromParent();
    EXPECT_FALSE(m_pNode->m_tick.isTicking());
    // Only the test holds it now: neither the scene nor the scheduler.
    EXPECT_EQ(m_pNode->retainCount(), 1u);
    m_harness.advance(3.0);
    EXPECT_EQ(m_pNode->m_nTicks, 1);

    m_pScene->addChild(m_pNode);
    EXPECT_TRUE(m_pNode->m_tick.isTicking());
    m_harness.advance(1.5);
    EXPECT_EQ(m_pNode->m_nTicks, 2);
}

TEST_F(StageTickTest, AStoppedTickStaysStoppedAcrossAVisit)
{
    m_pScene->addChild(m_pNode);
    m_pNode->m_tick.start();
    m_pNode->m_tick.stop();
    m_pNode->removeFromParent();
    m_pScene->addChild(m_pNode);
    EXPECT_FALSE(m_pNode->m_tick.isTicking());
    m_harness.advance(2.5);
    EXPECT_EQ(m_pNode->m_nTicks, 0);

    // Asked for while away and stopped before the return: nothing is due.
    m_pNode->removeFromParent();
    m_pNode->m_tick.start();
    m_pNode->m_tick.stop();
    m_pScene->addChild(m_pNode);
    EXPECT_FALSE(m_pNode->m_tick.isTicking());
}

}  // namespace

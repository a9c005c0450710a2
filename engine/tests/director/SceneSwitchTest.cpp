/*
 * Covers the director's frame loop: switching scenes, draining the pool, pausing, ending and
 * measuring time. Scene changes and shutdown are requested first and take effect in a later frame,
 * so the tests check the state before and after a step. Most tests use a fixed step of 0.25
 * seconds, which turns frame counts into exact positions and tick counts. One test swaps the
 * director's scheduler and action manager for a while, to show that a node keeps those it was
 * constructed with.
 */
#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class TickingNode : public CCNode
{
public:
    CREATE_FUNC(TickingNode);
    void onTick(float) { ++m_nTicks; }
    int m_nTicks = 0;
};

int s_nObjectDeaths = 0;

class CountedObject : public CCObject
{
public:
    ~CountedObject() { ++s_nObjectDeaths; }
};

class SceneSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_nObjectDeaths = 0;
        CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(SceneSwitchTest, DetachedRootMovesToTheNewSceneAtTheNextFrame)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    CCScene* pSceneA = CCScene::create();
    CCNode* pRoot = CCNode::create();
    TickingNode* pSibling = TickingNode::create();
    pSceneA->addChild(pRoot);
    pSceneA->addChild(pSibling);
    m_harness.runScene(pSceneA);

    pRoot->runAction(CCMoveTo::create(1.0f, CCPoint(100, 0)));
    pSibling->runAction(CCMoveBy::create(1.0f, CCPoint(0, 100)));
    pSibling->schedule(schedule_selector(TickingNode::onTick));
    // The old scene is released in the switch, and its children with it. This reference lets the
    // sibling be inspected afterwards.
    pSibling->retain();
    // An action's first tick counts as time zero, so three frames give 0.5 seconds of the
    // one-second move, which is x = 50.
    m_harness.step(3);  // t = 0, 0.25, 0.5
    EXPECT_FLOAT_EQ(pRoot->getPositionX(), 50);

    // The game's scene change: the shared root leaves without cleanup and joins the next scene.
    pRoot->retain();
    // Without cleanup the running move stays attached to the root and can go on in the next scene.
    // Cleanup would cancel it and leave the root at 50.
    pRoot->removeFromParentAndCleanup(false);
    CCScene* pSceneB = CCScene::create();
    pSceneB->addChild(pRoot);
    CCNode* pRouted = CCNode::create();
    pRouted->setTouchEnabled(true);
    pSceneB->addChild(pRouted);
    // This only queues the new scene. Until the next frame scene A is still the running one, and
    // nodes under scene B are neither running nor routed touches.
    pDirector->replaceScene(pSceneB);
    // Scene B holds the root as its child by now, so the reference that carried it between parents
    // can go.
    pRoot->release();

    EXPECT_EQ(pDirector->getRunningScene(), pSceneA);
    EXPECT_FALSE(pRoot->isRunning());
    EXPECT_FALSE(pRouted->isNeedTouchRoute());

    m_harness.step();  // the tick leaves the root where it is, then the switch
    EXPECT_EQ(pDirector->getRunningScene(), pSceneB);
    EXPECT_TRUE(pRoot->isRunning());
    EXPECT_TRUE(pRouted->isNeedTouchRoute());
    EXPECT_FLOAT_EQ(pRoot->getPositionX(), 50);
    // The replaced scene is cleaned up, which strips its remaining nodes of actions and schedules.
    EXPECT_EQ(pSibling->numberOfRunningActions(), 0u);
    EXPECT_FALSE(pSibling->isScheduled(schedule_selector(TickingNode::onTick)));

    // The move has 0.5 seconds left, exactly two frames, and ends at 100. Had it restarted, it
    // would not have arrived yet.
    m_harness.step(2);
    EXPECT_FLOAT_EQ(pRoot->getPositionX(), 100);
    pSibling->release();
}

TEST_F(SceneSwitchTest, PoolIsDrainedAtTheEndOfEveryFrame)
{
    m_harness.runScene(CCScene::create());
    CountedObject* pObject = new CountedObject();
    // Hands the test's only reference to the pool, so the object dies at the next drain.
    pObject->autorelease();
    EXPECT_EQ(s_nObjectDeaths, 0);
    m_harness.step();
    EXPECT_EQ(s_nObjectDeaths, 1);
}

TEST_F(SceneSwitchTest, NodesCaptureTheSchedulerOfTheirConstruction)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    CCScheduler* pMain = pDirector->getScheduler();
    CCActionManager* pMainActions = pDirector->getActionManager();
    // Kept while swapped out, as the battle keeps them.
    pMain->retain();
    pMainActions->retain();

    // The battle's pattern: its own scheduler driven by the main one at double speed.
    CCScheduler* pBattle = new CCScheduler();
    CCActionManager* pBattleActions = new CCActionManager();
    // This builds a chain: the main scheduler updates the battle scheduler, which in turn updates
    // the battle's action manager. Time scaling on the battle scheduler therefore reaches its
    // actions too.
    pBattle->scheduleUpdateForTarget(pBattleActions, kCCPrioritySystem, false);
    pMain->scheduleUpdateForTarget(pBattle, 0, false);
    pBattle->setTimeScale(2.0f);
    pDirector->setScheduler(pBattle);
    pDirector->setActionManager(pBattleActions);
    // The node picks up the director's current scheduler and action manager when it is
    // constructed, so it has to be created between the two swaps.
    TickingNode* pUnit = TickingNode::create();
    pDirector->setScheduler(pMain);
    pDirector->setActionManager(pMainActions);
    // The director holds the main pair again, so the temporary references are no longer needed.
    pMain->release();
    pMainActions->release();

    EXPECT_EQ(pUnit->getScheduler(), pBattle);
    EXPECT_EQ(pUnit->getActionManager(), pBattleActions);
    EXPECT_EQ(CCNode::create()->getScheduler(), pMain);

    CCScene* pScene = CCScene::create();
    pScene->addChild(pUnit);
    m_harness.runScene(pScene);
    pUnit->runAction(CCMoveBy::create(1.0f, CCPoint(100, 0)));
    // After the starting frame, two frames of 0.25 seconds at double speed make 2 x 0.25 x 2 = 1
    // second, which completes the move to 100.
    m_harness.step(3);  // t = 0, then 2 x 0.5 s of battle time
    EXPECT_FLOAT_EQ(pUnit->getPositionX(), 100);

    // The main scheduler goes on after this test's objects are finished with, so the battle
    // scheduler is taken out of it before the test's references are given up.
    pMain->unscheduleUpdateForTarget(pBattle);
    pBattle->release();
    pBattleActions->release();
}

TEST_F(SceneSwitchTest, PausedDirectorRunsFramesWithoutTicking)
{
    CCScene* pScene = CCScene::create();
    TickingNode* pNode = TickingNode::create();
    pScene->addChild(pNode);
    m_harness.runScene(pScene);
    pNode->schedule(schedule_selector(TickingNode::onTick));
    // The first frame arms the timer and the second fires it, hence one tick.
    m_harness.step(2);
    EXPECT_EQ(pNode->m_nTicks, 1);
    CCDirector::sharedDirector()->pause();
    m_harness.step(3);
    EXPECT_EQ(pNode->m_nTicks, 1);
    CCDirector::sharedDirector()->resume();
    // The selector has no interval, so it fires even though this frame's delta is zero. The time
    // spent paused is not made up afterwards.
    m_harness.step();
    EXPECT_EQ(pNode->m_nTicks, 2);
    EXPECT_EQ(CCDirector::sharedDirector()->getDeltaTime(), 0.0f);  // the first delta after resume
}

TEST_F(SceneSwitchTest, EndReleasesTheScenesAndStopsTheLoop)
{
    CCScene* pScene = CCScene::create();
    TickingNode* pNode = TickingNode::create();
    pScene->addChild(pNode);
    // Keeps the node readable after the director has released the scene that contains it.
    pNode->retain();
    m_harness.runScene(pScene);
    // end() only asks for shutdown. The next frame carries it out, hence the step before the
    // checks.
    CCDirector::sharedDirector()->end();
    m_harness.step();
    EXPECT_TRUE(CCDirector::sharedDirector()->hasEnded());
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);
    EXPECT_FALSE(pNode->isRunning());
    pNode->release();
}

TEST_F(SceneSwitchTest, EndReleasesTheCachesAfterTheScenes)
{
    const std::string image = m_harness.writablePath() + "hero.png";
    ASSERT_TRUE(cocos2d::testing::writePng(image, 32, 16));
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(image.c_str());
    ASSERT_NE(pTexture, nullptr);
    // Three caches are filled, and the scene then shows a sprite that uses the cached frame. At
    // shutdown the scene is still using cached data, which is why the order of release matters.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        CCSpriteFrame::createWithTexture(pTexture, CCRectMake(0, 0, 16, 16)), "hero_0.png");
    extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureData(
        "hero", extension::CCArmatureData::create());
    CCScene* pScene = CCScene::create();
    pScene->addChild(CCSprite::createWithSpriteFrameName("hero_0.png"));
    m_harness.runScene(pScene);

    CCDirector::sharedDirector()->end();
    m_harness.step();
    // The caches are fetched again through their shared accessors, because shutdown may have
    // destroyed the earlier instances. pTexture is not used after this point.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey(image.c_str()), nullptr);
    EXPECT_EQ(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("hero_0.png"), nullptr);
    EXPECT_EQ(extension::CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData("hero"),
              nullptr);
}

TEST_F(SceneSwitchTest, WithoutAFixedStepTheDeltaComesFromTheTimeSource)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    // Zero turns off the fixed step chosen in SetUp, so the delta is measured from the clock.
    pDirector->setFixedDeltaTime(0);
    m_harness.runScene(CCScene::create());
    EXPECT_EQ(pDirector->getDeltaTime(), 0.0f);  // the first frame of a new scene
    m_harness.clock().advance(0.125);
    pDirector->mainLoop();
    EXPECT_FLOAT_EQ(pDirector->getDeltaTime(), 0.125f);
    // Wall-clock time moves on by 60 seconds while the time source that feeds the delta stands
    // still, so the next frame measures zero.
    m_harness.clock().advanceWallClock(60);  // time in the background does not count
    pDirector->mainLoop();
    EXPECT_FLOAT_EQ(pDirector->getDeltaTime(), 0.0f);
}

}  // namespace

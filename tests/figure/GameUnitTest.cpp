// Figures over the shipped monster skins: facing, movements, frame lookups and the hit area.

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "FigureWorld.h"
#include "GameCache/UnitSkinCache.h"
#include "GameUI/Figure/GameUnit.h"
#include "TestPaths.h"
#include "cocos-ext.h"

#include <gtest/gtest.h>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Each test starts with a bare figure at (300, 200) in the running scene and loads the skin it
// needs itself, so the calls on a figure without a skin can be tested too.
class GameUnitTest : public ::testing::Test
{
protected:
    GameUnitTest() : m_world(m_harness)
    {
        m_pUnit = GameUnit::create();
        m_pUnit->setPosition(ccp(300, 200));
        m_world.getScene()->addChild(m_pUnit);
    }
    // The order matters: the figure leaves the scene and the pool is drained first, so that a skin
    // still worn goes back while the cache still has its entry. Emptying the cache keeps skins and
    // their counts from reaching the next test.
    ~GameUnitTest() override
    {
        m_pUnit->removeFromParent();
        m_harness.drainPool();
        Singleton<UnitSkinCache>::instance()->removeAll();
    }

    const UnitSkinCache::UnitSkinInfo* skin(const char* pszName)
    {
        // The cache is asked by path and name joined together, while loadSkin takes the two apart.
        return Singleton<UnitSkinCache>::instance()->getSkinInfo(monsterSkinPath + pszName);
    }
    float bodyScaleX() { return m_pUnit->getBodyArmature()->getScaleX(); }

    // Must stay declared before m_world, whose constructor takes it. Members are destroyed in
    // reverse order, so the harness also outlives the world.
    cocos2d::testing::Harness m_harness;
    FigureWorld m_world;
    GameUnit* m_pUnit;
};

TEST_F(GameUnitTest, SkinStandsOnItsShadowAndGoesBackToTheCache)
{
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    CCArmature* pBody = m_pUnit->getBodyArmature();
    ASSERT_NE(pBody, nullptr);
    ASSERT_NE(m_pUnit->getShadow(), nullptr);
    // Only part of the path is compared, since the texture's full path may begin with the resource
    // root.
    EXPECT_NE(m_pUnit->getShadow()->getTextureFilePath().find(uiPath + "Common/Shadow.png"), std::string::npos);
    EXPECT_FLOAT_EQ(m_pUnit->getShadow()->getScale(), 0.5f);
    // Bottom, body, top; the shadow under the body.
    CCNode* pBodyLayer = pBody->getParent();
    ASSERT_EQ(m_pUnit->getChildrenCount(), 3u);
    EXPECT_EQ(m_pUnit->getChildren()->objectAtIndex(1), pBodyLayer);
    EXPECT_EQ(pBodyLayer->getChildren()->objectAtIndex(0), m_pUnit->getShadow());
    EXPECT_EQ(pBodyLayer->getChildren()->objectAtIndex(1), pBody);
    EXPECT_EQ(pBody->getAnimation()->getCurrentMovementID(), "stand");
    EXPECT_EQ(skin("40002")->m_nCount, 1);

    m_pUnit->playMovement(3);
    EXPECT_EQ(pBody->getAnimation()->getCurrentMovementID(), "attack");
    m_pUnit->playMovement(5);
    EXPECT_EQ(pBody->getAnimation()->getCurrentMovementID(), "attack");

    // A figure wears one skin at a time: a second load without unloadSkin in between asserts, even
    // for the same skin.
    EXPECT_THROW(m_pUnit->loadSkin(monsterSkinPath, "40002"), CCAssertionError);

    m_pUnit->unloadSkin();
    EXPECT_EQ(m_pUnit->getBodyArmature(), nullptr);
    EXPECT_EQ(m_pUnit->getShadow(), nullptr);
    EXPECT_EQ(pBodyLayer->getChildrenCount(), 0u);
    // The refused second load took no armature from the cache.
    EXPECT_EQ(skin("40002")->m_nCount, 0);
    // Unloading a figure that wears nothing must do nothing; the count has already reached 0.
    m_pUnit->unloadSkin();
}

TEST_F(GameUnitTest, AFigureFreedAfterTheSkinCacheDropsTheCachesReferenceWithoutBringingItBack)
{
    // At exit the cache may go before a figure that still wears one of its skins.
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    CCArmature* pBody = m_pUnit->getBodyArmature();
    ASSERT_NE(pBody, nullptr);
    // Keeps the armature alive after the figure and the cache let go of it, so that its count can
    // still be read.
    pBody->retain();
    Singleton<UnitSkinCache>::destroyInstance();
    m_pUnit->unloadSkin();
    // peekInstance shows whether a cache exists without making one; instance() would create it and
    // spoil the check.
    EXPECT_EQ(Singleton<UnitSkinCache>::peekInstance(), nullptr);
    // Only this test and the autorelease pool hold it now: neither the figure nor the gone cache.
    EXPECT_EQ(pBody->retainCount(), 2u);
    pBody->release();

    // A cache emptied before it went left nothing over: the figure releases nothing more.
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    pBody = m_pUnit->getBodyArmature();
    pBody->retain();
    Singleton<UnitSkinCache>::instance()->removeAll();
    Singleton<UnitSkinCache>::destroyInstance();
    m_pUnit->unloadSkin();
    EXPECT_EQ(pBody->retainCount(), 2u);
    // False means that the emptied cache left no reference on record for this armature, so a
    // further release would be one too many.
    EXPECT_FALSE(UnitSkinCache::releaseLeftOver(pBody));
    pBody->release();

    // A new cache takes a gone one's left-over back from the figure too.
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    pBody = m_pUnit->getBodyArmature();
    pBody->retain();
    Singleton<UnitSkinCache>::destroyInstance();
    // Makes the new cache before the figure unloads, so unloadSkin meets a living cache that never
    // handed this armature out.
    Singleton<UnitSkinCache>::instance();
    m_pUnit->unloadSkin();
    EXPECT_EQ(pBody->retainCount(), 2u);
    pBody->release();
}

TEST_F(GameUnitTest, FacingTable)
{
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    struct Case
    {
        bool bLeftToRight;
        bool bFace;
        float fScale;
    };
    // setFace is absolute: true gives 1 and false gives -1 whatever the direction. setFlipX is
    // relative to the direction: for a right-to-left figure, true gives 1 and false gives -1.
    for (const Case& c : {Case{true, true, 1}, Case{true, false, -1}, Case{false, true, 1}, Case{false, false, -1}}) {
        m_pUnit->setLeftTORight(c.bLeftToRight);
        EXPECT_FLOAT_EQ(bodyScaleX(), c.bLeftToRight ? 1 : -1);
        m_pUnit->setFace(c.bFace);
        EXPECT_FLOAT_EQ(bodyScaleX(), c.fScale) << c.bLeftToRight << " " << c.bFace;
        m_pUnit->setFlipX(true);
        EXPECT_FLOAT_EQ(bodyScaleX(), c.bLeftToRight ? -1 : 1);
        m_pUnit->setFlipX(false);
        EXPECT_FLOAT_EQ(bodyScaleX(), c.bLeftToRight ? 1 : -1);
        // Turns the body the other way before resetFace. In the rows where both flags agree, the
        // reset really has to move it: for true, true the scale goes from 1 to -1 and back to 1.
        m_pUnit->setFace(!c.bFace);
        m_pUnit->resetFace();
        EXPECT_FLOAT_EQ(bodyScaleX(), c.bLeftToRight ? 1 : -1);
    }

    m_pUnit->setDirection(kUnitDirectionLeft);
    EXPECT_FLOAT_EQ(bodyScaleX(), -1);
    // A value outside the two directions changes nothing. It is tried after left, because a
    // fallback to right would show as 1.
    m_pUnit->setDirection(static_cast<UnitDirection>(5));
    EXPECT_FLOAT_EQ(bodyScaleX(), -1);
    m_pUnit->setDirection(kUnitDirectionRight);
    EXPECT_FLOAT_EQ(bodyScaleX(), 1);

    // The angle is handed on to the body and the shadow, so the figure's own rotation still reads
    // 0 afterwards.
    m_pUnit->setRotation(30);
    EXPECT_FLOAT_EQ(m_pUnit->getRotation(), 0);
    EXPECT_FLOAT_EQ(m_pUnit->getBodyArmature()->getRotation(), 30);
    EXPECT_FLOAT_EQ(m_pUnit->getShadow()->getRotation(), 30);
}

TEST_F(GameUnitTest, FrameNamesFollowTheFigureBone)
{
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    EXPECT_EQ(m_pUnit->getCurrentFrameName("stand", 0), "40002_stand_0.png");
    EXPECT_EQ(m_pUnit->getCurrentFrameName("stand", 1), "40002_stand_1.png");
    // Past the key frames: frame 0.
    EXPECT_EQ(m_pUnit->getCurrentFrameName("stand", 2), "40002_stand_0.png");
    EXPECT_EQ(m_pUnit->getCurrentFrameName("attack", 0), "40002_attack_0.png");
    EXPECT_EQ(m_pUnit->getCurrentFrameName("", 0), "40002_stand_0.png");
    // An unknown movement gives an empty name and a log line, unlike a frame index that is too
    // high, which falls back to frame 0.
    EXPECT_EQ(m_pUnit->getCurrentFrameName("fly", 0), "");
    EXPECT_TRUE(m_harness.captureLog().contains("40002 has no frames of movement fly"));
}

TEST_F(GameUnitTest, HitAreaReachesTwentyPointsBelowTheFeet)
{
    m_pUnit->loadSkin(monsterSkinPath, "40002");
    // The rectangle is in the figure's own space. With the figure at (300, 200) it covers x 250 to
    // 350 and y 180 to 350 in the scene, so the points below lie just inside or outside its edges.
    const CCRect rect = m_pUnit->getUnitRect();
    EXPECT_FLOAT_EQ(rect.origin.x, -50);
    EXPECT_FLOAT_EQ(rect.origin.y, -20);
    EXPECT_FLOAT_EQ(rect.size.width, 100);
    EXPECT_FLOAT_EQ(rect.size.height, 170);
    EXPECT_TRUE(m_pUnit->isHit(ccp(300, 190)));
    EXPECT_FALSE(m_pUnit->isHit(ccp(300, 175)));
    EXPECT_TRUE(m_pUnit->isHit(ccp(251, 349)));
    EXPECT_FALSE(m_pUnit->isHit(ccp(300, 351)));
    EXPECT_FALSE(m_pUnit->isHit(ccp(249, 200)));

    // The area follows the movement being played, so the same touch can hit in one movement and
    // miss in another.
    m_pUnit->playMovement(2);
    EXPECT_FLOAT_EQ(m_pUnit->getUnitRect().size.width, 120);
}

TEST_F(GameUnitTest, EmptyOrBrokenSkinsGiveEmptyAnswers)
{
    // No skin is loaded yet: the queries must give empty answers and the calls after them must
    // pass without a body.
    EXPECT_TRUE(m_pUnit->getUnitRect().equals(CCRectZero));
    EXPECT_FALSE(m_pUnit->isHit(ccp(300, 200)));
    EXPECT_EQ(m_pUnit->getCurrentFrameName("stand", 0), "");
    m_pUnit->unloadSkin();
    m_pUnit->playMovement(0);
    m_pUnit->setFace(false);

    // A skin drawn bone by bone, without the figure bone.
    m_pUnit->loadSkin(std::string(GAME_TEST_DIR) + "/bone-skin/", "49001");
    EXPECT_EQ(m_pUnit->getCurrentFrameName("stand", 0), "");
    EXPECT_TRUE(m_harness.captureLog().contains("49001 has no frames of movement stand"));
    EXPECT_TRUE(m_pUnit->getUnitRect().equals(CCRectZero));
    // Needed before the next load, which would assert while a skin is still worn.
    m_pUnit->unloadSkin();

    // An armature name nobody loaded: no movements to play.
    m_pUnit->loadSkin(monsterSkinPath, "49999");
    // The body exists even for an unknown name, so a non-null armature doesn't prove that the skin
    // was found. The message about movement 0 comes from loadSkin itself, which starts that
    // movement.
    ASSERT_NE(m_pUnit->getBodyArmature(), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("49999 has no movement 0"));
    EXPECT_TRUE(m_pUnit->getUnitRect().equals(CCRectZero));
}

}  // namespace

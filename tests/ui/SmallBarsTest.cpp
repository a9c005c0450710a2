// The round mana gauge and the plain attribute bar.

#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameUI/Component/SimpleAttrBar.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "TestPaths.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class SmallBarsTest : public ::testing::Test
{
protected:
    SmallBarsTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // A step of 1/32 s is exact in binary, so summed steps carry no rounding error; ten of
        // them make 0.3125 s, just past the gauge's 0.3 s move.
        CCDirector::sharedDirector()->setFixedDeltaTime(1.0f / 32);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "android/ui/Common/Widgets0.plist");
        for (const char* pszFile : {"android/animation/ui/anger/anger.ExportJson",
                                    "android/animation/ui/storage/storage.ExportJson"})
            CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(pszFile);
        m_pScene = CCScene::create();
        m_harness.runScene(m_pScene);
    }
    ~SmallBarsTest() override
    {
        // The destructor body runs before the members are destroyed, so the nodes leave the scene
        // while the harness still exists.
        m_pScene->removeAllChildrenWithCleanup(true);
    }

    cocos2d::testing::Harness m_harness;
    CCScene* m_pScene = nullptr;
};

TEST_F(SmallBarsTest, GaugeFillsInACircleAndGlowsWhenFull)
{
    ClipXXProgress* pGauge = ClipXXProgress::create();
    m_pScene->addChild(pGauge);
    EXPECT_EQ(pGauge->getContentSize().width, 20);
    EXPECT_FALSE(pGauge->getAngerArmature()->isVisible());
    EXPECT_EQ(pGauge->getAngerArmature()->getAnimation()->getCurrentMovementID(), "play");
    // An empty gauge keeps its fill one full height, 20, below the clip; the percentage then
    // raises it.
    EXPECT_TRUE(pGauge->getFillNode()->getPosition().equals(ccp(0, -20)));
    CCDrawNode* pStencil = dynamic_cast<CCDrawNode*>(pGauge->getClipNode()->getStencil());
    ASSERT_NE(pStencil, nullptr);
    ASSERT_EQ(pStencil->getPolygons().size(), 1u);
    EXPECT_EQ(pStencil->getPolygons()[0].vertices.size(), 120u);
    // At 3 degrees a point the circle has 360 / 3 = 120 vertices, and vertex 30 stands at 90
    // degrees, where y equals the radius.
    EXPECT_NEAR(pStencil->getPolygons()[0].vertices[30].y, 8, 1e-4) << "radius 8, a point every 3 degrees";

    pGauge->setPercent(0.99f, false);
    EXPECT_FALSE(pGauge->getAngerArmature()->isVisible());
    // The first step only starts the action, with no time elapsed; the ten after it carry the move
    // to its end.
    m_harness.step(1 + 10);
    // The target is percent * 20 - 20, so 0.99 gives -0.2, which is almost full but must not glow.
    EXPECT_NEAR(pGauge->getFillNode()->getPositionY(), 0.99f * 20 - 20, 1e-3) << "moved in 0.3 s";
    pGauge->setPercent(1.0f, false);
    // The glow follows the new percentage at once, before the fill has moved.
    EXPECT_TRUE(pGauge->getAngerArmature()->isVisible());
    m_harness.step(1 + 10);
    EXPECT_NEAR(pGauge->getFillNode()->getPositionY(), 0, 1e-3);
    pGauge->setPercent(0.5f, false);
    EXPECT_FALSE(pGauge->getAngerArmature()->isVisible());
    EXPECT_EQ(Singleton<FightLayer>::instance()->getLockCount(), 0) << "the gauge holds no battle lock";
}

TEST_F(SmallBarsTest, AttributeBarShowsItsValueAsTextAndFill)
{
    // "progress_golden.png" is 40 x 16: the fill stretches it to 100 x 8 when full.
    SimpleAttrBar* pBar =
        SimpleAttrBar::createWithParams("progress_Yellow.png", "progress_golden.png", 120, 20, 100, 8, 0);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->getMaxValue(), 100);
    EXPECT_STREQ(pBar->getLabel()->getString(), "0/100");
    // The 8 high fill comes from a 16 high image, hence 0.5.
    EXPECT_FLOAT_EQ(pBar->getFillSprite()->getScaleY(), 0.5f);
    // The fill is 100 wide in a 120 wide bar, which leaves (120 - 100) / 2 = 10 on each side.
    EXPECT_FLOAT_EQ(pBar->getFillSprite()->getPositionX(), 10);
    pBar->setCurValue(40);
    EXPECT_STREQ(pBar->getLabel()->getString(), "40/100");
    // A full fill needs a scale of 100 / 40 = 2.5, and 40 of 100 takes that to 1.0.
    EXPECT_FLOAT_EQ(pBar->getFillSprite()->getScaleX(), 2.5f * 0.4f);
    // The current value is still 40 here, so the zero maximum alone has to empty the fill.
    pBar->setMaxValue(0);
    EXPECT_FLOAT_EQ(pBar->getFillSprite()->getScaleX(), 0) << "an empty fill, not a division by 0";

    SimpleAttrBar* pPercent =
        SimpleAttrBar::createWithParams("progress_Yellow.png", "progress_golden.png", 120, 20, 100, 8, 1);
    // The last argument, 1 instead of 0, turns the text into a percentage of the maximum.
    pPercent->setCurValue(75);
    EXPECT_STREQ(pPercent->getLabel()->getString(), "75%");
}

}  // namespace

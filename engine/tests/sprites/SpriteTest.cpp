/*
 * Checks where a sprite's content size comes from, which creations give null, and how a sprite's
 * reference keeps its texture in the shared cache. The tests write their images through the
 * fixture first, then create sprites from a file, a part of a file, or a named frame of a loaded
 * sheet. Sprites come back autoreleased, so the lifetime test has to settle the pool before it
 * asks the cache to drop what is unused.
 */
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "SheetTestSupport.h"

#include <gtest/gtest.h>

namespace cocos2d {
namespace testing {
namespace {

class SpriteTest : public SheetTest
{
};

TEST_F(SpriteTest, SizeFollowsTextureRectangleOrFrame)
{
    writeTexture("bg.png", 120, 80);
    writeTexture("heroes_texture.png");
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("heroes.plist");

    CCSprite* pWhole = CCSprite::create("bg.png");
    ASSERT_NE(pWhole, nullptr);
    EXPECT_TRUE(pWhole->getContentSize().equals(CCSize(120, 80)));
    EXPECT_TRUE(pWhole->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
    EXPECT_EQ(pWhole->getTextureFilePath(), m_harness.writablePath() + "bg.png");

    CCSprite* pPart = CCSprite::create("bg.png", CCRect(10, 10, 30, 20));
    EXPECT_TRUE(pPart->getContentSize().equals(CCSize(30, 20)));

    CCSprite* pFramed = CCSprite::createWithSpriteFrameName("hero_a.png");
    ASSERT_NE(pFramed, nullptr);
    EXPECT_TRUE(pFramed->getContentSize().equals(CCSize(44, 64)));
    EXPECT_EQ(pFramed->getFrameName(), "hero_a.png");

    // Changing the frame replaces size and frame name together: the 120 x 80 sprite becomes 10 x
    // 12.
    pWhole->setDisplayFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("shared.png"));
    EXPECT_TRUE(pWhole->getContentSize().equals(CCSize(10, 12)));
    EXPECT_EQ(pWhole->getFrameName(), "shared.png");
    EXPECT_TRUE(pWhole->isFrameDisplayed(pWhole->displayFrame()));
    EXPECT_FALSE(pWhole->isFrameDisplayed(pFramed->displayFrame()));
}

TEST_F(SpriteTest, MissingFileGivesNull)
{
    EXPECT_EQ(CCSprite::create("absent.png"), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrame(nullptr), nullptr);
    CCSprite* pEmpty = CCSprite::create();
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->getTexture(), nullptr);
    EXPECT_TRUE(pEmpty->getContentSize().equals(CCSizeZero));
}

TEST_F(SpriteTest, SpriteHoldsItsTextureAgainstUnusedRemoval)
{
    writeTexture("kept.png");
    CCSprite* pSprite = CCSprite::create("kept.png");
    // Once the pool is drained, this reference alone keeps the sprite alive, and through it the
    // texture.
    pSprite->retain();
    m_harness.drainPool();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    EXPECT_NE(CCTextureCache::sharedTextureCache()->textureForKey("kept.png"), nullptr);
    pSprite->release();
    // The same sweep that spared the texture above drops it now, because the sprite that held it
    // is gone.
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("kept.png"), nullptr);
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d

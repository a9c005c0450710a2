#include "CallCounter.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

const char* kSheet = "android/ui/GoodsInfoNode/GoodsInfoNode0.plist";

// A one-frame sheet in format 0 whose texture is named beside it.
std::string sheetNaming(const std::string& texture)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict><key>late_frame.png</key><dict>"
           "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
           "<key>width</key><integer>8</integer><key>height</key><integer>8</integer>"
           "<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>"
           "<key>originalWidth</key><integer>8</integer><key>originalHeight</key><integer>8</integer>"
           "</dict></dict><key>metadata</key><dict><key>format</key><integer>0</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string></dict></dict></plist>\n";
}

class SpriteFramePlistCacheTest : public ::testing::Test
{
protected:
    SpriteFramePlistCacheTest() : m_pCache(new SpriteFramePlistCache())
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCFileUtils::sharedFileUtils()->addSearchPath(m_fixtures.path().c_str());
        m_harness.runScene(CCScene::create());
    }
    ~SpriteFramePlistCacheTest() override { m_pCache->release(); }

    CCSpriteFrameCache* shared() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }
    bool sharedHas(const char* pszFrame) { return shared()->spriteFrameByName(pszFrame) != NULL; }

    // Declared first: completion calls still in the pool release it when the harness drains.
    CallCounter m_done;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TempDir m_fixtures;
    SpriteFramePlistCache* m_pCache;
};

TEST_F(SpriteFramePlistCacheTest, UnloadedSheetLeavesTheSharedCacheButStaysHere)
{
    m_pCache->loadResouces(kSheet);
    EXPECT_TRUE(sharedHas("goodsinfo_gold.png"));
    EXPECT_EQ(m_pCache->getFrames()->count(), 9u);

    m_pCache->unloadResouces(kSheet);
    EXPECT_FALSE(sharedHas("goodsinfo_gold.png"));
    EXPECT_NE(m_pCache->getFrames()->objectForKey("goodsinfo_gold.png"), nullptr);

    // removeAll keeps them too.
    m_pCache->removeAll();
    EXPECT_EQ(m_pCache->getFrames()->count(), 9u);
}

TEST_F(SpriteFramePlistCacheTest, AsyncSheetArrivesWithItsTextureOnALaterFrame)
{
    ResourceBatchLoader::NameDeque names = {kSheet};
    m_pCache->addResouceAsync(names, m_done.action());
    EXPECT_EQ(m_done.count(), 0);
    m_harness.step(2);
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_TRUE(sharedHas("goodsinfo_gem_slot.png"));
    EXPECT_NE(m_pCache->getFrames()->objectForKey("goodsinfo_gem_slot.png"), nullptr);
}

TEST_F(SpriteFramePlistCacheTest, SheetTheSharedCacheListsFinishesWithoutReadingIt)
{
    shared()->addSpriteFramesWithFile(kSheet);
    m_harness.captureLog().clear();
    ResourceBatchLoader::NameDeque names = {kSheet};
    m_pCache->addResouceAsync(names, m_done.action());
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_EQ(m_pCache->getFrames()->count(), 0u);
}

TEST_F(SpriteFramePlistCacheTest, FailedTextureStillCompletesTheBatchAndTheSheetCanLoadLater)
{
    ASSERT_TRUE(cocos2d::testing::writeFile(m_fixtures.path() + "late/late.plist", sheetNaming("late.png")));
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    ResourceBatchLoader::NameDeque names = {"late/late.plist", kSheet};
    m_pCache->addResouceAsync(names, m_done.action());
    m_harness.step(4);
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_TRUE(m_harness.captureLog().contains("texture of sheet late/late.plist failed to load"));
    EXPECT_FALSE(sharedHas("late_frame.png"));
    EXPECT_TRUE(sharedHas("goodsinfo_gold.png"));

    // Once the texture is there, the same sheet loads.
    cocos2d::testing::writePng(m_fixtures.path() + "late/late.png", 8, 8);
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    ResourceBatchLoader::NameDeque again = {"late/late.plist"};
    m_pCache->addResouceAsync(again, m_done.action());
    m_harness.step(2);
    EXPECT_EQ(m_done.count(), 2);
    EXPECT_TRUE(sharedHas("late_frame.png"));
}

}  // namespace

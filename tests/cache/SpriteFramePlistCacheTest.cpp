#include "CallCounter.h"
#include "GameCache/SpriteFrameCacheHelper.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A sheet of 8x8 frames side by side on its own 64x8 texture, in format 0.
std::string sheetOf(const std::string& texture, const std::vector<std::string>& frames)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>frames</key><dict>";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        text += "<key>" + frames[i] + "</key><dict><key>x</key><integer>" + std::to_string(i * 8) +
                "</integer><key>y</key><integer>0</integer><key>width</key><integer>8</integer>"
                "<key>height</key><integer>8</integer><key>offsetX</key><real>0</real><key>offsetY</key>"
                "<real>0</real><key>originalWidth</key><integer>8</integer><key>originalHeight</key>"
                "<integer>8</integer></dict>";
    }
    return text + "</dict><key>metadata</key><dict><key>format</key><integer>0</integer>"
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
    // Without asking the miss handler, as a board reading the dictionary sees it.
    bool sharedHolds(const char* pszFrame)
    {
        return SpriteFrameCacheHelper::framesOf(shared())->objectForKey(pszFrame) != NULL;
    }
    void writeSheet(const std::string& name, const std::vector<std::string>& frames)
    {
        ASSERT_TRUE(cocos2d::testing::writeFile(m_fixtures.path() + "held/" + name + ".plist",
                                                sheetOf(name + ".png", frames)));
        cocos2d::testing::writePng(m_fixtures.path() + "held/" + name + ".png", 64, 8);
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }
    // Sheets held/first and held/second, held back in that order.
    void holdBackTwo()
    {
        writeSheet("first", {"first_a.png", "both.png"});
        writeSheet("second", {"second_a.png", "second_b.png", "second_c.png", "both.png"});
        const char* names[] = {"first", "second"};
        m_pCache->holdBackUntilMissed(names, 2, "held/", ".plist");
    }
    // -1 for a frame not found.
    float xOf(const char* pszFrame)
    {
        CCSpriteFrame* pFrame = shared()->spriteFrameByName(pszFrame);
        return pFrame ? pFrame->getRect().origin.x : -1.0f;
    }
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

TEST_F(SpriteFramePlistCacheTest, HeldBackSheetsAreReadInOrderOnlyWhenALookUpMisses)
{
    holdBackTwo();
    EXPECT_FALSE(sharedHolds("first_a.png"));
    EXPECT_EQ(m_pCache->getFrames()->count(), 0u);

    // A frame of the first sheet reads the first only.
    EXPECT_TRUE(sharedHas("first_a.png"));
    EXPECT_FALSE(sharedHolds("second_a.png"));
    EXPECT_NE(m_pCache->getFrames()->objectForKey("first_a.png"), nullptr);
    // A frame both sheets have is the first one's, as when both were read at once.
    EXPECT_EQ(xOf("both.png"), 8.0f);

    // A frame no sheet has reads the rest and then gives up.
    EXPECT_FALSE(sharedHas("nowhere.png"));
    EXPECT_TRUE(sharedHolds("second_a.png"));
    EXPECT_EQ(xOf("both.png"), 8.0f);
    EXPECT_FALSE(sharedHas("nowhere.png"));
}

TEST_F(SpriteFramePlistCacheTest, ASheetReadInBetweenKeepsItsFramesOverAHeldBackOne)
{
    holdBackTwo();
    writeSheet("between", {"between_a.png", "between_b.png", "both.png"});
    m_pCache->loadResouces("held/between.plist");
    EXPECT_EQ(xOf("both.png"), 16.0f);

    EXPECT_FALSE(sharedHas("nowhere.png"));
    EXPECT_TRUE(sharedHolds("first_a.png"));
    EXPECT_TRUE(sharedHolds("second_a.png"));
    EXPECT_EQ(xOf("both.png"), 16.0f);
    CCSpriteFrame* pKept = static_cast<CCSpriteFrame*>(m_pCache->getFrames()->objectForKey("both.png"));
    EXPECT_EQ(pKept->getRect().origin.x, 16.0f);
}

TEST_F(SpriteFramePlistCacheTest, AHeldBackSheetLoadedOrUnloadedByNameIsReadThenAndNotAgain)
{
    holdBackTwo();
    m_pCache->loadResouces("held/second.plist");
    EXPECT_TRUE(sharedHolds("second_a.png"));
    EXPECT_FALSE(sharedHolds("first_a.png"));
    EXPECT_EQ(xOf("both.png"), 24.0f);

    // The unload reads the first, as it would have been read, and its frames stay here; the shared
    // cache loses the names it lists, as it did when the first was read at once.
    m_pCache->unloadResouces("held/first.plist");
    EXPECT_NE(m_pCache->getFrames()->objectForKey("first_a.png"), nullptr);

    // Nothing is left to read: a miss brings none of those names back.
    EXPECT_FALSE(sharedHas("first_a.png"));
    EXPECT_EQ(xOf("both.png"), -1.0f);
    EXPECT_TRUE(sharedHas("second_a.png"));
}

TEST_F(SpriteFramePlistCacheTest, AMissAfterTheHoldingCacheWentReadsNothing)
{
    holdBackTwo();
    m_pCache->release();
    m_pCache = new SpriteFramePlistCache();
    EXPECT_FALSE(sharedHas("first_a.png"));
    EXPECT_FALSE(sharedHolds("second_a.png"));
}

}  // namespace

/*
 * Checks how armature files are loaded, counted and unloaded, first through an ArmatureLoader and
 * then through a UnitSkinCache, using the game's resources plus a temporary folder. The evidence
 * comes mostly from the shared CCArmatureDataManager, whose load count per file tells a repeated
 * request from a repeated read. Plain requests are checked straight after the call, while
 * asynchronous ones need frames stepped until the completion action has reached the CallCounter.
 * The skin tests extend the same fixture and so run with its harness and search paths.
 */
#include "CallCounter.h"
#include "Common/Common.h"
#include "GameCache/ArmatureCache.h"
#include "GameCache/UnitSkinCache.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

class ArmatureCacheTest : public ::testing::Test
{
protected:
    ArmatureCacheTest() : m_pLoader(new ArmatureLoader())
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCFileUtils::sharedFileUtils()->addSearchPath(m_fixtures.path().c_str());
        m_harness.runScene(CCScene::create());
        // With the prefix set, tests pass bare names such as "effect_fire"; fileLoads() has to
        // build the same full path by hand to find the count.
        m_pLoader->setPathPrefix(skillSkinPath);
    }
    ~ArmatureCacheTest() override
    {
        // Unloads before the last release, because the armature data sits in the shared manager
        // and not in this fixture. The harness is still alive here, as members are destroyed after
        // this body.
        m_pLoader->removeAll();
        m_pLoader->release();
    }

    CCArmatureDataManager* manager() { return CCArmatureDataManager::sharedArmatureDataManager(); }
    int fileLoads(const std::string& name)
    {
        return manager()->getFileLoadCount((skillSkinPath + name + ejExtension).c_str());
    }
    // Frames until the actions have run nDone times in all, at most 20.
    int stepUntilDone(int nDone = 1)
    {
        // nDone is a total since the start of the test, not a number of new runs, so waiting for a
        // second request takes stepUntilDone(2). If the total is already reached, no frame is
        // stepped and 0 comes back. At 20 frames it gives up silently, so callers check m_done
        // themselves.
        int nFrames = 0;
        while (m_done.count() < nDone && nFrames < 20) {
            m_harness.step();
            ++nFrames;
        }
        return nFrames;
    }

    // Declared first: completion calls still in the pool release it when the harness drains.
    CallCounter m_done;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TempDir m_fixtures;
    ArmatureLoader* m_pLoader;
};

TEST_F(ArmatureCacheTest, LoadsAtOnceOnlyWhatIsMissingAndRemoveAllUnloadsIt)
{
    ResourceBatchLoader::NameDeque names = {"effect_fire", "effect_fire"};
    // The name is mentioned four times, twice in each of two requests, yet the file may be read
    // only once.
    m_pLoader->addResouces(names);
    m_pLoader->addResouces(names);
    EXPECT_EQ(fileLoads("effect_fire"), 1);
    EXPECT_NE(manager()->getArmatureData("effect_fire"), nullptr);
    // This default is a global setting for textures created later, so a load must not leave a
    // different one behind.
    EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);

    m_pLoader->removeAll();
    EXPECT_EQ(fileLoads("effect_fire"), 0);
    EXPECT_EQ(manager()->getArmatureData("effect_fire"), nullptr);
}

TEST_F(ArmatureCacheTest, AsyncRequestLoadsTexturesFirstThenEachArmature)
{
    ResourceBatchLoader::NameDeque names = {"effect_fire", "effect_heal"};
    m_pLoader->addResouceAsync(names, m_done.action());
    EXPECT_FALSE(m_pLoader->isIdle());
    // Two textures, one per frame, then two armature files one after the other.
    EXPECT_GE(stepUntilDone(), 4);
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_TRUE(m_pLoader->isIdle());
    EXPECT_EQ(fileLoads("effect_fire"), 1);
    EXPECT_EQ(fileLoads("effect_heal"), 1);
    EXPECT_TRUE(m_pLoader->isLoaded("effect_heal"));
    EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);

    const std::string joined = m_harness.captureLog().joined();
    size_t textures = joined.find("load armature texture cost:");
    size_t armature = joined.find("make armature cost:");
    // npos is the largest size_t, so without these checks a missing armature line would pass the
    // comparison below.
    ASSERT_NE(textures, std::string::npos);
    ASSERT_NE(armature, std::string::npos);
    EXPECT_LT(textures, armature);
}

TEST_F(ArmatureCacheTest, RequestOfLoadedArmaturesCompletesWithoutLoadingAFile)
{
    ResourceBatchLoader::NameDeque names = {"effect_heal"};
    m_pLoader->addResouceAsync(names, m_done.action());
    stepUntilDone();
    ASSERT_EQ(m_done.count(), 1);

    // The textures are cached by now, so the whole request ends inside the call.
    m_pLoader->addResouceAsync(names, m_done.action());
    EXPECT_EQ(m_done.count(), 2);
    EXPECT_EQ(fileLoads("effect_heal"), 1);

    ResourceBatchLoader::NameDeque none;
    m_pLoader->addResouceAsync(none, m_done.action());
    EXPECT_EQ(m_done.count(), 3);
}

TEST_F(ArmatureCacheTest, SecondRequestWhileOneRunsAsserts)
{
    ResourceBatchLoader::NameDeque names = {"effect_fire"};
    m_pLoader->addResouceAsync(names, m_done.action());
    // The refused request must leave the running one intact: only the first action is counted in
    // the end.
    EXPECT_THROW(m_pLoader->addResouceAsync(names, m_done.action()), CCAssertionError);
    stepUntilDone();
    EXPECT_EQ(m_done.count(), 1);
}

TEST_F(ArmatureCacheTest, BrokenFileEndsTheRequestAndTheNextOneWorks)
{
    const std::string folder = m_fixtures.path() + skillSkinPath;
    // Three different failures: this text stops inside an array, "no_sheets" parses but holds no
    // data, and "missing" is never written.
    ASSERT_TRUE(cocos2d::testing::writeFile(folder + "broken" + ejExtension, "{\"armature_data\": ["));
    ASSERT_TRUE(cocos2d::testing::writeFile(folder + "no_sheets" + ejExtension, "{\"armature_data\": []}"));
    // CCFileUtils remembers resolved paths, so files written during a test are looked up afresh
    // only after a purge.
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();

    // The good name stands last, so it loads only if the three failures before it do not stop the
    // queue.
    ResourceBatchLoader::NameDeque names = {"broken", "missing", "no_sheets", "effect_heal"};
    m_pLoader->addResouceAsync(names, m_done.action());
    stepUntilDone();
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_TRUE(m_pLoader->isIdle());
    EXPECT_TRUE(m_harness.captureLog().contains("GetParseError"));
    EXPECT_TRUE(m_harness.captureLog().contains("load CONFIG_FILE_PATH error."));
    EXPECT_FALSE(m_pLoader->isLoaded("broken"));
    EXPECT_TRUE(m_pLoader->isLoaded("effect_heal"));

    ResourceBatchLoader::NameDeque next = {"effect_fire"};
    m_pLoader->addResouceAsync(next, m_done.action());
    stepUntilDone(2);
    EXPECT_EQ(m_done.count(), 2);
    EXPECT_EQ(fileLoads("effect_fire"), 1);
}

class UnitSkinCacheTest : public ArmatureCacheTest
{
protected:
    int skinLoads(const char* pszName)
    {
        return manager()->getFileLoadCount((monsterSkinPath + pszName + ejExtension).c_str());
    }
    UnitSkinCache m_skins;
};

TEST_F(UnitSkinCacheTest, FiguresOfOneSkinShareItsFileAndAreCounted)
{
    CCArmature* pFirst = m_skins.loadUnitSkin("40001", monsterSkinPath.c_str());
    CCArmature* pSecond = m_skins.loadUnitSkin("40001", monsterSkinPath.c_str());
    ASSERT_NE(pFirst, pSecond);
    EXPECT_NE(pFirst->getBone("animation"), nullptr);
    EXPECT_EQ(skinLoads("40001"), 1);
    // Skin entries are keyed by path plus name, without the file extension.
    const UnitSkinCache::UnitSkinInfo* pInfo = m_skins.getSkinInfo(monsterSkinPath + "40001");
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_nCount, 2);

    m_skins.unloadUnitSkin(pFirst);
    m_skins.unloadUnitSkin(pSecond);
    // Unloading the same figure twice must not push the count below zero: it goes 2, 1, 0 and
    // stays 0.
    m_skins.unloadUnitSkin(pSecond);
    EXPECT_EQ(pInfo->m_nCount, 0);
    // A count of zero does not unload the file; that waits for removeAll().
    EXPECT_EQ(skinLoads("40001"), 1);

    m_skins.removeAll();
    EXPECT_EQ(skinLoads("40001"), 0);
    // A known skin is loaded again after removeAll.
    m_skins.unloadUnitSkin(m_skins.loadUnitSkin("40001", monsterSkinPath.c_str()));
    EXPECT_EQ(skinLoads("40001"), 1);
    m_skins.removeAll();
}

TEST_F(UnitSkinCacheTest, RemoveAllReleasesTheArmaturesItStillHolds)
{
    CCArmature* pHeld = m_skins.loadUnitSkin("10001", petSkinPath.c_str());
    pHeld->retain();
    // Draining the pool drops pending autoreleases, so the 2 references left are the cache's and
    // the one taken above. After removeAll() only the test's own remains, which keeps the figure
    // valid for the last check.
    m_harness.drainPool();
    EXPECT_EQ(pHeld->retainCount(), 2u);
    m_skins.removeAll();
    EXPECT_EQ(pHeld->retainCount(), 1u);
    EXPECT_EQ(m_skins.getSkinInfo(petSkinPath + "10001"), nullptr);
    pHeld->release();
}

}  // namespace

/*
 * Drives the batch logic of OptimallyResLoader with a loader that only writes down what it is told
 * to do, so order and completion can be checked without real files. A plain load counts as done at
 * once, while an asynchronous one stays open until the test reports progress or the finish by
 * hand. That makes each step of a batch visible in the log, and the CallCounter shows when the
 * completion action ran.
 */
#include "CallCounter.h"
#include "GameCache/ResCache.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

typedef std::vector<std::string> CallLog;

// Loads nothing: logs each call; asynchronous loads wait until the test finishes them.
class RecordingLoader : public OptimallyResLoader
{
public:
    void loadResouces(const std::string& name) override
    {
        log.push_back("load " + name);
        // A plain load has to mark its name itself; otherwise a later request would find it
        // missing and load it again.
        markLoaded(name);
    }
    void loadResoucesAsync(const std::string& name) override { log.push_back("async " + name); }
    void unloadResouces(const std::string& name) override { log.push_back("unload " + name); }

    CallLog log;
};

class BatchLoaderTest : public ::testing::Test
{
protected:
    BatchLoaderTest() : m_pLoader(new RecordingLoader()) {}
    ~BatchLoaderTest() override { m_pLoader->release(); }

    // Declared first: completion calls still in the pool release it when the harness drains.
    CallCounter m_done;
    cocos2d::testing::Harness m_harness;
    RecordingLoader* m_pLoader;
};

TEST_F(BatchLoaderTest, EmptyBatchCompletesInsideTheCall)
{
    ResourceBatchLoader::NameDeque none;
    m_pLoader->addResouceAsync(none, m_done.action());
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_FALSE(m_pLoader->isLoadingAsync());
    EXPECT_TRUE(m_pLoader->log.empty());
}

TEST_F(BatchLoaderTest, RequestLoadsOnlyWhatIsMissingAndEachNameOnce)
{
    ResourceBatchLoader::NameDeque first = {"A"};
    m_pLoader->addResouces(first);
    ResourceBatchLoader::NameDeque request = {"A", "B", "A", "B"};
    m_pLoader->addResouces(request);
    EXPECT_EQ(m_pLoader->log, (CallLog{"load A", "load B"}));
    // Both lists describe the latest request with duplicates removed: A, B, A, B splits into A,
    // already there, and B, still to load when the request came.
    EXPECT_EQ(m_pLoader->getAlreadyLoaded(), ResourceBatchLoader::NameDeque{"A"});
    EXPECT_EQ(m_pLoader->getToLoad(), ResourceBatchLoader::NameDeque{"B"});
    EXPECT_TRUE(m_pLoader->getLoadedSet().at("A"));
}

TEST_F(BatchLoaderTest, AsyncBatchLoadsOneAtATimeAndCompletesOnceAfterTheLast)
{
    ResourceBatchLoader::NameDeque loaded = {"A"};
    m_pLoader->addResouces(loaded);
    m_pLoader->log.clear();

    // A is loaded and the second B is a duplicate, which leaves B and then C to load.
    ResourceBatchLoader::NameDeque request = {"B", "A", "C", "B"};
    m_pLoader->addResouceAsync(request, m_done.action());
    EXPECT_EQ(m_pLoader->log, (CallLog{"async B"}));
    // A second batch on a busy loader is a programming error.
    ResourceBatchLoader::NameDeque other = {"D"};
    EXPECT_THROW(m_pLoader->addResouceAsync(other, m_done.action()), CCAssertionError);

    // Progress below 1 changes nothing; 1.0 ends B and starts C. The batch is still open then, so
    // the action has not run, and finishing C completes it.
    m_pLoader->onAsyncLoadResourceProcess(0.5f);
    EXPECT_EQ(m_pLoader->log, (CallLog{"async B"}));
    m_pLoader->onAsyncLoadResourceProcess(1.0f);
    EXPECT_EQ(m_pLoader->log, (CallLog{"async B", "async C"}));
    EXPECT_EQ(m_done.count(), 0);
    m_pLoader->onAsyncLoadResourceFinish();
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_FALSE(m_pLoader->isLoadingAsync());
    EXPECT_TRUE(m_pLoader->isLoaded("B"));
    EXPECT_TRUE(m_pLoader->isLoaded("C"));

    // All loaded: the next batch completes at once.
    ResourceBatchLoader::NameDeque again = {"C", "A"};
    m_pLoader->addResouceAsync(again, m_done.action());
    EXPECT_EQ(m_done.count(), 2);
}

TEST_F(BatchLoaderTest, CompletionActionMayStartTheNextBatch)
{
    struct Chain : public CCObject
    {
        void next()
        {
            ResourceBatchLoader::NameDeque names = {"late"};
            pLoader->addResouceAsync(names, pDone->action());
        }
        RecordingLoader* pLoader;
        CallCounter* pDone;
    } chain;
    chain.pLoader = m_pLoader;
    chain.pDone = &m_done;
    ResourceBatchLoader::NameDeque none;
    // The empty batch runs next() inside this call, so the loader must already count as idle by
    // then, or the nested request would assert. The action of the outer batch is not counted; the
    // single run checked below belongs to "late".
    m_pLoader->addResouceAsync(none, CCCallFunc::create(&chain, callfunc_selector(Chain::next)));
    EXPECT_EQ(m_pLoader->log, (CallLog{"async late"}));
    m_pLoader->onAsyncLoadResourceFinish();
    EXPECT_EQ(m_done.count(), 1);
    // The finished calls still hold the chain in the pool.
    m_harness.drainPool();
}

TEST_F(BatchLoaderTest, RemoveAllUnloadsEveryLoadedNameInNameOrder)
{
    // The names are given out of order on purpose, so unloading in request order would fail the
    // check.
    ResourceBatchLoader::NameDeque names = {"c", "a", "b"};
    m_pLoader->addResouces(names);
    m_pLoader->log.clear();
    m_pLoader->removeAll();
    EXPECT_EQ(m_pLoader->log, (CallLog{"unload a", "unload b", "unload c"}));
    EXPECT_TRUE(m_pLoader->getLoadedSet().empty());
}

TEST_F(BatchLoaderTest, NamesAreBuiltFromPrefixAndSuffix)
{
    const char* names[] = {"one", "two"};
    m_pLoader->addResouces(names, 2, "ui/", ".plist");
    // The count of 1 takes only the first array entry, and NULL for prefix and suffix leaves it
    // bare. "one" and "ui/one.plist" are different names, so it is loaded as well.
    m_pLoader->addResouces(names, 1, NULL, NULL);
    EXPECT_EQ(m_pLoader->log, (CallLog{"load ui/one.plist", "load ui/two.plist", "load one"}));
}

}  // namespace

/*
 * Runs batches of resource names through the load methods a subclass supplies. A synchronous batch
 * is a plain loop, while an asynchronous one keeps its names, an index and a retained completion
 * action, and each finish call starts the next name until the action runs. The second loader adds
 * a map of loaded names with a flag for each, which decides what a later clean-up unloads.
 */
#include "GameCache/ResCache.h"

#include "CCActionInstant.h"
#include "CCAssertion.h"
#include "GameCache/CacheUtils.h"

using cocos2d::CCCallFunc;

ResourceBatchLoader::ResourceBatchLoader() : m_nAsyncIndex(0), m_pAsyncCallBack(NULL) {}

ResourceBatchLoader::~ResourceBatchLoader()
{
    CC_SAFE_RELEASE(m_pAsyncCallBack);
}

void ResourceBatchLoader::addResouces(NameDeque& names)
{
    loadBatchReouces(names);
}

void ResourceBatchLoader::loadBatchReouces(NameDeque& names)
{
    for (const std::string& name : names) loadResouces(name);
}

void ResourceBatchLoader::addResouces(const char** names, int nCount, const char* pszPrefix,
                                      const char* pszSuffix)
{
    const std::string prefix = pszPrefix ? pszPrefix : "";
    const std::string suffix = pszSuffix ? pszSuffix : "";
    NameDeque built;
    // With prefix "ui/", name "icons" and suffix ".plist" this adds "ui/icons.plist".
    for (int i = 0; i < nCount; ++i) built.push_back(prefix + names[i] + suffix);
    addResouces(built);
}

void ResourceBatchLoader::addResouces(const std::vector<std::string>& names)
{
    NameDeque copy(names.begin(), names.end());
    addResouces(copy);
}

void ResourceBatchLoader::addResouceAsync(NameDeque& names, CCCallFunc* pCallBack)
{
    CCAssert(!m_pAsyncCallBack, "!m_pAsyncCallBack");
    CCAssert(pCallBack, "pCallBack");
    // A request made while a batch is running is dropped here when assertions are compiled out:
    // its action is neither retained nor run.
    if (m_pAsyncCallBack || !pCallBack) return;
    m_pAsyncCallBack = pCallBack;
    // The batch may outlast the caller's reference, so it holds its own until completeAsyncBatch.
    m_pAsyncCallBack->retain();
    m_asyncNames = names;
    m_nAsyncIndex = 0;
    if (m_asyncNames.empty()) {
        completeAsyncBatch();
        return;
    }
    loadResoucesAsync(m_asyncNames.front());
}

void ResourceBatchLoader::onAsyncLoadResourceProcess(float fPercentage)
{
    if (fPercentage == 1.0f) onAsyncLoadResourceFinish();
}

void ResourceBatchLoader::onAsyncLoadResourceFinish()
{
    // With three names the index goes 0, 1, 2, and the third finish makes it 3, which completes
    // the batch.
    ++m_nAsyncIndex;
    if (m_nAsyncIndex < m_asyncNames.size()) {
        loadResoucesAsync(m_asyncNames[m_nAsyncIndex]);
        return;
    }
    completeAsyncBatch();
}

void ResourceBatchLoader::completeAsyncBatch()
{
    // Cleared before the action runs, so the action may start the next batch.
    CCCallFunc* pCallBack = m_pAsyncCallBack;
    m_pAsyncCallBack = NULL;
    m_asyncNames.clear();
    m_nAsyncIndex = 0;
    // The local pointer still owns the batch's reference, so the action outlives its own execution
    // even if it starts another batch.
    pCallBack->execute();
    pCallBack->release();
}

void OptimallyResLoader::addResouces(NameDeque& names)
{
    CacheUtils::calcLoadResourceOptimally(m_loaded, names, m_alreadyLoaded, m_toLoad, &m_unloaded, true);
    NameDeque toLoad = m_toLoad;
    loadBatchReouces(toLoad);
}

void OptimallyResLoader::addResouceAsync(NameDeque& names, CCCallFunc* pCallBack)
{
    CacheUtils::calcLoadResourceOptimally(m_loaded, names, m_alreadyLoaded, m_toLoad, &m_unloaded, true);
    NameDeque toLoad = m_toLoad;
    ResourceBatchLoader::addResouceAsync(toLoad, pCallBack);
}

void OptimallyResLoader::onAsyncLoadResourceFinish()
{
    // Must come before the base call, which moves the index on or clears the names, after which
    // the finished name can no longer be read.
    markLoaded(getAsyncResourceName());
    ResourceBatchLoader::onAsyncLoadResourceFinish();
}

void OptimallyResLoader::removeAll()
{
    // With each flag cleared, removeUnused treats the whole map as unused.
    for (auto& entry : m_loaded) entry.second = false;
    removeUnused(NULL);
}

void OptimallyResLoader::removeUnused(NameDeque* pUnloaded)
{
    for (auto it = m_loaded.begin(); it != m_loaded.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        // Copied because erasing destroys the key. The entry goes before the unload, so isLoaded
        // is already false when unloadResouces runs.
        const std::string name = it->first;
        if (pUnloaded) pUnloaded->push_back(name);
        it = m_loaded.erase(it);
        unloadResouces(name);
    }
}

#ifndef GAMECACHE_RESCACHE_H
#define GAMECACHE_RESCACHE_H

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "CCObject.h"

namespace cocos2d {
class CCCallFunc;
}

// The loading skeleton of every resource cache: a list of names loaded at once, or asynchronously one
// at a time with one completion action per batch. A subclass loads one resource; its asynchronous form
// must end, on the main thread, with onAsyncLoadResourceFinish() (also when the resource failed, so a
// batch never hangs). One batch per loader at a time.
class ResourceBatchLoader : public cocos2d::CCObject
{
public:
    typedef std::deque<std::string> NameDeque;

    ResourceBatchLoader();
    virtual ~ResourceBatchLoader();

    virtual void addResouces(NameDeque& names);
    // prefix + names[i] + suffix for each of the count names; a missing prefix or suffix is empty.
    virtual void addResouces(const char** names, int nCount, const char* pszPrefix, const char* pszSuffix);
    // The action runs once, after the last name; at once, inside the call, when there is none.
    virtual void addResouceAsync(NameDeque& names, cocos2d::CCCallFunc* pCallBack);
    virtual void removeAll() = 0;
    virtual void loadResouces(const std::string& name) = 0;
    virtual void loadResoucesAsync(const std::string& name) = 0;
    virtual void unloadResouces(const std::string& name) = 0;
    // Progress of an engine loader: exactly 1.0 moves the batch on.
    virtual void onAsyncLoadResourceProcess(float fPercentage);
    virtual void onAsyncLoadResourceFinish();

    void addResouces(const std::vector<std::string>& names);
    bool isLoadingAsync() const { return m_pAsyncCallBack != NULL; }

protected:
    void loadBatchReouces(NameDeque& names);
    // The name being loaded by the running batch.
    const std::string& getAsyncResourceName() const { return m_asyncNames[m_nAsyncIndex]; }

private:
    void completeAsyncBatch();

    NameDeque m_asyncNames;
    size_t m_nAsyncIndex;
    cocos2d::CCCallFunc* m_pAsyncCallBack;
};

// Remembers what it loaded, so a request loads only what is missing, and unloads everything at once.
class OptimallyResLoader : public ResourceBatchLoader
{
public:
    using ResourceBatchLoader::addResouces;

    virtual void addResouces(NameDeque& names) override;
    virtual void addResouceAsync(NameDeque& names, cocos2d::CCCallFunc* pCallBack) override;
    virtual void removeAll() override;
    virtual void onAsyncLoadResourceFinish() override;

    // Unloads every resource no request asked for since removeAll cleared the flags, in name order,
    // appending each name to pUnloaded when given.
    void removeUnused(NameDeque* pUnloaded = NULL);

    bool isLoaded(const std::string& name) const { return m_loaded.count(name) != 0; }
    const std::map<std::string, bool>& getLoadedSet() const { return m_loaded; }
    const NameDeque& getAlreadyLoaded() const { return m_alreadyLoaded; }
    const NameDeque& getToLoad() const { return m_toLoad; }

protected:
    // Enters a name loaded outside the batch skeleton; an existing entry keeps its flag.
    void markLoaded(const std::string& name) { m_loaded.insert(std::make_pair(name, true)); }

private:
    std::map<std::string, bool> m_loaded;
    NameDeque m_alreadyLoaded;
    NameDeque m_toLoad;
    NameDeque m_unloaded;
};

#endif

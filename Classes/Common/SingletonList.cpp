#include "Common/SingletonList.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "cocos2d.h"

namespace {

struct LiveSingleton
{
    void (*destroy)();
    void (*endAtExit)();
    SingletonTeardown kind;
    const char* pszName;
};

struct SingletonList
{
    std::mutex mutex;
    // Oldest first.
    std::vector<LiveSingleton> live;
    bool bPurgeRegistered = false;
    bool bEnding = false;
    // The one ending now, named when its destructor makes another.
    const char* pszEnding = nullptr;
    // Instances the process ends without deleting.
    std::vector<const void*> leftToSystem;
};

// Never deleted: a singleton's owner may end it during static destruction, after this file's statics.
SingletonList& theList()
{
    static SingletonList* pList = new SingletonList();
    return *pList;
}

// The index of the next singleton to end in the kind's order, or -1 when none of that kind is live.
int nextOfKind(const std::vector<LiveSingleton>& live, SingletonTeardown kind)
{
    const int nCount = static_cast<int>(live.size());
    if (kind == SingletonTeardown::kFirst) {
        for (int i = 0; i < nCount; ++i)
            if (live[i].kind == kind) return i;
        return -1;
    }
    for (int i = nCount - 1; i >= 0; --i)
        if (live[i].kind == kind) return i;
    return -1;
}

// Takes the next singleton to end off the list; false when only kept ones are left. bFirstPassed tells
// whether it is of a kind after kFirst.
bool takeNext(LiveSingleton& next, bool& bFirstPassed)
{
    SingletonList& list = theList();
    std::lock_guard<std::mutex> lock(list.mutex);
    for (SingletonTeardown kind : {SingletonTeardown::kFirst, SingletonTeardown::kView, SingletonTeardown::kInOrder}) {
        const int nIndex = nextOfKind(list.live, kind);
        if (nIndex < 0) continue;
        next = list.live[nIndex];
        list.live.erase(list.live.begin() + nIndex);
        bFirstPassed = kind != SingletonTeardown::kFirst;
        return true;
    }
    return false;
}

// Ends at process exit what is still live, newest first (what the client leaves to the system, what a test
// program keeps): each type's end once, so a destructor that makes its own type again cannot hold the exit.
// Registered when the first singleton is made, so it runs before the destructors of the statics that
// existed then, which singletons may use.
void endAllAtExit()
{
    SingletonList& list = theList();
    std::vector<void (*)()> ended;
    for (;;) {
        LiveSingleton next{nullptr, nullptr, SingletonTeardown::kInOrder, nullptr};
        {
            std::lock_guard<std::mutex> lock(list.mutex);
            if (list.live.empty()) return;
            next = list.live.back();
            list.live.pop_back();
        }
        if (std::find(ended.begin(), ended.end(), next.endAtExit) != ended.end()) continue;
        ended.push_back(next.endAtExit);
        next.endAtExit();
    }
}

}  // namespace

namespace singletonlist {

void noteMade(void (*destroy)(), void (*endAtExit)(), SingletonTeardown kind, const char* pszName)
{
    SingletonList& list = theList();
    bool bRegister = false;
    {
        std::lock_guard<std::mutex> lock(list.mutex);
        list.live.push_back(LiveSingleton{destroy, endAtExit, kind, pszName});
        bRegister = !list.bPurgeRegistered;
        list.bPurgeRegistered = true;
        if (list.bEnding) {
            cocos2d::CCLog("singletons: %s was made while all end (ending %s); it is ended too", pszName,
                           list.pszEnding ? list.pszEnding : "none");
        }
    }
    // Ahead of the director: boards and the board controller leave the running scene and its scheduler.
    if (bRegister) {
        cocos2d::registerSingletonPurge("game singletons", cocos2d::kCCPurgeOrderDirector - 50, &destroyAllSingletons);
        std::atexit(&endAllAtExit);
    }
}

void noteEnded(void (*destroy)())
{
    SingletonList& list = theList();
    std::lock_guard<std::mutex> lock(list.mutex);
    for (auto it = list.live.begin(); it != list.live.end(); ++it) {
        if (it->destroy == destroy) {
            list.live.erase(it);
            return;
        }
    }
}

void changeKind(void (*destroy)(), SingletonTeardown kind)
{
    SingletonList& list = theList();
    std::lock_guard<std::mutex> lock(list.mutex);
    for (LiveSingleton& entry : list.live)
        if (entry.destroy == destroy) entry.kind = kind;
}

void leaveToSystem(const void* pInstance)
{
    SingletonList& list = theList();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.leftToSystem.push_back(pInstance);
}

}  // namespace singletonlist

void destroyAllSingletons()
{
    SingletonList& list = theList();
    std::size_t uBound = 0;
    {
        std::lock_guard<std::mutex> lock(list.mutex);
        // A destructor that asks for all to end while they end changes nothing.
        if (list.bEnding) return;
        list.bEnding = true;
        // Singletons a destructor brings back are ended as well, but a pair that keep making each other
        // must not hold the process for ever.
        uBound = 4 * list.live.size() + 64;
    }
    bool bFirstPassed = false;
    bool bPoolsDrained = false;
    LiveSingleton next{nullptr, nullptr, SingletonTeardown::kInOrder, nullptr};
    for (std::size_t uEnded = 0; takeNext(next, bFirstPassed); ++uEnded) {
        if (uEnded == uBound) {
            cocos2d::CCLog("singletons: %s and others keep being made again as they end; left live", next.pszName);
            std::lock_guard<std::mutex> lock(list.mutex);
            list.live.insert(list.live.begin(), next);
            break;
        }
        if (bFirstPassed && !bPoolsDrained) {
            // What the board controller or the battle let go of may wait in a pool holding a view.
            cocos2d::CCPoolManager::sharedPoolManager()->drainAll();
            bPoolsDrained = true;
        }
        {
            std::lock_guard<std::mutex> lock(list.mutex);
            list.pszEnding = next.pszName;
        }
        next.destroy();
    }
    std::lock_guard<std::mutex> lock(list.mutex);
    list.bEnding = false;
    list.pszEnding = nullptr;
}

std::size_t liveSingletonCount()
{
    SingletonList& list = theList();
    std::lock_guard<std::mutex> lock(list.mutex);
    return list.live.size();
}

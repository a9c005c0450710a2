#ifndef GAMECACHE_CACHEUTILS_H
#define GAMECACHE_CACHEUTILS_H

#include <deque>
#include <map>
#include <string>

namespace CacheUtils {

// Splits a request into names already loaded (their "wanted" flag set again) and names to load, each
// listed once in request order. With bClear the lists (and pUnloaded, when given) are emptied first;
// pUnloaded is never filled here.
void calcLoadResourceOptimally(std::map<std::string, bool>& loaded, const std::deque<std::string>& request,
                               std::deque<std::string>& alreadyLoaded, std::deque<std::string>& toLoad,
                               std::deque<std::string>* pUnloaded, bool bClear);

}  // namespace CacheUtils

#endif

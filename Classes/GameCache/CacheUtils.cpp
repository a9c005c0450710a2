/*
 * Sorts requested names by whether the loaded map has them. With a map holding only a, flagged
 * false, the request a, b, a gives a as already loaded, b to load, and a's flag true.
 */
#include "GameCache/CacheUtils.h"

#include "Common/Units/Utils.h"

void CacheUtils::calcLoadResourceOptimally(std::map<std::string, bool>& loaded,
                                           const std::deque<std::string>& request,
                                           std::deque<std::string>& alreadyLoaded,
                                           std::deque<std::string>& toLoad, std::deque<std::string>* pUnloaded,
                                           bool bClear)
{
    // Without clearing, results are added to what the lists hold, so several requests can be
    // gathered.
    if (bClear) {
        alreadyLoaded.clear();
        toLoad.clear();
        if (pUnloaded) pUnloaded->clear();
    }
    for (const std::string& name : request) {
        auto found = loaded.find(name);
        // Being in the map is what counts as loaded, even with a false flag.
        if (found != loaded.end()) {
            Utils::joinToStringVector(name, alreadyLoaded);
            found->second = true;
        } else {
            Utils::joinToStringVector(name, toLoad);
        }
    }
}

/*
 * Keeps posted events in three parallel vectors, where one index stands for one event; posting
 * appends to all three and clear empties them together.
 */
#include "support/PostedHooks.h"

#include <algorithm>

namespace testsupport {

void PostedHooks::postNotification(const char* pszName, cocos2d::CCObject* pObject, void*)
{
    names.push_back(pszName);
    // The bare pointer is stored without a retain, so it does not keep the node alive.
    objects.push_back(pObject);
    stamps.push_back(stamp ? stamp() : 0);
}

int PostedHooks::count(const std::string& strName) const
{
    return static_cast<int>(std::count(names.begin(), names.end(), strName));
}

int PostedHooks::lastIndexOf(const std::string& strName) const
{
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
        if (names[static_cast<std::size_t>(i)] == strName) return i;
    return -1;
}

void PostedHooks::clear()
{
    names.clear();
    objects.clear();
    stamps.clear();
}

}  // namespace testsupport

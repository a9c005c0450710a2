#include "support/PostedHooks.h"

#include <algorithm>

namespace testsupport {

void PostedHooks::postNotification(const char* pszName, cocos2d::CCObject* pObject, void*)
{
    names.push_back(pszName);
    objects.push_back(pObject);
}

int PostedHooks::count(const std::string& strName) const
{
    return static_cast<int>(std::count(names.begin(), names.end(), strName));
}

}  // namespace testsupport

#pragma once

#include <string>
#include <vector>

#include "GameGuider/GameNotify.h"

namespace testsupport {

// Records the UI events the screens post through the broadcast (the names the tutorial guide matches),
// with the node each is about. The world registers it with the broadcast; declared before the harness, it
// outlives the reset that ends the screens posting into it.
class PostedHooks : public IGameNotify
{
public:
    void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData) override;
    // How often the name was posted.
    int count(const std::string& strName) const;
    bool has(const std::string& strName) const { return count(strName) > 0; }

    std::vector<std::string> names;
    std::vector<cocos2d::CCObject*> objects;
};

}  // namespace testsupport

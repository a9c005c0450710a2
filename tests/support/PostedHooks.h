#pragma once

#include <cstddef>
#include <functional>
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
    // The place of the name's last post, -1 when it was never posted.
    int lastIndexOf(const std::string& strName) const;
    // Forgets what was posted so far.
    void clear();

    std::vector<std::string> names;
    std::vector<cocos2d::CCObject*> objects;
    // When set, read as each event is posted and kept beside it in stamps (0 while none is set): what the
    // test needs to know of the moment (the requests sent so far, whether a board was still shown).
    std::function<std::size_t()> stamp;
    std::vector<std::size_t> stamps;
};

}  // namespace testsupport

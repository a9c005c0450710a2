#pragma once

// What several gold-monster suites share: the server's time they start at and a recorder of the hooks
// the screens post.

#include <string>
#include <vector>

#include "GameGuider/GameNotify.h"

namespace goldmonstertest {

// The server's time in seconds at the start of a test.
const long kServerNow = 1772668800;

// Each hook posted, by its name.
class PostedHooks : public IGameNotify
{
public:
    void postNotification(const char* pszName, cocos2d::CCObject*, void*) override { m_names.push_back(pszName); }
    std::vector<std::string> m_names;
};

}  // namespace goldmonstertest

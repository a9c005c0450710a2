#ifndef TESTS_SUPPORT_TABLESONCE_H
#define TESTS_SUPPORT_TABLESONCE_H

#include <string>

class GameModuleData;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// The game's registry filled from the tables under strRoot + "data/", read once per test program and
// kept across tests (loadWorldTables in support/GameWorld.h).
GameModuleData* loadTablesOnce(cocos2d::testing::Harness& harness, const std::string& strRoot);

#endif

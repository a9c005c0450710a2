#ifndef TESTS_SUPPORT_TABLESONCE_H
#define TESTS_SUPPORT_TABLESONCE_H

#include <string>

class GameModuleData;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// The game's registry, filled from the tables under strRoot + "data/" the first time a test program asks
// (the resource root is pointed there for the load, and the load's log lines are dropped); later calls
// leave it as it is.
GameModuleData* loadTablesOnce(cocos2d::testing::Harness& harness, const std::string& strRoot);

#endif

#ifndef TESTS_RECORDS_RECORDWORLD_H
#define TESTS_RECORDS_RECORDWORLD_H

#include <string>

#include "support/JsonRow.h"

class GameModuleData;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// Loads the small world under fixtures/world/ into the game's registry, once per test program; the
// records under test look their rows up there.
GameModuleData* loadRecordWorld(cocos2d::testing::Harness& harness);

#endif

/*
 * Hands the world fixture folder to loadTablesOnce and returns its module data.
 */
#include "RecordWorld.h"

#include "support/TablesOnce.h"
#include "TestPaths.h"

GameModuleData* loadRecordWorld(cocos2d::testing::Harness& harness)
{
    return loadTablesOnce(harness, std::string(GAME_TEST_DIR) + "/fixtures/world/");
}

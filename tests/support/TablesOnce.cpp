/*
 * Passes both arguments straight to loadWorldTables and keeps no state itself.
 */
#include "support/TablesOnce.h"

#include "support/GameWorld.h"

GameModuleData* loadTablesOnce(cocos2d::testing::Harness& harness, const std::string& strRoot)
{
    return testsupport::loadWorldTables(harness, strRoot);
}

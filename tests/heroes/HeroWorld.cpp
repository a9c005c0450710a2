/*
 * Points the shared table loader at the hero fixtures and returns its module data.
 */
#include "HeroWorld.h"

#include <string>

#include "support/GameWorld.h"
#include "TestPaths.h"

GameModuleData* loadHeroWorld(cocos2d::testing::Harness& harness)
{
    return testsupport::loadWorldTables(harness, std::string(GAME_TEST_DIR) + "/fixtures/heroes/");
}

/*
 * Starts the shipped game world with a running scene, then clears the captured log so that suites
 * see only later messages.
 */
#include "FigureWorld.h"

#include "support/GameWorld.h"
#include "TestPaths.h"

FigureWorld::FigureWorld(cocos2d::testing::Harness& harness)
{
    testsupport::WorldOptions options;
    options.resourceRoot = GAME_RESOURCE_ROOT;
    options.tables = testsupport::WorldTables::kShipped;
    options.scene = true;
    testsupport::startGameWorld(harness, options);
    harness.captureLog().clear();
    m_pScene = testsupport::runningScene();
}

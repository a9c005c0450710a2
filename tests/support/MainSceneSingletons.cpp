/*
 * Forwards the whole teardown to endGameWorld and adds no step of its own.
 */
#include "support/MainSceneSingletons.h"

#include "support/GameWorld.h"

void destroyMainSceneBoards(cocos2d::testing::Harness& harness)
{
    testsupport::endGameWorld(harness);
}

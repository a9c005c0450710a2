/*
 * Hands the harness to endGameWorld, which does all the work.
 */
#include "support/LoginSingletons.h"

#include "support/GameWorld.h"

void destroyLoginSingletons(cocos2d::testing::Harness& harness)
{
    testsupport::endGameWorld(harness);
}

/*
 * Ends the battle's views by handing the harness to endGameWorld.
 */
#include "support/BattleViews.h"

#include "support/GameWorld.h"

void destroyBattleViews(cocos2d::testing::Harness& harness)
{
    testsupport::endGameWorld(harness);
}

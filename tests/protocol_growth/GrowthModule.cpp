/*
 * Collects the modules' descriptions; one left out here escapes every shared suite.
 */
#include "GrowthModule.h"

#include <gtest/gtest.h>

std::vector<const GrowthModule*> growthModules()
{
    return {&itemModule(), &petModule(),     &heroModule(),      &arenaModule(),
            &bossModule(), &goldMstModule(), &equipTowerModule()};
}

#ifndef TESTS_HEROES_KINGSCREENWORLD_H
#define TESTS_HEROES_KINGSCREENWORLD_H

#include <string>

#include "CoreController/UIController.h"
#include "support/BoardLooks.h"
#include "testing/Harness.h"

// The hero world with the shipped layouts, sheets and armatures of the king's and talent screens behind
// it, and a running scene whose board layers take pushed boards.
namespace kingscreen {
void openStage(cocos2d::testing::Harness& harness);
// Sound calls of the effect's file since the last look.
int effectsOf(const std::string& strFile);
}  // namespace kingscreen

#endif

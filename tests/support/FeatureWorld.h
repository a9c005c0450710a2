#pragma once

#include "support/GameWorld.h"

// The world the feature-screen suites run in: the game world (support/GameWorld.h) with the shipped
// tables, the stage, the common sheets and an own role.
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

namespace testsupport {

// The resources under the root and their tables (loaded once per process), the frame interval, the adapted screen, the
// three common sprite sheets, the own role (the id, "Hero", level 30) and a running scene whose route node
// holds the board controller's tree.
void startFeatureWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds,
                       long long llPlayerId);

}  // namespace testsupport

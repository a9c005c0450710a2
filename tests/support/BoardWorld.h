#pragma once

#include "support/GameWorld.h"

class UIController;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// The world board tests run in: the game world (support/GameWorld.h) with the resources under the root
// and their tables, the frame interval, the stage and the common sprite sheets. Returns the board
// controller.
UIController* startBoardWorld(cocos2d::testing::Harness& harness, const char* pszResourceRoot, float fFrameSeconds);

using testsupport::searchFirst;

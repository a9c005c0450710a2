#pragma once

// Ends every game singleton but the tables now (endGameWorld in support/GameWorld.h): the main scene's
// boards go after the board controller that may hold them, in the order the singleton list gives.
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

void destroyMainSceneBoards(cocos2d::testing::Harness& harness);

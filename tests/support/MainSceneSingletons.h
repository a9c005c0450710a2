#pragma once

// Deletes the boards the main scene makes (its 34 and the goods pop-up), after the board controller that
// may hold them has gone and the pool has let go of them, so the next test starts from fresh boards.
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

void destroyMainSceneBoards(cocos2d::testing::Harness& harness);

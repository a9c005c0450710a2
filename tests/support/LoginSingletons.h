#pragma once

// Ends every game singleton but the tables now (endGameWorld in support/GameWorld.h), so that what
// follows starts from fresh ones; the harness's reset would end them at the end of the test anyway.
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

void destroyLoginSingletons(cocos2d::testing::Harness& harness);

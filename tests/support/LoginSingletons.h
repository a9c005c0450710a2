#pragma once

// Deletes every singleton the login module reaches (managers, scenes, boards, the clock and the network
// controller), the login module first, so that the next test starts from fresh ones.
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

void destroyLoginSingletons(cocos2d::testing::Harness& harness);

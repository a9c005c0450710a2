#ifndef TESTS_SUPPORT_BATTLEVIEWS_H
#define TESTS_SUPPORT_BATTLEVIEWS_H

namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// Destroys the battle's views that live as singletons, the battle scene, the battlefield and the battle
// HUD, once no pending autoreleased call holds them. They are built on the test's engine and run on the
// battle manager's clock: they go while that engine lives, and before the manager. Kept, the next test's
// battle would find a battlefield on a clock nobody drives.
void destroyBattleViews(cocos2d::testing::Harness& harness);

#endif

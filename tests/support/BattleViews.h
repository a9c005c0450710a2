#ifndef TESTS_SUPPORT_BATTLEVIEWS_H
#define TESTS_SUPPORT_BATTLEVIEWS_H

namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// Ends every game singleton but the tables now (endGameWorld in support/GameWorld.h): the battle's
// manager first, then its views (scene, battlefield, HUD), while the engine they are built on lives.
void destroyBattleViews(cocos2d::testing::Harness& harness);

#endif

#ifndef TESTS_HEROES_HEROWORLD_H
#define TESTS_HEROES_HEROWORLD_H

class GameModuleData;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// Loads the heroes, kings and goods of fixtures/heroes/ into the game's registry, once per test program,
// and clears the log the load wrote.
GameModuleData* loadHeroWorld(cocos2d::testing::Harness& harness);

#endif

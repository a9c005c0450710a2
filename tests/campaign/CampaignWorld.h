#ifndef TESTS_CAMPAIGN_CAMPAIGNWORLD_H
#define TESTS_CAMPAIGN_CAMPAIGNWORLD_H

#include <string>

#include "support/JsonRow.h"

class GameModuleData;
namespace cocos2d {
namespace testing {
class Harness;
}
}  // namespace cocos2d

// The fixture campaign under fixtures/world/: normal stages 1010 to 1040 in areas 11 and 12 of world map
// 1; elite stages 2010 (after 1020, level 10), 2020 (no prerequisite, level 40) in area 21 and 2030 (after
// 2010 and 1040, level 5) in area 22 of world map 2; hell area 31 without stages; stage 9010 of kind 5.
// Monsters 1001 to 1003 have the powers 100, 200 and 300. Loaded into the game's registry once per test
// program; points the resource root at the world.
GameModuleData* loadCampaignWorld(cocos2d::testing::Harness& harness);

#endif

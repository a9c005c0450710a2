#include "KingScreenWorld.h"

#include "support/AudioCalls.h"
#include "support/GameWorld.h"
#include "TestPaths.h"

namespace kingscreen {

void openStage(cocos2d::testing::Harness& harness)
{
    const std::string strHeroes = std::string(GAME_TEST_DIR) + "/fixtures/heroes/";
    testsupport::WorldOptions options;
    options.resourceRoot = strHeroes;
    // The hero world's tables; layouts, sheets and armatures come from the shipped resources behind it.
    options.tables = testsupport::WorldTables::kFixture;
    options.tablesRoot = strHeroes;
    options.searchedAfter = {GAME_RESOURCE_ROOT};
    options.armatures = {"android/animation/equip/mirror.ExportJson"};
    options.stage = true;
    testsupport::startGameWorld(harness, options);
    harness.captureLog().clear();
    takeAudioCalls("", "");
}

int effectsOf(const std::string& strFile)
{
    return takeAudioCalls("playEffect", strFile);
}

}  // namespace kingscreen

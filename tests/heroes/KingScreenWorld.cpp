#include "KingScreenWorld.h"

#include "Common/Singleton.h"
#include "HeroWorld.h"
#include "cocos-ext.h"
#include "support/AudioCalls.h"
#include "support/GameWorld.h"
#include "TestPaths.h"

namespace kingscreen {

void openStage(cocos2d::testing::Harness& harness)
{
    loadHeroWorld(harness);
    // Layouts, sheets and armatures come from the shipped resources; the tables stay the hero world's.
    cocos2d::CCFileUtils::sharedFileUtils()->addSearchPath(GAME_RESOURCE_ROOT);
    cocos2d::extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
        "android/animation/equip/mirror.ExportJson");
    testsupport::WorldOptions options;
    options.resourceRoot = std::string(GAME_TEST_DIR) + "/fixtures/heroes/";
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

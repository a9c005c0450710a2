#include "HeroWorld.h"

#include <string>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameRoot/GameDataSetup.h"
#include "testing/Harness.h"

GameModuleData* loadHeroWorld(cocos2d::testing::Harness& harness)
{
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) {
        harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/heroes/");
        registerAndLoadTables(*pData);
    }
    harness.captureLog().clear();
    return pData;
}

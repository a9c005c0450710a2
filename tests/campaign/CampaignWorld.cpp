#include "CampaignWorld.h"

#include "support/TablesOnce.h"
#include "testing/Harness.h"
#include "TestPaths.h"

GameModuleData* loadCampaignWorld(cocos2d::testing::Harness& harness)
{
    const std::string strRoot = std::string(GAME_TEST_DIR) + "/fixtures/world/";
    // The texts of every test are read from the world too.
    harness.setResourceRoot(strRoot);
    return loadTablesOnce(harness, strRoot);
}

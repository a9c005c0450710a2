#include "RecordWorld.h"

#include "CSJsonReader.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameModule/GameDataSetup.h"
#include "testing/Harness.h"

GameModuleData* loadRecordWorld(cocos2d::testing::Harness& harness)
{
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) {
        harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/world/");
        registerAndLoadTables(*pData);
        harness.captureLog().clear();
    }
    return pData;
}

CSJson::Value jsonRow(const std::string& strJson)
{
    CSJson::Value row;
    CSJson::Reader().parse(strJson, row, false);
    return row;
}

#include "support/TablesOnce.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameRoot/GameDataSetup.h"
#include "testing/Harness.h"

GameModuleData* loadTablesOnce(cocos2d::testing::Harness& harness, const std::string& strRoot)
{
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) {
        harness.setResourceRoot(strRoot);
        registerAndLoadTables(*pData);
        harness.captureLog().clear();
    }
    return pData;
}

#include "FigureWorld.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameRoot/GameDataSetup.h"

FigureWorld::FigureWorld(cocos2d::testing::Harness& harness)
{
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    harness.captureLog().clear();
    m_pScene = cocos2d::CCScene::create();
    harness.runScene(m_pScene);
}

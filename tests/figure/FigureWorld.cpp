#include "FigureWorld.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "support/GameWorld.h"
#include "TestPaths.h"

FigureWorld::FigureWorld(cocos2d::testing::Harness& harness)
{
    testsupport::loadWorldTables(harness, GAME_RESOURCE_ROOT);
    harness.captureLog().clear();
    m_pScene = cocos2d::CCScene::create();
    harness.runScene(m_pScene);
}

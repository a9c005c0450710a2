#include "WorldMapWorld.h"

#include <cmath>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreUI/UIFace.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameDataSetup.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"

USING_NS_CC;

WorldMapWorld::WorldMapWorld()
{
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    CCDirector::sharedDirector()->setFixedDeltaTime(kFrame);
    Singleton<GameController>::instance()->autoScreenAdapt();
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const char* pszSheet : {"android/ui/Common/Common0.plist", "android/ui/Common/Common1.plist",
                                 "android/ui/Common/Common2.plist", "android/ui/Map/WorldMap0.plist"})
        pFrames->addSpriteFramesWithFile(pszSheet);
    for (const char* pszArmature : {"android/ui/Map/transfer/transfer.ExportJson",
                                    "android/ui/Map/challgePosition/challgePosition.ExportJson",
                                    "android/animation/GuiderAnimation/GuiderAnimation.ExportJson"})
        extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(pszArmature);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    setOwnAttribute(RoleKey::kPlayerId, 1024);
    setOwnAttribute(RoleKey::kLevel, 30);
    setOwnAttribute(RoleKey::kKingId, 1);
    setOwnAttribute(RoleKey::kStar, 1);
    CCScene* pScene = CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    Singleton<UIController>::instance()->joinToRootNode(pRoute);
    m_harness.runScene(pScene);
    map()->startRun();
    m_sink.clear();
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

WorldMapWorld::~WorldMapWorld()
{
    Singleton<GameController>::destroyInstance();
    Singleton<UIController>::destroyInstance();
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    m_harness.drainPool();
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) pMap->stopRun();
    Singleton<MapManager>::destroyInstance();
    Singleton<MstKingManager>::destroyInstance();
    Singleton<BackpackManager>::destroyInstance();
    Singleton<LoginManager>::destroyInstance();
    Singleton<TipsManager>::destroyInstance();
    Singleton<SoundManager>::destroyInstance();
    Singleton<GameGuider>::destroyInstance();
    Singleton<NetWorkCtrl>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<LocalString>::destroyInstance();
    m_harness.drainPool();
}

MapManager* WorldMapWorld::map()
{
    return Singleton<MapManager>::instance();
}

void WorldMapWorld::passUpTo(long long llPositionId)
{
    map()->respSendPlayerEnter(llPositionId);
}

void WorldMapWorld::setStars(int nPositionId, int nStars)
{
    if (auto* pElement = dynamic_cast<PositionElementVo*>(map()->getAllPositioninfo()->objectForKey(nPositionId)))
        pElement->m_nStar = nStars;
}

void WorldMapWorld::setOwnAttribute(int nKey, long long llValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), llValue));
}

void WorldMapWorld::stepSeconds(float fSeconds)
{
    m_harness.step(static_cast<int>(std::lround(fSeconds / kFrame)));
}

bool WorldMapWorld::logged(const std::string& strText)
{
    return m_harness.captureLog().contains(strText);
}

#include "GameModule/GameWorldMap/View/WorldMap.h"

#include "Common/Singleton.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameWorldMap/MapManager.h"

WorldMap* WorldMap::create()
{
    WorldMap* pMap = new WorldMap();
    pMap->init();
    pMap->autorelease();
    return pMap;
}

void WorldMap::onEnter()
{
    CCNode::onEnter();
    Singleton<MapManager>::instance()->m_mapEvents.addNotifyInterface(this);
}

void WorldMap::onExit()
{
    // The map manager may have gone first at the end of the process.
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) pMap->m_mapEvents.removeNotifyInterface(this);
    CCNode::onExit();
}

void WorldMap::onChallenge(int nResult)
{
    Singleton<PlayFightMode>::instance()->onChallenge(nResult);
}

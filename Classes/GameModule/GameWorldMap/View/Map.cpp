#include "GameModule/GameWorldMap/View/Map.h"

#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"

Map::Map()
{
    m_pWorldMap = WorldMap::create();
    addChild(m_pWorldMap);
}

Map::~Map()
{
    CC_SAFE_RELEASE(m_pChallengeBoard);
}

void Map::openChallenge()
{
    m_pWorldMap->setEnable(false);
    if (!m_pChallengeBoard) {
        m_pChallengeBoard = new ChallengeSiteBoard();
        m_pChallengeBoard->initSingleton();
    }
    m_pChallengeBoard->pushUIBoard(false, nullptr, false);
}

void Map::onEnter()
{
    Singleton<UpgradeLevel>::instance()->m_upgradeEvents.addNotifyInterface(this);
    FramePanel::onEnter();
}

void Map::onExit()
{
    // The level-up board may have gone first at the end of the process.
    if (UpgradeLevel* pUpgrade = Singleton<UpgradeLevel>::peekInstance()) pUpgrade->m_upgradeEvents.removeNotifyInterface(this);
    FramePanel::onExit();
}

void Map::upgredeActionOver()
{
    GameNotify::postNotification("Map::onEnter-TeamToggle", nullptr, nullptr);
    GameNotify::postNotification("Map::onEnter-UIButton", nullptr, nullptr);
}

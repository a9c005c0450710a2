#include "GameModule/GameEquipTower/EquipTowerManager.h"

EquipTowerManager::~EquipTowerManager()
{
    delete m_pMyFormation;
    delete m_pEnemyFormation;
}

void EquipTowerManager::setMyFormatElementTower(FormatElementVoForEquipTower* pFormation)
{
    if (pFormation == m_pMyFormation) return;
    delete m_pMyFormation;
    m_pMyFormation = pFormation;
}

void EquipTowerManager::setEnemyFormatTower(FormatElementVoForEquipTower* pFormation)
{
    if (pFormation == m_pEnemyFormation) return;
    delete m_pEnemyFormation;
    m_pEnemyFormation = pFormation;
}

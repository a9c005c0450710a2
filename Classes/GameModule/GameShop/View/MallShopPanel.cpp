#include "GameModule/GameShop/View/MallShopPanel.h"

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"

void MallShopPanel::openShopExchangeWithTab(int nTab, int nExchangeType)
{
    m_nExchangeTab = nTab;
    m_nExchangeType = nExchangeType;
    // The exchange shops' rows and their board read the tab and kind from the tower module.
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    pTower->setExchangeTabId(nTab);
    pTower->setShopExchangeType(nExchangeType);
    pushUIBoard(true, nullptr, true, true);
}

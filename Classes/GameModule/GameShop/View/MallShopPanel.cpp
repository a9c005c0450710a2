#include "GameModule/GameShop/View/MallShopPanel.h"

void MallShopPanel::openShopExchangeWithTab(int nTab, int nExchangeType)
{
    m_nExchangeTab = nTab;
    m_nExchangeType = nExchangeType;
    pushUIBoard(true, nullptr, true, true);
}

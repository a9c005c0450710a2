/*
 * Passes an exchange's result code straight on to the EquipTowerManager singleton, through one
 * function-local static object built on the first call of shared().
 */
#include "GameModule/GameEquipTower/EquipTowerMgrEventSkin.h"

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"

namespace EquipTowerProtocol {

EquipTowerMgrEventSkin& EquipTowerMgrEventSkin::shared()
{
    static EquipTowerMgrEventSkin s_skin;
    return s_skin;
}

void EquipTowerMgrEventSkin::msgSendExchange(const int& nCode)
{
    Singleton<EquipTowerManager>::instance()->respExchangeShop(nCode);
}

}  // namespace EquipTowerProtocol

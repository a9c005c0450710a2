#include "GameModule/GameShop/ChargeManager.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/VipModel.h"
#include "cocos2d.h"

USING_NS_CC;

int ChargeManager::getMaxVipLevel() const
{
    // A table that is not loaded is logged by the registry and has no level above 0.
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(VipConfig);
    int nMax = 0;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        if (VipConfigVo* pRow = dynamic_cast<VipConfigVo*>(pElement->getObject())) nMax = std::max(nMax, pRow->getLevel());
    }
    return nMax;
}

bool ChargeManager::CheckShopDarkOpen() const
{
    VipConfigVo* pVip = findVipConfig(Singleton<RoleManager>::instance()->getVipLevel());
    return pVip && pVip->getBlankShopOpen();
}

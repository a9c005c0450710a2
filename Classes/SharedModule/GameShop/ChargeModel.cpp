/*
 * Creates recharge package entries that start without a row and with zero counts, to be filled
 * through their setters.
 */
#include "SharedModule/GameShop/ChargeModel.h"

#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

ChargeTypeElementVo* ChargeTypeElementVo::create()
{
    return createKept(new ChargeTypeElementVo());
}

bool ChargeTypeElementVo::init()
{
    m_pChargeBaseVo = nullptr;
    m_nChargeTypeId = 0;
    m_nChargeTimes = 0;
    return true;
}

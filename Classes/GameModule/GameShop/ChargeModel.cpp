/*
 * Creates recharge package elements through newAutoreleased and starts them without a row, type id
 * or count.
 */
#include "GameModule/GameShop/ChargeModel.h"

#include "Common/Units/NewAutoreleased.h"

ChargeTypeElementVo* ChargeTypeElementVo::create()
{
    return newAutoreleased<ChargeTypeElementVo>();
}

bool ChargeTypeElementVo::init()
{
    m_pChargeBaseVo = nullptr;
    m_nChargeTypeId = 0;
    m_nChargeTimes = 0;
    return true;
}

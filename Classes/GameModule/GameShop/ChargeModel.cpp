#include "GameModule/GameShop/ChargeModel.h"

ChargeTypeElementVo* ChargeTypeElementVo::create()
{
    ChargeTypeElementVo* pVo = new ChargeTypeElementVo();
    pVo->init();
    pVo->autorelease();
    return pVo;
}

bool ChargeTypeElementVo::init()
{
    m_pChargeBaseVo = nullptr;
    m_nChargeTypeId = 0;
    m_nChargeTimes = 0;
    return true;
}

/*
 * Keeps the window's target piece retained, taking the new one before dropping the old.
 */
#include "GameModule/GameEquip/EquipCtrl.h"

#include "GameModule/GameBackpack/BackpackModel.h"

EquipCtrl::~EquipCtrl()
{
    CC_SAFE_RELEASE(m_pTargetEquip);
}

void EquipCtrl::setTargetEquip(EquipMo* pEquip)
{
    CC_SAFE_RETAIN(pEquip);
    CC_SAFE_RELEASE(m_pTargetEquip);
    m_pTargetEquip = pEquip;
}

#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

void EquipCtrlTabComp::setTabEnabled(bool bEnabled)
{
    m_bTabEnabled = bEnabled;
    setTouchEnable(bEnabled);
}

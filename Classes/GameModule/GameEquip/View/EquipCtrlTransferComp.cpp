#include "GameModule/GameEquip/View/EquipCtrlTransferComp.h"

#include "Common/Singleton.h"
#include "GameModule/GameEquip/EquipManager.h"

EquipCtrlTransferComp* EquipCtrlTransferComp::create()
{
    return createTab<EquipCtrlTransferComp>("EquipCtrl/EquipCtrlTransferComp.ExportJson");
}

void EquipCtrlTransferComp::resetTransferState()
{
    noteReset();
    Singleton<EquipManager>::instance()->resetTransferState();
}

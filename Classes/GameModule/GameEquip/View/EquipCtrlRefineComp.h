#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLREFINECOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLREFINECOMP_H

#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

// The refine tab.
class EquipCtrlRefineComp : public EquipCtrlTabComp
{
public:
    static EquipCtrlRefineComp* create()
    {
        return createTab<EquipCtrlRefineComp>("EquipCtrl/EquipCtrlRefineComp.ExportJson");
    }

    void onEnter() override
    {
        EquipCtrlTabComp::onEnter();
        onDefaultSelectEquip();
    }
    void setRefineCompEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetRefineState() { noteReset(); }
    void onDefaultSelectEquip() { notePrimed(); }
};

#endif

#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLSMELTCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLSMELTCOMP_H

#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

// The smelt tab.
class EquipCtrlSmeltComp : public EquipCtrlTabComp
{
public:
    static EquipCtrlSmeltComp* create()
    {
        return createTab<EquipCtrlSmeltComp>("EquipCtrl/EquipCtrlSmeltComp.ExportJson");
    }

    void setSmeltMainViewEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetSmeltPage() { noteReset(); }
    void updateSmeltPage() { notePrimed(); }
};

#endif

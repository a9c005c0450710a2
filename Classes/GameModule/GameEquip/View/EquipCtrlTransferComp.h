#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTRANSFERCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTRANSFERCOMP_H

#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

// The transfer tab: a reset empties both transfer slots.
class EquipCtrlTransferComp : public EquipCtrlTabComp
{
public:
    static EquipCtrlTransferComp* create();

    void setTransferCompEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetTransferState();
    void updateTransferPage() { notePrimed(); }
};

#endif

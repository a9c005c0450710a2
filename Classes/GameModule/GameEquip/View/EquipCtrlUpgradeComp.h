#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLUPGRADECOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLUPGRADECOMP_H

#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

class EquipMo;

// The upgrade tab. Chosen, it takes the piece the window was opened for, when a goods card opened it.
class EquipCtrlUpgradeComp : public EquipCtrlTabComp
{
public:
    ~EquipCtrlUpgradeComp() override;
    static EquipCtrlUpgradeComp* create();

    void onEnter() override;
    void setUpgradeCompEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetUpgradeState() { noteReset(); }
    void onDefaultSelectEquip();

    // Retained while chosen.
    virtual EquipMo* getTargetEquipMo() const { return m_pTargetEquipMo; }
    virtual void setTargetEquipMo(EquipMo* pEquip);

private:
    EquipMo* m_pTargetEquipMo = nullptr;
};

#endif

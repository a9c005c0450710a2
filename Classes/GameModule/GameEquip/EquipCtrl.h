#ifndef GAMEMODULE_GAMEEQUIP_EQUIPCTRL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPCTRL_H

#include "GameUI/CommonUI/FramePanel.h"

class EquipMo;

// The equipment enhancement window. Its four tabs come with the enhancement feature; until then it opens
// as an empty module window.
class EquipCtrl : public FramePanel
{
public:
    ~EquipCtrl() override;

    // The piece a goods card opened the window for; retained, so a sale meanwhile leaves it readable.
    virtual EquipMo* getTargetEquip() const { return m_pTargetEquip; }
    virtual void setTargetEquip(EquipMo* pEquip);
    // 1 when opened from the home screen's forge button.
    virtual int getEnterType() const { return m_nEnterType; }
    virtual void setEnterType(int nType) { m_nEnterType = nType; }

private:
    EquipMo* m_pTargetEquip = nullptr;
    int m_nEnterType = 1;
};

#endif

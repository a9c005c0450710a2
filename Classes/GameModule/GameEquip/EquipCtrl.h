#ifndef GAMEMODULE_GAMEEQUIP_EQUIPCTRL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPCTRL_H

#include "GameUI/CommonUI/FramePanel.h"

// The equipment enhancement window. Its four tabs come with the enhancement feature; until then it opens
// as an empty module window.
class EquipCtrl : public FramePanel
{
public:
    // 1 when opened from the home screen's forge button.
    virtual int getEnterType() const { return m_nEnterType; }
    virtual void setEnterType(int nType) { m_nEnterType = nType; }

private:
    int m_nEnterType = 0;
};

#endif

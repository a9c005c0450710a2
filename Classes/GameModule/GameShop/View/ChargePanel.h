#ifndef GAMEMODULE_GAMESHOP_VIEW_CHARGEPANEL_H
#define GAMEMODULE_GAMESHOP_VIEW_CHARGEPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The recharge window. Its packs and the payment road come with the recharge feature; until then it
// opens as an empty module window that closes like any other.
class ChargePanel : public FramePanel
{
public:
    // The page it opens on: true the VIP privileges, false the packs.
    virtual bool getOpenType() const { return m_bOpenType; }
    virtual void setOpenType(bool bOpenType) { m_bOpenType = bOpenType; }

private:
    bool m_bOpenType = false;
};

#endif

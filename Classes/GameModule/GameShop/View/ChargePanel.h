#ifndef GAMEMODULE_GAMESHOP_VIEW_CHARGEPANEL_H
#define GAMEMODULE_GAMESHOP_VIEW_CHARGEPANEL_H

#include <string>

#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/FramePanel.h"

class ChargeMainView;
class VipRightMainView;

// The recharge and VIP window: the recharge page (VIP progress and the packages) or the VIP rights page,
// one at a time. The pages are made when the scene loads the window and kept until it unloads.
class ChargePanel : public FramePanel, public IUpdateAttribute
{
public:
    ~ChargePanel() override;

    // The page the window opens on: true the VIP rights, false the recharge page. Kept until set again.
    virtual bool getOpenType() const { return m_bOpenType; }
    virtual void setOpenType(bool bOpenType) { m_bOpenType = bOpenType; }
    // Pushes the VIP level-up board when the VIP level rose above the one last acknowledged.
    void updateAttribuite() override;

    void onEnter() override;
    void onExit() override;
    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    const char* getModeuleName() override;
    void setModeuleName(const char* pszName) override;

    void openVipRightView();
    // Refused with a tip while recharge is not open for the player (attribute 1028 not 1).
    void openChargeView();
    void playUIActionMainView();
    void playResBarFadeAction();

    ChargeMainView* getChargeMainView() const { return m_pChargeMainView; }
    VipRightMainView* getVipRightMainView() const { return m_pVipRightMainView; }

private:
    bool isChargeOpen() const;
    void showUnopenTip();

    bool m_bOpenType = true;
    std::string m_strModuleName;
    ChargeMainView* m_pChargeMainView = nullptr;
    VipRightMainView* m_pVipRightMainView = nullptr;
};

#endif

#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRL_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRL_H

#include "GameUI/CommonUI/FramePanel.h"

class EquipCtrlMainView;
class EquipCtrlQuitBlessTipBoard;
class EquipMo;

// The equipment enhancement window: upgrade, transfer, smelt and refine in four tabs. It remembers how it
// was last entered (which tab, which piece) until the next opener says otherwise. Leaving with bless values
// gathered warns first while the player has not ticked the warning off.
class EquipCtrl : public FramePanel
{
public:
    // How the window is entered: the tab of that number, or the upgrade tab on the target piece.
    static constexpr int kEnterUpgrade = 1;
    static constexpr int kEnterTransfer = 2;
    static constexpr int kEnterSmelt = 3;
    static constexpr int kEnterRefine = 4;
    static constexpr int kEnterUpgradeTarget = 5;
    // The closing animation runs this long before the window closes.
    static constexpr float kCloseDelay = 0.5f;

    EquipCtrl() = default;
    ~EquipCtrl() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override { return "EquipCtrlTitle"; }
    void setModeuleName(const char*) override {}

    // The piece a goods card opened the window for; retained, so a sale meanwhile leaves it readable.
    virtual EquipMo* getTargetEquip() const { return m_pTargetEquip; }
    virtual void setTargetEquip(EquipMo* pEquip);
    virtual int getEnterType() const { return m_nEnterType; }
    virtual void setEnterType(int nType) { m_nEnterType = nType; }

    void playOnEnterUIAction();
    void playResBarFadeAction();
    void deleteEquip(float fDelta);
    void openQuitBlessTipsBoard();
    // The closing animation, then the close.
    void delayCloseAfterAction();

    EquipCtrlMainView* getMainView() const { return m_pMainView; }
    EquipCtrlQuitBlessTipBoard* getQuitBlessTipBoard() const { return m_pQuitBlessTipBoard; }

    // The armature files the tabs play, under the equipment animation folder.
    static const char* const kArmatureFiles[7];

private:
    EquipMo* m_pTargetEquip = nullptr;
    EquipCtrlMainView* m_pMainView = nullptr;
    EquipCtrlQuitBlessTipBoard* m_pQuitBlessTipBoard = nullptr;
    int m_nEnterType = kEnterUpgrade;
};

#endif

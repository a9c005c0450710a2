#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLUPGRADECOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLUPGRADECOMP_H

#include "GameModule/GameEquip/View/EquipCtrlPieceTab.h"
#include "GameUI/CommonUI/AlertBoard.h"

class CommonSecondTimer;
class GameLoadingBar;
class CCWidgetBoxSwitch;

// The star upgrade tab: the enhanceable pieces, the chosen piece with its star, the next star's attribute
// rise, its bless value and the next star's cost in gold and stones (or crystal). One press sends one
// upgrade; the automatic upgrade sends one a second for up to 120 s, each only once the last was answered.
class EquipCtrlUpgradeComp : public EquipCtrlPieceTab, public IAlertBoard
{
public:
    // The automatic upgrade's ticks and their interval.
    static constexpr int kAutoTicks = 120;
    static constexpr float kAutoInterval = 1.0f;

    ~EquipCtrlUpgradeComp() override;
    static EquipCtrlUpgradeComp* create();

    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void setUpgradeCompEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetUpgradeState();
    void onDefaultSelectEquip();
    void setSelectEquipMo(EquipMo* pPiece) override;

    void backUpgradeNew(const EquipProtocol::StrongResultVO& reply) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;

    virtual bool getWaitingNetResp() const { return m_bWaitingNetResp; }
    virtual void setWaitingNetResp(bool bWaiting) { m_bWaitingNetResp = bWaiting; }

    void onClickUpgradeOnce();
    void checkBoxSelectState(cocos2d::CCObject* pSender, cocos2d::ui::CheckBoxEventType eType);
    bool checkUpgradeStoneEnough() const;
    void startCountDown();
    void stopCountDown();
    void onTimerSecondCallback();
    void onTimerCompleteCallback();
    void updateCostItems();
    void updateAttrBar();

    CommonSecondTimer* getTimer() const { return m_pTimer; }
    cocos2d::ui::Button* getAutoButton() const { return m_pBtnAutoUpgrade; }
    cocos2d::extension::CCArmature* getBlessArmature() const { return m_pAniBless; }

private:
    bool initTab() override;
    bool mayChooseRow() const override;
    void stopAnimations() override;
    void overAniBless(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                      const char* pszMovement);
    void stopAutoIfRunning();

    cocos2d::ui::CheckBox* m_pCheckBoxUpgradeCrystal = nullptr;
    cocos2d::ui::Widget* m_pBoxBlessBar = nullptr;
    cocos2d::ui::Label* m_pLabelBlessValue = nullptr;
    cocos2d::ui::Button* m_pBtnAutoUpgrade = nullptr;
    cocos2d::ui::Label* m_pLabelMaxLevel = nullptr;
    cocos2d::ui::Widget* m_pBoxAniBless = nullptr;

    EquipCtrlUpgradeDataSource m_dataSource;
    GameLoadingBar* m_pBlessBar = nullptr;
    CCWidgetBoxSwitch* m_pLevelSwitch = nullptr;
    CommonSecondTimer* m_pTimer = nullptr;
    cocos2d::extension::CCArmature* m_pAniBless = nullptr;
    bool m_bWaitingNetResp = false;
};

#endif

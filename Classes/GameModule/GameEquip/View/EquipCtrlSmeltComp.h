#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLSMELTCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLSMELTCOMP_H

#include <vector>

#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlDataSource.h"
#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"
#include "GameUI/CommonUI/AlertBoard.h"

class CCWidgetBoxSwitch;
class GoodsIcon;

// The smelt tab: the backpack's pieces, picked by hand or by the one-key choice into six slots until the
// smelt count is reached; a confirmed smelt flies the slots' icons into the result box, plays its two
// armatures, shows the first goods gained and then the pop-up of every reward. The manager keeps the
// selection; the tab shows it and forwards the player's taps.
class EquipCtrlSmeltComp : public EquipCtrlTabComp,
                           public cocos2d::extension::CCTableViewDelegateEx,
                           public IUpdateEquipData,
                           public IAlertBoard,
                           public IBackPackEvent
{
public:
    // When the reward pop-up opens after a smelt's reply: the icons' flight, the ring, the success
    // armature and the first reward, with their pauses.
    static constexpr float kRewardBoardDelay = 1.2f;

    static EquipCtrlSmeltComp* create();

    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void setSmeltMainViewEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetSmeltPage();
    void updateSmeltPage();
    void updateSmeltTable();
    void updateSmeltSelectList();

    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void updateSmeltMainView() override;
    void backSendSmelt(const EquipProtocol::SmeltVO& reply) override;
    void alterNewEquip(EquipMo* pPiece) override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;

    virtual void setHasSelectFullEquips(bool bFull) { m_bHasSelectFullEquips = bFull; }
    virtual bool getIsPlayingAni() const { return m_bIsPlayingAni; }
    virtual void setIsPlayingAni(bool bPlaying) { m_bIsPlayingAni = bPlaying; }

    void onClickBtnSmelt();

    EquipCtrlSmeltDataSource& getDataSource() { return m_dataSource; }
    cocos2d::ui::Widget* getSlot(int nIndex) const { return m_vBoxEquipsList[nIndex]; }
    const std::vector<GoodsIcon*>& getSlotIcons() const { return m_slotIcons; }

private:
    bool initTab() override;
    // Empties the slots and the result box and offers the one-key choice.
    void clearSmeltPage();
    void onReqSmelt();
    void selectGoodsIconListRunAction();
    void playRingAni();
    void playSuccessAni();
    void addRewardEquip();
    void showGainRewardActBoard();
    void overAniRing(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                     const char* pszMovement);
    void overAniSuccess(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                        const char* pszMovement);
    void listSmeltSelectList();

    cocos2d::ui::Widget* m_pBoxGoodsIcon = nullptr;
    cocos2d::ui::Widget* m_pBoxEquipTable = nullptr;
    cocos2d::ui::Widget* m_vBoxEquipsList[EquipManager::kSmeltSlots] = {};
    cocos2d::ui::Label* m_pLabelSelectCount = nullptr;
    cocos2d::ui::Label* m_pLabelSelectNumTips = nullptr;
    cocos2d::ui::Widget* m_pBoxAniSuccess = nullptr;
    cocos2d::ui::Widget* m_pBoxAniRing = nullptr;

    EquipCtrlSmeltDataSource m_dataSource;
    std::vector<GoodsIcon*> m_slotIcons;
    std::vector<EquipProtocol::RewardVO> m_rewards;
    CCWidgetBoxSwitch* m_pIconSwitch = nullptr;
    CCWidgetBoxSwitch* m_pButtonSwitch = nullptr;
    CCWidgetBoxSwitch* m_pTableSwitch = nullptr;
    cocos2d::extension::CCArmature* m_pAniRing = nullptr;
    cocos2d::extension::CCArmature* m_pAniSuccess = nullptr;
    bool m_bHasSelectFullEquips = false;
    bool m_bIsPlayingAni = false;
};

#endif

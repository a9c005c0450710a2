/*
 * Declares the tab that moves the levels of one equip piece onto another. Input reaches it through
 * its listener interfaces: touches on the checked areas and on table rows, answers from an alert
 * board, changes in a backpack and the result of a transfer. The update methods redraw the page,
 * its table or its detail separately, so one change need not rebuild everything. The data source
 * behind the table and the flag for a running animation are state that these entry points share.
 */
#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTRANSFERCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTRANSFERCOMP_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlDataSource.h"
#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"
#include "GameUI/CommonUI/AlertBoard.h"

// Forward declarations are enough here because the header uses both types through pointers alone;
// code that calls into them has to include their own headers.
class CCWidgetBoxSwitch;
class EquipMo;

// The transfer tab: the source gives its stars and refine level to the receiver. The list serves the side
// being chosen (the manager keeps both sides and which is active); the detail shows the receiver with the
// levels it would reach and the attribute rise, and the gold the transfer costs.
class EquipCtrlTransferComp : public EquipCtrlTabComp,
                              public IRectTouchCheckEvent,
                              public cocos2d::extension::CCTableViewDelegateEx,
                              public IAlertBoard,
                              public IUpdateEquipData,
                              public IBackPackEvent
{
public:
    static EquipCtrlTransferComp* create();

    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void setTransferCompEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetTransferState();
    void updateTransferPage();
    void updateTransferTable();
    // As updateTransferTable, keeping the list's offset.
    void updateTransferTableStatic();
    void updateTransferDetail();

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void backTransfer(const int& nResult) override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;

    virtual bool getIsPlayingAni() const { return m_bIsPlayingAni; }
    virtual void setIsPlayingAni(bool bPlaying) { m_bIsPlayingAni = bPlaying; }

    void onClickTransfer();

    EquipCtrlTransferDataSource& getDataSource() { return m_dataSource; }
    // No range check is made: the array holds two boxes, so nIndex must be 0 or 1. The result is
    // null as long as the box has not been set.
    cocos2d::ui::Widget* getCostBox(int nIndex) const { return m_pBoxCostItem[nIndex]; }
    // Unchecked as well: nIndex runs from 0 to kAttrBars - 1, the last place of the array below.
    cocos2d::ui::Widget* getAttrBar(int nIndex) const { return m_vAttrBarList[nIndex]; }
    cocos2d::extension::CCArmature* getMoveArmature() const { return m_pAniMove; }
    cocos2d::extension::CCArmature* getSuccessArmature() const { return m_pAniSuccess; }

private:
    bool initTab() override;
    void rebuildTable(bool bFromStart);
    void updateAttrBar(EquipMo* pReceiver, EquipMo* pSource);
    void updateCostItems();
    void overAniMove(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                     const char* pszMovement);
    // Despite its name this takes a movement event, with the same signature as overAniMove, so it
    // fits a movement selector and not a frame selector.
    void overAniFrame(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                      const char* pszMovement);
    void updateAfterAni();
    void stopAnimations();
    void chooseSide(int nState);

    // The widget pointers start as null, so one that was not bound can be told from one that was.
    // Storing a widget here does not retain it.
    cocos2d::ui::Widget* m_pBoxNodeTouch = nullptr;
    cocos2d::ui::Widget* m_pBoxTableView = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIconUp = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIconDown = nullptr;
    cocos2d::ui::Widget* m_pBoxCostItem[2] = {nullptr, nullptr};
    cocos2d::ui::Label* m_pLabelTransferTips = nullptr;
    cocos2d::ui::Widget* m_vAttrBarList[kAttrBars] = {nullptr, nullptr, nullptr, nullptr};
    cocos2d::ui::Widget* m_pImgUpgradeArrow = nullptr;
    cocos2d::ui::Widget* m_pImgSelectEquipUp = nullptr;
    cocos2d::ui::Widget* m_pImgSelectEquipDown = nullptr;
    cocos2d::ui::Label* m_pLabelEquipName = nullptr;
    cocos2d::ui::Label* m_pLabelCurLevel = nullptr;
    cocos2d::ui::Label* m_pLabelNextLevel = nullptr;
    cocos2d::ui::Label* m_pLabelSelectCount = nullptr;
    cocos2d::ui::Label* m_pLabelSelectTitle = nullptr;
    cocos2d::ui::Widget* m_pImgRefineArrow = nullptr;
    cocos2d::ui::Label* m_pLabelRefineCurLevel = nullptr;
    cocos2d::ui::Label* m_pLabelRefineNextLevel = nullptr;
    cocos2d::ui::Widget* m_pBoxAniMove = nullptr;
    cocos2d::ui::Widget* m_pBoxAniSuccess = nullptr;

    // Held by value, so it lives exactly as long as the tab. getDataSource hands out a reference
    // to it, which must not be kept beyond the tab's life.
    EquipCtrlTransferDataSource m_dataSource;
    CCWidgetBoxSwitch* m_pTableSwitch = nullptr;
    CCWidgetBoxSwitch* m_pDownSwitch = nullptr;
    CCWidgetBoxSwitch* m_pPanelSwitch = nullptr;
    CCWidgetBoxSwitch* m_pUpSwitch = nullptr;
    CCWidgetBoxSwitch* m_pCostSwitch = nullptr;
    CCWidgetBoxSwitch* m_pNameSwitch = nullptr;
    cocos2d::extension::CCArmature* m_pAniPut = nullptr;
    cocos2d::extension::CCArmature* m_pAniSuccess = nullptr;
    cocos2d::extension::CCArmature* m_pAniMove = nullptr;
    // Starts in the state where nothing plays. The accessors are virtual, so a derived class that
    // replaces them also has to keep the pair consistent.
    bool m_bIsPlayingAni = false;
};

// The receiver's list order: higher level, quality, star, then display order first.
bool sortEquipListToTransfer(const EquipMo* pFirst, const EquipMo* pSecond);
// The source's list order: higher star, level, quality, then display order first.
bool sortEquipListBeTransfered(const EquipMo* pFirst, const EquipMo* pSecond);

#endif

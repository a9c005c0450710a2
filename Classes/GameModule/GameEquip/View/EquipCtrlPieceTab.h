#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLPIECETAB_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLPIECETAB_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlDataSource.h"
#include "GameModule/GameEquip/View/EquipCtrlTabComp.h"

class CCWidgetBoxSwitch;
class EquipMo;

// What the upgrade and refine tabs share: the upgrade list with its chosen row, the chosen piece (retained)
// with its icon, name, levels and attribute rows, two cost boxes of which the second opens its goods' card,
// and the word and success armatures a success plays before the piece is shown again.
class EquipCtrlPieceTab : public EquipCtrlTabComp,
                          public IRectTouchCheckEvent,
                          public cocos2d::extension::CCTableViewDelegateEx,
                          public IUpdateEquipData,
                          public IBackPackEvent
{
public:
    ~EquipCtrlPieceTab() override;

    // Retained while chosen.
    virtual EquipMo* getTargetEquipMo() const { return m_pTargetEquipMo; }
    virtual void setTargetEquipMo(EquipMo* pEquip);
    // Shows the piece, or the empty panel for none.
    virtual void setSelectEquipMo(EquipMo* pPiece) = 0;

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;

    virtual bool getIsPlayingAni() const { return m_bIsPlayingAni; }
    virtual void setIsPlayingAni(bool bPlaying) { m_bIsPlayingAni = bPlaying; }

    EquipCtrlUpgradeDataSource& getDataSource() { return *m_pDataSource; }
    cocos2d::ui::Widget* getCostBox(int nIndex) const { return m_pBoxCostItem[nIndex]; }
    cocos2d::ui::Widget* getAttrBar(int nIndex) const { return m_vAttrBarList[nIndex]; }
    cocos2d::extension::CCArmature* getWordArmature() const { return m_pAniWord; }
    cocos2d::extension::CCArmature* getSuccessArmature() const { return m_pAniSuccess; }

protected:
    // Finds the shared widgets and builds the list, the switches and the two armatures; false when the
    // layout lacks a widget.
    bool initPieceTab(EquipCtrlUpgradeDataSource* pSource, const char* pszWordArmature);
    // Whether a tap on a row may choose its piece now.
    virtual bool mayChooseRow() const { return true; }
    // The count the second cost box's card shows; below 0 the goods' own.
    virtual int costCardCount() const { return -1; }
    // Starts or stops hearing of the equipment module and the packages.
    void listen(bool bListen);
    // The icon and the name of the piece, the panel shown.
    void showPiece(EquipMo* pPiece);
    // No row chosen, the icon, panel and costs empty, the highlight hidden.
    void resetPieceState();
    // The word, 0.3 s later the success armature; the piece is shown again when it ends.
    void playSuccessSequence();
    virtual void stopAnimations();
    // Shows the chosen piece again and makes its row the chosen one.
    void refreshChosen();

    cocos2d::ui::Widget* m_pBoxNodeTouch = nullptr;
    cocos2d::ui::Widget* m_pBoxTableView = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIcon = nullptr;
    cocos2d::ui::Widget* m_pBoxCostItem[2] = {nullptr, nullptr};
    cocos2d::ui::Widget* m_vAttrBarList[kAttrBars] = {nullptr, nullptr, nullptr, nullptr};
    cocos2d::ui::Widget* m_pImgUpgradeArrow = nullptr;
    cocos2d::ui::Widget* m_pImgSelectEquip = nullptr;
    cocos2d::ui::Label* m_pLabelEquipName = nullptr;
    cocos2d::ui::Label* m_pLabelCurLevel = nullptr;
    cocos2d::ui::Label* m_pLabelNextLevel = nullptr;
    cocos2d::ui::Label* m_pLabelSelectCount = nullptr;
    cocos2d::ui::Widget* m_pBoxAniSuccess = nullptr;
    cocos2d::ui::Widget* m_pBoxAniWord = nullptr;

    EquipMo* m_pTargetEquipMo = nullptr;
    EquipCtrlUpgradeDataSource* m_pDataSource = nullptr;
    CCWidgetBoxSwitch* m_pTableSwitch = nullptr;
    CCWidgetBoxSwitch* m_pIconSwitch = nullptr;
    CCWidgetBoxSwitch* m_pPanelSwitch = nullptr;
    CCWidgetBoxSwitch* m_pCostSwitch = nullptr;
    cocos2d::extension::CCArmature* m_pAniWord = nullptr;
    cocos2d::extension::CCArmature* m_pAniSuccess = nullptr;

private:
    void playWordAni();
    void playSuccessAni();
    void overAniFrame(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                      const char* pszMovement);

    bool m_bIsPlayingAni = false;
};

#endif

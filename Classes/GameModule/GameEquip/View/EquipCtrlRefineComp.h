#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLREFINECOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLREFINECOMP_H

#include "GameModule/GameEquip/View/EquipCtrlPieceTab.h"
#include "SharedModule/GameRole/RoleManager.h"

// The refine tab: the upgrade list's pieces with their refine levels, the chosen piece with its next refine
// level and the attribute rise, a hint once the refine level reaches the role's, and the next level's cost
// in gold and refine energy. The server decides each refine; a success plays an animation.
class EquipCtrlRefineComp : public EquipCtrlPieceTab, public IUpdateAttribute
{
public:
    // The refine energy's goods id; the role's attribute 1808 holds how much the player has.
    static constexpr int kRefineMaterial = 16;

    static EquipCtrlRefineComp* create();

    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    void setRefineCompEnabled(bool bEnabled) { setTabEnabled(bEnabled); }
    void resetRefineState();
    void onDefaultSelectEquip();
    void setSelectEquipMo(EquipMo* pPiece) override;

    void backRefine(const int& nResult) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void updateAttribuite() override;

    void updateAttrBar();
    void updateCostItems();

private:
    bool initTab() override;
    int costCardCount() const override;

    cocos2d::ui::Label* m_pLabelRefineTips = nullptr;
    EquipCtrlRefineDataSource m_dataSource;
};

#endif

#ifndef GAMEMODULE_GAMESHOP_VIEW_CRYSTALCOSTTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_CRYSTALCOSTTIPBOARD_H

#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/LayoutTipPanel.h"
#include "cocos-fwd.h"

// Shown when a shop price cannot be paid: crystal leads to the recharge window, gold to the gold
// purchase; when the player can pay by the time it is confirmed, it runs the action it was given.
// Made by its caller: init, the cost type and amount and the action, then initPanel, then the push.
class CrystalCostTipBoard : public LayoutTipPanel
{
public:
    static const int kCostCrystal = 3;

    CrystalCostTipBoard() : LayoutTipPanel({"btn_cancel", "btn_confirm"}) {}
    ~CrystalCostTipBoard() override;

    // Only the node: the layout follows the cost type, which comes later.
    bool init() override;
    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    // Retained; null clears.
    void setConfirmCallBack(cocos2d::CCCallFunc* pCallFunc);
    virtual void setCrystalCost(int nCost) { m_nCrystalCost = nCost; }
    virtual int getCostType() const { return m_nCostType; }
    virtual void setCostType(int nType) { m_nCostType = nType; }

    // Pushes a new board for that currency and amount with the action, as the shop's boards do.
    static CrystalCostTipBoard* pushFor(int nCostType, int nCost, cocos2d::CCCallFunc* pCallFunc);

private:
    std::string layoutName() const override;
    void bindLayout(cocos2d::ui::Widget* pRoot) override;

    int m_nCrystalCost = 0;
    int m_nCostType = kCostCrystal;
    WIDGET_TABLE((Label, m_pLabelCrystalCount, "lb_crystal_count_lack"),
                 (Button, m_pBtnConfirm, "btn_confirm"))

private:
    cocos2d::CCCallFunc* m_pConfirmCallBack = nullptr;
};

#endif

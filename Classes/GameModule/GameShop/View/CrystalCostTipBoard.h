#ifndef GAMEMODULE_GAMESHOP_VIEW_CRYSTALCOSTTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_CRYSTALCOSTTIPBOARD_H

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// Shown when a shop price cannot be paid: crystal leads to the recharge window, gold to the gold
// purchase; when the player can pay by the time it is confirmed, it runs the action it was given.
// Made by its caller: init, the cost type and amount and the action, then initPanel, then the push.
class CrystalCostTipBoard : public TipPanel
{
public:
    static const int kCostCrystal = 3;

    ~CrystalCostTipBoard() override;

    bool init() override;
    void initPanel() override;
    void onOpen() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

    // Retained; null clears.
    void setConfirmCallBack(cocos2d::CCCallFunc* pCallFunc);
    virtual void setCrystalCost(int nCost) { m_nCrystalCost = nCost; }
    virtual int getCostType() const { return m_nCostType; }
    virtual void setCostType(int nType) { m_nCostType = nType; }

    // Pushes a new board for that currency and amount with the action, as the shop's boards do.
    static CrystalCostTipBoard* pushFor(int nCostType, int nCost, cocos2d::CCCallFunc* pCallFunc);

private:
    int m_nCrystalCost = 0;
    int m_nCostType = kCostCrystal;
    WIDGET_TABLE((Label, m_pLabelCrystalCount, "lb_crystal_count_lack"),
                 (Button, m_pBtnConfirm, "btn_confirm"))

private:
    cocos2d::CCCallFunc* m_pConfirmCallBack = nullptr;
};

#endif

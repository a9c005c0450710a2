#ifndef GAMEMODULE_GAMESHOP_VIEW_SWEEPTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SWEEPTIPBOARD_H

#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/LayoutTipPanel.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;

// Why a sweep cannot start: the stage lacks three stars, or the VIP level lacks the ten-sweep; the
// second form leads to the recharge window. The stage panel makes it once, sets the type and pushes it.
class SweepTipBoard : public LayoutTipPanel
{
public:
    SweepTipBoard() : LayoutTipPanel({"btn_confirm_0", "btn_confirm_1", "btn_goto_vip"}) {}
    ~SweepTipBoard() override;

    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    // True the three-star message, false the VIP message; read at each opening.
    virtual bool getTipsType() const { return m_bTipsType; }
    virtual void setTipsType(bool bTipsType) { m_bTipsType = bTipsType; }

    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }

private:
    std::string layoutName() const override { return "Map/SweepTipsBoard"; }
    void bindLayout(cocos2d::ui::Widget* pRoot) override;

    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    WIDGET_TABLE((Button, m_pBtnConfirm, "btn_confirm_0"),
                 (Button, m_pBtnReConfirm, "btn_confirm_1"),
                 (Button, m_pBtnGotoCharge, "btn_goto_vip"))

private:
    bool m_bTipsType = true;
};

#endif

#ifndef GAMEMODULE_GAMESHOP_VIEW_SWEEPTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SWEEPTIPBOARD_H

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class CCWidgetLayer;

// Why a sweep cannot start: the stage lacks three stars, or the VIP level lacks the ten-sweep; the
// second form leads to the recharge window. The stage panel makes it once, sets the type and pushes it.
class SweepTipBoard : public TipPanel
{
public:
    SweepTipBoard() = default;
    ~SweepTipBoard() override;

    bool init() override;
    void initPanel() override;
    void onOpen() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    // True the three-star message, false the VIP message; read at each opening.
    virtual bool getTipsType() const { return m_bTipsType; }
    virtual void setTipsType(bool bTipsType) { m_bTipsType = bTipsType; }

    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }

private:
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    WIDGET_TABLE((Button, m_pBtnConfirm, "btn_confirm_0"),
                 (Button, m_pBtnReConfirm, "btn_confirm_1"),
                 (Button, m_pBtnGotoCharge, "btn_goto_vip"))

private:
    bool m_bTipsType = true;
};

#endif

#ifndef GAMEMODULE_GAMESHOP_VIEW_VIPPROGRESS_H
#define GAMEMODULE_GAMESHOP_VIEW_VIPPROGRESS_H

#include "cocos-fwd.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"

class CCWidgetBoxSwitch;

// The player's VIP level and the experience towards the next, as the recharge page and the VIP rights
// page both show it: the "box_vip_area" group below the top level, "box_vip_max" at it, each with a bar.
class VipProgress
{
public:
    static const char* const kBarFrame;
    static const float kBarHeight;

    VipProgress();
    ~VipProgress();
    VipProgress(const VipProgress&) = delete;
    VipProgress& operator=(const VipProgress&) = delete;

    // Finds the widgets under the root and registers the two groups; false (logged) when one is missing.
    bool bind(cocos2d::ui::Widget* pRoot);
    // Shows the player's level, the next, the crystals still needed and both bars.
    void refresh();

    // The fill of the bars: have / need, full when the experience passed the need or nothing is needed.
    static float fillOf(int nHave, int nNeed);


private:
    void fillBar(cocos2d::ui::Widget* pHolder, float fFill);

    WIDGET_TABLE((Widget, m_pBoxProgressBar, "box_loading_bar"),
                 (Widget, m_pBoxProgressBarMax, "box_loading_bar_max"),
                 (Widget, m_pBoxNextOffset, "box_next_offset"),
                 (LabelAtlas, m_pLabelProgressBar, "lb_charge_percent"),
                 (LabelAtlas, m_pLabelProgressBarMax, "lb_charge_percent_max"),
                 (LabelAtlas, m_pLabelNextCrystal, "lb_next_num"),
                 (LabelAtlas, m_pLabelVipNow, "lb_vip_now"),
                 (LabelAtlas, m_pLabelVipNext, "lb_vip_next"),
                 (LabelAtlas, m_pLabelVipMax, "lb_vip_max"))

private:
    CCWidgetBoxSwitch* m_pSwitch = nullptr;
};

#endif

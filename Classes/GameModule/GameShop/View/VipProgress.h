#ifndef GAMEMODULE_GAMESHOP_VIEW_VIPPROGRESS_H
#define GAMEMODULE_GAMESHOP_VIEW_VIPPROGRESS_H

#include "cocos-fwd.h"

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

    cocos2d::ui::Widget* getBarBox() const { return m_pBoxProgressBar; }
    cocos2d::ui::Widget* getBarBoxMax() const { return m_pBoxProgressBarMax; }

private:
    void fillBar(cocos2d::ui::Widget* pHolder, float fFill);

    cocos2d::ui::Widget* m_pBoxProgressBar = nullptr;
    cocos2d::ui::Widget* m_pBoxProgressBarMax = nullptr;
    cocos2d::ui::Widget* m_pBoxNextOffset = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelProgressBar = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelProgressBarMax = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelNextCrystal = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelVipNow = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelVipNext = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelVipMax = nullptr;
    CCWidgetBoxSwitch* m_pSwitch = nullptr;
};

#endif

#ifndef GAMEMODULE_GAMESHOP_VIEW_SWEEPTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SWEEPTIPBOARD_H

#include "GameUI/CommonUI/TipPanel.h"

class CCWidgetLayer;
namespace cocos2d {
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace cocos2d

// Why a sweep cannot start: the stage lacks three stars, or the VIP level lacks the ten-sweep. Its way to
// the VIP screen comes with the recharge feature; until then its button closes it.
class SweepTipBoard : public TipPanel
{
public:
    SweepTipBoard() = default;

    bool init() override;
    void initPanel() override;
    // True when three stars are needed, false when the VIP level lacks the ten-sweep.
    void setTipsType(bool bNeedStars);
    bool getTipsType() const { return m_bNeedStars; }
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

private:
    bool m_bNeedStars = true;
    cocos2d::ui::Label* m_pContent = nullptr;
};

#endif

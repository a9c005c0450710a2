#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERRESETBOARD_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERRESETBOARD_H

#include "GameUI/CommonUI/TipPanel.h"

class CCWidgetLayer;

// Asks before the tower is reset; the confirmation sends the reset and closes at once, the module
// refreshes the tower when the reset goes through.
class EquipTowerResetBoard : public TipPanel
{
public:
    bool init() override;
    void initPanel() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

private:
    cocos2d::ui::Widget* m_pImgBoardBg = nullptr;
};

#endif

#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLQUITBLESSTIPBOARD_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLQUITBLESSTIPBOARD_H

#include "GameUI/SharedViews/StoppableTipBoard.h"
#include "cocos-ext.h"

// Leaving the enhancement window loses the bless values the pieces gathered: stay, or leave anyway. Its
// box stops the warning for the rest of the session.
class EquipCtrlQuitBlessTipBoard : public StoppableTipBoard
{
public:
    EquipCtrlQuitBlessTipBoard();

    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void updateBlessValueTips();

private:
    void setTipsStopped(bool bStopped) override;
};

#endif

#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENACONFIRMBOARDS_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENACONFIRMBOARDS_H

#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The shell of the arena's small price prompts: a layout with "Button_Cancel", "Button_Confirm" and the
// outside-touch area "Panel_Click". Each board is made per use and closes itself; a request it sends
// answers through the arena module, which shows the tips.
class ArenaConfirmBoard : public FloatTouchBoard
{
public:
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

protected:
    // Loads the layout and binds the shell's widgets; false when one is missing.
    bool initConfirmLayout(const char* pszLayout);
    cocos2d::ui::Widget* getRoot() const;
    virtual void onConfirm() = 0;
    virtual void onCancel() { close(); }
};

// Pays crystals to end the fight cool-down.
class RemoveArenaCdBoard : public ArenaConfirmBoard
{
public:
    bool init() override;
    void onOpen() override;

private:
    void onConfirm() override;
    void onCancel() override;

    cocos2d::ui::Label* m_pCostCtystal = nullptr;
};

// Asks the server for other opponents; the price is the layout's own text.
class ReflashPlayerBoard : public ArenaConfirmBoard
{
public:
    bool init() override;

private:
    void onConfirm() override;

    cocos2d::ui::Label* m_pCostGold = nullptr;
};

// Buys one more fight today, while the VIP level's allowance lasts.
class BuyFightTimesBoard : public ArenaConfirmBoard
{
public:
    bool init() override;
    void onOpen() override;

private:
    void onConfirm() override;

    cocos2d::ui::Label* m_pCostCrystal = nullptr;
    cocos2d::ui::Label* m_pBuyTimeLabel = nullptr;
};

#endif

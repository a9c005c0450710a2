#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPMSTMAINVIEW_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPMSTMAINVIEW_H

#include <vector>

#include "GameModule/GameShop/MallShopManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class Countdown;
class GameResBar;
class PanelNpcView;
class ShopMstGoodsComp;

// The mystical shop the shop window shows: six offers in ascending server id, the space shop's close
// countdown or the dark shop's countdown to its next refresh hour, the refresh button and the keeper.
class ShopMstMainView : public CCAutoUILayer, public IMallShopUpdateUIEvent
{
public:
    static const int kCells = 6;

    ShopMstMainView();
    ~ShopMstMainView() override;

    // False (logged) when the layout lacks a widget or a cell.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onShopMstOpen(int nShopType) override;

    void setTouchEnable(bool bEnable);
    void playResBarFadeAction();
    void checkShopCloseCD();
    void updateLabelCloseTime();
    void closeBoard();

    const std::vector<ShopMstGoodsComp*>& getCells() const { return m_cells; }
    Countdown* getCountdown() const { return m_pCountdown; }

private:
    int frameShopType() const;
    void changeToState(bool bSpace);
    void releaseCountdown();

    WIDGET_TABLE((Label, m_pLabelDarkCD, "lb_dark_cd"),
                 (Label, m_pLabelSpaceCD, "lb_space_cd"),
                 (Widget, m_pBoxScaleAction, "box_scale"),
                 (Widget, m_pBoxResShop, "box_spaceman_respanel"),
                 (Widget, m_pBoxNpc, "Panel_NPC"),
                 (Button, m_pBtnRefesh, "btn_refresh_shop"))

private:
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    std::vector<ShopMstGoodsComp*> m_cells;
    PanelNpcView* m_pNpc = nullptr;
    GameResBar* m_pResBar = nullptr;
    Countdown* m_pCountdown = nullptr;
    bool m_bListening = false;
};

#endif

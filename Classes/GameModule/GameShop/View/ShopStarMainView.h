#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPSTARMAINVIEW_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPSTARMAINVIEW_H

#include <vector>

#include "GameModule/GameShop/MallShopManager.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class CCWidgetLayer;
class GameResBar;
class PanelNpcView;
class StarGoodsItem;

// The star shop: four star items for crystal, each with its purchases left today and the price of the
// next purchase. Made anew for every opening by the shop window.
class ShopStarMainView : public FramePanel, public IMallShopUpdateUIEvent
{
public:
    static const int kCells = 4;

    ShopStarMainView();
    ~ShopStarMainView() override;

    // False (logged) when the layout lacks a widget or a cell.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onOpen() override;
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    const char* getModeuleName() override;

    // Today's purchases of the four items in cell order; further counts are not the shop's.
    void onShopStarOpen(std::vector<int> counts) override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    const std::vector<StarGoodsItem*>& getCells() const { return m_cells; }
    GameResBar* getResBar() const { return m_pResBar; }

private:
    void showResBar();

    CCWidgetLayer* m_pLayer = nullptr;
    WIDGET_TABLE((Widget, m_pBoxScaleAction, "box_scale"),
                 (Widget, m_pBoxResShop, "box_spaceman_respanel"),
                 (Widget, m_pBoxNpc, "Panel_NPC"),
                 (Button, m_pBtnRefresh, "btn_refresh_shop"),
                 (Label, m_pLabelSpaceCD, "lb_space_cd"),
                 (Label, m_pLabelDarkCD, "lb_dark_cd"))

private:
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    PanelNpcView* m_pNpc = nullptr;
    GameResBar* m_pResBar = nullptr;
    std::vector<StarGoodsItem*> m_cells;
    bool m_bListening = false;
};

#endif

#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPSTARMAINVIEW_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPSTARMAINVIEW_H

#include <vector>

#include "GameModule/GameShop/MallShopManager.h"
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
    void doEnable() override;
    void doDisable() override;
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
    cocos2d::ui::Widget* m_pBoxScaleAction = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxResShop = nullptr;
    cocos2d::ui::Widget* m_pBoxNpc = nullptr;
    cocos2d::ui::Button* m_pBtnRefresh = nullptr;
    PanelNpcView* m_pNpc = nullptr;
    cocos2d::ui::Label* m_pLabelSpaceCD = nullptr;
    cocos2d::ui::Label* m_pLabelDarkCD = nullptr;
    GameResBar* m_pResBar = nullptr;
    std::vector<StarGoodsItem*> m_cells;
    bool m_bListening = false;
};

#endif

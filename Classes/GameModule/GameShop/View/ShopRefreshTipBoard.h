#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPREFRESHTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPREFRESHTIPBOARD_H

#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/LayoutTipPanel.h"
#include "cocos-fwd.h"

// Confirms a paid refresh of the shown mystical shop and its crystal cost; short of crystal it leads to
// the cost board with the whole cost.
class ShopRefreshTipBoard : public LayoutTipPanel
{
public:
    ShopRefreshTipBoard() : LayoutTipPanel({"btn_cancel", "btn_confirm"}) {}

    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    // Kept, not consulted: the board reads the shop window's type.
    virtual int getShopType() const { return m_nShopType; }
    virtual void setShopType(int nType) { m_nShopType = nType; }
    // Sends the refresh of the window's shop.
    void refresh();

private:
    std::string layoutName() const override;
    void bindLayout(cocos2d::ui::Widget* pRoot) override;
    int currentCost() const;

    int m_nShopType = 0;
    WIDGET_TABLE((Label, m_pLabelCrystalCount, "lb_crystal_lock_count"))
};

#endif

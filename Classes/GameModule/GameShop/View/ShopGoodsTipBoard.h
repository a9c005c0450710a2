#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSTIPBOARD_H

#include <string>

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/LayoutTipPanel.h"
#include "cocos-fwd.h"

class GoodsIcon;

// The purchase confirmation of the shops ("Shop/ShopBuyTipBoard"): the goods with its names, how many the
// backpack holds and the price; cancel and confirm come to onUIButton.
class ShopGoodsTipBoard : public LayoutTipPanel
{
public:
    ShopGoodsTipBoard() : LayoutTipPanel({"btn_cancel", "btn_confirm"}) {}

    cocos2d::ui::Label* getPriceLabel() const { return m_pLabelPrice; }

protected:
    std::string layoutName() const override;
    void bindLayout(cocos2d::ui::Widget* pRoot) override;

    // The layout's root, null when it did not load (logged).
    cocos2d::ui::Widget* m_pRoot = nullptr;
    WIDGET_TABLE((Label, m_pLabelNameBig, "lb_name_big"),
                 (Label, m_pLabelNameSmall, "lb_name_small"),
                 (Label, m_pLabelBagCount, "lb_bag_count"),
                 (Label, m_pLabelPrice, "lb_tip_price"),
                 (Widget, m_pBoxGoodsIcon, "box_tip_goodsicon"))
    GoodsIcon* m_pGoodsIcon = nullptr;
};

#endif

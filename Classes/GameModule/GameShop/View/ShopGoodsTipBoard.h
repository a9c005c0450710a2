#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSTIPBOARD_H

#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class GoodsIcon;

// The purchase confirmation of the shops ("Shop/ShopBuyTipBoard"): the goods with its names, how many the
// backpack holds and the price; cancel and confirm come to onUIButton.
class ShopGoodsTipBoard : public TipPanel
{
public:
    bool init() override;
    void initPanel() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton) = 0;

    cocos2d::ui::Label* getPriceLabel() const { return m_pLabelPrice; }

protected:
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

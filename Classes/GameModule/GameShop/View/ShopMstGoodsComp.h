#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPMSTGOODSCOMP_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPMSTGOODSCOMP_H

#include "GameModule/GameShop/View/ShopGoodsCell.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class GoodsIcon;
class ShopMstGoodsElementVo;

// One offer of a mystical shop: icon, name, price and currency, the bought cover, the buy button and the
// icon button that opens the goods card. The layout component "board_mstshop_comp".
class ShopMstGoodsComp : public ShopGoodsCell
{
public:
    static CCWidgetLayer* componentFactory(const char*) { return createKept(new ShopMstGoodsComp()); }

    void onButtonBuy(cocos2d::ui::Button* pButton) override;
    void onButtonIcon(cocos2d::ui::Button* pButton) override;

    // Shows the offer (not retained: the shop manager owns it); null clears and hides the cell.
    void setMallGoodsEleVo(ShopMstGoodsElementVo* pOffer);
    ShopMstGoodsElementVo* getMallGoodsEleVo() const { return m_pOffer; }
    cocos2d::ui::Label* getNameLabel() const { return m_pLabelGoodsName; }
    cocos2d::ui::Button* getBuyButton() const { return m_pBtnBuy; }

private:
    void bindCell(cocos2d::ui::Widget* pRoot) override;
    void createGoodsIcon(int nGoodsType, int nBaseId, int nNumber);

    WIDGET_TABLE((Button, m_pBtnBuy, "btn_goods_buy"),
                 (Button, m_pBtnIcon, "btn_icon"),
                 (LabelAtlas, m_pLabelCostCount, "label_price"),
                 (Label, m_pLabelGoodsName, "lb_goods_name"),
                 (ImageView, m_pImgMoneyType, "img_cost_type"),
                 (ImageView, m_pImgDarkCover, "img_dark_cover"),
                 (Widget, m_pBoxGoodsIcon, "box_goodsicon"),
                 (Label, m_pLabelGoldenCost, "lb_price"))

private:
    GoodsIcon* m_pGoodsIcon = nullptr;
    ShopMstGoodsElementVo* m_pOffer = nullptr;
};

#endif

#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPEXCHANGEITEM_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPEXCHANGEITEM_H

#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class GoodsIcon;
class TouchBox;

// One offer of an exchange shop: the goods with its name and the first cost. Its layout takes touches
// through the grid's touch box, so its buttons act only inside the grid and while the box takes touches.
class ShopExchangeItem : public TouchControlColumnCell
{
public:
    ~ShopExchangeItem() override;
    // A cell on the grid's touch box (retained), its content built.
    static ShopExchangeItem* create(TouchBox* pTouchBox);

    // Shows the exchange row; a row the tower module does not list is logged and leaves the cell hidden.
    void setShopGoodsId(int nExchangeId);
    // Opens the count page of the offer.
    void onBtnClick();

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    cocos2d::ui::Label* getNameLabel() const { return m_pLabelName; }
    cocos2d::ui::Label* getPriceLabel() const { return m_pLabelPrice; }
    cocos2d::ui::Widget* getRoot() const;

protected:
    void initContentChildren() override;

private:
    WIDGET_TABLE((Label, m_pLabelName, "lb_goods_name"),
                 (Label, m_pLabelPrice, "lb_price"),
                 (LabelAtlas, m_pLabelCostCount, "label_price"),
                 (ImageView, m_pImgMoneyType, "img_cost_type"),
                 (ImageView, m_pImgDarkCover, "img_dark_cover"),
                 (Widget, m_pBoxGoodsIcon, "box_goodsicon"))

private:
    GoodsIcon* m_pGoodsIcon = nullptr;
    int m_nExchangeId = 0;
    int m_nTargetType = 0;
    int m_nTargetId = 0;
};

#endif

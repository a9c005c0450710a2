#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPMSTBUYTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPMSTBUYTIPBOARD_H

#include "GameUI/CommonUI/TipPanel.h"

class CCWidgetLayer;
class GoodsIcon;
class ShopMstGoodsElementVo;
namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Label;
class Widget;
}  // namespace ui
}  // namespace cocos2d

// Confirms the purchase of one mystical-shop offer: the goods, how many the backpack holds, the price
// and its currency. Short of the currency it leads to the cost board.
class ShopMstBuyTipBoard : public TipPanel
{
public:
    bool init() override;
    void initPanel() override;
    void onOpen() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);

    // Not retained: the shop manager owns it; set before each push.
    virtual ShopMstGoodsElementVo* getMstGoodsEleVo() const { return m_pOffer; }
    virtual void setMstGoodsEleVo(ShopMstGoodsElementVo* pOffer) { m_pOffer = pOffer; }
    // Sends the purchase of the offer.
    void buy();

private:
    // The player's crystal or gold, by the offer's currency.
    int ownedAmount() const;

    ShopMstGoodsElementVo* m_pOffer = nullptr;
    cocos2d::ui::Label* m_pLabelNameBig = nullptr;
    cocos2d::ui::Label* m_pLabelNameSmall = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIcon = nullptr;
    cocos2d::ui::Label* m_pLabelBagCount = nullptr;
    cocos2d::ui::Label* m_pLabelPrice = nullptr;
    cocos2d::ui::ImageView* m_pImgCostType = nullptr;
    GoodsIcon* m_pGoodsIcon = nullptr;
};

#endif

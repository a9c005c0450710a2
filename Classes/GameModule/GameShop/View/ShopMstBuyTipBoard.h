#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPMSTBUYTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPMSTBUYTIPBOARD_H

#include "GameModule/GameShop/View/ShopGoodsTipBoard.h"
#include "cocos-fwd.h"

class ShopMstGoodsElementVo;

// Confirms the purchase of one mystical-shop offer: the goods, how many the backpack holds, the price
// and its currency. Short of the currency it leads to the cost board.
class ShopMstBuyTipBoard : public ShopGoodsTipBoard
{
public:
    ~ShopMstBuyTipBoard() override;

    void initPanel() override;
    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    // Retained: a refresh of the shop releases the offers it replaces while the board may still show one.
    virtual void setMstGoodsEleVo(ShopMstGoodsElementVo* pOffer);
    // Sends the purchase of the offer shown, if its shop still lists it; once the shop has refreshed, the
    // same server id may name other goods at another price, so the player is told the goods changed.
    void buy();

private:
    // The player's crystal or gold, by the offer's currency.
    int ownedAmount() const;

    ShopMstGoodsElementVo* m_pOffer = nullptr;
    cocos2d::ui::ImageView* m_pImgCostType = nullptr;
};

#endif

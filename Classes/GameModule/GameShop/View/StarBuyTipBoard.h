#ifndef GAMEMODULE_GAMESHOP_VIEW_STARBUYTIPBOARD_H
#define GAMEMODULE_GAMESHOP_VIEW_STARBUYTIPBOARD_H

#include "GameModule/GameShop/View/ShopGoodsTipBoard.h"
#include "cocos-fwd.h"

class StarItemVo;

// Confirms the purchase of a star item at the price of the next purchase; short of crystal it leads to
// the cost board. A type without a price buys nothing.
class StarBuyTipBoard : public ShopGoodsTipBoard
{
public:
    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    virtual int getCostType() const { return m_nCostType; }
    virtual void setCostType(int nType) { m_nCostType = nType; }
    virtual void setMyBuyCount(int nBought) { m_nMyBuyCount = nBought; }
    virtual StarItemVo* getStarVo() const { return m_pStarVo; }
    virtual void setStarVo(StarItemVo* pItem) { m_pStarVo = pItem; }
    // Sends the purchase: the item's type and which purchase of it today this is.
    void buy();

private:
    int m_nCostType = 0;
    int m_nMyBuyCount = 0;
    StarItemVo* m_pStarVo = nullptr;
};

#endif

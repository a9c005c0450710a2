#ifndef GAMEMODULE_GAMESHOP_VIEW_STARGOODSITEM_H
#define GAMEMODULE_GAMESHOP_VIEW_STARGOODSITEM_H

#include <string>

#include "GameModule/GameShop/View/ShopGoodsCell.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class GoodsIcon;
class StarItemVo;

// One goods of the star shop: its icon and name, the price of the next purchase, the purchases left and
// the sold-out cover. The layout component "board_starshop_comp".
class StarGoodsItem : public ShopGoodsCell
{
public:
    static CCWidgetLayer* componentFactory(const char*) { return createKept(new StarGoodsItem()); }

    // The crystals the next purchase of a star item costs after that many: the "CrystalCostConfig" row of
    // min(bought + 1, the type's last row). False (logged) for a type without a row: it has no price.
    static bool nextPrice(int nType, int nBought, int& nPrice);
    // "13_starGoods" with the goods' name and the number per purchase.
    static std::string starGoodsName(const std::string& strName, int nNumber);

    void onButtonBuy(cocos2d::ui::Button* pButton) override;
    void onButtonIcon(cocos2d::ui::Button* pButton) override;

    // Shows the star item (not retained: the table owns it).
    void setStarItem(StarItemVo* pItem);
    // Shows how many of it were bought today.
    void setCostNum(int nBought);
    int getBuyCount() const { return m_nBuyCount; }
    void setBuyCount(int nBought) { m_nBuyCount = nBought; }
    bool isSoldOut() const { return m_nBuyCount == m_nCount; }

    cocos2d::ui::Label* getCostLabel() const { return m_pTxtCost; }
    cocos2d::ui::Label* getCountLabel() const { return m_pTxtCount; }
    cocos2d::ui::Label* getNameLabel() const { return m_pTxtName; }
    cocos2d::ui::ImageView* getCover() const { return m_pImageCover; }
    cocos2d::ui::Button* getBuyButton() const { return m_pBtnBuy; }

private:
    void bindCell(cocos2d::ui::Widget* pRoot) override;

    int m_nBuyCount = 0;
    WIDGET_TABLE((Button, m_pBtnBuy, "btn_goods_buy"),
                 (Button, m_pBtnIcon, "btn_icon"),
                 (Label, m_pTxtCost, "cost"),
                 (Widget, m_pIconBox, "box_goodsicon"),
                 (Label, m_pTxtCount, "count"),
                 (Label, m_pTxtName, "goods_name"),
                 (Widget, m_pTxt, "txt"),
                 (ImageView, m_pImageCover, "dark_cover"))

private:
    GoodsIcon* m_pGoodsIcon = nullptr;
    StarItemVo* m_pStarItem = nullptr;
    int m_nType = 0;
    int m_nItemId = 0;
    int m_nNumber = 0;
    int m_nCount = 0;
};

#endif

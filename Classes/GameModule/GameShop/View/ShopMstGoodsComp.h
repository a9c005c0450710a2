#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPMSTGOODSCOMP_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPMSTGOODSCOMP_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class GoodsIcon;
class ShopMstGoodsElementVo;

// One offer of a mystical shop: icon, name, price and currency, the bought cover, the buy button and the
// icon button that opens the goods card. The layout component "board_mstshop_comp".
class ShopMstGoodsComp : public CCWidgetLayer
{
public:
    static CCWidgetLayer* componentFactory(const char* pszName);

    void bindToWidget(cocos2d::ui::Widget* pWidget) override;
    void initButtonEvents() override;
    void onButtonBuy(cocos2d::ui::Button* pButton);
    void onButtonIcon(cocos2d::ui::Button* pButton);

    // Shows the offer (not retained: the shop manager owns it); null clears and hides the cell.
    void setMallGoodsEleVo(ShopMstGoodsElementVo* pOffer);
    ShopMstGoodsElementVo* getMallGoodsEleVo() const { return m_pOffer; }
    cocos2d::ui::Label* getNameLabel() const { return m_pLabelGoodsName; }
    cocos2d::ui::ImageView* getDarkCover() const { return m_pImgDarkCover; }
    cocos2d::ui::Button* getBuyButton() const { return m_pBtnBuy; }

private:
    void createGoodsIcon(int nGoodsType, int nBaseId, int nNumber);

    cocos2d::ui::ImageView* m_pImgDarkCover = nullptr;
    cocos2d::ui::Label* m_pLabelGoodsName = nullptr;
    cocos2d::ui::ImageView* m_pImgMoneyType = nullptr;
    cocos2d::ui::Widget* m_pBoxGoodsIcon = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelCostCount = nullptr;
    cocos2d::ui::Label* m_pLabelGoldenCost = nullptr;
    cocos2d::ui::Button* m_pBtnBuy = nullptr;
    cocos2d::ui::Button* m_pBtnIcon = nullptr;
    GoodsIcon* m_pGoodsIcon = nullptr;
    ShopMstGoodsElementVo* m_pOffer = nullptr;
};

#endif

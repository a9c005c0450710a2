#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSCELL_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPGOODSCELL_H

#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

// A goods cell that a shop's layout binds as a component: its buy button ("btn_goods_buy") and its icon
// button ("btn_icon") come to onButtonBuy and onButtonIcon, and bindCell finds its widgets once the
// component has a root.
class ShopGoodsCell : public CCWidgetLayer
{
public:
    void bindToWidget(cocos2d::ui::Widget* pWidget) override;
    void initButtonEvents() override;
    virtual void onButtonBuy(cocos2d::ui::Button* pButton) = 0;
    virtual void onButtonIcon(cocos2d::ui::Button* pButton) = 0;

protected:
    virtual void bindCell(cocos2d::ui::Widget* pRoot) = 0;
};

#endif

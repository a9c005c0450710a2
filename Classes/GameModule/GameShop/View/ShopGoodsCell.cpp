/*
 * Sets up a goods cell when the layout hands it a widget: buttons first, then bindCell; without a
 * root it stops, so subclasses are never given null.
 */
#include "GameModule/GameShop/View/ShopGoodsCell.h"

#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void ShopGoodsCell::bindToWidget(Widget* pWidget)
{
    CCWidgetLayer::bindToWidget(pWidget);
    Widget* pRoot = getRootUIWidget();
    if (!pRoot) return;
    setupUIButtonSelector(pRoot);
    setupButtonEvents();
    bindCell(pRoot);
}

void ShopGoodsCell::initButtonEvents()
{
    registerButtonEvent("btn_goods_buy", this, uibuttoneventselector(ShopGoodsCell::onButtonBuy));
    registerButtonEvent("btn_icon", this, uibuttoneventselector(ShopGoodsCell::onButtonIcon));
}

#include "GameModule/GameShop/View/ShopGoodsTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kShopGoodsTipBoardLayout = "Shop/ShopBuyTipBoard";
}  // namespace

bool ShopGoodsTipBoard::init()
{
    CCNode::init();
    initPanel();
    return true;
}

void ShopGoodsTipBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create((std::string(kShopGoodsTipBoardLayout) + ejExtension).c_str(), this,
                                                  initbuttoneventselector(ShopGoodsTipBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    m_pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!m_pRoot) {
        CCLog("pRootWidget '%s' is NULL!", kShopGoodsTipBoardLayout);
        return;
    }
    bindWidgetTable(m_pRoot);
}

void ShopGoodsTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_cancel", "btn_confirm"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ShopGoodsTipBoard::onUIButton));
}

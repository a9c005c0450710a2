#include "GameModule/GameShop/View/ShopGoodsTipBoard.h"

#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kShopGoodsTipBoardLayout = "Shop/ShopBuyTipBoard";
}  // namespace

std::string ShopGoodsTipBoard::layoutName() const
{
    return kShopGoodsTipBoardLayout;
}

void ShopGoodsTipBoard::bindLayout(Widget* pRoot)
{
    m_pRoot = pRoot;
    bindWidgetTable(m_pRoot);
}

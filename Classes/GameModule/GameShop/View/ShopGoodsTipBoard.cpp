/*
 * Names the layout of the purchase confirmation and binds its widgets, keeping the root in m_pRoot
 * for the boards derived from it.
 */
#include "GameModule/GameShop/View/ShopGoodsTipBoard.h"

#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Shop/ShopBuyTipBoard";
}  // namespace GAME_UNITY_ID

}  // namespace

std::string ShopGoodsTipBoard::layoutName() const
{
    return GAME_UNITY_ID::kLayout;
}

void ShopGoodsTipBoard::bindLayout(Widget* pRoot)
{
    m_pRoot = pRoot;
    bindWidgetTable(m_pRoot);
}

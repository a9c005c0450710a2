/*
 * Shows the crystal price of refreshing the window's current shop and sends the refresh once
 * confirmed. Both onOpen and onUIButton get the price from currentCost, which asks the shop
 * manager with the current shop type and its refresh count. With enough crystal refresh() runs at
 * once; otherwise it becomes the callback of the cost board.
 */
#include "GameModule/GameShop/View/ShopRefreshTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/View/CrystalCostTipBoard.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Shop/MstRefreshTipBoard";
}  // namespace GAME_UNITY_ID

int shownShopType()
{
    return Singleton<MallShopPanel>::instanceInit()->getShopMstType();
}
}  // namespace

std::string ShopRefreshTipBoard::layoutName() const
{
    return GAME_UNITY_ID::kLayout;
}

void ShopRefreshTipBoard::bindLayout(Widget* pRoot)
{
    bindWidgetTable(pRoot);
}

int ShopRefreshTipBoard::currentCost() const
{
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    const int nType = shownShopType();
    // The price depends on the refreshes already made: after two, it is looked up with count 2.
    return pShop->getCrystalCostByRefresh(pShop->getRefreshCountByType(nType), nType);
}

void ShopRefreshTipBoard::onOpen()
{
    TipPanel::onOpen();
    const int nCost = currentCost();
    // Stored before the label check, so the manager knows the cost even if the label is missing.
    Singleton<MallShopManager>::instance()->setRefreshCost(nCost);
    if (!m_pLabelCrystalCount) return;
    m_pLabelCrystalCount->setText(std::to_string(nCost));
    m_pLabelCrystalCount->setColor(Singleton<RoleManager>::instance()->getCrystalNum() < nCost ? gRedColor : gLightColor);
}

void ShopRefreshTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    close();
    if (std::string(pButton->getName()) != "btn_confirm") return;
    // Worked out again rather than taken from the label, as the count or the window's shop may
    // have changed while the board was open.
    const int nCost = currentCost();
    if (Singleton<RoleManager>::instance()->getCrystalNum() >= nCost) {
        MallShopManager* pShop = Singleton<MallShopManager>::instance();
        const int nType = shownShopType();
        refresh();
        // The count is raised without waiting for an answer: 2 is written back as 3.
        pShop->setRefreshTimes(pShop->getRefreshCountByType(nType) + 1);
        return;
    }
    // The cost board compares the whole crystal with the whole cost, so it is handed the whole cost.
    CrystalCostTipBoard::pushFor(CrystalCostTipBoard::kCostCrystal, nCost,
                                 CCCallFunc::create(this, callfunc_selector(ShopRefreshTipBoard::refresh)));
}

void ShopRefreshTipBoard::refresh()
{
    // The type is read when this runs, so a call from the cost board refreshes the shop the window
    // holds at that moment.
    Singleton<MallShopManager>::instance()->reqRefreshShopMst(shownShopType());
}

/*
 * Draws one shop offer in a cell and answers taps on it. setMallGoodsEleVo either fills the cell
 * or empties it, and keeps the pointer that both button handlers read later. A buy tap passes that
 * same offer to the shop window's buy board, unless it has been bought already.
 */
#include "GameModule/GameShop/View/ShopMstGoodsComp.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopGoodsIcon.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kBoughtAlreadyCode = 3;
}  // namespace

void ShopMstGoodsComp::bindCell(Widget* pRoot)
{
    bindWidgetTable(pRoot);
    if (m_pBtnIcon) {
        m_pBtnIcon->setTouchEnabled(true);
        m_pBtnIcon->setVisible(true);
    }
}

void ShopMstGoodsComp::setMallGoodsEleVo(ShopMstGoodsElementVo* pOffer)
{
    m_pOffer = pOffer;
    Widget* pRoot = getRootUIWidget();
    if (pRoot) pRoot->setVisible(pOffer != nullptr);
    // An empty offer and an incomplete layout leave the same way. Removing the icon can free it,
    // so the pointer is cleared too and the next fill starts without an old icon.
    if (!pOffer || !m_pLabelCostCount || !m_pLabelGoldenCost || !m_pImgMoneyType || !m_pImgDarkCover) {
        if (m_pGoodsIcon) m_pGoodsIcon->removeFromParent();
        m_pGoodsIcon = nullptr;
        return;
    }
    createGoodsIcon(pOffer->getGoodsType(), pOffer->getBaseId(), pOffer->getNum());
    const bool bCrystal = pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal;
    // The two currencies use different label classes, hence the different setters below; exactly
    // one of the two is visible.
    m_pLabelCostCount->setVisible(bCrystal);
    m_pLabelGoldenCost->setVisible(!bCrystal);
    if (bCrystal)
        m_pLabelCostCount->setStringValue(std::to_string(pOffer->getCostCount()));
    else
        m_pLabelGoldenCost->setText(std::to_string(pOffer->getCostCount()));
    std::string strIcon;
    pOffer->getCostTypeBigIcon(strIcon);
    m_pImgMoneyType->loadTexture(strIcon.c_str(), UI_TEX_TYPE_PLIST);
    m_pImgDarkCover->setVisible(pOffer->getIsBought());
}

void ShopMstGoodsComp::createGoodsIcon(int nGoodsType, int nBaseId, int nNumber)
{
    Goods* pGoods = ShopGoodsIcon::replace(m_pBoxGoodsIcon, m_pGoodsIcon, nGoodsType != 0, nBaseId, nNumber);
    ShopGoodsIcon::showName(m_pLabelGoodsName, pGoods, ShopGoodsIcon::countedName(pGoods, nNumber));
}

void ShopMstGoodsComp::onButtonBuy(Button*)
{
    if (!m_pOffer) return;
    // A bought offer is answered here with a tip, so the buy board does not open for it.
    if (m_pOffer->getIsBought()) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Shop, kBoughtAlreadyCode, -1);
        return;
    }
    Singleton<MallShopPanel>::instanceInit()->openShopMstBuyBoard(m_pOffer);
}

void ShopMstGoodsComp::onButtonIcon(Button*)
{
    // Only goods type 1 sets the flag; the other types open the card with false.
    if (m_pOffer) ShopGoodsIcon::openCard(m_pOffer->getGoodsType() == 1, m_pOffer->getBaseId());
}

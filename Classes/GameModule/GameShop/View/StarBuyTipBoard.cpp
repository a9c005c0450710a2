/*
 * Shows one star item with the price of its next purchase and sends the purchase once confirmed.
 * The price comes from StarGoodsItem::nextPrice, by cost type and purchases so far, both when
 * drawing and again on the tap. With enough crystal buy() runs at once, otherwise through the cost
 * board.
 */
#include "GameModule/GameShop/View/StarBuyTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/CrystalCostTipBoard.h"
#include "GameModule/GameShop/View/ShopGoodsIcon.h"
#include "GameModule/GameShop/View/StarGoodsItem.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void StarBuyTipBoard::onOpen()
{
    TipPanel::onOpen();
    if (!m_pStarVo) return;
    const int nNumber = m_pStarVo->getNumber();
    Goods* pGoods = ShopGoodsIcon::replace(m_pBoxGoodsIcon, m_pGoodsIcon, false, m_pStarVo->getItemId(), nNumber);
    // The star row's own name stands in when the goods or their record are missing.
    const std::string strName = pGoods && pGoods->getGoodsVo() ? pGoods->getGoodsVo()->getName() : m_pStarVo->getName();
    const std::string strText = StarGoodsItem::starGoodsName(strName, nNumber);
    ShopGoodsIcon::showName(m_pLabelNameBig, pGoods, strText);
    ShopGoodsIcon::showName(m_pLabelNameSmall, pGoods, strText);
    ShopGoodsIcon::showBagCount(m_pLabelBagCount, kGoodsTypeItem, m_pStarVo->getItemId());
    int nPrice = 0;
    // With no next price the label stays empty instead of showing 0.
    if (m_pLabelPrice) m_pLabelPrice->setText(StarGoodsItem::nextPrice(m_nCostType, m_nMyBuyCount, nPrice) ? std::to_string(nPrice) : "");
}

void StarBuyTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // Kept for this call: closing lets the board stack go of it.
    retain();
    close();
    int nPrice = 0;
    // A confirm without a next price only closes the board.
    if (std::string(pButton->getName()) == "btn_confirm" && StarGoodsItem::nextPrice(m_nCostType, m_nMyBuyCount, nPrice)) {
        if (Singleton<RoleManager>::instance()->getCrystalNum() >= nPrice)
            buy();
        else
            CrystalCostTipBoard::pushFor(CrystalCostTipBoard::kCostCrystal, nPrice,
                                         CCCallFunc::create(this, callfunc_selector(StarBuyTipBoard::buy)));
    }
    // This may drop the last reference, so no member may be touched after it. If the cost board
    // was opened, its CCCallFunc retains this board for the later buy().
    release();
}

void StarBuyTipBoard::buy()
{
    // Sends the ordinal of the new purchase: after two purchases the request carries 3.
    Singleton<MallShopManager>::instance()->reqBuyStarGoods(m_nCostType, m_nMyBuyCount + 1);
}

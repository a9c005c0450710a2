/*
 * Fills one shop cell with a star item and opens the purchase board for it. setStarItem copies the
 * item's figures into the cell, and setCostNum then works out price, remaining count and sold-out
 * cover from those figures, so the item has to be set first. The buy button reads the same state:
 * a sold-out item gives a red tip, another one passes its type, bought count and item pointer to a
 * new board.
 */
#include "GameModule/GameShop/View/StarGoodsItem.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLogin/CrystalCostModel.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/ShopGoodsIcon.h"
#include "GameModule/GameShop/View/StarBuyTipBoard.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool StarGoodsItem::nextPrice(int nType, int nBought, int& nPrice)
{
    // The lookup wants the number of the coming purchase, counted from 1: after 2 purchases it
    // asks for the price of purchase 3.
    return CrystalCostConfigTable::findPurchasePrice(nType, nBought + 1, nPrice);
}

std::string StarGoodsItem::starGoodsName(const std::string& strName, int nNumber)
{
    return Singleton<LocalString>::instance()->replaceString("13_starGoods", strName,
                                                             Utils::converFloatToString(static_cast<float>(nNumber)));
}

void StarGoodsItem::bindCell(Widget* pRoot)
{
    bindWidgetTable(pRoot);
    m_pGoodsIcon = nullptr;
}

// The pointer is stored before the null check, so a null item turns both buttons off, while the
// texts and figures of the earlier item stay as they were.
void StarGoodsItem::setStarItem(StarItemVo* pItem)
{
    m_pStarItem = pItem;
    if (!pItem) return;
    m_nType = pItem->getType();
    m_nItemId = pItem->getItemId();
    m_nNumber = pItem->getNumber();
    m_nCount = pItem->getCount();
    Goods* pGoods = ShopGoodsIcon::replace(m_pIconBox, m_pGoodsIcon, false, m_nItemId, m_nNumber);
    // The name comes from the goods behind the icon; the star item's own name stands in when no
    // goods or no goods data came back.
    const std::string strName = pGoods && pGoods->getGoodsVo() ? pGoods->getGoodsVo()->getName() : pItem->getName();
    ShopGoodsIcon::showName(m_pTxtName, pGoods, starGoodsName(strName, m_nNumber));
}

// Needs m_nType and m_nCount from setStarItem. With a count of 5 and 3 bought, the price is that
// of purchase 4 and the count text receives 2 and 5. A type without a price shows an empty cost.
void StarGoodsItem::setCostNum(int nBought)
{
    setBuyCount(nBought);
    int nPrice = 0;
    if (m_pTxtCost) m_pTxtCost->setText(nextPrice(m_nType, nBought, nPrice) ? std::to_string(nPrice) : "");
    if (m_pTxtCount)
        m_pTxtCount->setText(Singleton<LocalString>::instance()->replaceString("13_starBuyCount", m_nCount - nBought, m_nCount));
    // Read after setBuyCount above, because isSoldOut compares the stored bought count with
    // m_nCount.
    const bool bSoldOut = isSoldOut();
    if (m_pImageCover) m_pImageCover->setVisible(bSoldOut);
    if (m_pTxt) m_pTxt->setVisible(!bSoldOut);
}

void StarGoodsItem::onButtonBuy(Button*)
{
    if (!m_pStarItem) return;
    if (isSoldOut()) {
        Singleton<TipsManager>::instance()->showTipsByContentAndColor(
            Singleton<LocalString>::instance()->getStringByKey("13_sellOut"), gRedColor);
        return;
    }
    StarBuyTipBoard* pBoard = new StarBuyTipBoard();
    pBoard->init();
    pBoard->autorelease();
    // Type, count and item are handed over before the push, so they are already in place when the
    // board opens.
    pBoard->setCostType(m_nType);
    pBoard->setMyBuyCount(m_nBuyCount);
    pBoard->setStarVo(m_pStarItem);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void StarGoodsItem::onButtonIcon(Button*)
{
    if (m_pStarItem) ShopGoodsIcon::openCard(false, m_nItemId);
}

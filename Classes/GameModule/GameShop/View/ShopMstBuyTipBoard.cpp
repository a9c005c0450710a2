/*
 * Fills the purchase board from one retained offer and turns the confirm button into a buy
 * request. setMstGoodsEleVo has to hand over the offer before onOpen, which copies its id, count
 * and cost into the shop manager and draws it. onUIButton weighs the player's currency against the
 * cost: enough leads straight to buy(), too little to the cost board, which gets buy() as its
 * callback. buy() looks the offer up again before sending, because the list may have changed in
 * the meantime.
 */
#include "GameModule/GameShop/View/ShopMstBuyTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/CrystalCostTipBoard.h"
#include "GameModule/GameShop/View/ShopGoodsIcon.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameShop/ShopConstants.h"

ShopMstBuyTipBoard::~ShopMstBuyTipBoard()
{
    CC_SAFE_RELEASE(m_pOffer);
}

void ShopMstBuyTipBoard::setMstGoodsEleVo(ShopMstGoodsElementVo* pOffer)
{
    retainInto(m_pOffer, pOffer);
}

void ShopMstBuyTipBoard::initPanel()
{
    ShopGoodsTipBoard::initPanel();
    // Without a root the image pointer stays null, and onOpen then stops before it draws anything.
    if (m_pRoot) m_pImgCostType = bindWidget<ImageView>(m_pRoot, "img_cost_type_tip");
}

int ShopMstBuyTipBoard::ownedAmount() const
{
    RoleManager* pRole = Singleton<RoleManager>::instance();
    // A missing offer and every currency other than crystal fall through to gold, so callers test
    // m_pOffer themselves.
    return m_pOffer && m_pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal ? pRole->getCrystalNum()
                                                                                        : pRole->getGoldNum();
}

void ShopMstBuyTipBoard::onOpen()
{
    TipPanel::onOpen();
    // One missing widget leaves the whole board unfilled, and the manager's item fields keep their
    // former values.
    if (!m_pOffer || !m_pLabelNameBig || !m_pLabelNameSmall || !m_pLabelBagCount || !m_pLabelPrice || !m_pBoxGoodsIcon ||
        !m_pImgCostType)
        return;
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    const int nPrice = m_pOffer->getCostCount();
    const int nNumber = m_pOffer->getNum();
    pShop->setItemBasdId(m_pOffer->getBaseId());
    pShop->setItemCount(nNumber);
    pShop->setItemCost(nPrice);

    Goods* pGoods = ShopGoodsIcon::replace(m_pBoxGoodsIcon, m_pGoodsIcon, m_pOffer->getGoodsType() != 0,
                                           m_pOffer->getBaseId(), nNumber);
    ShopGoodsIcon::showName(m_pLabelNameBig, pGoods, ShopGoodsIcon::countedName(pGoods, nNumber));
    LocalString* pTexts = Singleton<LocalString>::instance();
    m_pLabelNameSmall->setColor(gLightColor);
    m_pLabelNameSmall->setText(pTexts->replaceString("13_exchangeNumberLabel", nNumber));
    m_pLabelPrice->setText(std::to_string(nPrice));
    std::string strIcon;
    m_pOffer->getCostTypeIcon(strIcon);
    m_pImgCostType->loadTexture(strIcon.c_str(), UI_TEX_TYPE_PLIST);

    ShopGoodsIcon::showBagCount(m_pLabelBagCount, m_pOffer->getGoodsType(), m_pOffer->getBaseId());

    pShop->setIsCrystal(m_pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal);
    // Red marks a real shortage only: at a price of 100, owning 99 is red and owning 100 is light,
    // which agrees with the >= test in onUIButton.
    m_pLabelPrice->setColor(ownedAmount() < nPrice ? gRedColor : gLightColor);
}

void ShopMstBuyTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // Every button closes the board; only btn_confirm goes on to the purchase.
    close();
    Sound::playClick();
    if (std::string(pButton->getName()) != "btn_confirm" || !m_pOffer) return;
    const int nPrice = m_pOffer->getCostCount();
    if (ownedAmount() >= nPrice) {
        buy();
        return;
    }
    const int nCostType = m_pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal ? ShopMstGoodsElementVo::kCostCrystal
                                                                                          : ShopMstGoodsElementVo::kCostGold;
    // The cost board is handed the full price, not the shortfall: owning 30 of 100 still passes
    // 100. CCCallFunc retains its target, so this board outlives its closing for as long as the
    // callback exists.
    CrystalCostTipBoard::pushFor(nCostType, nPrice, CCCallFunc::create(this, callfunc_selector(ShopMstBuyTipBoard::buy)));
}

void ShopMstBuyTipBoard::buy()
{
    if (!m_pOffer) return;
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    const int nShopType = m_pOffer->getShopType();
    // Compares the objects, not the ids, since a new offer can carry the same server id. The
    // reference held on m_pOffer keeps its address from being reused, so equal pointers do mean
    // the same offer.
    if (pShop->getShopMstEleVoByTypeAndId(nShopType, m_pOffer->getGoodsIdServer()) != m_pOffer) {
        CCLog("ShopMstBuyTipBoard: offer %d of shop %d was replaced by a refresh; not bought",
              m_pOffer->getGoodsIdServer(), nShopType);
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Shop, ShopConstants::kListChangedCode, -1);
        return;
    }
    // The server id travels as one signed byte and so has to lie within -128 to 127.
    pShop->reqBuyShopMst(nShopType, static_cast<signed char>(m_pOffer->getGoodsIdServer()));
}

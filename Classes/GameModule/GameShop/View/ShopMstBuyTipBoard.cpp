#include "GameModule/GameShop/View/ShopMstBuyTipBoard.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/CrystalCostTipBoard.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopMstGoodsComp.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {
const int kClickSound = 107;
const char* const kLayout = "Shop/ShopBuyTipBoard";
}  // namespace

bool ShopMstBuyTipBoard::init()
{
    CCNode::init();
    initPanel();
    return true;
}

void ShopMstBuyTipBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create((std::string(kLayout) + ejExtension).c_str(), this,
                                                  initbuttoneventselector(ShopMstBuyTipBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", kLayout);
        return;
    }
    m_pLabelNameBig = BoardWidgets::find<Label>(pRoot, "lb_name_big", "m_pLabelNameBig");
    m_pLabelNameSmall = BoardWidgets::find<Label>(pRoot, "lb_name_small", "m_pLabelNameSmall");
    m_pLabelBagCount = BoardWidgets::find<Label>(pRoot, "lb_bag_count", "m_pLabelBagCount");
    m_pLabelPrice = BoardWidgets::find<Label>(pRoot, "lb_tip_price", "m_pLabelPrice");
    m_pBoxGoodsIcon = BoardWidgets::find<Widget>(pRoot, "box_tip_goodsicon", "m_pBoxGoodsIcon");
    m_pImgCostType = BoardWidgets::find<ImageView>(pRoot, "img_cost_type_tip", "m_pImgCostType");
}

void ShopMstBuyTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_cancel", "btn_confirm"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ShopMstBuyTipBoard::onUIButton));
}

int ShopMstBuyTipBoard::ownedAmount() const
{
    RoleManager* pRole = Singleton<RoleManager>::instance();
    return m_pOffer && m_pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal ? pRole->getCrystalNum()
                                                                                        : pRole->getGoldNum();
}

void ShopMstBuyTipBoard::onOpen()
{
    TipPanel::onOpen();
    if (!m_pOffer || !m_pLabelNameBig || !m_pLabelNameSmall || !m_pLabelBagCount || !m_pLabelPrice || !m_pBoxGoodsIcon ||
        !m_pImgCostType)
        return;
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    const int nPrice = m_pOffer->getCostCount();
    const int nNumber = m_pOffer->getNum();
    pShop->setItemBasdId(m_pOffer->getBaseId());
    pShop->setItemCount(nNumber);
    pShop->setItemCost(nPrice);

    if (m_pGoodsIcon) m_pGoodsIcon->removeFromParent();
    m_pGoodsIcon = nullptr;
    LocalString* pTexts = Singleton<LocalString>::instance();
    if (Goods* pGoods = makeShopDisplayGoods(m_pOffer->getGoodsType() != 0, m_pOffer->getBaseId())) {
        pGoods->setCount(nNumber);
        m_pGoodsIcon = GoodsIcon::create(pGoods);
        if (m_pGoodsIcon) {
            m_pGoodsIcon->setAnchorPoint(CCPointZero);
            m_pBoxGoodsIcon->addNode(m_pGoodsIcon);
        }
        if (GoodsVo* pVo = pGoods->getGoodsVo()) {
            m_pLabelNameBig->setText(nNumber < 2 ? pVo->getName()
                                                 : pTexts->replaceString("6_itemDropNameLabel", pVo->getName(), nNumber));
            m_pLabelNameBig->setColor(ColorUtils::getColor3BByType(pVo->getQuality()));
        }
    }
    m_pLabelNameSmall->setColor(gLightColor);
    m_pLabelNameSmall->setText(pTexts->replaceString("13_exchangeNumberLabel", nNumber));
    m_pLabelPrice->setText(std::to_string(nPrice));
    std::string strIcon;
    m_pOffer->getCostTypeIcon(strIcon);
    m_pImgCostType->loadTexture(strIcon.c_str(), UI_TEX_TYPE_PLIST);

    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(0);
    const int nHeld = pPackage ? pPackage->getGoodsNumBaseId(m_pOffer->getGoodsType(), m_pOffer->getBaseId()) : 0;
    m_pLabelBagCount->setText(std::to_string(nHeld));
    m_pLabelBagCount->setColor(nHeld == 0 ? gRedColor : gLightColor);

    pShop->setIsCrystal(m_pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal);
    m_pLabelPrice->setColor(ownedAmount() < nPrice ? gRedColor : gLightColor);
}

void ShopMstBuyTipBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    close();
    Singleton<SoundManager>::instance()->playEffectById(kClickSound, false);
    if (std::string(pButton->getName()) != "btn_confirm" || !m_pOffer) return;
    const int nPrice = m_pOffer->getCostCount();
    if (ownedAmount() >= nPrice) {
        buy();
        return;
    }
    const int nCostType = m_pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal ? ShopMstGoodsElementVo::kCostCrystal
                                                                                          : ShopMstGoodsElementVo::kCostGold;
    CrystalCostTipBoard::pushFor(nCostType, nPrice, CCCallFunc::create(this, callfunc_selector(ShopMstBuyTipBoard::buy)));
}

void ShopMstBuyTipBoard::buy()
{
    if (!m_pOffer) return;
    Singleton<MallShopManager>::instance()->reqBuyShopMst(Singleton<MallShopPanel>::instance()->getShopMstType(),
                                                          static_cast<signed char>(m_pOffer->getGoodsIdServer()));
}

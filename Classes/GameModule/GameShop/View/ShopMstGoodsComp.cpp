#include "GameModule/GameShop/View/ShopMstGoodsComp.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {
const int kShopModule = 8;
const int kBoughtAlreadyCode = 3;
const int kClickSound = 107;
}  // namespace

Goods* makeShopDisplayGoods(bool bEquip, int nBaseId)
{
    if (bEquip) return EquipMo::create(nBaseId);
    return ItemMo::create(nBaseId);
}

CCWidgetLayer* ShopMstGoodsComp::componentFactory(const char*)
{
    ShopMstGoodsComp* pCell = new ShopMstGoodsComp();
    pCell->autorelease();
    pCell->init();
    return pCell;
}

void ShopMstGoodsComp::bindToWidget(Widget* pWidget)
{
    CCWidgetLayer::bindToWidget(pWidget);
    Widget* pRoot = getRootUIWidget();
    if (!pRoot) return;
    setupUIButtonSelector(pRoot);
    setupButtonEvents();
    m_pBtnBuy = UIHelperX::seekRequiredWidget<Button>(pRoot, "btn_goods_buy", "m_pBtnBuy");
    m_pBtnIcon = UIHelperX::seekRequiredWidget<Button>(pRoot, "btn_icon", "m_pBtnIcon");
    m_pLabelCostCount = UIHelperX::seekRequiredWidget<LabelAtlas>(pRoot, "label_price", "m_pLabelCostCount");
    m_pLabelGoodsName = UIHelperX::seekRequiredWidget<Label>(pRoot, "lb_goods_name", "m_pLabelGoodsName");
    m_pImgMoneyType = UIHelperX::seekRequiredWidget<ImageView>(pRoot, "img_cost_type", "m_pImgMoneyType");
    m_pImgDarkCover = UIHelperX::seekRequiredWidget<ImageView>(pRoot, "img_dark_cover", "m_pImgDarkCover");
    m_pBoxGoodsIcon = UIHelperX::seekRequiredWidget<Widget>(pRoot, "box_goodsicon", "m_pBoxGoodsIcon");
    m_pLabelGoldenCost = UIHelperX::seekRequiredWidget<Label>(pRoot, "lb_price", "m_pLabelGoldenCost");
    if (m_pBtnIcon) {
        m_pBtnIcon->setTouchEnabled(true);
        m_pBtnIcon->setVisible(true);
    }
}

void ShopMstGoodsComp::initButtonEvents()
{
    registerButtonEvent("btn_goods_buy", this, uibuttoneventselector(ShopMstGoodsComp::onButtonBuy));
    registerButtonEvent("btn_icon", this, uibuttoneventselector(ShopMstGoodsComp::onButtonIcon));
}

void ShopMstGoodsComp::setMallGoodsEleVo(ShopMstGoodsElementVo* pOffer)
{
    m_pOffer = pOffer;
    Widget* pRoot = getRootUIWidget();
    if (pRoot) pRoot->setVisible(pOffer != nullptr);
    if (!pOffer || !m_pLabelCostCount || !m_pLabelGoldenCost || !m_pImgMoneyType || !m_pImgDarkCover) {
        if (m_pGoodsIcon) m_pGoodsIcon->removeFromParent();
        m_pGoodsIcon = nullptr;
        return;
    }
    createGoodsIcon(pOffer->getGoodsType(), pOffer->getBaseId(), pOffer->getNum());
    const bool bCrystal = pOffer->getCostType() == ShopMstGoodsElementVo::kCostCrystal;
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
    if (m_pGoodsIcon) m_pGoodsIcon->removeFromParent();
    m_pGoodsIcon = nullptr;
    Goods* pGoods = makeShopDisplayGoods(nGoodsType != 0, nBaseId);
    if (!pGoods || !m_pBoxGoodsIcon) return;
    pGoods->setCount(nNumber);
    m_pGoodsIcon = GoodsIcon::create(pGoods);
    if (m_pGoodsIcon) {
        m_pGoodsIcon->setAnchorPoint(CCPointZero);
        m_pBoxGoodsIcon->addNode(m_pGoodsIcon);
    }
    if (!m_pLabelGoodsName || !pGoods->getGoodsVo()) return;
    const std::string strName = pGoods->getGoodsVo()->getName();
    m_pLabelGoodsName->setText(nNumber >= 2 ? Singleton<LocalString>::instance()->replaceString("6_itemDropNameLabel", strName, nNumber)
                                            : strName);
    m_pLabelGoodsName->setColor(ColorUtils::getColor3BByType(pGoods->getGoodsVo()->getQuality()));
}

void ShopMstGoodsComp::onButtonBuy(Button*)
{
    if (!m_pOffer) return;
    if (m_pOffer->getIsBought()) {
        Singleton<TipsManager>::instance()->showNetOptTip(kShopModule, kBoughtAlreadyCode, -1);
        return;
    }
    Singleton<MallShopPanel>::instanceInit()->openShopMstBuyBoard(m_pOffer);
}

void ShopMstGoodsComp::onButtonIcon(Button*)
{
    if (!m_pOffer) return;
    const bool bEquip = m_pOffer->getGoodsType() == 1;
    Goods* pGoods = makeShopDisplayGoods(bEquip, m_pOffer->getBaseId());
    if (!pGoods) return;
    Singleton<SoundManager>::instance()->playEffectById(kClickSound, false);
    Singleton<GoodsInfoBoard>::instance()->openWithPage(bEquip ? GoodsInfoBoard::kPageEquipCard : GoodsInfoBoard::kPageItemCard,
                                                        pGoods, nullptr);
}

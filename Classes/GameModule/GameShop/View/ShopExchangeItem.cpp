/*
 * Shows one exchange offer in a grid cell and sends its presses on: the icon to the goods card,
 * the buy button to the count page. The content is built once by create, and setShopGoodsId must
 * then fill it before a press does anything, since presses are ignored while the id is 0. The
 * target type and id stored at that point are what the card is later opened with.
 */
#include "GameModule/GameShop/View/ShopExchangeItem.h"

#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopGoodsIcon.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Shop/ShopMstGoodsItem";
}  // namespace GAME_UNITY_ID

const CCSize kCellSize(190, 204);
}  // namespace

ShopExchangeItem::~ShopExchangeItem()
{
    // The layer is still alive here, because the base node drops its children only after this
    // destructor, so the root can be taken off the touch box before the box is released.
    if (m_pTouchBox && getRoot()) m_pTouchBox->removeWidget(getRoot());
    CC_SAFE_RELEASE(m_pTouchBox);
}

ShopExchangeItem* ShopExchangeItem::create(TouchBox* pTouchBox)
{
    ShopExchangeItem* pCell = new ShopExchangeItem();
    pCell->init();
    pCell->autorelease();
    CC_SAFE_RETAIN(pTouchBox);
    // The touch box is stored before initCellContent, so it is there while the content is built.
    pCell->m_pTouchBox = pTouchBox;
    pCell->initCellContent();
    return pCell;
}

Widget* ShopExchangeItem::getRoot() const
{
    return m_pWidgetLayer ? m_pWidgetLayer->getRootUIWidget() : nullptr;
}

void ShopExchangeItem::initContentChildren()
{
    m_pWidgetLayer = TouchBoxWidgetLayer::create((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), this,
                                                 initbuttoneventselector(ShopExchangeItem::initButtonEvents));
    Widget* pRoot = getRoot();
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
        // The layer has not been added as a child, so the pointer is cleared; getRoot then gives
        // null and setShopGoodsId hides the cell.
        m_pWidgetLayer = nullptr;
        return;
    }
    bindWidgetTable(pRoot);
    if (m_pLabelCostCount) m_pLabelCostCount->setVisible(false);
    if (m_pImgDarkCover) m_pImgDarkCover->setVisible(false);
    setContentSize(kCellSize);
    addChild(m_pWidgetLayer);
}

void ShopExchangeItem::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_goods_buy", "btn_icon"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ShopExchangeItem::onUIButton));
}

void ShopExchangeItem::setShopGoodsId(int nExchangeId)
{
    m_nExchangeId = nExchangeId;
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    ExchangeVo* pExchangeVo = nullptr;
    pTower->getExchangeShopItemVo(pTower->getExchangeTabId(), nExchangeId, pExchangeVo);
    if (!pExchangeVo || !getRoot()) {
        CCLog("ShopExchangeItem: exchange %d is not in the shop's rows; its cell stays hidden", nExchangeId);
        m_nExchangeId = 0;
        setVisible(false);
        return;
    }
    std::vector<ExChangeCostStruct> costs;
    pExchangeVo->parseExchangeCostList(costs);
    // Only the first cost goes on the cell: with costs of 30 and 5 the price reads 30.
    if (!costs.empty()) {
        std::string strIcon;
        costs.front().getCostTypeIcon(strIcon);
        if (m_pImgMoneyType) m_pImgMoneyType->loadTexture(strIcon.c_str(), UI_TEX_TYPE_PLIST);
        const std::string strCount = std::to_string(costs.front().nCount);
        if (m_pLabelPrice) m_pLabelPrice->setText(strCount);
        if (m_pLabelCostCount) m_pLabelCostCount->setStringValue(strCount);
    }
    m_nTargetType = pExchangeVo->getTargetType();
    m_nTargetId = pExchangeVo->getTargetId();
    // The old icon is taken away first, so a cell can be given another offer; a count of 1 makes
    // countedName return the plain name.
    Goods* pGoods = ShopGoodsIcon::replace(m_pBoxGoodsIcon, m_pGoodsIcon, m_nTargetType != 0, m_nTargetId, 1);
    ShopGoodsIcon::showName(m_pLabelName, pGoods, ShopGoodsIcon::countedName(pGoods, 1));
}

void ShopExchangeItem::onUIButton(Button* pButton)
{
    if (!pButton || !isVisible() || m_nExchangeId == 0) return;
    // openCard plays the click sound itself, so only the buy path plays it here.
    if (std::string(pButton->getName()) == "btn_icon") {
        ShopGoodsIcon::openCard(m_nTargetType == 1, m_nTargetId);
        return;
    }
    Sound::playClick();
    onBtnClick();
}

void ShopExchangeItem::onBtnClick()
{
    GameNotify::postNotification(GuideEvent::ShopExchangeItem_onBtnClick_GuideUIButton, nullptr, nullptr);
    Singleton<MallShopPanel>::instanceInit()->openExchangeBuyBoard(m_nExchangeId);
}

/*
 * Lets the player choose how often to take an exchange offer and sends the request. Opening looks
 * the offer up by the goods id set beforehand, loads its unit price and the amount owned, then
 * works out the largest count and starts from 1. The buttons and the typed text change the count,
 * and each of them ends in setBtnCountsState, which redraws the steps, the count and the total.
 * Confirming sends the id and count to the tower module and closes the page at once.
 */
#include "GameModule/GameShop/View/ShopExchangeBuyPage.h"

#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameShop/View/ShopGoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Shop/ExchangeBuyBoard";
const int kCostGold = 1800;
const int kCostSoul = 15;
}  // namespace GAME_UNITY_ID

const int kCostHonour = 6;
const int kConfirmSound = 104;
}  // namespace

std::string ShopExchangeBuyPage::layoutName() const
{
    return GAME_UNITY_ID::kLayout;
}

void ShopExchangeBuyPage::bindLayout(Widget* pRoot)
{
    bindWidgetTable(pRoot);
    if (m_pImgInput) {
        m_pImgInput->setTouchEnabled(true);
        // A touch on this image, not just on the text field itself, starts the typing.
        m_pImgInput->addTouchEventListener(this, toucheventselector(ShopExchangeBuyPage::onInputTouched));
    }
    if (m_pLabelCount)
        m_pLabelCount->addEventListenerTextField(this, textfieldeventselector(ShopExchangeBuyPage::onTextEvent));
}

void ShopExchangeBuyPage::onOpen()
{
    UIBoard::onOpen();
    // The details come first: the largest count is worked out from the price and the owned amount
    // they load.
    onOpenRefreshPageDetail();
    autoAdjustMaxCount();
    GameNotify::postNotification(GuideEvent::ShopExchangeBuyPage_onOpen_BuyUIButton,
                                 m_pBtnConfirm ? m_pBtnConfirm->getVirtualRenderer() : nullptr, nullptr);
}

void ShopExchangeBuyPage::onClose()
{
    // Ends text input, so the keyboard does not stay attached to a field whose page is closing.
    if (m_pLabelCount) m_pLabelCount->didNotSelectSelf();
    TipPanel::onClose();
}

int ShopExchangeBuyPage::ownedOfCost(int nItemId, int nResourceType)
{
    RoleManager* pRole = Singleton<RoleManager>::instance();
    switch (nResourceType) {
    // Type 0 is paid with a backpack item, the only case that uses nItemId; the others read a role
    // attribute. Without a main package the player owns none.
    case 0: {
        GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        return pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, nItemId) : 0;
    }
    case GAME_UNITY_ID::kCostGold: return pRole->getAttribute(RoleKey::kGold);
    case kCostHonour: return pRole->getAttribute(RoleKey::kHonour);
    case GAME_UNITY_ID::kCostSoul: return pRole->getAttribute(RoleKey::kSoulPoint);
    // An unknown currency counts as nothing owned, so a priced offer is held to a count of 1 and
    // its total shows red.
    default: return 0;
    }
}

void ShopExchangeBuyPage::onOpenRefreshPageDetail()
{
    // Each offer starts from nothing: an unknown cost must not inherit the last offer's amount.
    m_nOwned = 0;
    m_nUnitPrice = 0;
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    ExchangeVo* pExchangeVo = nullptr;
    pTower->getExchangeShopItemVo(pTower->getExchangeTabId(), m_nGoodsId, pExchangeVo);
    // The lookup hands the row back through the pointer, which stays null when there is none.
    // Price and owned amount are then both 0, and the page still opens.
    if (!pExchangeVo) {
        CCLog("ShopExchangeBuyPage: exchange %d is not in the shop's rows", m_nGoodsId);
        return;
    }
    std::vector<ExChangeCostStruct> costs;
    pExchangeVo->parseExchangeCostList(costs);
    Goods* pGoods = ShopGoodsIcon::replace(m_pBoxGoodsIcon, m_pGoodsIcon, pExchangeVo->getTargetType() != 0,
                                           pExchangeVo->getTargetId(), 1);
    ShopGoodsIcon::showName(m_pLabelGoodsName, pGoods, ShopGoodsIcon::countedName(pGoods, 1));
    // No cost leaves the unit price at 0, which autoAdjustMaxCount treats as free.
    if (costs.empty()) return;
    // Only the first cost is shown and counted against what the player owns.
    const ExChangeCostStruct& first = costs.front();
    std::string strIcon;
    first.getCostTypeIcon(strIcon);
    // The icon is named as a sprite frame, not a file, so its sheet has to be loaded already.
    if (m_pImgBindingCrystal) m_pImgBindingCrystal->loadTexture(strIcon.c_str(), UI_TEX_TYPE_PLIST);
    m_nUnitPrice = first.nCount;
    if (m_pLabelBuyPrice) m_pLabelBuyPrice->setText(std::to_string(m_nUnitPrice));
    m_nOwned = ownedOfCost(first.nItemId, first.nResourceType);
}

void ShopExchangeBuyPage::autoAdjustMaxCount()
{
    // Owning 3500 at a price of 1000 allows 3. Owning 500 gives 0, which the next line raises to
    // 1, so the page still shows one exchange, with its price in red. The test for a price of at
    // least 1 also keeps the division from a zero price.
    m_nMaxCount = m_nUnitPrice >= 1 ? m_nOwned / m_nUnitPrice : kFreeMaxCount;
    if (m_nMaxCount < 1) m_nMaxCount = 1;
    m_nCount = 1;
    setBtnCountsState();
}

void ShopExchangeBuyPage::setBtnCountsState()
{
    // A step that cannot be taken is greyed as well as deaf, so it does not look pressable.
    auto offerStep = [](Button* pButton, bool bCanStep) {
        if (!pButton) return;
        pButton->setTouchEnabled(bCanStep);
        pButton->setBright(bCanStep);
    };
    // With a largest count of 1 all three steps are off; at 3 of 5 all three are on.
    offerStep(m_pBtnDown, m_nCount != 1);
    offerStep(m_pBtnUp, m_nCount < m_nMaxCount);
    offerStep(m_pBtnMax, m_nCount < m_nMaxCount);
    if (m_pLabelCount) m_pLabelCount->setText(std::to_string(m_nCount));
    // Widened before multiplying: 3000 at 1000000 each is 3000000000, more than a 32-bit int
    // holds.
    const long long llTotal = static_cast<long long>(m_nCount) * m_nUnitPrice;
    if (m_pLabelBuyPrice) {
        m_pLabelBuyPrice->setText(std::to_string(llTotal));
        m_pLabelBuyPrice->setColor(m_nOwned < llTotal ? gRedColor : gLightColor);
    }
}

void ShopExchangeBuyPage::checkTypedCount()
{
    const int nTyped = m_pLabelCount ? Utils::converToInt(m_pLabelCount->getStringValue()) : 1;
    // A count out of range goes back to 1 and is not cut to the nearest limit: with a largest
    // count of 5, typing 9 gives 1 and typing 5 stays 5.
    m_nCount = nTyped < 1 || nTyped > m_nMaxCount ? 1 : nTyped;
    // Writes the accepted count back into the field, replacing a rejected entry.
    setBtnCountsState();
}

void ShopExchangeBuyPage::onInputTouched(CCObject*, TouchEventType type)
{
    if (type == TOUCH_EVENT_ENDED && m_pLabelCount) m_pLabelCount->attachWithIME();
}

void ShopExchangeBuyPage::onTextEvent(CCObject*, TextFiledEventType)
{
    // The kind of event is ignored, so the count is checked on each one the field reports and not
    // only when typing ends.
    checkTypedCount();
}

void ShopExchangeBuyPage::btnBuyClick()
{
    // Every path that sets the count keeps it between 1 and m_nMaxCount, so it is sent as it
    // stands.
    Singleton<EquipTowerManager>::instance()->reqExchangeShop(m_nGoodsId, m_nCount);
}

void ShopExchangeBuyPage::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_cancel") {
        Sound::play(Sound::kCancel);
        close();
    } else if (strName == "btn_confirm") {
        Sound::play(kConfirmSound);
        GameNotify::postNotification(GuideEvent::ShopExchangeBuyPage_onUIButton_BuyUIButton, nullptr, nullptr);
        btnBuyClick();
        close();
    } else if (strName == "btn_max") {
        Sound::playClick();
        Sound::play(Sound::kCountUp);
        // This resets the count to 1, so the largest count has to be assigned after it.
        autoAdjustMaxCount();
        m_nCount = m_nMaxCount;
        setBtnCountsState();
    } else if (strName == "btn_down") {
        Sound::play(Sound::kCountDown);
        Sound::play(Sound::kCountUp);
        // The limit is tested here as well as on the button, so the count cannot fall below 1
        // however the call arrives.
        if (m_nCount > 1) --m_nCount;
        setBtnCountsState();
    } else if (strName == "btn_add") {
        Sound::play(Sound::kCountUp);
        Sound::play(Sound::kCountDown);
        if (m_nCount < m_nMaxCount) ++m_nCount;
        setBtnCountsState();
    }
}

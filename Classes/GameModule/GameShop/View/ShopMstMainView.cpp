/*
 * Shows one mystical shop, space or dark, and follows the type the shop window currently holds.
 * init collects the cells and leaves them empty; onEnter registers for shop events, sets up the
 * keeper and starts the countdown. When the goods arrive, onShopMstOpen fills the cells and
 * restarts the countdown. At its end closeBoard either closes the window or asks for a new dark
 * list, which leads back to onShopMstOpen. onExit undoes the registration and the countdown.
 */
#include "GameModule/GameShop/View/ShopMstMainView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameData/Countdown.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopMstGoodsComp.h"
#include "GameModule/GameShop/View/ShopViewConstants.h"
#include "GameModule/GameShop/View/ShopViewParts.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kSpaceKeeper = 5;
const int kDarkKeeper = 6;
const int kKeeperZOrder = 2;
}  // namespace

ShopMstMainView::ShopMstMainView() = default;

ShopMstMainView::~ShopMstMainView()
{
    // onExit normally clears this flag; the check covers a view destroyed while still registered,
    // which would leave the manager with a dangling listener. The manager is peeked at, and may
    // already be gone.
    if (m_bListening) {
        if (MallShopManager* pShop = Singleton<MallShopManager>::peekInstance()) pShop->m_shopEvents.removeNotifyInterface(this);
    }
    releaseCountdown();
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool ShopMstMainView::init()
{
    if (!initWidgetLayer(std::vector<std::string>{"Shop/ShopMst" + ejExtension, "Shop/ShopMstGoodsItem" + ejExtension},
                         nullptr, nullptr))
        return false;
    // Layout names count from 1 while m_cells counts from 0, so "#1" becomes m_cells[0]. One
    // absent cell fails the whole init.
    for (int i = 1; i <= kCells; ++i) {
        ShopMstGoodsComp* pGoodsComp =
            dynamic_cast<ShopMstGoodsComp*>(getWLComponent("bind_board_mstshop_comp_#" + std::to_string(i)));
        if (!pGoodsComp) {
            CCLog("ShopMstMainView: cell %d (pGoodsComp) is missing", i);
            return false;
        }
        pGoodsComp->setMallGoodsEleVo(nullptr);
        m_cells.push_back(pGoodsComp);
    }
    Widget* pRoot = getRootUIWidget();
    // The two boxes are looked up only to prove that they exist, because makeCountdownSwitch
    // registers them by name without a check of its own.
    if (!bindWidgetTable(pRoot) ||
        !bindWidget<Widget>(pRoot, "box_space_cd") ||
        !bindWidget<Widget>(pRoot, "box_dark_cd"))
        return false;
    // The switch arrives already retained; the destructor gives that reference back.
    m_pBoxSwitch = ShopViewParts::makeCountdownSwitch(pRoot);
    m_pResBar = ShopViewParts::mountResBar(m_pBoxResShop);
    return true;
}

int ShopMstMainView::frameShopType() const
{
    return Singleton<MallShopPanel>::instance()->getShopMstType();
}

void ShopMstMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    // The flag keeps a second onEnter from registering the view twice.
    if (!m_bListening) pShop->m_shopEvents.addNotifyInterface(this, true);
    m_bListening = true;
    Sound::play(ShopViewConstants::kOpenAudio);
    // Any type other than the space shop gets the dark box and the dark keeper.
    changeToState(frameShopType() == MallShopManager::kSpaceShop);
    checkShopCloseCD();
    // The panel asks for the goods on every opening: a renewal due by now comes with that answer, and is
    // only marked seen here.
    if (frameShopType() == MallShopManager::kDarkShop)
        pShop->checkDarkShopRefresh(Singleton<Clock>::instance()->getServerUtcTimeNow());
    // Shown again when the window's opening action ends.
    if (m_pResBar) m_pResBar->setVisible(false);
}

void ShopMstMainView::onExit()
{
    CCAutoUILayer::onExit();
    if (m_bListening) {
        if (MallShopManager* pShop = Singleton<MallShopManager>::peekInstance()) pShop->m_shopEvents.removeNotifyInterface(this);
    }
    m_bListening = false;
    releaseCountdown();
}

void ShopMstMainView::changeToState(bool bSpace)
{
    m_pBtnRefesh->setVisible(true);
    m_pBoxSwitch->switchToWidgetByName(bSpace ? "box_space_cd" : "box_dark_cd");
    // The view can be entered again, so the former keeper is taken out first; otherwise keepers
    // would pile up in the box. m_pNpc is then replaced, as it pointed to the removed one.
    m_pBoxNpc->removeAllNodes();
    m_pBoxNpc->setZOrder(kKeeperZOrder);
    m_pNpc = ShopViewParts::mountKeeper(m_pBoxNpc, bSpace ? kSpaceKeeper : kDarkKeeper);
}

void ShopMstMainView::releaseCountdown()
{
    if (!m_pCountdown) return;
    // A countdown still running is kept by the scheduler until it ends: it must call nobody.
    m_pCountdown->setSecondCallBack(nullptr);
    m_pCountdown->seCompletetCallBack(nullptr);
    CC_SAFE_RELEASE_NULL(m_pCountdown);
}

void ShopMstMainView::checkShopCloseCD()
{
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    long lSeconds = 0;
    if (frameShopType() == MallShopManager::kSpaceShop)
        lSeconds = pShop->getgoldMstShopCloseTime();
    else if (frameShopType() == MallShopManager::kDarkShop)
        lSeconds = pShop->getShopDarkNextRefreshTime();
    // The old countdown goes before the early return below, so two never report to this view at
    // once and none is left over when no time remains.
    releaseCountdown();
    // Less than a second starts no countdown, so closeBoard is not called for it. A type that is
    // neither shop also lands here, with 0.
    if (lSeconds < 1) {
        m_pLabelDarkCD->setText(std::to_string(lSeconds));
        return;
    }
    m_pCountdown = Countdown::create(lSeconds);
    // This reference is given back by releaseCountdown.
    m_pCountdown->retain();
    // Each CCCallFunc retains this view as its target, another reason why releaseCountdown clears
    // both callbacks on exit.
    m_pCountdown->setSecondCallBack(CCCallFunc::create(this, callfunc_selector(ShopMstMainView::updateLabelCloseTime)));
    m_pCountdown->seCompletetCallBack(CCCallFunc::create(this, callfunc_selector(ShopMstMainView::closeBoard)));
    // Writes the first time at once instead of waiting for the first tick.
    updateLabelCloseTime();
}

void ShopMstMainView::updateLabelCloseTime()
{
    if (!m_pCountdown) return;
    const std::string strTime = m_pCountdown->toDigitalTime();
    m_pLabelDarkCD->setText(strTime);
    // Both labels take the same text; changeToState has chosen which of their boxes is seen.
    m_pLabelSpaceCD->setText(strTime);
}

void ShopMstMainView::closeBoard()
{
    // The space shop ends with its countdown, so the window closes. The dark shop goes on with new
    // goods, and their arrival starts the next countdown.
    if (frameShopType() == MallShopManager::kSpaceShop) {
        Singleton<MallShopPanel>::instance()->close();
        return;
    }
    Singleton<MallShopManager>::instance()->reqShopMstByType(MallShopManager::kDarkShop);
}

void ShopMstMainView::onShopMstOpen(int nShopType)
{
    // Goods of the shop not on screen are ignored.
    if (nShopType != frameShopType()) return;
    MallShopManager* pShop = Singleton<MallShopManager>::instance();
    std::vector<int> ids;
    // With four ids, cells 0 to 3 show offers and cells 4 and 5 are emptied; ids beyond the sixth
    // are not drawn.
    pShop->getShopMstGoodsIdList(nShopType, ids);
    // Cells past the last offer are cleared: the offers they showed went with the old list.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setMallGoodsEleVo(i < ids.size() ? pShop->getShopMstEleVoByTypeAndId(nShopType, ids[i]) : nullptr);
    checkShopCloseCD();
}

void ShopMstMainView::onUIButton(Button* pButton)
{
    if (pButton && std::string(pButton->getName()) == "btn_refresh_shop")
        Singleton<MallShopPanel>::instance()->openShopRefreshTipBoard();
}

void ShopMstMainView::setTouchEnable(bool bEnable)
{
    // The keeper and the resource bar get the flag separately from the layer, and either may be
    // null.
    CCAutoUILayer::setTouchEnable(bEnable);
    if (m_pNpc) m_pNpc->setTouchEnable(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
}

void ShopMstMainView::playResBarFadeAction()
{
    if (!m_pResBar) return;
    // Undoes the hiding done in onEnter.
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
}

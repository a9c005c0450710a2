/*
 * Opens the shop boards and holds a reference to each one it makes. The mystical shops share this
 * window: openMystical stores the shop type and pushes the window, and onOpen attaches the main
 * view and requests the goods of that type. The main view and its two tip boards are made in
 * onSceneLoad, whereas the exchange and star boards are made by the methods that open them.
 * releaseBoards drops all six on load, on unload and on destruction.
 */
#include "GameModule/GameShop/View/MallShopPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/View/ShopExchangeBuyPage.h"
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"
#include "GameModule/GameShop/View/ShopMstBuyTipBoard.h"
#include "GameModule/GameShop/View/ShopMstMainView.h"
#include "GameModule/GameShop/View/ShopRefreshTipBoard.h"
#include "GameModule/GameShop/View/ShopStarMainView.h"
#include "GameModule/GameShop/View/ShopViewConstants.h"
#include "GameUI/CommonUI/RetainedNode.h"

MallShopPanel::~MallShopPanel()
{
    releaseBoards();
}

void MallShopPanel::releaseBoards()
{
    // Each pointer is also set to null, so the destructor can run this again after an unload, and
    // the null checks in the open methods hold.
    CC_SAFE_RELEASE_NULL(m_pShopMstMainView);
    CC_SAFE_RELEASE_NULL(m_pBuyTipBoard);
    CC_SAFE_RELEASE_NULL(m_pRefreshTipBoard);
    CC_SAFE_RELEASE_NULL(m_pExchangeBoard);
    CC_SAFE_RELEASE_NULL(m_pExchangeBuyPage);
    CC_SAFE_RELEASE_NULL(m_pStarView);
}

void MallShopPanel::loadShopSheet()
{
    Singleton<SpriteFramePlistCache>::instance()->loadResouces(uiPath + "Shop/Shop" + "0" + plistExtension);
}

void MallShopPanel::openMystical(int nShopType)
{
    // The type has to be in place before the push: the title and the request in onOpen are both
    // taken from it.
    setShopMstType(nShopType);
    pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void MallShopPanel::openShopGoldMst()
{
    openMystical(MallShopManager::kSpaceShop);
}

void MallShopPanel::openDardShop()
{
    openMystical(MallShopManager::kDarkShop);
}

void MallShopPanel::openShopStarBuyBoard()
{
    loadShopSheet();
    // The star shop is built anew at each opening, so nothing carries over from the last one. The
    // old reference is dropped first or it would leak.
    CC_SAFE_RELEASE_NULL(m_pStarView);
    m_pStarView = createRetainedNode<ShopStarMainView>();
    if (m_pStarView)
        m_pStarView->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void MallShopPanel::openShopExchangeWithTab(int nTab, int nExchangeType)
{
    loadShopSheet();
    CC_SAFE_RELEASE_NULL(m_pExchangeBoard);
    m_pExchangeBoard = createRetainedNode<ShopExchangeUIBoard>();
    // The exchange shops' rows and their boards read the tab and kind from the tower module.
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    pTower->setExchangeTabId(nTab);
    pTower->setShopExchangeType(nExchangeType);
    if (!m_pExchangeBoard) return;
    m_pExchangeBoard->setShopExchangeType(nExchangeType);
    m_pExchangeBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void MallShopPanel::openExchangeBuyBoard(int nExchangeId)
{
    // Unlike the exchange board, this page is made once and reused until releaseBoards.
    if (!m_pExchangeBuyPage) m_pExchangeBuyPage = createRetainedNode<ShopExchangeBuyPage>();
    if (!m_pExchangeBuyPage) return;
    // Must precede the push, as the page looks its offer up by this id when it opens.
    m_pExchangeBuyPage->setGoodsId(nExchangeId);
    m_pExchangeBuyPage->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void MallShopPanel::openShopMstBuyBoard(ShopMstGoodsElementVo* pOffer)
{
    // Made only in onSceneLoad, so the call does nothing before a load or after an unload.
    if (!m_pBuyTipBoard) return;
    m_pBuyTipBoard->setMstGoodsEleVo(pOffer);
    m_pBuyTipBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void MallShopPanel::openShopRefreshTipBoard()
{
    if (m_pRefreshTipBoard) m_pRefreshTipBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void MallShopPanel::onSceneLoad()
{
    loadShopSheet();
    // Also drops exchange and star boards left from an earlier load; those come back only when
    // they are next opened.
    releaseBoards();
    m_pShopMstMainView = createRetainedNode<ShopMstMainView>();
    m_pBuyTipBoard = createRetainedNode<ShopMstBuyTipBoard>();
    m_pRefreshTipBoard = createRetainedNode<ShopRefreshTipBoard>();
    setWidgetLayer(nullptr);
    FramePanel::onSceneLoad();
}

void MallShopPanel::onSceneUnload()
{
    // The frame lets go of the main view before the panel's reference to it is released.
    setWidgetLayer(nullptr);
    releaseBoards();
    FramePanel::onSceneUnload();
}

void MallShopPanel::onOpen()
{
    Sound::play(ShopViewConstants::kOpenAudio);
    UIBoard::onOpen();
    // Attached before the entry action starts, because playResBarFadeAction runs only while this
    // view is the frame's layer.
    setWidgetLayer(m_pShopMstMainView);
    displayModuleName();
    playOnEnterUIAction();
    Singleton<MallShopManager>::instance()->reqShopMstByType(m_nShopMstType);
}

void MallShopPanel::onClose()
{
    setWidgetLayer(nullptr);
    UIBoard::onClose();
}

void MallShopPanel::setViewsTouchEnabled(bool bEnabled)
{
    // The other boards are pushed on their own and are not part of this window's page, so they are
    // not switched here.
    if (m_pShopMstMainView) m_pShopMstMainView->setTouchEnable(bEnabled);
}

void MallShopPanel::onCloseButton(cocos2d::CCObject*)
{
    close();
    Sound::play(Sound::kBack);
}

const char* MallShopPanel::getModeuleName()
{
    if (m_nShopMstType == MallShopManager::kSpaceShop) return "ShopSpaceTitle";
    if (m_nShopMstType == MallShopManager::kDarkShop) return "ShopDarkTitle";
    // A type that is neither shop, such as one never set, has no title key.
    return nullptr;
}

void MallShopPanel::playOnEnterUIAction()
{
    palyUIAction(getActionByName("ani_onEnter"), [this]() { playResBarFadeAction(); });
}

void MallShopPanel::playResBarFadeAction()
{
    // The entry action can end after the window has closed; onClose has then cleared the layer,
    // and the bar is left alone.
    if (m_pShopMstMainView && getWidgetLayer() == m_pShopMstMainView) m_pShopMstMainView->playResBarFadeAction();
}

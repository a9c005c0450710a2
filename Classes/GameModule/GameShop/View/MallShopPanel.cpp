#include "GameModule/GameShop/View/MallShopPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameShop/View/ShopMstMainView.h"
#include "GameModule/GameShop/View/ShopMstBuyTipBoard.h"
#include "GameModule/GameShop/View/ShopRefreshTipBoard.h"

namespace {

const int kOpenAudio = 114;
const int kCloseEffect = 113;

// A board made for the window, retained; null when its layout is damaged (logged where it failed).
template <class Board>
Board* makeRetained()
{
    Board* pBoard = new Board();
    if (!pBoard->init()) {
        delete pBoard;
        return nullptr;
    }
    pBoard->autorelease();
    pBoard->retain();
    return pBoard;
}

}  // namespace

MallShopPanel::~MallShopPanel()
{
    CC_SAFE_RELEASE(m_pShopMstMainView);
    CC_SAFE_RELEASE(m_pBuyTipBoard);
    CC_SAFE_RELEASE(m_pRefreshTipBoard);
}

void MallShopPanel::openMystical(int nShopType)
{
    setShopMstType(nShopType);
    m_bMystical = true;
    pushUIBoard(false, nullptr, true, true);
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
    m_bMystical = false;
    pushUIBoard(true, nullptr, true, true);
}

void MallShopPanel::openShopExchangeWithTab(int nTab, int nExchangeType)
{
    m_nExchangeTab = nTab;
    m_nExchangeType = nExchangeType;
    m_bMystical = false;
    // The exchange shops' rows and their board read the tab and kind from the tower module.
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    pTower->setExchangeTabId(nTab);
    pTower->setShopExchangeType(nExchangeType);
    pushUIBoard(true, nullptr, true, true);
}

void MallShopPanel::openShopMstBuyBoard(ShopMstGoodsElementVo* pOffer)
{
    if (!m_pBuyTipBoard) return;
    m_pBuyTipBoard->setMstGoodsEleVo(pOffer);
    m_pBuyTipBoard->pushUIBoard(false, nullptr, false);
}

void MallShopPanel::openShopRefreshTipBoard()
{
    if (m_pRefreshTipBoard) m_pRefreshTipBoard->pushUIBoard(false, nullptr, false);
}

void MallShopPanel::onSceneLoad()
{
    Singleton<SpriteFramePlistCache>::instance()->loadResouces(uiPath + "Shop/Shop" + "0" + plistExtension);
    CC_SAFE_RELEASE_NULL(m_pShopMstMainView);
    CC_SAFE_RELEASE_NULL(m_pBuyTipBoard);
    CC_SAFE_RELEASE_NULL(m_pRefreshTipBoard);
    m_pShopMstMainView = makeRetained<ShopMstMainView>();
    m_pBuyTipBoard = makeRetained<ShopMstBuyTipBoard>();
    m_pRefreshTipBoard = makeRetained<ShopRefreshTipBoard>();
    setWidgetLayer(nullptr);
    FramePanel::onSceneLoad();
}

void MallShopPanel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pShopMstMainView);
    CC_SAFE_RELEASE_NULL(m_pBuyTipBoard);
    CC_SAFE_RELEASE_NULL(m_pRefreshTipBoard);
    FramePanel::onSceneUnload();
}

void MallShopPanel::onOpen()
{
    Singleton<SoundManager>::instance()->playAudio(kOpenAudio, false);
    UIBoard::onOpen();
    if (!m_bMystical) {
        displayModuleName();
        return;
    }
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

void MallShopPanel::doEnable()
{
    FramePanel::doEnable();
    if (m_pShopMstMainView) m_pShopMstMainView->setTouchEnable(true);
}

void MallShopPanel::doDisable()
{
    if (m_pShopMstMainView) m_pShopMstMainView->setTouchEnable(false);
    FramePanel::doDisable();
}

void MallShopPanel::onCloseButton(cocos2d::CCObject*)
{
    close();
    Singleton<SoundManager>::instance()->playEffectById(kCloseEffect, false);
}

const char* MallShopPanel::getModeuleName()
{
    if (!m_bMystical) return nullptr;
    if (m_nShopMstType == MallShopManager::kSpaceShop) return "ShopSpaceTitle";
    if (m_nShopMstType == MallShopManager::kDarkShop) return "ShopDarkTitle";
    return nullptr;
}

void MallShopPanel::playOnEnterUIAction()
{
    palyUIAction(getActionByName("ani_onEnter"), [this]() { playResBarFadeAction(); });
}

void MallShopPanel::playResBarFadeAction()
{
    if (m_pShopMstMainView && getWidgetLayer() == m_pShopMstMainView) m_pShopMstMainView->playResBarFadeAction();
}

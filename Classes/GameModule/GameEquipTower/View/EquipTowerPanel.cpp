/*
 * Builds the equipment tower's window and manages the life of its main view, on which the panel
 * holds one counted reference. The view is made on scene load, or on opening if none exists yet.
 * Opening hands it to the widget layer and closing only detaches it, so the next opening shows the
 * same view. Scene unload detaches and releases it.
 */
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameEquipTower/View/EquipTowerMainView.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kFriendList = 3;
}  // namespace

EquipTowerPanel::~EquipTowerPanel()
{
    CC_SAFE_RELEASE(m_pMainView);
}

CCNode* EquipTowerPanel::createTowerBackground()
{
    CCAlignNode* pNode = CCAlignNode::create();
    pNode->setAlignMode(kNodeAlignBottom);
    for (const char* pszHalf : {"EquipTower/EquipTower/EquipTower_bg1.png", "EquipTower/EquipTower/EquipTower_bg2.png"}) {
        CCSprite* pHalf = CCSprite::create((uiPath + pszHalf).c_str());
        // A half that cannot be read is logged and left out, so the node is still returned with
        // whatever loaded.
        if (!pHalf) {
            CCLog("EquipTowerPanel: %s%s cannot be read", uiPath.c_str(), pszHalf);
            continue;
        }
        pNode->addChild(pHalf);
    }
    pNode->alignItemsHorizontallyWithPadding(0, true);
    pNode->setAnchorPoint(ccp(0.5f, 0.5f));
    return pNode;
}

void EquipTowerPanel::displayBg()
{
    getBackLayer()->setPosition(WinEnv::screenWinRect().center());
    m_pBgNode = createTowerBackground();
    getBackLayer()->addChild(m_pBgNode);
}

void EquipTowerPanel::onSceneLoad()
{
    // Drops the reference from an earlier load or an early opening, so that overwriting the
    // pointer does not leak a view.
    CC_SAFE_RELEASE_NULL(m_pMainView);
    m_pMainView = EquipTowerMainView::create();
    if (m_pMainView) m_pMainView->retain();
    FramePanel::onSceneLoad();
}

void EquipTowerPanel::onOpen()
{
    // A panel opened before its scene loaded makes its view now.
    if (!m_pMainView) {
        m_pMainView = EquipTowerMainView::create();
        if (m_pMainView) m_pMainView->retain();
    }
    setWidgetLayer(m_pMainView);
    UIBoard::onOpen();
    displayModuleName();
    FriendManager* pFriends = Singleton<FriendManager>::instance();
    // While the count stays zero, each opening asks again.
    if (pFriends->getFriendListCount(kFriendList) == 0) pFriends->reqSendFriendList();
}

void EquipTowerPanel::onClose()
{
    setWidgetLayer(nullptr);
    UIBoard::onClose();
}

void EquipTowerPanel::doEnable()
{
    FramePanel::doEnable();
    Singleton<MainUITipManager>::instance()->checkSystemTipState();
}

void EquipTowerPanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMainView) m_pMainView->setTouchEnable(bEnabled);
}

void EquipTowerPanel::onCloseButton(CCObject*)
{
    close();
}

void EquipTowerPanel::onSceneUnload()
{
    // The view is detached while the panel's own reference still keeps it alive.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMainView);
    if (m_pBgNode) m_pBgNode->removeFromParent();
    // The panel holds no reference on the background, so the pointer must not outlive its removal.
    m_pBgNode = nullptr;
    FramePanel::onSceneUnload();
}

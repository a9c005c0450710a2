/*
 * Runs the friends window through its scene and open/close events. The scene load creates the
 * friends view and the action board and holds a reference on both; opening mounts the view as the
 * widget layer and starts the entry animation, closing takes it off again, and the scene unload
 * drops both references. The null checks on the two pointers let other calls arrive while nothing
 * is loaded.
 */
#include "GameModule/GameFriend/View/FriendPanel.h"

#include "Common/Common.h"
#include "GameModule/GameFriend/View/FriendMainView.h"
#include "GameModule/GameFriend/View/FriendMoreCtrlTipBoard.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FriendPanel::~FriendPanel()
{
    CC_SAFE_RELEASE(m_pFriendMainView);
    CC_SAFE_RELEASE(m_pMoreCtrlBoard);
}

void FriendPanel::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "Friend/Friend" + "0" + plistExtension).c_str());
    // A view left from an earlier load is kept, while the action board below is replaced on every
    // load.
    if (!m_pFriendMainView) {
        m_pFriendMainView = FriendMainView::create();
        CC_SAFE_RETAIN(m_pFriendMainView);
    }
    CC_SAFE_RELEASE(m_pMoreCtrlBoard);
    m_pMoreCtrlBoard = FriendMoreCtrlTipBoard::create();
    m_pMoreCtrlBoard->retain();
    FramePanel::onSceneLoad();
}

void FriendPanel::onSceneUnload()
{
    // Detached before the release, so the panel does not go on using a view it no longer holds.
    // The pointers are nulled too, which leaves the destructor nothing to release after an unload.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pFriendMainView);
    CC_SAFE_RELEASE_NULL(m_pMoreCtrlBoard);
    FramePanel::onSceneUnload();
}

void FriendPanel::onOpen()
{
    FramePanel::onOpen();
    displayModuleName();
    if (!m_pFriendMainView) {
        CCLog("FriendPanel: the friends view could not be built; the window stays empty");
        return;
    }
    setWidgetLayer(m_pFriendMainView);
    playUIActionMainView();
}

void FriendPanel::onClose()
{
    FramePanel::onClose();
    setWidgetLayer(nullptr);
}

void FriendPanel::playUIActionMainView()
{
    palyUIAction(getActionByName("Animation0"), [this]() { playResBarFadeAction(); });
}

void FriendPanel::playResBarFadeAction()
{
    // Runs as the callback of Animation0, by when a scene unload may have cleared the view.
    if (m_pFriendMainView) m_pFriendMainView->playResFadeAction();
}

void FriendPanel::doEnable()
{
    if (m_pFriendMainView) m_pFriendMainView->setTouchEnable(true);
    FramePanel::doEnable();
}

void FriendPanel::doDisable()
{
    if (m_pFriendMainView) m_pFriendMainView->setTouchEnable(false);
    FramePanel::doDisable();
}

void FriendPanel::openMoreCtrlBoard(long long llPlayerId)
{
    if (!m_pMoreCtrlBoard) return;
    m_pMoreCtrlBoard->setFriendId(llPlayerId);
    m_pMoreCtrlBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void FriendPanel::_onCloseButton(CCObject*, ui::TouchEventType type)
{
    closeAfterAnimation(type, schedule_selector(FriendPanel::onCloseButton));
}

void FriendPanel::onCloseButton(float)
{
    // A view without a parent is not mounted, so there is no close to finish and only the
    // interaction lock is released.
    if (m_pFriendMainView && m_pFriendMainView->getParent())
        finishAnimatedClose();
    else
        Singleton<UIController>::instance()->getDisableInteractLock()->unlock();
}

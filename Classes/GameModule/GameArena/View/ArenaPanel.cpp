/*
 * Keeps one arena main view alive across openings of the window. The first open creates and
 * retains it, subscribes the panel to it and sets it as the widget layer; later opens reuse it,
 * and the scene's unload or the destructor lets it go.
 */
#include "GameModule/GameArena/View/ArenaPanel.h"

#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/Component/GameSystemBar.h"
#include "UIButton.h"

namespace {
// The arena's row of "UIAudioConfig".
const int kArenaMusic = 6;
}  // namespace

ArenaPanel::~ArenaPanel()
{
    dropMainView();
}

void ArenaPanel::initSingleton()
{
    m_uiAudioId = kArenaMusic;
    AudioFramePanel::initSingleton();
}

void ArenaPanel::onOpen()
{
    AudioFramePanel::onOpen();
    openMainView();
    displayModuleName();
}

void ArenaPanel::openMainView()
{
    if (!m_pMainView) {
        m_pMainView = ArenaMainView::create();
        // The pointer stays null after a failure, so the next open tries again.
        if (!m_pMainView) return;
        m_pMainView->retain();
        m_pMainView->getMainNotify().addNotifyInterface(this, true);
    }
    // Shown once: a second open keeps the layer where it is.
    if (getWidgetLayer() != m_pMainView) setWidgetLayer(m_pMainView);
}

void ArenaPanel::dropMainView()
{
    if (!m_pMainView) return;
    // The listener list lives inside the view, so the panel must leave it before the reference is
    // released.
    m_pMainView->getMainNotify().removeNotifyInterface(this);
    CC_SAFE_RELEASE_NULL(m_pMainView);
}

void ArenaPanel::onCloseButton(cocos2d::CCObject* pSender)
{
    if (!m_pMainView || !m_pMainView->getParent()) return;
    cocos2d::CCNode* pReturn = m_pReturnBtn ? m_pReturnBtn->getVirtualRenderer() : nullptr;
    GameNotify::postNotification(GuideEvent::ArenaPanel_onCloseButton_AreanUIButton, pReturn, nullptr);
    AudioFramePanel::onCloseButton(pSender);
    // Restores the fade for the next opening, in case this one was made without it.
    setdoFadeAction(true);
    if (GameSystemBar* pBar = m_pMainView->getSystemBar()) pBar->hideUIPanelCallBack(0);
}

void ArenaPanel::onSceneUnload()
{
    // The frame drops the layer first, while the panel's own reference still keeps the view alive.
    setWidgetLayer(nullptr);
    dropMainView();
    AudioFramePanel::onSceneUnload();
}

void ArenaPanel::doEnable()
{
    AudioFramePanel::doEnable();
    Singleton<MainUITipManager>::instance()->checkSystemTipState();
}

void ArenaPanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMainView) m_pMainView->setTouchEnable(bEnabled);
}

const char* ArenaPanel::getModeuleName()
{
    return "ModuleArenaTitle";
}

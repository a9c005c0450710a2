/*
 * Keeps one main view retained from scene load to unload and attaches it as the widget layer only
 * between opening and closing.
 */
#include "GameModule/GameActivity/View/WeekLogin.h"

#include "GameModule/GameActivity/View/WeekLoginMainView.h"

WeekLogin::~WeekLogin()
{
    CC_SAFE_RELEASE(m_pMainView);
}

void WeekLogin::onSceneLoad()
{
    if (!m_pMainView) {
        m_pMainView = WeekLoginMainView::create();
        CC_SAFE_RETAIN(m_pMainView);
    }
    FramePanel::onSceneLoad();
}

void WeekLogin::onSceneUnload()
{
    // The layer is detached before the view's reference is dropped, so the panel does not keep
    // using it.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMainView);
    FramePanel::onSceneUnload();
}

void WeekLogin::onOpen()
{
    UIBoard::onOpen();
    if (m_pMainView) setWidgetLayer(m_pMainView);
    displayModuleName();
}

void WeekLogin::onClose()
{
    setWidgetLayer(nullptr);
    UIBoard::onClose();
}

void WeekLogin::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMainView) m_pMainView->setWeekLoginMainViewEnabled(bEnabled);
}

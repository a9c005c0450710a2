#include "GameModule/GameArena/View/ArenaPanel.h"

#include "GameModule/GameArena/View/ArenaMainView.h"

ArenaPanel::~ArenaPanel()
{
    CC_SAFE_RELEASE(m_pMainView);
}

void ArenaPanel::onOpen()
{
    FramePanel::onOpen();
    openMainView();
    displayModuleName();
}

void ArenaPanel::openMainView()
{
    if (!m_pMainView) {
        m_pMainView = ArenaMainView::create();
        if (!m_pMainView) return;
        m_pMainView->retain();
    }
    setWidgetLayer(m_pMainView);
}

void ArenaPanel::onClose()
{
    FramePanel::onClose();
    setWidgetLayer(nullptr);
}

void ArenaPanel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMainView);
    FramePanel::onSceneUnload();
}

void ArenaPanel::doEnable()
{
    FramePanel::doEnable();
    if (m_pMainView) m_pMainView->setTouchEnable(true);
}

void ArenaPanel::doDisable()
{
    if (m_pMainView) m_pMainView->setTouchEnable(false);
    FramePanel::doDisable();
}

const char* ArenaPanel::getModeuleName()
{
    return "ModuleArenaTitle";
}

#include "GameModule/GameActivity/View/DailyTaskBoard.h"

#include "GameModule/GameActivity/View/DailyTaskView.h"

namespace {
const char* const kModuleName = "DailyTask";
}  // namespace

DailyTaskBoard::~DailyTaskBoard()
{
    CC_SAFE_RELEASE(m_pView);
}

void DailyTaskBoard::onSceneLoad()
{
    if (!m_pView) {
        m_pView = DailyTaskView::create();
        CC_SAFE_RETAIN(m_pView);
    }
    FramePanel::onSceneLoad();
    setModeuleName(kModuleName);
    displayModuleName();
}

void DailyTaskBoard::onEnter()
{
    getUIRootLayer()->removeAllChildren();
    if (m_pView) getUIRootLayer()->addChild(m_pView);
    FramePanel::onEnter();
}

void DailyTaskBoard::onExit()
{
    if (m_pView) m_pView->removeFromParent();
    FramePanel::onExit();
}

void DailyTaskBoard::onSceneUnload()
{
    if (m_pView) m_pView->removeFromParent();
    CC_SAFE_RELEASE_NULL(m_pView);
    FramePanel::onSceneUnload();
}

void DailyTaskBoard::doEnable()
{
    if (m_pView) m_pView->setTouchEnable(true);
    FramePanel::doEnable();
}

void DailyTaskBoard::doDisable()
{
    if (m_pView) m_pView->setTouchEnable(false);
    FramePanel::doDisable();
}

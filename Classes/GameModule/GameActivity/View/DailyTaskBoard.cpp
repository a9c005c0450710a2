/*
 * Creates and retains the daily task view when the scene loads, installs it as the panel's widget
 * layer, and lets it go on unload.
 */
#include "GameModule/GameActivity/View/DailyTaskBoard.h"

#include "GameModule/GameActivity/View/DailyTaskView.h"
#include "GameUI/Component/CommonWidgetFrames.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kModuleName = "DailyTask";
}  // namespace GAME_UNITY_ID

}  // namespace

DailyTaskBoard::~DailyTaskBoard()
{
    CC_SAFE_RELEASE(m_pView);
}

void DailyTaskBoard::onSceneLoad()
{
    // The page tabs' frames.
    loadCommonWidgetFrame("tab_select.png");
    if (!m_pView) {
        m_pView = DailyTaskView::create();
        CC_SAFE_RETAIN(m_pView);
    }
    if (m_pView) setWidgetLayer(m_pView);
    FramePanel::onSceneLoad();
    setModeuleName(GAME_UNITY_ID::kModuleName);
    displayModuleName();
}

void DailyTaskBoard::onSceneUnload()
{
    // The panel lets go of the view before the board's own reference is released.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pView);
    FramePanel::onSceneUnload();
}

void DailyTaskBoard::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pView) m_pView->setDailyTaskViewEnable(bEnabled);
}

void DailyTaskBoard::openDailyTaskPage(int nTab)
{
    // Tab 2 is the loop page, every other number the daily one; a board that is already open just
    // changes its page.
    if (m_pView) m_pView->setSelectTab(nTab == 2 ? kLoopTaskPage : kDailyTaskPage);
    if (!isOpened()) pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

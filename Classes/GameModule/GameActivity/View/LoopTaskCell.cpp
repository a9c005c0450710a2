/*
 * Fills one row of the loop table: the state widget, shade, glow and "new" mark follow the task's
 * state bits, and the rest is filled by the shared row code. Rows are reused for other tasks, so
 * showState also has to undo what an earlier task left.
 */
#include "GameModule/GameActivity/View/LoopTaskCell.h"

#include <string>

#include "Common/Singleton.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/LoopTaskItem.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

bool LoopTaskCell::init()
{
    if (!initRow(GAME_UNITY_ID::kLayout, {"box_btn_draw", "box_btn_go", "box_img_next"})) return false;
    return bindWidgets(m_pItemLayer->getRootUIWidget(), {{"img_new_icon", m_pImgNewIcon}});
}

void LoopTaskCell::setTaskData(TaskConfig* pTask)
{
    m_pTask = pTask;
    if (!pTask || !m_pImgNewIcon) return;
    showState(pTask);
    // The rewards are looked up in the engine by task id, where the daily row takes the task's own
    // reward id.
    std::string strRewards;
    Singleton<TaskManager>::instance()->getLoopTaskRwdId(pTask->getTaskId(), strRewards);
    showTaskParts(pTask, strRewards);
}

void LoopTaskCell::showState(TaskConfig* pTask)
{
    // Hidden first for every state, so that the branch for a task in progress is the one place
    // that shows it.
    m_pImgNewIcon->setVisible(false);
    const int nState = pTask->getState();
    // A drawn task is never listed; it keeps what it showed.
    if (nState & TaskConfig::kStateDrawn) return;
    // Tested before the accepted bit, so a task carrying both offers its reward and not the go
    // button.
    if (nState & TaskConfig::kStateDone) {
        m_pStateSwitch->switchToWidgetByName("box_btn_draw");
        m_pImageShade->setVisible(false);
        playGlow();
        return;
    }
    // A reused row may have glowed for a done task.
    stopGlow();
    if (nState & TaskConfig::kStateAccepted) {
        m_pStateSwitch->switchToWidgetByName("box_btn_go");
        m_pImageShade->setVisible(false);
        m_pImgNewIcon->setVisible(true);
    } else {
        // The round's next task, not begun.
        m_pStateSwitch->switchToWidgetByName("box_img_next");
        m_pImageShade->setVisible(true);
    }
}

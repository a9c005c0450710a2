/*
 * Fills one row of the daily table and picks the state widget it shows. For each task the table
 * hands over, setTaskData first chooses the widget by the task's state, then fills the common
 * parts, and lastly lets the time window override that choice. Entering the stage is a separate
 * path that reports the buttons of two particular tasks to the guide.
 */
#include "GameModule/GameActivity/View/DialyTaskCell.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameActivity/View/DailyTaskList.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/DailyTaskItem.ExportJson";
}  // namespace GAME_UNITY_ID

const int kGuideReceiveTask = 4999;
const int kGuideGoTask = 4002;
}  // namespace

bool DialyTaskCell::init()
{
    // The switch calls below use these names, so a renamed widget has to change in both places.
    if (!initRow(GAME_UNITY_ID::kLayout, {"ButtonGet", "ButtonGo", "ImageFinish", "LabelDate"})) return false;
    m_pLabelDate = findWidget<Widget>(m_pItemLayer->getRootUIWidget(), "LabelDate");
    return true;
}

// Needs the task set beforehand; a row that enters without one reports nothing. The guide gets the
// button's renderer to point at, or null when the layout has no such button.
void DialyTaskCell::onEnter()
{
    CCTableViewCell::onEnter();
    if (!m_pTask || !m_pItemLayer) return;
    const int nTaskId = m_pTask->getTaskId();
    const char* pszWidget = nTaskId == kGuideReceiveTask ? "ButtonGet" : nTaskId == kGuideGoTask ? "ButtonGo" : nullptr;
    if (!pszWidget) return;
    Widget* pWidget = findWidget<Widget>(m_pItemLayer->getRootUIWidget(), pszWidget);
    GameNotify::postNotification(nTaskId == kGuideReceiveTask ? GuideEvent::DialyTaskCell_onEnter_ButtonGet
                                                              : GuideEvent::DialyTaskCell_onEnter_ButtonGo,
                                 pWidget ? pWidget->getVirtualRenderer() : nullptr, nullptr);
}

void DialyTaskCell::setTaskData(TaskConfig* pTask)
{
    // Stored even when null, so onEnter does not report a task the row no longer has; what the row
    // displays then stays unchanged.
    m_pTask = pTask;
    if (!pTask || !m_pStateSwitch) return;
    showState(pTask);
    showTaskParts(pTask, pTask->getRewardId());
    showTimeWindow(pTask);
}

// The state is a set of bits, tested from the last stage back to the first, so a task carrying
// both the done and the drawn bit counts as drawn.
void DialyTaskCell::showState(TaskConfig* pTask)
{
    const int nState = pTask->getState();
    if (nState & TaskConfig::kStateDrawn) {
        m_pStateSwitch->switchToWidgetByName("ImageFinish");
        m_pImageShade->setVisible(true);
        stopGlow();
    } else if (nState & TaskConfig::kStateDone) {
        m_pStateSwitch->switchToWidgetByName("ButtonGet");
        m_pImageShade->setVisible(false);
        playGlow();
    } else if (nState & TaskConfig::kStateAccepted) {
        m_pStateSwitch->switchToWidgetByName("ButtonGo");
        m_pImageShade->setVisible(false);
    }
}

// Has to run after showState, whose widget it replaces outside the window. For an "openLevel"
// ending in 12_14, the hours 12, 13 and 14 keep the state widget, while 11 and 15 show the label
// with both hours. Rows without a window return at once.
void DialyTaskCell::showTimeWindow(TaskConfig* pTask)
{
    std::string strStart;
    std::string strEnd;
    if (!DailyTaskList::timeWindow(pTask, strStart, strEnd)) return;
    const int nHour = Singleton<Clock>::instance()->getServerZoneDateNow()->tm_hour;
    // The end hour itself still counts as open.
    if (nHour >= Utils::converToInt(strStart) && nHour <= Utils::converToInt(strEnd)) return;
    if (Label* pDate = dynamic_cast<Label*>(m_pLabelDate)) {
        pDate->setText(Singleton<LocalString>::instance()->replaceString("8_NotTime", strStart, strEnd));
        pDate->setColor(gLightColor);
    }
    m_pStateSwitch->switchToWidgetByName("LabelDate");
}

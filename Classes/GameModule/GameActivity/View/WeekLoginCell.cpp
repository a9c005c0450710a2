/*
 * Draws one day of the login list from its task. Once init has bound the widgets, setTaskData and
 * setSelected may run in either order, as they touch different widgets.
 */
#include "GameModule/GameActivity/View/WeekLoginCell.h"

#include <string>

#include "Common/Common.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const CCSize WeekLoginCell::kCellSize(230, 90);

bool WeekLoginCell::init()
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(kCellSize);
    m_pLayer = CCWidgetLayer::create(("Activity/WeekLoginItem" + ejExtension).c_str());
    if (!m_pLayer) return false;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    if (!bindWidgets(pRoot, {{"img_new", m_pImgNewFlag},
                             {"img_complete", m_pImgCompleteFlag},
                             {"img_select", m_pImgSelect},
                             {"lb_day_index", m_pLabelTaskIndex}}))
        return false;
    m_pImgSelect->setVisible(false);
    return true;
}

void WeekLoginCell::setTaskData(TaskConfig* pTask, int nCurrentDay)
{
    m_pTask = pTask;
    // A null task only clears the pointer; the marks stay as last drawn.
    if (!pTask) return;
    const bool bDrawn = pTask->isDrawn();
    const bool bDone = (pTask->getState() & TaskConfig::kStateDone) != 0;
    m_pImgCompleteFlag->setVisible(bDrawn);
    m_pLabelTaskIndex->setStringValue(std::to_string(pTask->getSort()));
    // With current day 3, day 2 done but not drawn shows the mark, day 3 shows it even if not
    // done, and an unfinished day 4 does not.
    m_pImgNewFlag->setVisible(!bDrawn && (bDone || pTask->getSort() == nCurrentDay));
}

void WeekLoginCell::setSelected(bool bSelected)
{
    m_pImgSelect->setVisible(bSelected);
}

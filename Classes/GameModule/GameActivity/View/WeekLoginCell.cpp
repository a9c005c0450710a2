#include "GameModule/GameActivity/View/WeekLoginCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const CCSize kWeekLoginCellCellSize(230, 90);
}  // namespace

bool WeekLoginCell::init()
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(kWeekLoginCellCellSize);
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
    if (!pTask) return;
    const bool bDrawn = pTask->isDrawn();
    const bool bDone = (pTask->getState() & TaskConfig::kStateDone) != 0;
    m_pImgCompleteFlag->setVisible(bDrawn);
    m_pLabelTaskIndex->setStringValue(std::to_string(pTask->getSort()));
    m_pImgNewFlag->setVisible(!bDrawn && (bDone || pTask->getSort() == nCurrentDay));
}

void WeekLoginCell::setSelected(bool bSelected)
{
    m_pImgSelect->setVisible(bSelected);
}

CCSize WeekLoginTaskDataSource::cellSizeForTable(CCTableViewEx*)
{
    return kWeekLoginCellCellSize;
}

unsigned int WeekLoginTaskDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_tasks.size());
}

CCTableViewCell* WeekLoginTaskDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    WeekLoginCell* pCell = dynamic_cast<WeekLoginCell*>(pTable->dequeueCell());
    if (!pCell) pCell = WeekLoginCell::create();
    if (!pCell) return CCTableViewCell::create();
    int nDay = 1;
    Singleton<TaskManager>::instance()->locateWeekLoginDayIndex(nDay);
    pCell->setSelected(static_cast<int>(uIndex) == m_nSelectIndex);
    if (uIndex < m_tasks.size()) pCell->setTaskData(m_tasks[uIndex], nDay);
    return pCell;
}

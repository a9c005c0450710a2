#include "GameModule/GameActivity/View/DailyTaskView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {
const float kRowHeight = 115;

std::string rowText(TaskConfig* pTask)
{
    std::string strText = pTask->getName();
    // The progress tells what is left; a finished task has nothing left.
    if ((pTask->getState() & (TaskConfig::kStateDone | TaskConfig::kStateDrawn)) == 0)
        strText += " (" + std::to_string(pTask->getDoneNum()) + "/" + std::to_string(pTask->getMaxNum()) + ")";
    return strText;
}
}  // namespace

DailyTaskView* DailyTaskView::create()
{
    DailyTaskView* pView = createLayer<DailyTaskView>(("Activity/DailyTaskMainView" + ejExtension).c_str(), nullptr,
                                                      nullptr);
    pView->m_pBoxDailyContainer =
        UIHelperX::seekRequiredWidget<Widget>(pView->getRootUIWidget(), "box_daily_task", "m_pBoxDailyContainer");
    return pView;
}

void DailyTaskView::onEnter()
{
    CCAutoUILayer::onEnter();
    Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(this);
    refresh();
}

void DailyTaskView::onExit()
{
    if (TaskManager* pTask = Singleton<TaskManager>::peekInstance()) pTask->m_taskListeners.removeNotifyInterface(this);
    CCAutoUILayer::onExit();
}

void DailyTaskView::refresh()
{
    for (CCWidgetLayer* pRow : m_rows) pRow->removeFromParent();
    m_rows.clear();
    if (!m_pBoxDailyContainer) return;
    std::vector<TaskConfig*> tasks;
    Singleton<TaskManager>::instance()->getActivityTask(tasks);
    for (TaskConfig* pTask : tasks)
        if (pTask) addRow(pTask, static_cast<int>(m_rows.size()));
}

void DailyTaskView::addRow(TaskConfig* pTask, int nIndex)
{
    CCWidgetLayer* pRow = CCWidgetLayer::create(("Activity/DailyTaskItem" + ejExtension).c_str(), this,
                                                initbuttoneventselector(DailyTaskView::initRowButtons));
    Widget* pRoot = pRow->getRootUIWidget();
    Label* pName = UIHelperX::seekRequiredWidget<Label>(pRoot, "award_Name", "m_pAwardName");
    Button* pGet = UIHelperX::seekRequiredWidget<Button>(pRoot, "ButtonGet", "m_pGetWidget");
    if (pName) pName->setText(rowText(pTask));
    if (pGet) {
        pGet->setVisible(pTask->isDoneNotDrawn());
        pGet->setTouchEnabled(pTask->isDoneNotDrawn());
        pGet->setTag(pTask->getTaskId());
    }
    pRow->setPosition(ccp(0, m_pBoxDailyContainer->getSize().height - kRowHeight * (nIndex + 1)));
    m_pBoxDailyContainer->addNode(pRow);
    m_rows.push_back(pRow);
}

void DailyTaskView::initRowButtons(CCWidgetLayer* pRow)
{
    pRow->registerButtonEvent("ButtonGet", this, uibuttoneventselector(DailyTaskView::onReceive));
}

void DailyTaskView::onReceive(Button* pButton)
{
    Singleton<TaskManager>::instance()->reqReceiveReward(pButton->getTag());
}

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

#include "ccMacros.h"

void ITaskMonitor::onTaskStart(CCTask*) {}

void ITaskMonitor::onNextTaskStart(CCTask*) {}

void ITaskMonitor::onTaskPercentage(float) {}

void ITaskMonitor::onTaskComplete(CCTask*) {}

std::string CCTask::getDescription()
{
    return "Unknown Task.";
}

void CCTask::startTask(ITaskMonitor* pMonitor)
{
    m_pMonitor = pMonitor;
    m_bRunning = true;
    retain();
    startTaskAction();
}

void CCTask::completeTask()
{
    // A second completion would release the task's hold twice and free it under its owner.
    CCAssert(m_bRunning, "completeTask of a task that is not running");
    if (!m_bRunning) return;
    m_bRunning = false;
    if (m_pMonitor) m_pMonitor->onTaskPercentage(1.0f);
    if (m_pMonitor) m_pMonitor->onTaskComplete(this);
    release();
}

void CCTask::abortTask()
{
    if (!m_bRunning) return;
    m_bRunning = false;
    release();
}

CCTaskSet::CCTaskSet()
{
    m_arrTasks.init();
}

CCTaskSet* CCTaskSet::create()
{
    CCTaskSet* pSet = new CCTaskSet();
    pSet->autorelease();
    return pSet;
}

void CCTaskSet::addLoadTask(CCTask* pTask)
{
    if (pTask) m_arrTasks.addObject(pTask);
}

void CCTaskSet::startTaskAction()
{
    if (getMonitor()) getMonitor()->onTaskStart(this);
    m_nDoneCount = 0;
    m_nCount = static_cast<int>(m_arrTasks.count());
    if (m_nCount == 0)
        completeTask();
    else
        startFrontTask();
}

void CCTaskSet::abortTask()
{
    if (!isRunning()) return;
    // The front task runs; its abort may drop the set's last outside hold, so the set keeps itself.
    retain();
    if (m_arrTasks.count() > 0) static_cast<CCTask*>(m_arrTasks.objectAtIndex(0))->abortTask();
    m_arrTasks.removeAllObjects();
    CCTask::abortTask();
    release();
}

void CCTaskSet::onTaskStart(CCTask* pTask)
{
    if (getMonitor()) getMonitor()->onNextTaskStart(pTask);
}

void CCTaskSet::onTaskPercentage(float fPercentage)
{
    if (!getMonitor() || m_nCount <= 0) return;
    float fCount = static_cast<float>(m_nCount);
    getMonitor()->onTaskPercentage(static_cast<float>(m_nDoneCount) / fCount + fPercentage / fCount);
}

void CCTaskSet::onTaskComplete(CCTask* pTask)
{
    m_arrTasks.removeObject(pTask);
    ++m_nDoneCount;
    // The set may be freed by its own completion: nothing touches it afterwards.
    if (m_arrTasks.count() == 0)
        completeTask();
    else
        startFrontTask();
}

void CCTaskSet::startFrontTask()
{
    static_cast<CCTask*>(m_arrTasks.objectAtIndex(0))->startTask(this);
}

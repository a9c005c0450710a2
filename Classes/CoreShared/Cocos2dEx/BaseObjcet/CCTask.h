#ifndef CORESHARED_COCOS2DEX_BASEOBJCET_CCTASK_H
#define CORESHARED_COCOS2DEX_BASEOBJCET_CCTASK_H

#include <string>

#include "CCArray.h"
#include "CCObject.h"

class CCTask;

// Told of a task's start, progress (0 to 1) and end. Not owned by the task.
class ITaskMonitor
{
public:
    virtual void onTaskStart(CCTask* pTask);
    virtual void onNextTaskStart(CCTask* pTask);
    virtual void onTaskPercentage(float fPercentage);
    virtual void onTaskComplete(CCTask* pTask);

protected:
    ~ITaskMonitor() = default;
};

// One unit of work that ends at once or later by calling completeTask() exactly once.
// A running task holds a reference to itself, so it outlives its starter.
class CCTask : public cocos2d::CCObject
{
public:
    CCTask() = default;

    virtual std::string getDescription();
    virtual void completeTask();
    virtual void startTaskAction() = 0;
    // Ends a running task without telling its monitor: the work it waited for will never come.
    virtual void abortTask();

    void startTask(ITaskMonitor* pMonitor);

    ITaskMonitor* getMonitor() const { return m_pMonitor; }
    bool isRunning() const { return m_bRunning; }

private:
    ITaskMonitor* m_pMonitor = nullptr;
    bool m_bRunning = false;
};

// Runs its tasks strictly one after another and reports one combined progress:
// task i of n moves the set from i/n to (i+1)/n.
class CCTaskSet : public CCTask, public ITaskMonitor
{
public:
    CCTaskSet();
    static CCTaskSet* create();

    // A null task is ignored.
    void addLoadTask(CCTask* pTask);
    bool empty() const { return m_arrTasks.count() == 0; }
    // The number of tasks when the set last started.
    int getTaskCount() const { return m_nCount; }

    void startTaskAction() override;
    // Aborts the running task and forgets the rest.
    void abortTask() override;

    void onTaskStart(CCTask* pTask) override;
    void onTaskPercentage(float fPercentage) override;
    void onTaskComplete(CCTask* pTask) override;

private:
    void startFrontTask();

    cocos2d::CCArray m_arrTasks;
    int m_nCount = 0;
    int m_nDoneCount = 0;
};

#endif

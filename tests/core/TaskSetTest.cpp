/*
 * Exercises task sets that run their tasks one after another and report to a monitor. Each
 * finished task moves the set's reported fraction forward and lets the next one start, until the
 * set itself completes. Synchronous tasks finish inside their own start, so a whole run can nest
 * within startTask; a waiting task holds the set until the test completes it. The monitor records
 * events and percentages in separate lists, so the order between the two kinds is not checked.
 */
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingMonitor : public ITaskMonitor
{
public:
    void onTaskStart(CCTask* pTask) override { m_events.push_back("start:" + nameOf(pTask)); }
    void onNextTaskStart(CCTask* pTask) override { m_events.push_back("next:" + nameOf(pTask)); }
    void onTaskPercentage(float fPercentage) override { m_percentages.push_back(fPercentage); }
    void onTaskComplete(CCTask* pTask) override { m_events.push_back("complete:" + nameOf(pTask)); }

    std::string nameOf(CCTask* pTask) { return pTask->getDescription(); }

    std::vector<std::string> m_events;
    std::vector<float> m_percentages;
};

class NamedTask : public CCTask
{
public:
    explicit NamedTask(const char* pszName, bool bSynchronous)
        : m_strName(pszName), m_bSynchronous(bSynchronous)
    {
        // The tests hold plain pointers without owning them. A task that has to outlast the pool
        // needs a retain from someone else.
        autorelease();
    }
    std::string getDescription() override { return m_strName; }
    void startTaskAction() override
    {
        ++m_nStarts;
        if (m_bSynchronous) completeTask();
    }
    // A waiting task reports part of its work, as a reply or a load would.
    void reportProgress(float fPercentage)
    {
        // A task may be started without a monitor, so the pointer can be null.
        if (getMonitor()) getMonitor()->onTaskPercentage(fPercentage);
    }

    int m_nStarts = 0;

private:
    std::string m_strName;
    bool m_bSynchronous;
};

class NamedSet : public CCTaskSet
{
public:
    explicit NamedSet(const char* pszName) : m_strName(pszName) { autorelease(); }
    std::string getDescription() override { return m_strName; }

private:
    std::string m_strName;
};

class TaskSetTest : public ::testing::Test
{
protected:
    RecordingMonitor m_monitor;
    // Declared after the monitor, so it is destroyed first, while the monitor still exists.
    cocos2d::testing::Harness m_harness;
};

TEST_F(TaskSetTest, ThreeSynchronousTasksReportEveryStepBeforeStartReturns)
{
    NamedSet* pSet = new NamedSet("set");
    for (const char* pszName : {"a", "b", "c"}) pSet->addLoadTask(new NamedTask(pszName, true));
    pSet->startTask(&m_monitor);
    EXPECT_EQ(m_monitor.m_events, (std::vector<std::string>{"start:set", "complete:set"}));
    // Three finished tasks give 1/3, 2/3 and 1; the last 1 is the set's own completion.
    EXPECT_EQ(m_monitor.m_percentages, (std::vector<float>{1.f / 3.f, 2.f / 3.f, 1.f, 1.f}));
    EXPECT_TRUE(pSet->empty());
    // The count keeps the total that was added, even after the tasks have left the set.
    EXPECT_EQ(pSet->getTaskCount(), 3);
    EXPECT_FALSE(pSet->isRunning());
}

TEST_F(TaskSetTest, EmptySetCompletesAtOnce)
{
    NamedSet* pSet = new NamedSet("set");
    // A null task is ignored, so the set stays empty.
    pSet->addLoadTask(nullptr);
    EXPECT_TRUE(pSet->empty());
    pSet->startTask(&m_monitor);
    EXPECT_EQ(m_monitor.m_events, (std::vector<std::string>{"start:set", "complete:set"}));
    EXPECT_EQ(m_monitor.m_percentages, (std::vector<float>{1.f}));
}

TEST_F(TaskSetTest, WaitingTaskReportsItsShareOfTheSet)
{
    NamedSet* pSet = new NamedSet("set");
    NamedTask* pWaiting = new NamedTask("b", false);
    pSet->addLoadTask(new NamedTask("a", true));
    pSet->addLoadTask(pWaiting);
    pSet->addLoadTask(new NamedTask("c", true));
    pSet->addLoadTask(new NamedTask("d", true));
    pSet->startTask(&m_monitor);
    // Draining drops the pool's references, so from here on only what the running tasks retain
    // keeps both objects alive.
    m_harness.drainPool();

    // The running set and task keep themselves alive while they wait.
    ASSERT_TRUE(pWaiting->isRunning());
    EXPECT_EQ(pWaiting->m_nStarts, 1);
    pWaiting->reportProgress(0.5f);
    // One of four tasks is done and the second is half done: (1 + 0.5) / 4 = 0.375.
    EXPECT_EQ(m_monitor.m_percentages.back(), 0.375f);
    EXPECT_EQ(m_monitor.m_events, (std::vector<std::string>{"start:set"}));

    pWaiting->completeTask();
    // Completing b reports 2/4, then c and d run to the end before completeTask returns.
    EXPECT_EQ(m_monitor.m_percentages, (std::vector<float>{0.25f, 0.375f, 0.5f, 0.75f, 1.f, 1.f}));
    EXPECT_EQ(m_monitor.m_events, (std::vector<std::string>{"start:set", "complete:set"}));
}

TEST_F(TaskSetTest, NestedSetReportsItsStartAndAFractionOfOneOuterStep)
{
    NamedSet* pOuter = new NamedSet("outer");
    NamedSet* pInner = new NamedSet("inner");
    pInner->addLoadTask(new NamedTask("x", true));
    pInner->addLoadTask(new NamedTask("y", true));
    pOuter->addLoadTask(new NamedTask("a", true));
    pOuter->addLoadTask(pInner);
    pOuter->startTask(&m_monitor);
    EXPECT_EQ(m_monitor.m_events, (std::vector<std::string>{"start:outer", "next:inner", "complete:outer"}));
    // Task a is half of the outer set. Inside the second half, x gives (1 + 0.5) / 2 = 0.75. The
    // three final values come from y, the inner set and the outer set completing.
    EXPECT_EQ(m_monitor.m_percentages, (std::vector<float>{0.5f, 0.75f, 1.f, 1.f, 1.f}));
}

TEST_F(TaskSetTest, MonitorlessTaskCompletesSilentlyAndCanRunAgain)
{
    NamedTask* pTask = new NamedTask("a", true);
    pTask->retain();
    pTask->startTask(nullptr);
    pTask->startTask(nullptr);
    EXPECT_EQ(pTask->m_nStarts, 2);
    // One reference is the test's and one is the pool's, so both runs released whatever they had
    // retained.
    EXPECT_EQ(pTask->retainCount(), 2u);
    pTask->release();
}

TEST_F(TaskSetTest, SecondCompletionIsRefused)
{
    NamedTask* pTask = new NamedTask("a", true);
    pTask->retain();
    pTask->startTask(&m_monitor);
    EXPECT_THROW(pTask->completeTask(), cocos2d::CCAssertionError);
    // The refused completion must neither release the task again nor send a second complete event.
    EXPECT_EQ(pTask->retainCount(), 2u);
    EXPECT_EQ(m_monitor.m_events, (std::vector<std::string>{"complete:a"}));
    pTask->release();
}

}  // namespace

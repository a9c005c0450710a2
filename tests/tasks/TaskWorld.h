#ifndef TESTS_TASKS_TASKWORLD_H
#define TESTS_TASKS_TASKWORLD_H

// The task engine on the small task world under fixtures/world/, behind the recording request seam, with a
// manual server clock and a recording analytics service. Every singleton it reaches ends after each test.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameModule/GameTask/TaskEvents.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

class TaskManager;

// Writes every engine event as a line; list events carry the ids of the list they concern.
class RecordingTaskEvents : public IUpdateTaskServeData
{
public:
    void backLastTask(TaskConfig* pTask) override;
    void backAllTask(std::vector<TaskConfig*> tasks, GameTaskType kind) override;
    void pushTaskUnits() override { m_events.push_back("pushTaskUnits"); }
    void getReward(int nResult) override { m_events.push_back("getReward:" + std::to_string(nResult)); }
    void backActivityTask() override;
    void backTackTip() override { m_events.push_back("backTackTip"); }
    void backTaskUpdate(int nKind) override { m_events.push_back("backTaskUpdate:" + std::to_string(nKind)); }
    void weekLoginUpdate() override { m_events.push_back("weekLoginUpdate"); }
    void loopTaskUpdate() override { m_events.push_back("loopTaskUpdate"); }
    void getLoopTaskPhaseReward(int nResult) override
    {
        m_events.push_back("getLoopTaskPhaseReward:" + std::to_string(nResult));
    }

    std::vector<std::string> m_events;
};

// "a,b,c" of the tasks' ids.
std::string idsOf(const std::vector<TaskConfig*>& tasks);

class TaskWorld : public ::testing::Test
{
protected:
    TaskWorld();
    ~TaskWorld() override;

    // Hands the reply to the last recorded request of that method (its handler, then the listeners).
    void reply(int nMethod, const std::string& strHex);
    // A push of the task module, from its command byte.
    static void push(const std::string& strHex);
    // "module.method body" of the requests recorded since the last call.
    std::vector<std::string> takeRequests();
    // The server clock at that UTC second, with the zone that many hours ahead.
    void setServerTime(long lUtcSeconds, int nZoneHours = 0);
    bool tip(int nTip);
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }
    // The task row of a kind's table; fails the test when there is none.
    TaskConfig* row(GameTaskType kind, int nTaskId);

    testsupport::RecordingRequestSink m_sink;
    RecordingAnalytics m_analytics;
    RecordingTaskEvents m_events;
    cocos2d::testing::Harness m_harness;
    TaskManager* m_pTask;

private:
    std::size_t m_nSeen = 0;
};

#endif

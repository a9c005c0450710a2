/*
 * Drives the real TaskManager singleton from a test: a reply or push given as hex goes in through
 * the recording sink, and what the engine does comes out as request strings and event lines. The
 * constructor loads the tables and sets attributes and clock before it starts the engine, and
 * attaches the event recorder only after that. A test alternates between feeding input and reading
 * what was recorded; m_nSeen marks how far the requests have been read.
 */
#include "TaskWorld.h"

#include <map>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreData/KeyValue.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "support/TablesOnce.h"
#include "TestPaths.h"

std::string idsOf(const std::vector<TaskConfig*>& tasks)
{
    std::string strIds;
    for (TaskConfig* pTask : tasks) strIds += (strIds.empty() ? "" : ",") + std::to_string(pTask->getTaskId());
    return strIds;
}

void RecordingTaskEvents::backLastTask(TaskConfig* pTask)
{
    m_events.push_back("backLastTask:" + std::to_string(pTask->getTaskId()));
}

void RecordingTaskEvents::backAllTask(std::vector<TaskConfig*> tasks, GameTaskType kind)
{
    m_events.push_back("backAllTask:" + idsOf(tasks) + ":" + std::to_string(kind));
}

void RecordingTaskEvents::backActivityTask()
{
    // The event itself brings no list, so the line records what the manager answers at the moment
    // of the event.
    std::vector<TaskConfig*> daily;
    Singleton<TaskManager>::instance()->getActivityTask(daily);
    m_events.push_back("backActivityTask:" + idsOf(daily));
}

TaskWorld::TaskWorld()
{
    loadTablesOnce(m_harness, std::string(GAME_TEST_DIR) + "/fixtures/world/");
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    testsupport::updateOwnAttributes({{2006, 20}, {2016, 0}, {2023, 0}, {1021, 1}});
    setServerTime(1700000000);
    m_pTask = Singleton<TaskManager>::instance();
    m_pTask->startRun();
    m_pTask->m_taskListeners.addNotifyInterface(&m_events);
    // Log lines written during start-up are dropped here, so logged() sees only what the test
    // itself causes.
    m_harness.captureLog().clear();
}

TaskWorld::~TaskWorld()
{
    // The manager and the analytics singleton hold pointers to members of this fixture, so both
    // are detached before those members are destroyed.
    m_pTask->m_taskListeners.removeNotifyInterface(&m_events);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    m_harness.drainPool();
}

void TaskWorld::reply(int nMethod, const std::string& strHex)
{
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // Counts down from the newest request, so a repeated method is answered at its latest sending;
    // with no requests the body never runs.
    for (std::size_t i = requests.size(); i-- > 0;) {
        if (requests[i].module != 11 || requests[i].method != nMethod) continue;
        m_sink.deliverReply(i, testsupport::fromHex(strHex));
        return;
    }
    ADD_FAILURE() << "no request of method " << nMethod << " to answer";
}

void TaskWorld::push(const std::string& strHex)
{
    testsupport::RecordingRequestSink::deliverPush(11, testsupport::fromHex(strHex));
}

std::vector<std::string> TaskWorld::takeRequests()
{
    std::vector<std::string> sent;
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // m_nSeen outlives the call, so a second call without new requests returns an empty list.
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const testsupport::RecordedRequest& request = requests[m_nSeen];
        std::string strBody = testsupport::toHex(request.body());
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method) +
                       (strBody.empty() ? "" : " " + strBody));
    }
    return sent;
}

void TaskWorld::setServerTime(long lUtcSeconds, int nZoneHours)
{
    Clock* pClock = Singleton<Clock>::instance();
    pClock->setServerTimeZoneDiff(nZoneHours);
    pClock->adjustServerTime(lUtcSeconds);
}

bool TaskWorld::tip(int nTip)
{
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    // An id missing from the map reads as false, because operator[] inserts a false entry into
    // this local copy.
    return tips[nTip];
}

TaskConfig* TaskWorld::row(GameTaskType kind, int nTaskId)
{
    TaskConfig* pTask = m_pTask->getTaskConfig(kind, nTaskId);
    EXPECT_NE(pTask, nullptr) << "kind " << kind << " id " << nTaskId;
    return pTask;
}

/*
 * Plays the server and the player for tests of the task screens: lists and replies go in through a
 * recording sink, frames are stepped until a board has settled, and the shown page and task are
 * read back from the boards. The task engine and the map module start at the first call that needs
 * them, with a flag each so that a second call doesn't start them again. Reporting a list drains
 * the request record behind it, so the list's own request stays out of the test's view. Table rows
 * come first, then the reports, then the boards.
 */
#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TaskDetailView.h"
#include "GameModule/GameTask/View/TaskView.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SimpleAudioEngine.h"
#include "support/BoardSteps.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/RequestLog.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

USING_NS_CC;

TaskScreenWorld::TaskScreenWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, 777);
    setOwnAttribute(RoleKey::kKingId, 1);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

TaskScreenWorld::~TaskScreenWorld()
{
    // Peeking leaves a book unmade if the test never made one. The frames run even when the book
    // was already closed, so that anything still moving in it gets on before the other boards, the
    // map module and the table rows go.
    if (Task* pBook = Singleton<Task>::peekInstance()) {
        if (pBook->isOpened()) pBook->close();
        m_harness.step(5);
    }
    closeAll();
    if (m_bMapRunning) Singleton<MapManager>::instance()->stopRun();
    m_missions.reset();
}

ScopedTable& TaskScreenWorld::missions()
{
    // Without a call MissionConfig is left alone; repeated calls give the same table, so rows from
    // several calls stand together.
    if (!m_missions) m_missions.reset(new ScopedTable(MissionConfig));
    return *m_missions;
}

void TaskScreenWorld::reportStory(const std::vector<std::pair<int, int>>& units)
{
    report(kTaskStory, units);
}

void TaskScreenWorld::reportDaily(const std::vector<std::pair<int, int>>& units)
{
    report(kTaskDaily, units);
}

void TaskScreenWorld::reportLoop(const std::vector<std::pair<int, int>>& units)
{
    report(kTaskLoop, units);
}

void TaskScreenWorld::reportLoopRound(int nRound, const std::vector<int>& drawnPhases, const std::vector<int>& taskIds)
{
    TaskProtocol::LoopTaskInfoVO info;
    info.present = 1;
    info.roundCount = nRound;
    info.drawnPhaseIds = drawnPhases;
    info.taskIds = taskIds;
    Singleton<TaskManager>::instance()->respSendGetLoopTaskInfo(info);
}

void TaskScreenWorld::report(GameTaskType kind, const std::vector<std::pair<int, int>>& units)
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    if (!m_bEngineRunning) {
        pEngine->startRun();
        m_bEngineRunning = true;
    }
    pEngine->reqAllTaskUnitVo(kind);
    // The reply goes by index to the newest request, so reqAllTaskUnitVo() must be the last thing
    // to have sent one: with three recorded, that is index 2.
    m_sink.deliverReply(m_sink.requests().size() - 1, testsupport::taskUnitsMessage(units));
    takeRequests();
}

void TaskScreenWorld::openBook()
{
    Singleton<Task>::instanceInit()->pushUIBoard(true, nullptr, true, true);
    // At most 200 frames, about 6.7 seconds at 1/30 each, so a book that never opens fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 200 && !book()->isOpened(); ++i) m_harness.step(1);
    ASSERT_TRUE(book()->isOpened());
    m_harness.advance(kTurn);
}

void TaskScreenWorld::openDailyBoard()
{
    DailyTaskBoard* pBoard = Singleton<DailyTaskBoard>::instanceInit();
    pBoard->pushUIBoard(true, nullptr, true, true);
    ASSERT_TRUE(testsupport::stepUntilOpened(m_harness, pBoard));
}

void TaskScreenWorld::closeAll()
{
    testsupport::closeShownBoards(m_harness);
}

void TaskScreenWorld::setServerZoneTime(int nHour, int nMinute)
{
    const int kZoneHours = 8;
    // 2026-03-02 00:00 in the server zone.
    const long kDayStart = 1772409600L - kZoneHours * 3600L;
    Clock* pClock = Singleton<Clock>::instance();
    pClock->setServerTimeZoneDiff(kZoneHours);
    // The zone's midnight is 1772380800 in UTC seconds, so 9:30 gives 1772380800 + 32400 + 1800 =
    // 1772415000.
    pClock->adjustServerTime(kDayStart + nHour * 3600L + nMinute * 60L);
}

void TaskScreenWorld::setGuideStep(int nStep)
{
    Singleton<GameGuider>::instance()->setGuiderCurrentTaskId(nStep);
}

std::vector<std::string> TaskScreenWorld::takeRequests()
{
    return testsupport::takeRequestLines(m_sink, m_nSeen);
}

void TaskScreenWorld::reply(int nModule, int nMethod, const std::string& strHex)
{
    testsupport::replyToLatest(m_sink, nModule, nMethod, testsupport::fromHex(strHex));
}

void TaskScreenWorld::enterNormalStagesAt(long long llLastStage)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    if (!m_bMapRunning) pMap->startRun();
    m_bMapRunning = true;
    pMap->setMapCurPositionType(static_cast<GamePositionType>(0));
    pMap->respSendPlayerEnter(llLastStage);
}

Task* TaskScreenWorld::book()
{
    return Singleton<Task>::instance();
}

TaskDetailView* TaskScreenWorld::detail()
{
    return book()->getDetailView();
}

TaskView* TaskScreenWorld::list()
{
    return book()->getTaskView();
}

char TaskScreenWorld::shownPage()
{
    // A view may exist without being on show, so its parent decides. The detail page is asked
    // first and wins if both hang in the layer.
    if (detail() && detail()->getParent() == book()->getUIRootLayer()) return 'D';
    if (list() && list()->getParent() == book()->getUIRootLayer()) return 'L';
    return '-';
}

int TaskScreenWorld::shownTaskId()
{
    TaskConfig* pTask = detail() ? detail()->getCurrentTask() : nullptr;
    return pTask ? pTask->getTaskId() : 0;
}

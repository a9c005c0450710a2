#include "TaskScreenWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTask/View/TaskDetailView.h"
#include "GameModule/GameTask/View/TaskView.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SimpleAudioEngine.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/MainSceneSingletons.h"
#include "support/ScriptedReplies.h"

USING_NS_CC;

TaskScreenWorld::TaskScreenWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, 777);
    setKing(1);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

TaskScreenWorld::~TaskScreenWorld()
{
    if (Task* pBook = Singleton<Task>::peekInstance()) {
        if (pBook->isOpened()) pBook->close();
        m_harness.step(5);
    }
    closeAll();
    if (m_bMapRunning) Singleton<MapManager>::instance()->stopRun();
    destroyMainSceneBoards(m_harness);
    testsupport::destroyFeatureWorldSingletons(m_harness);
    m_missions.reset();
}

ScopedTable& TaskScreenWorld::missions()
{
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
    testsupport::ReplyBody body;
    body.count(units.size());
    for (const auto& unit : units) {
        const bool bDone = (unit.second & TaskConfig::kStateDone) != 0;
        body.int8(1).int32(bDone ? 1 : 0).int8(static_cast<signed char>(unit.second)).int32(unit.first);
    }
    testsupport::Bytes message = body.bytes();
    message.insert(message.begin(), 1);
    m_sink.deliverReply(m_sink.requests().size() - 1, message);
    takeRequests();
}

void TaskScreenWorld::openBook()
{
    Singleton<Task>::instanceInit()->pushUIBoard(true, nullptr, true, true);
    for (int i = 0; i < 200 && !book()->isOpened(); ++i) m_harness.step(1);
    ASSERT_TRUE(book()->isOpened());
    m_harness.advance(kTurn);
}

void TaskScreenWorld::openDailyBoard()
{
    DailyTaskBoard* pBoard = Singleton<DailyTaskBoard>::instanceInit();
    pBoard->pushUIBoard(true, nullptr, true, true);
    for (int i = 0; i < 200 && !pBoard->isOpened(); ++i) m_harness.step(1);
    ASSERT_TRUE(pBoard->isOpened());
    m_harness.step(5);
}

void TaskScreenWorld::closeAll()
{
    m_harness.step(5);
    for (int i = 0; i < 10; ++i) {
        UIBoard* pTop = Singleton<UIController>::instance()->getTopBoard();
        if (!pTop) break;
        pTop->close();
        m_harness.step(5);
    }
    m_harness.step(20);
}

void TaskScreenWorld::setServerZoneTime(int nHour, int nMinute)
{
    const int kZoneHours = 8;
    // 2026-03-02 00:00 in the server zone.
    const long kDayStart = 1772409600L - kZoneHours * 3600L;
    Clock* pClock = Singleton<Clock>::instance();
    pClock->setServerTimeZoneDiff(kZoneHours);
    pClock->adjustServerTime(kDayStart + nHour * 3600L + nMinute * 60L);
}

void TaskScreenWorld::setGuideStep(int nStep)
{
    Singleton<GameGuider>::instance()->setGuiderCurrentTaskId(nStep);
}

std::vector<std::string> TaskScreenWorld::takeRequests()
{
    std::vector<std::string> sent;
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const testsupport::RecordedRequest& request = requests[m_nSeen];
        const std::string strBody = testsupport::toHex(request.body());
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method) +
                       (strBody.empty() ? "" : " " + strBody));
    }
    return sent;
}

void TaskScreenWorld::reply(int nModule, int nMethod, const std::string& strHex)
{
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    for (std::size_t i = requests.size(); i-- > 0;) {
        if (requests[i].module != nModule || requests[i].method != nMethod) continue;
        m_sink.deliverReply(i, testsupport::fromHex(strHex));
        return;
    }
    ADD_FAILURE() << "no request " << nModule << "." << nMethod << " to answer";
}

void TaskScreenWorld::setKing(int nKingId)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(
        KeyValue(KeyValue::IntKey(RoleKey::kKingId), static_cast<long long>(nKingId)));
}

void TaskScreenWorld::setRoleLevel(int nLevel)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(
        KeyValue(KeyValue::IntKey(RoleKey::kLevel), static_cast<long long>(nLevel)));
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
    if (detail() && detail()->getParent() == book()->getUIRootLayer()) return 'D';
    if (list() && list()->getParent() == book()->getUIRootLayer()) return 'L';
    return '-';
}

int TaskScreenWorld::shownTaskId()
{
    TaskConfig* pTask = detail() ? detail()->getCurrentTask() : nullptr;
    return pTask ? pTask->getTaskId() : 0;
}

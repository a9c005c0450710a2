/*
 * Runs the story book on a live game world whose requests land in m_sink instead of going to a
 * server. The constructor starts the world, reportStory answers the task engine's request with
 * unit states, openBook steps until the board is open, and the rest reads what is shown or sent.
 * takeRequests and reportStory share the cursor m_nSeen, so a request is handed out once.
 */
#include "StoryBookWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameData/TableNames.h"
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
#include "support/ScriptedReplies.h"

USING_NS_CC;

StoryBookWorld::StoryBookWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, 777);
    setKing(1);
    // Both logs are emptied last, so a test reads only what happens after the world is up.
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

StoryBookWorld::~StoryBookWorld()
{
    // A test that made no book has no Task here. An open one is closed and given five steps while
    // the other singletons still exist.
    if (Task* pBook = Singleton<Task>::peekInstance()) {
        if (pBook->isOpened()) pBook->close();
        m_harness.step(5);
    }
    if (m_bMapRunning) Singleton<MapManager>::instance()->stopRun();
    testsupport::destroyFeatureWorldSingletons(m_harness);
    // The MissionConfig override goes last, so it outlives the singletons' own teardown.
    m_missions.reset();
}

ScopedTable& StoryBookWorld::missions()
{
    if (!m_missions) m_missions.reset(new ScopedTable(MissionConfig));
    return *m_missions;
}

void StoryBookWorld::reportStory(const std::vector<std::pair<int, int>>& units)
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    if (!m_bEngineRunning) {
        pEngine->startRun();
        m_bEngineRunning = true;
    }
    // Has to come before deliverReply, which answers the newest request, the one at
    // requests().size() - 1.
    pEngine->reqAllTaskUnitVo(kTaskStory);
    testsupport::ReplyBody body;
    body.count(units.size());
    for (const auto& unit : units) {
        // unit.second is a bit mask: its done bit becomes the int32 of 1 or 0, and the whole mask
        // follows as one byte.
        const bool bDone = (unit.second & TaskConfig::kStateDone) != 0;
        body.int8(1).int32(bDone ? 1 : 0).int8(static_cast<signed char>(unit.second)).int32(unit.first);
    }
    testsupport::Bytes message = body.bytes();
    message.insert(message.begin(), 1);
    m_sink.deliverReply(m_sink.requests().size() - 1, message);
    // Drops the requests made so far, so the test's next takeRequests starts after the report.
    takeRequests();
}

void StoryBookWorld::openBook()
{
    Singleton<Task>::instanceInit()->pushUIBoard(true, nullptr, true, true);
    for (int i = 0; i < 200 && !book()->isOpened(); ++i) m_harness.step(1);
    // ASSERT_TRUE leaves only this function, so the calling test runs on after a book that did not
    // open.
    ASSERT_TRUE(book()->isOpened());
    m_harness.advance(kTurn);
}

std::vector<std::string> StoryBookWorld::takeRequests()
{
    std::vector<std::string> sent;
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // With five requests recorded and m_nSeen at 3, entries 3 and 4 are returned. The sink keeps
    // them, so reply can still answer them.
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const testsupport::RecordedRequest& request = requests[m_nSeen];
        const std::string strBody = testsupport::toHex(request.body());
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method) +
                       (strBody.empty() ? "" : " " + strBody));
    }
    return sent;
}

void StoryBookWorld::reply(int nModule, int nMethod, const std::string& strHex)
{
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // Searches from the newest back, so a repeated request gets its latest sending answered; with
    // no requests the loop is skipped.
    for (std::size_t i = requests.size(); i-- > 0;) {
        if (requests[i].module != nModule || requests[i].method != nMethod) continue;
        m_sink.deliverReply(i, testsupport::fromHex(strHex));
        return;
    }
    ADD_FAILURE() << "no request " << nModule << "." << nMethod << " to answer";
}

void StoryBookWorld::setKing(int nKingId)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(
        KeyValue(KeyValue::IntKey(RoleKey::kKingId), static_cast<long long>(nKingId)));
}

void StoryBookWorld::enterNormalStagesAt(long long llLastStage)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    if (!m_bMapRunning) pMap->startRun();
    m_bMapRunning = true;
    pMap->setMapCurPositionType(static_cast<GamePositionType>(0));
    pMap->respSendPlayerEnter(llLastStage);
}

Task* StoryBookWorld::book()
{
    return Singleton<Task>::instance();
}

TaskDetailView* StoryBookWorld::detail()
{
    return book()->getDetailView();
}

TaskView* StoryBookWorld::list()
{
    return book()->getTaskView();
}

char StoryBookWorld::shownPage()
{
    // A view may exist without being attached, so its parent decides.
    if (detail() && detail()->getParent() == book()->getUIRootLayer()) return 'D';
    if (list() && list()->getParent() == book()->getUIRootLayer()) return 'L';
    return '-';
}

int StoryBookWorld::shownTaskId()
{
    TaskConfig* pTask = detail() ? detail()->getCurrentTask() : nullptr;
    return pTask ? pTask->getTaskId() : 0;
}

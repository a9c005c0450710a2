#ifndef TESTS_TASKSCREENS_TASKSCREENWORLD_H
#define TESTS_TASKSCREENS_TASKSCREENWORLD_H

// The task screens (the story book, the daily task board) on the shipped sample: its tables, texts, layouts,
// sheets and armatures; a running scene with the board controller's tree; the own role 777 at level 30 with
// monster king 1 (job 1); the task engine against the recording request seam. Every singleton reached ends
// after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameModule/GameTask/TaskEvents.h"
#include "support/RecordingRequestSink.h"
#include "support/ScopedTableRow.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class Task;
class TaskConfig;
class TaskDetailView;
class TaskView;

// Task states as the server sends them.
constexpr int kAccepted = 1;
constexpr int kWaiting = 3;
constexpr int kDrawn = 7;

class TaskScreenWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30;
    // A whole page turn: the widgets out, the book, the widgets in.
    static constexpr double kTurn = 3.0;

    TaskScreenWorld();
    ~TaskScreenWorld() override;

    // Story MissionConfig rows for the test, set before the engine first runs.
    ScopedTable& missions();
    // The engine's story list as the server reports it: each task id with its state (a done task has done
    // its one step).
    void reportStory(const std::vector<std::pair<int, int>>& units);
    // The engine's daily list as the server reports it.
    void reportDaily(const std::vector<std::pair<int, int>>& units);
    // The engine's loop list as the server reports it.
    void reportLoop(const std::vector<std::pair<int, int>>& units);
    // The loop round as the server reports it: the round count, the phases rewarded and the round's tasks.
    void reportLoopRound(int nRound, const std::vector<int>& drawnPhases, const std::vector<int>& taskIds);
    // Pushes the book as the home screen does and lets it open and turn to its first page.
    void openBook();
    // Pushes the daily task board and lets it open.
    void openDailyBoard();
    // Closes the boards on show from the top.
    void closeAll();
    // The server clock at that time of the server zone (8 hours ahead of UTC) on a fixed day.
    void setServerZoneTime(int nHour, int nMinute);
    void setGuideStep(int nStep);
    // "module.method body" of the requests since the last call.
    std::vector<std::string> takeRequests();
    // The reply (command byte and body as hex) to the last request of that module and method.
    void reply(int nModule, int nMethod, const std::string& strHex);
    // The first normal stage entered last, so the first elite stage can (or cannot) be fought.
    void enterNormalStagesAt(long long llLastStage);

    Task* book();
    TaskDetailView* detail();
    TaskView* list();
    // The page in the book's content layer: 'D' detail, 'L' list, '-' none.
    char shownPage();
    int shownTaskId();

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;

private:
    void report(GameTaskType kind, const std::vector<std::pair<int, int>>& units);

    std::unique_ptr<ScopedTable> m_missions;
    std::size_t m_nSeen = 0;
    bool m_bEngineRunning = false;
    bool m_bMapRunning = false;
};

#endif

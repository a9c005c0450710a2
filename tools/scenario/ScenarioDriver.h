#pragma once

// Runs a scenario's steps on the client shell, frame by frame: each step is tried before every frame
// until it holds, and fails when it does not hold within its frame limit. A failure names the step and
// prints the running scene, the shown layouts and the last log lines. Time is the shell's virtual time,
// but while the network has a request on the wire or a connection to make or close, a frame waits (in real
// time, within a bound) for the network thread's answer, and every frame waits for the network thread to pass
// its loop, so frame counts do not depend on the machine's speed. The answers are handled before the frame,
// as the shell handles them in the rest between frames, so a reply that sends the next request has it
// answered before the frame too.

#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ClientShell.h"
#include "ListPositions.h"
#include "ScenarioScript.h"
#include "support/RequestShapes.h"

class NetWorkCtrl;

namespace testsupport {
class LocalHttpServer;
class ScriptedGameServer;
}  // namespace testsupport

namespace scenario {

class ScenarioDriver : public IShellDriver
{
public:
    // The servers outlive the driver; pictures go to the folder (created when missing).
    ScenarioDriver(std::vector<Step> steps, testsupport::ScriptedGameServer& server,
                   testsupport::LocalHttpServer& http, std::string strShotFolder);

    bool beforeFrame(unsigned int frame) override;
    void afterFrame(unsigned int frame) override;
    void onLogLine(const char* pszLine) override;
    int getExitStatus() const override { return m_bFailed || !m_bPassed ? 1 : 0; }

    bool hasPassed() const { return m_bPassed; }
    // Against another server (--relay): requests are held to the fields the protocol lists, not to the
    // scripted world's values, the shapes of "server expects" steps too.
    void holdShapesToFieldLists();
    // What a "server restart" step does: the server program stopped and started again on the world's
    // saved state (none against another server).
    void setServerRestart(std::function<void()> restart) { m_serverRestart = std::move(restart); }

private:
    enum class Outcome
    {
        kDone,
        kPending,
        kFailed,
    };

    // Tries the current step; on kFailed strWhy says what is wrong, on kPending what it waits for.
    Outcome attempt(const Step& step, std::string& strWhy);
    Outcome attemptWait(const Step& step, std::string& strWhy);
    Outcome attemptExpect(const Step& step, std::string& strWhy);
    Outcome attemptTouchable(std::string& strWhy);
    enum class LockedTouches
    {
        kWait,
        kSkip,
    };
    // Sweeps the controls shown (TouchSweep.h); while the touches are locked it waits or leaves it out. A
    // sweep that finds faults is made again on the next frame (a screen still coming in), up to kSweepRuns
    // times.
    Outcome sweepShown(LockedTouches locked, std::string& strWhy);
    Outcome attemptScrolled(const Step& step, std::string& strWhy);
    // Opens a board by its route, or closes the boards above the home screen (EveryBoard.h).
    Outcome attemptBoardRoute(const Step& step, std::string& strWhy);
    // Every layout swept in this run or listed with why not.
    Outcome attemptBoardsSwept(std::string& strWhy);
    // Notes the layouts shown during a sweep that passed.
    void noteSweptLayouts();
    Outcome attemptServer(const Step& step, std::string& strWhy);
    Outcome attemptTap(const Step& step, std::string& strWhy);
    Outcome attemptDrag(const Step& step, std::string& strWhy);
    Outcome attemptShot(const Step& step, std::string& strWhy);
    Outcome attemptType(const Step& step, std::string& strWhy);
    // Moves the finger of the drag under way one frame further.
    Outcome moveDrag();
    // Whether the step fails on the faults the server found in the client's requests: a step that waits fails
    // on any; a step that holds only on a fault in the request it expects.
    static bool failsOnServerFaults(const Step& step, Outcome outcome,
                                    const std::vector<std::string>& faults);
    // Waits for the network's answers and handles them, link after link of a chain of requests.
    void waitForNetwork();
    void waitForAnswers(NetWorkCtrl* pNet);
    bool isNetworkQuiet(NetWorkCtrl* pNet) const;
    // Logs what the player sees when it changed: the scene, the layouts and the texts of new ones.
    void logWhatIsSeen();
    void fail(const Step& step, const std::string& strWhy);
    std::string stepName(const Step& step) const;

    std::vector<Step> m_steps;
    testsupport::ScriptedGameServer& m_server;
    std::function<void()> m_serverRestart;
    testsupport::LocalHttpServer& m_http;
    // The shapes the server holds requests to, the world's own and those the scenario sets.
    testsupport::RequestShapes m_shapes;
    bool m_bFieldListsOnly = false;
    std::string m_strShotFolder;
    size_t m_nStep = 0;
    int m_nStepFrames = 0;
    // Requests of the server already matched by an expect step.
    size_t m_nRequestsSeen = 0;
    // The log: every line since the start (to wait for), and its position after the last match.
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
    size_t m_nLogSeen = 0;
    // The drag under way: its frame (-1 before the finger is down) and its ends in frame pixels.
    int m_nDragFrame = -1;
    float m_dragFrom[2] = {0, 0};
    float m_dragTo[2] = {0, 0};
    // Where the lists stood when the last drag began.
    ListPositions m_listsBeforeDrag;
    // The runs of the step's sweep that found faults.
    int m_nFaultySweeps = 0;
    // Whether the step's picture read (its texts judged before its controls are swept).
    bool m_bShotRead = false;
    // The log's position the sweep read up to.
    size_t m_nSweepLogSeen = 0;
    // The layouts shown during the sweeps that passed.
    std::set<std::string> m_sweptLayouts;
    std::string m_strSeenScene;
    std::vector<std::string> m_seenLayouts;
    bool m_bFailed = false;
    bool m_bPassed = false;
};

}  // namespace scenario

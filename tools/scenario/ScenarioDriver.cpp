#include "ScenarioDriver.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "CCIMEDispatcher.h"
#include "CCOffscreenRenderer.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"
#include "EveryBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "PlantedFaults.h"
#include "ReadableScreen.h"
#include "ScreenQuery.h"
#include "ScreenTouch.h"
#include "ShownControls.h"
#include "TouchSweep.h"
#include "cocos-ext.h"
#include "cocos2d.h"
#include "support/LocalHttpServer.h"
#include "support/ReplyDamage.h"
#include "support/ScriptedGameServer.h"

USING_NS_CC;

namespace scenario {

namespace {

// The network thread's rest between passes while a scenario runs.
const int kNetworkLoopMs = 2;
// A wait for the network thread or the server that lasts this long finds them stalled, not slow: the
// frame goes on, and the step that waits for the answer fails in its turn.
const int kNetworkStallMs = 20000;
// Links of a chain of requests handled before one frame; a server that pushes without end gets a frame
// in between.
const int kLinksPerFrame = 32;
const size_t kLogLinesShown = 25;
const size_t kTextsShown = 12;
// A drag's moves, one a frame: a finger crosses a list in about a fifth of a second.
const int kDragFrames = 12;
// Runs of a step's touch sweep that find faults before the step fails on them.
const int kSweepRuns = 3;
// Frames a picture's screen may take to read (a board still coming in) before its step fails on it.
const int kShotReadFrames = 10;

bool anyLayoutNamed(const std::string& strName)
{
    for (CCWidgetLayer* pLayer : shownLayouts())
        if (isLayoutNamed(pLayer, strName)) return true;
    return false;
}

// Faults for a message, "" for none.
std::string joinedFaults(const std::vector<std::string>& faults)
{
    std::string strText;
    for (const std::string& strFault : faults) strText += (strText.empty() ? "" : "; ") + strFault;
    return strText;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string strText;
    for (const std::string& strPart : parts) strText += (strText.empty() ? "" : ", ") + strPart;
    return strText.empty() ? "none" : strText;
}

}  // namespace

ScenarioDriver::ScenarioDriver(std::vector<Step> steps, testsupport::ScriptedGameServer& server,
                               testsupport::LocalHttpServer& http, std::string strShotFolder)
    : m_steps(std::move(steps)),
      m_server(server),
      m_http(http),
      m_shapes(testsupport::defaultRequestShapes()),
      m_strShotFolder(std::move(strShotFolder))
{
    // The world is the server's set-up, not a step the client takes.
    if (!m_steps.empty() && m_steps.front().words[0] == "world") m_steps.erase(m_steps.begin());
}

void ScenarioDriver::holdShapesToFieldLists()
{
    m_bFieldListsOnly = true;
    m_shapes = testsupport::fieldListShapes(m_shapes);
}

bool ScenarioDriver::beforeFrame(unsigned int)
{
    if (m_bFailed || m_bPassed) return false;
    waitForNetwork();
    while (m_nStep < m_steps.size()) {
        const Step& step = m_steps[m_nStep];
        std::string strWhy;
        // The server files a request and its fault at once, while the network thread goes on sending: a
        // step that waits fails on the faults found before it looked, a step that holds on those found
        // in what it saw.
        const std::vector<std::string> faultsBefore = m_server.errors();
        Outcome outcome = attempt(step, strWhy);
        const std::vector<std::string> faults = outcome == Outcome::kDone ? m_server.errors() : faultsBefore;
        if (failsOnServerFaults(step, outcome, faults)) {
            outcome = Outcome::kFailed;
            strWhy = "the server found faults in the client's requests: " + joined(faults);
        }
        if (outcome == Outcome::kFailed) {
            fail(step, strWhy);
            return false;
        }
        if (outcome == Outcome::kPending) {
            if (m_nStepFrames >= step.frameLimit) {
                fail(step, "not within " + std::to_string(step.frameLimit) + " frames: " + strWhy);
                return false;
            }
            ++m_nStepFrames;
            return true;
        }
        CCLog("scenario: %s done after %d frames", stepName(step).c_str(), m_nStepFrames);
        ++m_nStep;
        m_nStepFrames = 0;
        m_nFaultySweeps = 0;
        m_bShotRead = false;
    }
    // Faults in requests no step waited for fail the last step.
    if (!m_steps.empty() && !m_server.errors().empty()) {
        fail(m_steps.back(),
             "the server found faults in the client's requests: " + joined(m_server.errors()));
        return false;
    }
    m_bPassed = true;
    CCLog("scenario: passed, %zu steps", m_steps.size());
    return false;
}

void ScenarioDriver::afterFrame(unsigned int)
{
    logWhatIsSeen();
}

void ScenarioDriver::logWhatIsSeen()
{
    const std::string strScene = runningSceneName();
    const std::vector<std::string> layouts = shownLayoutNames();
    if (strScene == m_strSeenScene && layouts == m_seenLayouts) return;
    if (strScene != m_strSeenScene) CCLog("scenario: the player sees the scene %s", strScene.c_str());
    for (CCWidgetLayer* pLayer : shownLayouts()) {
        const std::string strName = layoutName(pLayer);
        if (std::find(m_seenLayouts.begin(), m_seenLayouts.end(), strName) != m_seenLayouts.end()) continue;
        m_seenLayouts.push_back(strName);
        const std::vector<std::string> texts = shownTexts(pLayer, kTextsShown);
        CCLog("scenario: the player sees %s%s%s", strName.c_str(), texts.empty() ? "" : ": ",
              texts.empty() ? "" : joined(texts).c_str());
    }
    m_strSeenScene = strScene;
    m_seenLayouts = layouts;
}

void ScenarioDriver::onLogLine(const char* pszLine)
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    m_log.emplace_back(pszLine);
}

ScenarioDriver::Outcome ScenarioDriver::attempt(const Step& step, std::string& strWhy)
{
    const std::string& strVerb = step.words[0];
    if (strVerb == "wait") return attemptWait(step, strWhy);
    if (strVerb == "expect") return attemptExpect(step, strWhy);
    if (strVerb == "server") return attemptServer(step, strWhy);
    if (strVerb == "tap") return attemptTap(step, strWhy);
    if (strVerb == "drag") return attemptDrag(step, strWhy);
    if (strVerb == "shot") return attemptShot(step, strWhy);
    if (strVerb == "type") return attemptType(step, strWhy);
    if (strVerb == "plant") return plantFault(step.words[1], strWhy) ? Outcome::kDone : Outcome::kFailed;
    if (strVerb == "open" || strVerb == "home") return attemptBoardRoute(step, strWhy);
    strWhy = "a \"" + strVerb + "\" step belongs before every other step";
    return Outcome::kFailed;
}

ScenarioDriver::Outcome ScenarioDriver::attemptWait(const Step& step, std::string& strWhy)
{
    const std::string& strKind = step.words[1];
    if (strKind == "answered") {
        NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance();
        const size_t nWaiting = pNet ? pNet->getRequestCount() : 0;
        strWhy = std::to_string(nWaiting) + " requests wait for their replies";
        return nWaiting == 0 ? Outcome::kDone : Outcome::kPending;
    }
    const std::string& strWhat = step.words[2];
    if (strKind == "scene") {
        const std::string strScene = runningSceneName();
        strWhy = "the running scene is " + (strScene.empty() ? std::string("none") : strScene);
        return strScene == strWhat ? Outcome::kDone : Outcome::kPending;
    }
    if (strKind == "board" || strKind == "gone") {
        // "A|B" names either layout.
        bool bShown = false;
        for (size_t nFrom = 0; nFrom <= strWhat.size();) {
            const size_t nBar = std::min(strWhat.find('|', nFrom), strWhat.size());
            bShown = bShown || anyLayoutNamed(strWhat.substr(nFrom, nBar - nFrom));
            nFrom = nBar + 1;
        }
        strWhy = "layout " + strWhat + (bShown ? " is shown" : " is not shown");
        return bShown == (strKind == "board") ? Outcome::kDone : Outcome::kPending;
    }
    if (strKind == "frames") {
        strWhy = "frames pass";
        return m_nStepFrames >= std::stoi(strWhat) ? Outcome::kDone : Outcome::kPending;
    }
    // A log line.
    std::lock_guard<std::mutex> lock(m_logMutex);
    for (size_t i = m_nLogSeen; i < m_log.size(); ++i) {
        if (m_log[i].find(strWhat) != std::string::npos) {
            m_nLogSeen = i + 1;
            return Outcome::kDone;
        }
    }
    strWhy = "no log line holds \"" + strWhat + "\"";
    return Outcome::kPending;
}

ScenarioDriver::Outcome ScenarioDriver::attemptExpect(const Step& step, std::string& strWhy)
{
    const std::string& strKind = step.words[1];
    if (strKind == "request" || strKind == "body") {
        const int nModule = std::stoi(step.words[2]);
        const int nMethod = std::stoi(step.words[3]);
        const std::string strShape = strKind == "body" ? step.words[4] : "";
        const std::vector<testsupport::ClientFrame> frames = m_server.frames();
        for (size_t i = m_nRequestsSeen; i < frames.size(); ++i) {
            if (frames[i].module == nModule && frames[i].method == nMethod &&
                (strShape.empty() || testsupport::checkBodyShape(strShape, frames[i].body).empty())) {
                m_nRequestsSeen = i + 1;
                return Outcome::kDone;
            }
        }
        strWhy = "the server has not received request " + step.words[2] + "/" + step.words[3] +
                 (strShape.empty() ? "" : " with a body of " + strShape) + " (" +
                 std::to_string(frames.size() - m_nRequestsSeen) + " other requests since the last expected)";
        return Outcome::kPending;
    }
    if (strKind == "http") {
        strWhy = "the web server was not asked for " + step.words[2];
        return m_http.countRequests("GET", step.words[2]) > 0 ? Outcome::kDone : Outcome::kPending;
    }
    if (strKind == "readable") {
        strWhy = joinedFaults(readableFaults());
        return strWhy.empty() ? Outcome::kDone : Outcome::kPending;
    }
    if (strKind == "touchable") return attemptTouchable(strWhy);
    if (strKind == "boards-swept") return attemptBoardsSwept(strWhy);
    if (strKind == "scrolled") return attemptScrolled(step, strWhy);
    if (strKind == "goods") {
        std::string strShown;
        if (!shownControlText(strKind, step.words[2], strShown, strWhy)) return Outcome::kPending;
        strWhy = "the goods " + step.words[2] + " shows \"" + strShown + "\"";
        return strShown == step.words[3] ? Outcome::kDone : Outcome::kPending;
    }
    if (strKind == "greyed" || strKind == "bright") {
        ui::Widget* pControl = findShownWidget(step.words[2]);
        if (!pControl) {
            strWhy = "no shown widget is named " + step.words[2];
            return Outcome::kPending;
        }
        const bool bLive = pControl->isBright() && pControl->isTouchEnabled();
        const bool bGrey = !pControl->isBright() && !pControl->isTouchEnabled();
        strWhy = "widget " + step.words[2] + " is " + (pControl->isBright() ? "bright" : "greyed") + " and " +
                 (pControl->isTouchEnabled() ? "takes" : "takes no") + " touches";
        return (strKind == "greyed" ? bGrey : bLive) ? Outcome::kDone : Outcome::kPending;
    }
    // A label's text.
    ui::Widget* pWidget = findShownWidget(step.words[2]);
    std::string strText;
    if (!pWidget) {
        strWhy = "no shown widget is named " + step.words[2];
        return Outcome::kPending;
    }
    if (!widgetText(pWidget, strText)) {
        strWhy = "widget " + step.words[2] + " is a " + pWidget->getDescription() + ", which shows no text";
        return Outcome::kFailed;
    }
    strWhy = "label " + step.words[2] + " reads \"" + strText + "\"";
    return strText == step.words[3] ? Outcome::kDone : Outcome::kPending;
}

ScenarioDriver::Outcome ScenarioDriver::attemptTouchable(std::string& strWhy)
{
    return sweepShown(LockedTouches::kWait, strWhy);
}

ScenarioDriver::Outcome ScenarioDriver::sweepShown(LockedTouches locked, std::string& strWhy)
{
    TouchSweep sweep;
    const NewLogLines newLogLines = [this]() {
        std::lock_guard<std::mutex> lock(m_logMutex);
        const size_t nFrom = std::min(m_nSweepLogSeen, m_log.size());
        std::vector<std::string> lines(m_log.begin() + static_cast<std::ptrdiff_t>(nFrom), m_log.end());
        m_nSweepLogSeen = m_log.size();
        return lines;
    };
    if (!sweepTouches(sweep, newLogLines, strWhy)) {
        if (locked == LockedTouches::kWait) return Outcome::kPending;
        CCLog("scenario: touch sweep left out: %s", strWhy.c_str());
        return Outcome::kDone;
    }
    strWhy = joinedFaults(sweep.faults);
    if (!sweep.faults.empty()) {
        CCLog("scenario: touch sweep found faults: %s", strWhy.c_str());
        return ++m_nFaultySweeps < kSweepRuns ? Outcome::kPending : Outcome::kFailed;
    }
    CCLog("scenario: touch sweep: %s", sweepSummary(sweep).c_str());
    noteSweptLayouts();
    return Outcome::kDone;
}

void ScenarioDriver::noteSweptLayouts()
{
    for (const std::string& strLayout : shownLayoutNames())
        if (m_sweptLayouts.insert(strLayout).second) CCLog("scenario: layout swept: %s", strLayout.c_str());
}

ScenarioDriver::Outcome ScenarioDriver::attemptBoardRoute(const Step& step, std::string& strWhy)
{
    if (step.words[0] == "home") return closeTowardsHome(strWhy) ? Outcome::kDone : Outcome::kPending;
    if (!isTouchDispatchOn()) {
        strWhy = "the touches are locked";
        return Outcome::kPending;
    }
    return openRoute(step.words[1], strWhy) ? Outcome::kDone : Outcome::kFailed;
}

ScenarioDriver::Outcome ScenarioDriver::attemptBoardsSwept(std::string& strWhy)
{
    const std::vector<std::string> faults = everyBoardFaults(m_sweptLayouts);
    strWhy.clear();
    for (const std::string& strFault : faults) strWhy += (strWhy.empty() ? "" : "; ") + strFault;
    CCLog("scenario: %zu layouts swept in this run", m_sweptLayouts.size());
    return faults.empty() ? Outcome::kDone : Outcome::kFailed;
}

ScenarioDriver::Outcome ScenarioDriver::attemptScrolled(const Step& step, std::string& strWhy)
{
    ui::Widget* pHolder = findShownWidget(step.words[2]);
    if (!pHolder) {
        strWhy = "no shown widget is named " + step.words[2];
        return Outcome::kPending;
    }
    float fMovedX = 0;
    float fMovedY = 0;
    if (!m_listsBeforeDrag.movedSinceNote(pHolder, fMovedX, fMovedY, strWhy)) return Outcome::kFailed;
    // Less than a point is a list at rest that rounding moved.
    if (std::fabs(fMovedX) < 1 && std::fabs(fMovedY) < 1) {
        strWhy = "the list in " + step.words[2] + " stands where it stood before the last drag";
        return Outcome::kPending;
    }
    CCLog("scenario: the list in %s moved by (%.0f, %.0f)", step.words[2].c_str(), fMovedX, fMovedY);
    return Outcome::kDone;
}

ScenarioDriver::Outcome ScenarioDriver::attemptServer(const Step& step, std::string& strWhy)
{
    if (step.words[1] == "expects") {
        if (!std::isdigit(static_cast<unsigned char>(step.words[2][0])) ||
            !std::isdigit(static_cast<unsigned char>(step.words[3][0]))) {
            strWhy = "module and method are numbers";
            return Outcome::kFailed;
        }
        m_shapes[{std::stoi(step.words[2]), std::stoi(step.words[3])}] =
            m_bFieldListsOnly ? testsupport::fieldListShape(step.words[4]) : step.words[4];
        m_server.checkRequests(testsupport::requestShapeCheck(m_shapes));
    } else if (step.words[1] == "damage") {
        testsupport::Damage damage;
        if (!testsupport::damageNamed(step.words[4], damage)) {
            strWhy = "the damage is cut, insert or absent";
            return Outcome::kFailed;
        }
        CCLog("scenario: the server damages its next reply to %s/%s (%s)", step.words[2].c_str(),
              step.words[3].c_str(), step.words[4].c_str());
        m_server.filterOutput(testsupport::damageNextReply(std::stoi(step.words[2]), std::stoi(step.words[3]), damage));
    } else if (step.words[1] == "mutate") {
        CCLog("scenario: the server damages up to %s replies with seed %s", step.words[3].c_str(),
              step.words[2].c_str());
        // Damaged values come back in requests: their bodies are no fault of the client.
        m_server.checkRequests(nullptr);
        m_server.filterOutput(
            testsupport::mutateReplies(static_cast<unsigned>(std::stoul(step.words[2])), std::stoi(step.words[3])));
    } else if (step.words[1] == "close") {
        CCLog("scenario: the server drops the connection");
        m_server.closeConnection();
    } else if (step.words[1] == "restart") {
        if (!m_serverRestart) {
            strWhy = "this server cannot be restarted from the scenario";
            return Outcome::kFailed;
        }
        CCLog("scenario: the server program stops and starts again on its state file");
        m_serverRestart();
    } else {
        CCLog("scenario: the server kicks the player off (code %s)", step.words[2].c_str());
        m_server.kick(std::stoi(step.words[2]));
    }
    return Outcome::kDone;
}

ScenarioDriver::Outcome ScenarioDriver::attemptTap(const Step& step, std::string& strWhy)
{
    if (step.words[1] == "at") {
        if (!isTouchDispatchOn()) {
            strWhy = "the touches are locked";
            return Outcome::kPending;
        }
        tapPixel(std::stof(step.words[2]), std::stof(step.words[3]));
        return Outcome::kDone;
    }
    if (isControlKind(step.words[1])) {
        switch (tapShownControl(step.words[1], step.words[2], strWhy)) {
        case ControlTap::kTapped:
            return Outcome::kDone;
        case ControlTap::kNotYet:
            return Outcome::kPending;
        case ControlTap::kCovered:
            return Outcome::kFailed;
        }
    }
    const bool bPlace = step.words.size() == 3;
    const std::string& strName = step.words.back();
    ui::Widget* pWidget = bPlace ? findPlaceWidget(strName) : findShownWidget(strName);
    if (!pWidget) {
        strWhy =
            std::string(bPlace ? "no shown layout has a widget" : "no shown widget is") + " named " + strName;
        return Outcome::kPending;
    }
    if (!isTouchDispatchOn()) {
        strWhy = "the touches are locked";
        return Outcome::kPending;
    }
    return tapWidget(pWidget, strWhy) ? Outcome::kDone : Outcome::kFailed;
}

ScenarioDriver::Outcome ScenarioDriver::attemptDrag(const Step& step, std::string& strWhy)
{
    if (m_nDragFrame >= 0) return moveDrag();
    if (!isTouchDispatchOn()) {
        strWhy = "the touches are locked";
        return Outcome::kPending;
    }
    if (step.words[1] == "at") {
        for (int i = 0; i < 2; ++i) {
            m_dragFrom[i] = std::stof(step.words[2 + i]);
            m_dragTo[i] = std::stof(step.words[4 + i]);
        }
    } else {
        ui::Widget* pFrom = findShownWidget(step.words[1]);
        ui::Widget* pTo = findShownWidget(step.words[2]);
        if (!pFrom || !pTo) {
            strWhy = "no shown widget is named " + step.words[pFrom ? 2 : 1];
            return Outcome::kPending;
        }
        CCPoint from;
        CCPoint to;
        if (!widgetPixel(pFrom, from, strWhy) || !widgetPixel(pTo, to, strWhy)) return Outcome::kFailed;
        m_dragFrom[0] = from.x;
        m_dragFrom[1] = from.y;
        m_dragTo[0] = to.x;
        m_dragTo[1] = to.y;
    }
    strWhy = "the finger is on its way";
    if (step.frameLimit < kDragFrames + 1) {
        strWhy = "a drag takes " + std::to_string(kDragFrames + 1) + " frames";
        return Outcome::kFailed;
    }
    m_nDragFrame = 0;
    m_listsBeforeDrag.note();
    touchScreenDown(m_dragFrom[0], m_dragFrom[1]);
    return Outcome::kPending;
}

ScenarioDriver::Outcome ScenarioDriver::moveDrag()
{
    // Dispatch off drops the moves; the lift still clears the finger.
    ++m_nDragFrame;
    dragScreenStep(m_dragFrom, m_dragTo, m_nDragFrame, kDragFrames);
    if (m_nDragFrame < kDragFrames) return Outcome::kPending;
    m_nDragFrame = -1;
    return Outcome::kDone;
}

ScenarioDriver::Outcome ScenarioDriver::attemptShot(const Step& step, std::string& strWhy)
{
    // The picture is the screen as the step found it: a sweep tried again after a fault has pressed the
    // screen's controls, which may have opened tips over it.
    if (m_nStepFrames == 0) {
        mkdir(m_strShotFolder.c_str(), 0755);
        const std::string strFile = m_strShotFolder + "/" + step.words[1] + ".png";
        if (!CCOffscreenRenderer::saveScreenshot(strFile)) {
            strWhy = "the picture could not be written to " + strFile;
            return Outcome::kFailed;
        }
        CCLog("scenario: picture written to %s", strFile.c_str());
    }
    // What a picture shows is read: every text on it must read where it stands (ReadableScreen.h).
    if (!m_bShotRead) {
        std::vector<std::string> faults = readableFaults();
        if (!faults.empty()) {
            strWhy = "picture " + step.words[1] + " does not read: " + joinedFaults(faults);
            return m_nStepFrames + 1 < kShotReadFrames ? Outcome::kPending : Outcome::kFailed;
        }
        m_bShotRead = true;
    }
    // What a picture shows is pressed too: every control on it must take a press at its centre. A picture
    // taken while the touches are locked (a board coming in) shows nothing a finger could press.
    return sweepShown(LockedTouches::kSkip, strWhy);
}

ScenarioDriver::Outcome ScenarioDriver::attemptType(const Step& step, std::string& strWhy)
{
    CCIMEDispatcher* pKeyboard = CCIMEDispatcher::sharedDispatcher();
    if (!pKeyboard->getAttachedDelegate()) {
        strWhy = "no text field has the keyboard";
        return Outcome::kPending;
    }
    const std::string& strText = step.words[1];
    pKeyboard->dispatchInsertText(strText.data(), static_cast<int>(strText.size()));
    CCLog("scenario: the player types \"%s\"", strText.c_str());
    return Outcome::kDone;
}

bool ScenarioDriver::failsOnServerFaults(const Step& step, Outcome outcome,
                                         const std::vector<std::string>& faults)
{
    if (faults.empty()) return false;
    if (outcome != Outcome::kDone) return true;
    // The network thread may send the faulty request before the frame in which an earlier step holds:
    // the fault belongs to the step that waits for that request, so the steps before it go on.
    if (step.words[0] != "expect" || (step.words[1] != "request" && step.words[1] != "body")) return false;
    const std::string strPrefix = "request " + step.words[2] + "/" + step.words[3] + " (";
    return std::any_of(faults.begin(), faults.end(), [&strPrefix](const std::string& strFault) {
        return strFault.compare(0, strPrefix.size(), strPrefix) == 0;
    });
}

void ScenarioDriver::waitForNetwork()
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::instance();
    if (!pNet->isStarted()) return;
    // As the shell does in the rest between frames, what the network hands over is handled before the
    // frame, and so is the reply to a request that it sends: a chain of requests costs no frame a link.
    for (int nLink = 0; nLink < kLinksPerFrame; ++nLink) {
        waitForAnswers(pNet);
        if (!pNet->runMainWork(CCTime::monotonic() + NetWorkCtrl::kMainWorkBudgetSeconds)) return;
    }
}

void ScenarioDriver::waitForAnswers(NetWorkCtrl* pNet)
{
    if (isNetworkQuiet(pNet)) return;
    // The network thread passes its loop every few milliseconds, and each wait is for two passes:
    // whatever the thread would see by now (a reply, the peer's close) it has seen before the frame.
    pNet->setLoopInterval(kNetworkLoopMs);
    pNet->waitForNetPasses(2, kNetworkStallMs);
    // Requests queued while there is no connection wait for the game, not for the network thread.
    auto outstanding = [pNet]() {
        const NetEnvState eState = pNet->getNetState();
        return pNet->isTrans() || pNet->getNetTaskCount() > 0 || eState == NetEnvState::eConnecting ||
               eState == NetEnvState::eLoggingIn || eState == NetEnvState::eReconnecting;
    };
    // What is outstanding comes as main work, however long the machine takes, unless the server is done
    // with all the client sent and the network thread has read what it wrote: then it stays silent. A
    // connection being made is the network thread's to finish, whatever the server did.
    auto silent = [this, pNet]() {
        if (pNet->getNetTaskCount() > 0 || pNet->getNetState() == NetEnvState::eConnecting) return false;
        if (!m_server.isDoneWith(pNet->getNextSequence())) return false;
        pNet->waitForNetPasses(2, kNetworkStallMs);
        return !pNet->waitForMainWork(0);
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNetworkStallMs);
    while (outstanding()) {
        if (pNet->waitForMainWork(5) || silent() || std::chrono::steady_clock::now() > deadline) return;
    }
}

bool ScenarioDriver::isNetworkQuiet(NetWorkCtrl* pNet) const
{
    // Nothing in flight either way: the server answered all the client sent, wrote nothing the client has
    // not read and handed over, and the main thread has it all. Passes of the network thread could show
    // nothing more, and most frames of a run are like this; waiting for them anyway cost every frame a
    // few milliseconds of real time.
    if (pNet->getNetState() != NetEnvState::eLoggedIn || pNet->isTrans() || pNet->getNetTaskCount() > 0) return false;
    if (!m_server.isClientConnected() || !m_server.isDoneWith(pNet->getNextSequence())) return false;
    if (m_server.bytesWrittenOnConnection() != pNet->getBytesTakenOnConnection()) return false;
    return !pNet->waitForMainWork(0);
}

void ScenarioDriver::fail(const Step& step, const std::string& strWhy)
{
    m_bFailed = true;
    std::vector<std::string> lastLines;
    {
        std::lock_guard<std::mutex> lock(m_logMutex);
        const size_t nFrom = m_log.size() > kLogLinesShown ? m_log.size() - kLogLinesShown : 0;
        lastLines.assign(m_log.begin() + static_cast<std::ptrdiff_t>(nFrom), m_log.end());
    }
    const std::string strScene = runningSceneName();
    std::fprintf(stderr, "scenario: FAILED at %s: %s\n", stepName(step).c_str(), strWhy.c_str());
    std::fprintf(stderr, "scenario: running scene: %s\n", strScene.empty() ? "none" : strScene.c_str());
    std::fprintf(stderr, "scenario: shown layouts: %s\n", joined(shownLayoutNames()).c_str());
    std::fprintf(stderr, "scenario: last log lines:\n");
    for (const std::string& strLine : lastLines) std::fprintf(stderr, "    %s\n", strLine.c_str());
    std::fflush(stderr);
}

std::string ScenarioDriver::stepName(const Step& step) const
{
    return "step " + std::to_string(m_nStep + 1) + " (line " + std::to_string(step.line) + ": " + step.text +
           ")";
}

}  // namespace scenario

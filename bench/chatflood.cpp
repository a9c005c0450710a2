// The client while other players flood the chat: resident size and frame time as 60 lines of 24,000 line
// feeds each arrive with the chat window open, as 60 lines whose second head is named by 20,000 line feeds
// arrive with it open, and as 3,000 lines of 20 KB arrive with it closed, then while the window opens. Lines reach the chat module as the network hands a push on; each frame is
// timed on its own (CPU time of the main thread), the delivery of the lines that arrive before it
// included, with the page faults in it. Peak resident size is per process, so each flood runs in a
// process of its own.
// Usage: bench_chatflood. On a busy machine, count each frame's instructions instead, which the load does
// not move: valgrind --tool=callgrind --dump-after='*Harness::step*' bench_chatflood writes one profile
// per frame (per process), whose "summary:" line is the frame's count.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "CoreNetwork/Protocol/Kernel/RequestSink.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameChat/ChatPayload.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "support/ChildProcess.h"
#include "support/FeatureWorld.h"
#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/Harness.h"

namespace {

const double kFrameBudgetSeconds = 1.0 / 30;
const double kResidentGoalBytes = 80e6;
const long long kOwnId = 10001;
const long long kSenderId = 666;
// Frames after the last line: the drain timer hands cached lines on once a second.
const int kFramesAfter = 90;

// Page faults of the thread so far: memory the system hands out page by page on first touch is much of
// a frame's time on a busy machine.
long threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0) return std::strtod(line.c_str() + 6, nullptr) * 1024;
    }
    return 0;
}

CCSymbolMsgHeadLink* headNaming(long long llId, const std::string& strName)
{
    CCSymbolMsgHeadLink* pHead = CCSymbolMsgHeadLink::newMsgHeadLinkSymbol();
    pHead->setChatInfo(CCSymbolMsgHeadLink::MSG_HEAD_WORLD, llId, strName, 0, 0, 0, "");
    return pHead;
}

// A line as another player's client writes it: the head, then the text; a hostile client puts a second
// head after it, naming whom it likes.
ChatProtocol::ChatInfo floodLine(const std::string& strText, const std::string& strForgedName = "")
{
    CCSymbolEditor editor;
    editor.pushSymbol(headNaming(kSenderId, "Mallory"));
    editor.addUTF8String(strText.c_str());
    if (!strForgedName.empty()) editor.pushSymbol(headNaming(20002, strForgedName));
    ChatProtocol::ChatInfo info;
    info.present = 1;
    info.chatType = 1;
    info.content = ChatPayload::write(&editor);
    info.senderId = kSenderId;
    info.senderName = "Mallory";
    return info;
}

void deliver(const ChatProtocol::ChatInfo& info)
{
    ChatProtocol::msgContainer().notifyInterface(
        [&info](ChatProtocol::IMsgEvent* pListener) { pListener->msgSendPushToOnline(info); });
}

// A frame's CPU time and the page faults in it.
struct Frame
{
    double seconds = 0;
    long faults = 0;
};

struct Result
{
    double peakBytes = 0;
    // Seconds of every frame of the flood, and the frame the worst was.
    bench::Spread floodFrames;
    Frame worstFloodFrame;
    // Seconds of the frames from the opening until a second after the window shows.
    bench::Spread openingFrames;
    Frame worstOpeningFrame;
    int frames = 0;
    // Frames from the first with a line waiting for its layout to the first with none waiting.
    int framesWaiting = 0;
};

Frame worse(const Frame& one, const Frame& other)
{
    return other.seconds > one.seconds ? other : one;
}

Frame worstOf(const std::vector<Frame>& frames)
{
    Frame worst;
    for (const Frame& frame : frames) worst = worse(worst, frame);
    return worst;
}

class Flood
{
public:
    Flood()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, static_cast<float>(kFrameBudgetSeconds), kOwnId);
        // No server: the requests the window sends (world chat open and close) go nowhere.
        m_previousSink = protocol::setRequestSink(
            [](int, int, const char*, std::size_t, protocol::ReplyHandler, std::function<void()>) {});
        chat()->startRun();
    }
    ~Flood()
    {
        chat()->stopRun();
        protocol::setRequestSink(std::move(m_previousSink));
    }

    static ChatManager* chat() { return Singleton<ChatManager>::instance(); }
    static ChatPanel* panel() { return Singleton<ChatPanel>::instanceInit(); }

    // One frame, with the lines that arrive before it, timed.
    Frame frame(const std::function<void()>& arrive)
    {
        const double start = bench::threadSeconds();
        const long startFaults = threadPageFaults();
        if (arrive) arrive();
        m_harness.step(1);
        const Frame timed{bench::threadSeconds() - start, threadPageFaults() - startFaults};
        const bool bWaiting = panel()->getWaitingLineCount() > 0;
        if (bWaiting && m_nFirstWaiting < 0) m_nFirstWaiting = m_nFrames;
        if (!bWaiting && m_nFirstWaiting >= 0 && m_nLastWaiting < m_nFirstWaiting) m_nLastWaiting = m_nFrames;
        ++m_nFrames;
        return timed;
    }
    int framesWaiting() const { return m_nLastWaiting > m_nFirstWaiting ? m_nLastWaiting - m_nFirstWaiting : 0; }
    // Appends the frames until the window shows; false when it does not show.
    bool openWindow(std::vector<Frame>& frames)
    {
        panel()->pushUIBoard(false, nullptr, true, true);
        for (int i = 0; i < 30 && !panel()->isOpened(); ++i) frames.push_back(frame(nullptr));
        return panel()->isOpened();
    }

private:
    cocos2d::testing::Harness m_harness;
    protocol::RequestSink m_previousSink;
    int m_nFrames = 0;
    int m_nFirstWaiting = -1;
    int m_nLastWaiting = -1;
};

bench::Spread secondsOf(const std::vector<Frame>& frames)
{
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(frame.seconds);
    return bench::spreadOf(values);
}

// 60 lines at once, the window open.
Result floodOpenWindowWith(const ChatProtocol::ChatInfo& line)
{
    Result result;
    Flood flood;
    std::vector<Frame> opening;
    if (!flood.openWindow(opening)) return result;
    std::vector<Frame> frames{flood.frame([&line]() {
        for (int i = 0; i < 60; ++i) deliver(line);
    })};
    for (int i = 0; i < kFramesAfter; ++i) frames.push_back(flood.frame(nullptr));
    result.worstFloodFrame = worstOf(frames);
    result.floodFrames = secondsOf(frames);
    result.frames = static_cast<int>(frames.size());
    result.framesWaiting = flood.framesWaiting();
    result.peakBytes = peakResidentBytes();
    return result;
}

// 60 lines of 24,000 line feeds.
Result floodOpenWindow()
{
    return floodOpenWindowWith(floodLine(std::string(24000, '\n')));
}

// 60 lines whose second head is named by 20,000 line feeds.
Result floodForgedHeads()
{
    return floodOpenWindowWith(floodLine("x", std::string(20000, '\n')));
}

// 3,000 lines of 20 KB, a hundred a frame, the window closed; then the window opens.
Result floodClosedWindow()
{
    Result result;
    Flood flood;
    // About 15,000 characters, 20 KB as the Base64 text of the line.
    std::string strText;
    while (strText.size() < 15000) strText += "flood text ";
    const ChatProtocol::ChatInfo line = floodLine(strText);
    std::vector<Frame> frames;
    for (int i = 0; i < 30; ++i) {
        frames.push_back(flood.frame([&line]() {
            for (int j = 0; j < 100; ++j) deliver(line);
        }));
    }
    for (int i = 0; i < kFramesAfter; ++i) frames.push_back(flood.frame(nullptr));
    result.worstFloodFrame = worstOf(frames);
    result.floodFrames = secondsOf(frames);
    result.frames = static_cast<int>(frames.size());
    std::vector<Frame> opening;
    if (!flood.openWindow(opening)) {
        result.worstOpeningFrame.seconds = -1;
        return result;
    }
    // The first drain of what waited, a second after the opening.
    for (int i = 0; i < kFramesAfter; ++i) opening.push_back(flood.frame(nullptr));
    result.worstOpeningFrame = worstOf(opening);
    result.openingFrames = secondsOf(opening);
    result.framesWaiting = flood.framesWaiting();
    result.peakBytes = peakResidentBytes();
    return result;
}

// In a process of its own, with the log quiet.
bool runApart(Result (*scenario)(), Result& result)
{
    return bench::runApart<Result>(result, [scenario]() {
        bench::QuietLog quiet;
        return scenario();
    });
}

// The frame times as shares of the budget, every frame held to it: the line's median and worst both.
std::string againstBudget(const bench::Spread& seconds)
{
    bench::Spread shares = seconds;
    shares.min /= kFrameBudgetSeconds;
    shares.median /= kFrameBudgetSeconds;
    shares.max /= kFrameBudgetSeconds;
    bench::Goal goal;
    goal.atMost = 1.0;
    goal.worstToo = true;
    return "of the budget " + bench::formatRatioSpread(shares, goal, true);
}

std::string againstResidentGoal(double bytes)
{
    return std::string("goal < ") + bench::formatBytes(kResidentGoalBytes) + " " +
           bench::verdict(bytes < kResidentGoalBytes);
}

void report(const std::string& name, const Result& result, bool opening)
{
    bench::printFigureLine("chat flood " + name + ", resident peak", bench::formatBytes(result.peakBytes),
                           "whole process", againstResidentGoal(result.peakBytes));
    bench::printFigureLine("chat flood " + name + ", worst frame", bench::formatSeconds(result.worstFloodFrame.seconds),
                           "median " + bench::formatSeconds(result.floodFrames.median) + " of " +
                               std::to_string(result.frames) + " frames; " +
                               std::to_string(result.worstFloodFrame.faults) + " page faults in the worst" +
                               (opening ? "" : "; laid out over " + std::to_string(result.framesWaiting) + " frames"),
                           againstBudget(result.floodFrames));
    if (opening) {
        bench::printFigureLine("chat flood " + name + ", opening the window",
                               bench::formatSeconds(result.worstOpeningFrame.seconds),
                               "worst frame until a second after it shows; " +
                                   std::to_string(result.worstOpeningFrame.faults) + " page faults in it; laid out over " +
                                   std::to_string(result.framesWaiting) + " frames",
                               againstBudget(result.openingFrames));
    }
}

}  // namespace

int main()
{
    Result open;
    Result forged;
    Result closed;
    if (!runApart(&floodOpenWindow, open) || !runApart(&floodForgedHeads, forged) ||
        !runApart(&floodClosedWindow, closed)) {
        std::fprintf(stderr, "a flood failed in its process\n");
        return 1;
    }
    report("of 60 lines of 24,000 line feeds, window open", open, false);
    report("of 60 lines with a second head of 20,000 line feeds, window open", forged, false);
    report("of 3,000 lines of 20 KB, window closed", closed, true);
    return 0;
}

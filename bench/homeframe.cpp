// The frames a player feels at the change from the login screen to the home screen: the client logs in at
// the scripted game server in real time at 30 frames a second, in its window when a display is there
// (tools/run-bench.sh gives it one without a screen), else headless; each frame's CPU time on the main
// thread is taken from the start of one frame to the start of the next, so it holds the frame's scene
// work, its drawing into the window and the replies handled while it rests. The figure of a run is the
// worst frame from the tap that logs in until the home screen has stood a few frames: no frame of the
// change may be dropped, so it is held to the budget at the median and in every run. Each run is a
// process of its own (this program run again with --one-run), since the client starts once per process.
// Usage: bench_homeframe --server PROGRAM --version VERSION [--runs=N] [--headless]

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CCHugePages.h"
#include "ClientShell.h"
#include "DesktopWindow.h"
#include "support/FigureReport.h"
#include "support/GameServerProcess.h"
#include "testing/TempDir.h"

namespace {

// The client logs a line with this once the home screen is built (its figures).
const char* const kHomeShownLine = "; figures: ";
// Frames of the home screen timed after the one that built it; the run ends after them.
const unsigned int kFramesAfterHome = 10;
const unsigned int kMostFrames = 1800;
const double kFrameBudgetSeconds = 1.0 / 30;
const bench::Goal kChangeGoal{1.0, 0, true};

std::string argumentAfter(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return "";
}

bool hasArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

int runsArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--runs=", 7) == 0) return std::atoi(argv[i] + 7);
    return 7;
}

// Times every frame on the main thread's CPU clock and notes the frame whose work built the home screen.
class FrameTimer : public IShellDriver
{
public:
    bool beforeFrame(unsigned int frame) override
    {
        const double now = bench::threadSeconds();
        if (frame > 1) m_costs.push_back(now - m_dFrameStart);
        m_dFrameStart = now;
        m_uFrame = frame;
        return m_uHomeFrame == 0 || frame <= m_uHomeFrame + kFramesAfterHome;
    }
    void afterFrame(unsigned int) override {}
    void onLogLine(const char* pszLine) override
    {
        if (m_uHomeFrame == 0 && std::strstr(pszLine, kHomeShownLine)) m_uHomeFrame = m_uFrame;
    }
    int getExitStatus() const override { return 0; }

    unsigned int homeFrame() const { return m_uHomeFrame; }
    // The CPU seconds of frame n (counted from 1) are at n - 1.
    const std::vector<double>& costs() const { return m_costs; }

private:
    double m_dFrameStart = 0;
    unsigned int m_uFrame = 0;
    unsigned int m_uHomeFrame = 0;
    std::vector<double> m_costs;
};

// One run in this process: prints "home FRAME worst SECONDS at FRAME" on standard output; 1 when the home
// screen never came.
int runOnce(int argc, char** argv)
{
    cocos2d::ccSetUpStartUpHeap();
    std::vector<std::string> args = bench::loginArguments(
        argv[0], argumentAfter(argc, argv, "--address"), argumentAfter(argc, argv, "--document"),
        argumentAfter(argc, argv, "--writable"), kMostFrames);
    const bool window = !hasArgument(argc, argv, "--headless");
    if (window) args.push_back("--window");
    std::vector<char*> shellArgv;
    for (std::string& arg : args) shellArgv.push_back(&arg[0]);
    shellArgv.push_back(nullptr);
    ShellOptions options;
    std::string strWhy;
    if (parseShellOptions(static_cast<int>(args.size()), shellArgv.data(), options) != ParseResult::kRun ||
        !checkResourceFolder(options, strWhy)) {
        std::fprintf(stderr, "the client's options were refused %s\n", strWhy.c_str());
        return 1;
    }
    std::unique_ptr<DesktopWindow> pWindow;
    if (window) {
        pWindow =
            DesktopWindow::open(static_cast<int>(options.width), static_cast<int>(options.height), strWhy);
        if (!pWindow) {
            std::fprintf(stderr, "no window: %s\n", strWhy.c_str());
            return 1;
        }
    }
    FrameTimer timer;
    runClientShell(options, &timer, pWindow.get());
    const std::vector<double>& costs = timer.costs();
    if (timer.homeFrame() == 0 || costs.size() < timer.homeFrame() + kFramesAfterHome) return 1;
    double worst = 0;
    unsigned int worstFrame = 0;
    for (unsigned int frame = bench::kLoginTapFrame; frame <= timer.homeFrame() + kFramesAfterHome; ++frame) {
        if (costs[frame - 1] > worst) {
            worst = costs[frame - 1];
            worstFrame = frame;
        }
    }
    std::printf("home %u worst %.9f at %u\n", timer.homeFrame(), worst, worstFrame);
    std::fflush(stdout);
    return 0;
}

struct RunResult
{
    double worstSeconds = -1;
    // The worst frame counted from the frame that built the home screen.
    int worstAfterHome = 0;
};

// This program again with --one-run, its log dropped and its one line read.
RunResult runChild(const char* self, const bench::GameServerProcess& server, const std::string& writable,
                   bool headless)
{
    std::vector<std::string> args = {self,         "--one-run",       "--address",  server.address(),
                                     "--document", server.document(), "--writable", writable};
    if (headless) args.push_back("--headless");
    RunResult result;
    pid_t pid = -1;
    FILE* pOutput = bench::startClient(args, false, pid);
    if (!pOutput) return result;
    unsigned int home = 0;
    unsigned int at = 0;
    double worst = -1;
    char line[256];
    while (std::fgets(line, sizeof line, pOutput))
        std::sscanf(line, "home %u worst %lf at %u", &home, &worst, &at);
    std::fclose(pOutput);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return result;
    result.worstSeconds = worst;
    result.worstAfterHome = static_cast<int>(at) - static_cast<int>(home);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (hasArgument(argc, argv, "--one-run")) return runOnce(argc, argv);
    const std::string program = argumentAfter(argc, argv, "--server");
    const std::string version = argumentAfter(argc, argv, "--version");
    if (program.empty() || version.empty()) {
        std::fprintf(stderr, "usage: %s --server PROGRAM --version VERSION [--runs=N] [--headless]\n",
                     argv[0]);
        return 2;
    }
    const char* display = std::getenv("DISPLAY");
    const bool headless = hasArgument(argc, argv, "--headless") || !display || !*display;
    bench::GameServerProcess server(program, version);
    if (!server.isUp()) {
        std::fprintf(stderr, "the scripted game server %s did not start\n", program.c_str());
        return 1;
    }
    cocos2d::testing::TempDir writable;
    std::vector<double> seconds;
    std::vector<double> shares;
    std::string where;
    for (int run = 0; run < runsArgument(argc, argv); ++run) {
        const RunResult result = runChild("/proc/self/exe", server, writable.path(), headless);
        if (result.worstSeconds < 0) {
            std::fprintf(stderr, "the client failed or never showed the home screen\n");
            return 1;
        }
        seconds.push_back(result.worstSeconds);
        shares.push_back(result.worstSeconds / kFrameBudgetSeconds);
        where += (run ? "," : "") + std::to_string(result.worstAfterHome);
    }
    const bench::Spread spread = bench::spreadOf(seconds);
    bench::printFigureLine(
        std::string("login -> home screen, worst frame, ") + (headless ? "headless" : "window"),
        bench::formatSeconds(spread.median) + " (frames after home: " + where + ")",
        "frame budget " + bench::formatSeconds(kFrameBudgetSeconds),
        "share " + bench::formatRatioSpread(bench::spreadOf(shares), kChangeGoal, true));
    return 0;
}

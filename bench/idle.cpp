// CPU per frame of the client idling on the home screen, in a window against headless: the client program
// logs in at the scripted game server (the program tools/run-client.sh starts), reaches the home screen and
// stays there, in real time at 30 frames a second. The CPU time of the client's threads is read twice in
// the same run, on the home screen, and its growth over the frames between is the cost of an idle frame,
// with start-up and login left out. The window needs a display (DISPLAY);
// tools/run-bench.sh gives it one without a screen.
// Usage: bench_idle --server PROGRAM --version VERSION [--runs=N]

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/FigureReport.h"
#include "support/GameServerProcess.h"
#include "testing/TempDir.h"

namespace {

// The client logs a line with this once the home screen is drawn (its figures); the replies and moves after
// it settle within kSettleFrames, then the CPU of kIdleCycles of the screen's cycle is read. A run is cut
// short once read; kMostFrames bounds it.
const char* const kHomeShownLine = "; figures: ";
const int kHomeWithinSeconds = 60;
const int kSettleFrames = 90;
// The home screen's two tilting buttons stand still for 3 s and turn for 1.2 s, and only a turn's frames
// draw much: a span of whole cycles holds as many turning frames wherever it starts, so the figure is the
// long-run one. 150 frames had held one turn or two by chance: 0.41 to 0.67 ms on the same client.
const double kHomeCycleSeconds = 4.2;
const int kIdleCycles = 3;
const int kMostFrames = 3600;
const double kFrameBudgetSeconds = 1.0 / 30;
const bench::Goal kIdleWindowGoal{0.05, 0};
// The window's idle frame against the same frame headless: drawing what changed and handing it over.
const bench::Goal kIdleRatioGoal{2.0, 0};

std::string argumentAfter(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return "";
}

int runsArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--runs=", 7) == 0) return std::atoi(argv[i] + 7);
    return 3;
}

// The CPU time of every thread of the process so far, in seconds (the scheduler's count, to the
// nanosecond); negative when the process is gone.
double processCpuSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* pDir = opendir(tasks.c_str());
    if (!pDir) return -1;
    double seconds = 0;
    while (const dirent* pEntry = readdir(pDir)) {
        if (pEntry->d_name[0] == '.') continue;
        FILE* pStat = std::fopen((tasks + "/" + pEntry->d_name + "/schedstat").c_str(), "r");
        if (!pStat) continue;
        unsigned long long nanoseconds = 0;
        if (std::fscanf(pStat, "%llu", &nanoseconds) == 1) seconds += nanoseconds / 1e9;
        std::fclose(pStat);
    }
    closedir(pDir);
    return seconds;
}

// The client's CPU seconds per idle frame, read within one run: once it has stood on the home screen for
// a while, and again kIdleCycles of its cycle later; negative when it failed. Two separate runs would
// differ by their start-ups' costs, which vary by more than the idle frames between them cost.
double idleSecondsPerFrame(const bench::GameServerProcess& server, const std::string& writable, bool window)
{
    std::vector<std::string> args =
        bench::loginArguments(GAME_CLIENT_PATH, server.address(), server.document(), writable, kMostFrames);
    if (window) args.push_back("--window");
    pid_t pid = -1;
    FILE* pOutput = bench::startClient(args, true, pid);
    if (!pOutput) return -1;
    // The log is read to its end meanwhile, so the client never waits on a full pipe.
    std::atomic<bool> home{false};
    std::thread reader([pOutput, &home]() {
        char line[1024];
        while (std::fgets(line, sizeof line, pOutput))
            if (std::strstr(line, kHomeShownLine)) home = true;
    });
    const auto start = std::chrono::steady_clock::now();
    while (!home && std::chrono::steady_clock::now() - start < std::chrono::seconds(kHomeWithinSeconds))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    double perFrame = -1;
    if (home) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleFrames * kFrameBudgetSeconds));
        const auto from = std::chrono::steady_clock::now();
        const double before = processCpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(kIdleCycles * kHomeCycleSeconds));
        const double after = processCpuSeconds(pid);
        const double frames = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count() /
                              kFrameBudgetSeconds;
        if (before >= 0 && after >= before) perFrame = (after - before) / frames;
    }
    // Still running when it was read: the run is ended here, its exit status of no interest.
    int status = 0;
    const bool exited = waitpid(pid, &status, WNOHANG) == pid;
    if (!exited) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        perFrame = -1;
    }
    reader.join();
    std::fclose(pOutput);
    return perFrame;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string program = argumentAfter(argc, argv, "--server");
    const std::string version = argumentAfter(argc, argv, "--version");
    if (program.empty() || version.empty()) {
        std::fprintf(stderr, "usage: %s --server PROGRAM --version VERSION [--runs=N]\n", argv[0]);
        return 2;
    }
    const char* display = std::getenv("DISPLAY");
    const bool window = display && *display;
    if (!window) std::printf("(no idle window figure: no display, DISPLAY is not set)\n");
    bench::GameServerProcess server(program, version);
    if (!server.isUp()) {
        std::fprintf(stderr, "the scripted game server %s did not start\n", program.c_str());
        return 1;
    }
    cocos2d::testing::TempDir writable;
    std::vector<double> headless;
    std::vector<double> windowed;
    std::vector<double> shares;
    std::vector<double> ratios;
    for (int run = 0; run < runsArgument(argc, argv); ++run) {
        double perFrame[2] = {0, 0};
        for (int side = 0; side < (window ? 2 : 1); ++side) {
            perFrame[side] = idleSecondsPerFrame(server, writable.path(), side == 1);
            if (perFrame[side] < 0) {
                std::fprintf(stderr, "the client failed, could not run or never showed the home screen%s\n",
                             side == 1 ? " in a window" : "");
                return 1;
            }
        }
        headless.push_back(perFrame[0]);
        if (!window) continue;
        windowed.push_back(perFrame[1]);
        shares.push_back(perFrame[1] / kFrameBudgetSeconds);
        ratios.push_back(perFrame[0] > 0 ? perFrame[1] / perFrame[0] : 0);
    }
    const bench::Spread still = bench::spreadOf(headless);
    if (!window) {
        bench::printFigureLine("idle home screen, CPU per frame",
                               "headless " + bench::formatSeconds(still.median), "no window", "");
        return 0;
    }
    const bench::Spread shown = bench::spreadOf(windowed);
    bench::printFigureLine(
        "idle home screen, CPU per frame",
        "window " + bench::formatSeconds(shown.median) + " [" + bench::formatSeconds(shown.min) + " .. " +
            bench::formatSeconds(shown.max) + "]",
        "headless " + bench::formatSeconds(still.median) + " [" + bench::formatSeconds(still.min) + " .. " +
            bench::formatSeconds(still.max) + "]",
        "window / headless " + bench::formatRatioSpread(bench::spreadOf(ratios), kIdleRatioGoal) +
            "; window's share of the frame budget " +
            bench::formatRatioSpread(bench::spreadOf(shares), kIdleWindowGoal, true));
    return 0;
}

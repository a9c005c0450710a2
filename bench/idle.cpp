// CPU per frame of the client idling on the home screen, in a window against headless: the client program
// logs in at the scripted game server (the program tools/run-client.sh starts), reaches the home screen and
// stays there, in real time at 30 frames a second. Each side runs twice, for a shorter and a longer stay;
// the difference of the two runs' CPU time (user + system of the child) divided by the frames between them
// is the cost of an idle frame, with start-up and login left out. The window needs a display (DISPLAY);
// tools/run-bench.sh gives it one without a screen.
// Usage: bench_idle --server PROGRAM --version VERSION [--runs=N]

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildCost.h"
#include "support/FigureReport.h"
#include "testing/TempDir.h"

extern char** environ;

namespace {

// The home screen is up by frame 330 in real time (the road test's picture of it); the shorter stay ends
// well after, the longer one adds the idle frames measured.
const int kShortFrames = 420;
const int kIdleFrames = 150;
const double kFrameBudgetSeconds = 1.0 / 30;
const bench::Goal kIdleWindowGoal{0.05, 0};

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

// The scripted game server on a free port, its standard input held open (it stops at "quit").
class GameServer
{
public:
    GameServer(const std::string& program, const std::string& version)
    {
        int out[2];
        int in[2];
        if (pipe(out) != 0 || pipe(in) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        std::vector<std::string> args = {program, "0", "--version-document", version};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(&arg[0]);
        argv.push_back(nullptr);
        const bool started = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(in[0]);
        m_nInput = in[1];
        m_pOutput = fdopen(out[0], "r");
        if (!started || !m_pOutput) return;
        // "scripted game server on 127.0.0.1:PORT", then "version document at URL".
        char line[512];
        if (!std::fgets(line, sizeof(line), m_pOutput)) return;
        const char* colon = std::strrchr(line, ':');
        m_strAddress = colon ? "127.0.0.1:" + std::to_string(std::atoi(colon + 1)) : "";
        if (!std::fgets(line, sizeof(line), m_pOutput)) return;
        const char* at = std::strstr(line, " at ");
        m_strDocument = at ? std::string(at + 4) : "";
        while (!m_strDocument.empty() && (m_strDocument.back() == '\n' || m_strDocument.back() == '\r'))
            m_strDocument.pop_back();
        // The rest (a line per request) is read and dropped, so the server never waits on a full pipe.
        m_drain = std::thread([this]() {
            char rest[512];
            while (std::fgets(rest, sizeof(rest), m_pOutput)) {
            }
        });
    }
    ~GameServer()
    {
        if (m_nInput >= 0) {
            const char quit[] = "quit\n";
            if (write(m_nInput, quit, sizeof(quit) - 1) < 0) kill(m_pid, SIGTERM);
            close(m_nInput);
        }
        if (m_pid > 0) waitpid(m_pid, nullptr, 0);
        if (m_drain.joinable()) m_drain.join();
        if (m_pOutput) std::fclose(m_pOutput);
    }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool isUp() const { return !m_strAddress.empty() && !m_strDocument.empty(); }
    const std::string& address() const { return m_strAddress; }
    const std::string& document() const { return m_strDocument; }

private:
    pid_t m_pid = -1;
    int m_nInput = -1;
    FILE* m_pOutput = nullptr;
    std::thread m_drain;
    std::string m_strAddress;
    std::string m_strDocument;
};

// The client's CPU seconds for a run of that many frames in real time; negative when it failed.
double clientSeconds(const GameServer& server, const std::string& writable, int frames, bool window)
{
    std::vector<std::string> args = {GAME_CLIENT_PATH, "--resources", GAME_RESOURCE_ROOT, "--writable", writable,
                                     "--server", server.address(), "--setting",
                                     "OuterServerListUrl=" + server.document(), "--tap", "90:480,540", "--frames",
                                     std::to_string(frames)};
    if (window) args.push_back("--window");
    return bench::costOf(args, {"GAME_ACCOUNT_TOKEN=bench-account"}).seconds;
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
    GameServer server(program, version);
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
            const double shorter = clientSeconds(server, writable.path(), kShortFrames, side == 1);
            const double longer = clientSeconds(server, writable.path(), kShortFrames + kIdleFrames, side == 1);
            if (shorter < 0 || longer < 0) {
                std::fprintf(stderr, "the client failed or could not run%s\n", side == 1 ? " in a window" : "");
                return 1;
            }
            perFrame[side] = (longer - shorter) / kIdleFrames;
        }
        headless.push_back(perFrame[0]);
        if (!window) continue;
        windowed.push_back(perFrame[1]);
        shares.push_back(perFrame[1] / kFrameBudgetSeconds);
        ratios.push_back(perFrame[0] > 0 ? perFrame[1] / perFrame[0] : 0);
    }
    const bench::Spread still = bench::spreadOf(headless);
    if (!window) {
        bench::printFigureLine("idle home screen, CPU per frame", "headless " + bench::formatSeconds(still.median),
                               "no window", "");
        return 0;
    }
    const bench::Spread shown = bench::spreadOf(windowed);
    bench::printFigureLine("idle home screen, CPU per frame",
                           "window " + bench::formatSeconds(shown.median) + " [" + bench::formatSeconds(shown.min) +
                               " .. " + bench::formatSeconds(shown.max) + "]",
                           "headless " + bench::formatSeconds(still.median) + " [" +
                               bench::formatSeconds(still.min) + " .. " + bench::formatSeconds(still.max) + "]",
                           "window / headless " + bench::formatRatioSpread(bench::spreadOf(ratios), bench::Goal()) +
                               "; window's share of the frame budget " +
                               bench::formatRatioSpread(bench::spreadOf(shares), kIdleWindowGoal, true));
    return 0;
}

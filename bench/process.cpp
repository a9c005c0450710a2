// Start-up as a whole process: the client launched for one frame in virtual time (settings, texts,
// every table, modules, scripts and the first scene, then exit) against a program that only reads and
// parses the same setting, text and table files, each a fresh process, in CPU time (user + system) of
// the child. Runs alternate between the two so that a busy moment of the machine falls on both. Two
// floors show what comes before any data: process start and dynamic linking (the client asked for its
// usage, the parse program given no files), and the client's start-up on tables without rows (all it
// does besides loading them). Each side's median page faults are printed beside its time, and on every
// start-up line each side's time as its process floor plus what comes on top.
// Usage: bench_process [--runs=N].

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <memory>
#include <string>
#include <vector>

#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/TempDir.h"

namespace {

const int kFactors[] = {100, 1000};
// Start-up may cost at most this much more CPU than parsing its files, on the generated tables.
const bench::Goal kProcessGoal{1.2, 0};

struct Command
{
    std::vector<std::string> arguments;
};

// What one run of a command cost: CPU seconds (user + system) and page faults. On a virtual machine a
// fault can cost tens of microseconds, so the faults of a run (each page a process touches first)
// explain much of its time.
struct RunCost
{
    double seconds;
    double faults;
};

// One run of the command, its output dropped; negative seconds when it failed. Spawned without copying
// this process's memory map, so the child's time is its own start.
RunCost costOf(const Command& command)
{
    std::vector<char*> argv;
    for (const std::string& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return {-1, 0};
    }
    int status = 0;
    struct rusage usage;
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {-1, 0};
    }
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_minflt + usage.ru_majflt)};
}

struct Pair
{
    std::string label;
    Command measured;
    Command baseline;
    bool judged;
    std::vector<double> measuredSeconds;
    std::vector<double> baselineSeconds;
    std::vector<double> measuredFaults;
    std::vector<double> baselineFaults;
};

int runsArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            return std::atoi(argv[i] + 7);
        }
    }
    return 15;
}

// The client for one frame; its game server is a closed port on this machine, so no connection leaves it.
Command clientStartUp(const std::string& root, const std::string& writable)
{
    return {{GAME_CLIENT_PATH, "--resources", root, "--writable", writable, "--frames", "1", "--fast", "--server",
             "127.0.0.1:9"}};
}

Pair startUpPair(const std::string& label, const std::string& root, const std::string& writable, bool judged)
{
    Pair pair{label, clientStartUp(root, writable), {{GAME_PARSE_ONLY_PATH, root}}, judged, {}, {}, {}, {}};
    for (const std::string& file : bench::startUpFiles()) pair.baseline.arguments.push_back(file);
    return pair;
}

// A copy of the shipped resources whose tables have the rows the size gives.
bool writeResources(const std::string& shipped, const std::string& root, const bench::TableSize& size)
{
    std::error_code error;
    std::filesystem::copy(shipped, root,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          error);
    return !error && bench::writeScaledData(shipped, root, size);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = runsArgument(argc, argv);
    const std::vector<std::string> files = bench::startUpFiles();
    const std::string shipped = GAME_RESOURCE_ROOT "/";
    cocos2d::testing::TempDir writable;
    std::vector<Pair> pairs;
    pairs.push_back({"process floor (no data)", {{GAME_CLIENT_PATH, "--help"}}, {{GAME_PARSE_ONLY_PATH, shipped}},
                     false, {}, {}, {}, {}});
    std::vector<std::unique_ptr<cocos2d::testing::TempDir>> folders;
    std::vector<bench::TableSize> sizes(1);
    for (int factor : kFactors) {
        sizes.emplace_back();
        sizes.back().factor = factor;
    }
    for (const bench::TableSize& size : sizes) {
        folders.emplace_back(new cocos2d::testing::TempDir());
        const std::string root = folders.back()->path();
        if (!writeResources(shipped, root, size)) {
            std::fprintf(stderr, "could not write the data set of %s\n", size.name().c_str());
            return 1;
        }
        if (size.factor == 0) {
            pairs.push_back(startUpPair("client start-up on tables without rows", root, writable.path(), false));
            pairs.push_back(startUpPair("process start-up, shipped data (" +
                                            bench::formatBytes(static_cast<double>(bench::totalBytes(shipped, files))) +
                                            ")",
                                        shipped, writable.path(), false));
        } else {
            pairs.push_back(startUpPair("process start-up, " + size.name() + " (" +
                                            bench::formatBytes(static_cast<double>(bench::totalBytes(root, files))) + ")",
                                        root, writable.path(), true));
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (Pair& pair : pairs) {
            // Which of the two goes first alternates from run to run.
            const bool measuredFirst = run % 2 == 0;
            const RunCost first = costOf(measuredFirst ? pair.measured : pair.baseline);
            const RunCost second = costOf(measuredFirst ? pair.baseline : pair.measured);
            if (first.seconds < 0 || second.seconds < 0) {
                std::fprintf(stderr, "%s: a command failed or could not run\n", pair.label.c_str());
                return 1;
            }
            const RunCost& measured = measuredFirst ? first : second;
            const RunCost& baseline = measuredFirst ? second : first;
            pair.measuredSeconds.push_back(measured.seconds);
            pair.baselineSeconds.push_back(baseline.seconds);
            pair.measuredFaults.push_back(measured.faults);
            pair.baselineFaults.push_back(baseline.faults);
        }
    }
    // Each start-up side is printed as its floor (the process floor's median, the first pair) plus what
    // comes on top, so the shipped-size figure shows how much of it is process start and linking.
    const double clientFloor = bench::spreadOf(pairs.front().measuredSeconds).median;
    const double parseFloor = bench::spreadOf(pairs.front().baselineSeconds).median;
    for (const Pair& pair : pairs) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < pair.measuredSeconds.size(); ++i) {
            ratios.push_back(pair.measuredSeconds[i] / pair.baselineSeconds[i]);
        }
        const bool isFloor = &pair == &pairs.front();
        const auto side = [isFloor](const std::vector<double>& seconds, double floor,
                                    const std::vector<double>& faults) {
            const double median = bench::spreadOf(seconds).median;
            std::string text = bench::formatSeconds(median);
            if (!isFloor) {
                // Noise can put a side that adds little below its floor.
                text += " = floor " + bench::formatSeconds(floor) + (median >= floor ? " + " : " - ") +
                        bench::formatSeconds(std::fabs(median - floor));
            }
            return text + " (" + std::to_string(static_cast<long>(bench::spreadOf(faults).median)) +
                   " faults)";
        };
        bench::printFigureLine(
            pair.label, "client " + side(pair.measuredSeconds, clientFloor, pair.measuredFaults),
            "read + parse only " + side(pair.baselineSeconds, parseFloor, pair.baselineFaults),
            "CPU ratio " + bench::formatRatioSpread(bench::spreadOf(ratios),
                                                    pair.judged ? kProcessGoal : bench::Goal()));
    }
    return 0;
}

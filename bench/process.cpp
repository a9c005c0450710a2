// Start-up as a whole process: the client's first drawn frame (the login scene) in CPU time, beside the
// floors under it (an empty program loading the same libraries, the client asked for its usage); and the
// client launched for one frame in virtual time (settings, texts,
// every table, modules, scripts and the first scene, then exit) against a program that only reads and
// parses the same setting, text and table files, each a fresh process, in CPU time (user + system) of
// the child. Runs alternate between the two so that a busy moment of the machine falls on both. Two
// floors show what comes before any data: process start and dynamic linking (the client asked for its
// usage, the parse program given no files), and the client's start-up on tables without rows (all it
// does besides loading them). A start-up line is judged on what each side does above its process
// floor, each floor printed; the client's floor is itself held against an empty program loading the
// same libraries. Each side's median page faults are printed beside its time.
// Usage: bench_process [--runs=N]; bench_process --write-data=DIR [--factor=N] writes the data set of N
// times the shipped rows (1,000) under DIR and exits, for profiling a start-up by hand.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildCost.h"
#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/TempDir.h"

namespace {

const int kFactors[] = {100, 1000};
// The first login frame is drawn within this much CPU time on a quiet machine.
const double kFirstFrameGoalSeconds = 0.060;
// Start-up above its process floor may cost at most this much more CPU than parsing its files above the
// parse program's, on the generated tables.
const bench::Goal kProcessGoal{1.2, 0};
// The client's process floor against an empty program loading the same libraries.
const bench::Goal kClientFloorGoal{1.5, 0};

struct Command
{
    std::vector<std::string> arguments;
};

struct Pair
{
    std::string label;
    Command measured;
    Command baseline;
    bool judged;
    bench::Goal goal;
    std::vector<double> measuredSeconds;
    std::vector<double> baselineSeconds;
    std::vector<double> measuredFaults;
    std::vector<double> baselineFaults;
};

const char* argumentAfter(int argc, char** argv, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, length) == 0) {
            return argv[i] + length;
        }
    }
    return nullptr;
}

// The client for one frame; its game server is a closed port on this machine, so no connection leaves it.
Command clientStartUp(const std::string& root, const std::string& writable)
{
    return {{GAME_CLIENT_PATH, "--resources", root, "--writable", writable, "--frames", "1", "--fast",
             "--server", "127.0.0.1:9"}};
}

// The client until the login scene is first drawn (the second frame: the first runs the scene change),
// on the shipped data, the frame written as a picture.
Command firstFrame(const std::string& writable)
{
    return {{GAME_CLIENT_PATH, "--resources", GAME_RESOURCE_ROOT "/", "--writable", writable, "--frames", "2",
             "--fast", "--server", "127.0.0.1:9", "--screenshot", "2:" + writable + "/first-frame.png"}};
}

// A command timed on its own, against an absolute goal or none.
struct Solo
{
    std::string label;
    Command command;
    std::vector<double> seconds;
    std::vector<double> faults;
};

Pair startUpPair(const std::string& label, const std::string& root, const std::string& writable, bool judged)
{
    Pair pair{label,
              clientStartUp(root, writable),
              {{GAME_PARSE_ONLY_PATH, root}},
              judged,
              kProcessGoal,
              {},
              {},
              {},
              {}};
    for (const std::string& file : bench::startUpFiles()) pair.baseline.arguments.push_back(file);
    return pair;
}

// A copy of the shipped resources whose tables have the rows the size gives.
bool writeResources(const std::string& shipped, const std::string& root, const bench::TableSize& size)
{
    std::error_code error;
    std::filesystem::copy(
        shipped, root,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    return !error && bench::writeScaledData(shipped, root, size);
}

// "first drawn login frame ... | floors: ... | CPU 52.1 ms [..] n=15, goal median <= 60 ms met"; the last
// solo is the frame, the ones before it its floors.
void printFirstFrame(const std::vector<Solo>& solos)
{
    const auto median = [](const std::vector<double>& values) { return bench::spreadOf(values).median; };
    std::string floors = "floors:";
    for (std::size_t i = 0; i + 1 < solos.size(); ++i) {
        floors += (i ? ", " : " ") + solos[i].label + " " + bench::formatSeconds(median(solos[i].seconds));
    }
    const Solo& frame = solos.back();
    const bench::Spread spread = bench::spreadOf(frame.seconds);
    char text[160];
    std::snprintf(text, sizeof text, "CPU %.1f ms [%.1f .. %.1f] n=%zu, goal median <= %.0f ms %s",
                  spread.median * 1e3, spread.min * 1e3, spread.max * 1e3, spread.count,
                  kFirstFrameGoalSeconds * 1e3, bench::verdict(spread.median <= kFirstFrameGoalSeconds));
    bench::printFigureLine("first drawn login frame, shipped data",
                           "client " + bench::formatSeconds(spread.median) + " (" +
                               std::to_string(static_cast<long>(median(frame.faults))) + " faults)",
                           floors, text);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* runsText = argumentAfter(argc, argv, "--runs=");
    const int runs = runsText ? std::atoi(runsText) : 15;
    const std::vector<std::string> files = bench::startUpFiles();
    const std::string shipped = GAME_RESOURCE_ROOT "/";
    if (const char* target = argumentAfter(argc, argv, "--write-data=")) {
        const char* factorText = argumentAfter(argc, argv, "--factor=");
        bench::TableSize size;
        size.factor = factorText ? std::atoi(factorText) : 1000;
        if (!writeResources(shipped, std::string(target) + "/", size)) {
            std::fprintf(stderr, "could not write the data set of %s under %s\n", size.name().c_str(),
                         target);
            return 1;
        }
        return 0;
    }
    cocos2d::testing::TempDir writable;
    std::vector<Pair> pairs;
    pairs.push_back({"process floors (no data)",
                     {{GAME_CLIENT_PATH, "--help"}},
                     {{GAME_PARSE_ONLY_PATH, shipped}},
                     false,
                     bench::Goal(),
                     {},
                     {},
                     {},
                     {}});
    // What the client's image adds to loading the libraries it links.
    pairs.push_back({"client floor: --help against the libraries alone",
                     {{GAME_CLIENT_PATH, "--help"}},
                     {{GAME_EMPTY_PROGRAM_PATH}},
                     true,
                     kClientFloorGoal,
                     {},
                     {},
                     {},
                     {}});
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
            pairs.push_back(
                startUpPair("client start-up on tables without rows", root, writable.path(), false));
            pairs.push_back(startUpPair(
                "process start-up, shipped data (" +
                    bench::formatBytes(static_cast<double>(bench::totalBytes(shipped, files))) + ")",
                shipped, writable.path(), false));
        } else {
            pairs.push_back(
                startUpPair("process start-up, " + size.name() + " (" +
                                bench::formatBytes(static_cast<double>(bench::totalBytes(root, files))) + ")",
                            root, writable.path(), true));
        }
    }
    // The first drawn frame, with the floors under it: an empty program loading the same libraries as the
    // client, and the client asked for its usage (its own code loaded and its statics made).
    std::vector<Solo> frame = {{"empty program", {{GAME_EMPTY_PROGRAM_PATH}}, {}, {}},
                               {"client --help", {{GAME_CLIENT_PATH, "--help"}}, {}, {}},
                               {"first frame", firstFrame(writable.path()), {}, {}}};
    for (int run = 0; run < runs; ++run) {
        for (Solo& solo : frame) {
            const bench::RunCost cost = bench::costOf(solo.command.arguments);
            if (cost.seconds < 0) {
                std::fprintf(stderr, "%s: the command failed or could not run\n", solo.label.c_str());
                return 1;
            }
            solo.seconds.push_back(cost.seconds);
            solo.faults.push_back(cost.faults);
        }
        for (Pair& pair : pairs) {
            // Which of the two goes first alternates from run to run.
            const bool measuredFirst = run % 2 == 0;
            const bench::RunCost first =
                bench::costOf((measuredFirst ? pair.measured : pair.baseline).arguments);
            const bench::RunCost second =
                bench::costOf((measuredFirst ? pair.baseline : pair.measured).arguments);
            if (first.seconds < 0 || second.seconds < 0) {
                std::fprintf(stderr, "%s: a command failed or could not run\n", pair.label.c_str());
                return 1;
            }
            const bench::RunCost& measured = measuredFirst ? first : second;
            const bench::RunCost& baseline = measuredFirst ? second : first;
            pair.measuredSeconds.push_back(measured.seconds);
            pair.baselineSeconds.push_back(baseline.seconds);
            pair.measuredFaults.push_back(measured.faults);
            pair.baselineFaults.push_back(baseline.faults);
        }
    }
    // A start-up is judged on what it does above its process floor: the client less `client --help`
    // (its image loaded and relocated, its statics made), the parse program less itself given no files.
    // Each side prints its time, its floor (the first pair's median) and what is left; each repetition's
    // ratio takes the floors' medians off both sides, so that the ratio's spread is the start-ups' own.
    const Pair& floors = pairs.front();
    const double clientFloor = bench::spreadOf(floors.measuredSeconds).median;
    const double parseFloor = bench::spreadOf(floors.baselineSeconds).median;
    for (const Pair& pair : pairs) {
        const bool isFloor = &pair == &floors;
        const bool againstEmpty = &pair == &pairs[1];
        const double measuredFloor = isFloor || againstEmpty ? 0 : clientFloor;
        const double baselineFloor = isFloor || againstEmpty ? 0 : parseFloor;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < pair.measuredSeconds.size(); ++i) {
            ratios.push_back((pair.measuredSeconds[i] - measuredFloor) /
                             (pair.baselineSeconds[i] - baselineFloor));
        }
        const auto side = [](const std::string& name, const std::vector<double>& seconds,
                             const std::string& floorName, double floor, const std::vector<double>& faults) {
            const double median = bench::spreadOf(seconds).median;
            std::string text = name + " " + bench::formatSeconds(median);
            if (floor > 0) {
                // Noise can put a side that adds little below its floor.
                text += " - " + floorName + " " + bench::formatSeconds(floor) + " = " +
                        (median >= floor ? "" : "-") + bench::formatSeconds(std::fabs(median - floor));
            }
            return text + " (" + std::to_string(static_cast<long>(bench::spreadOf(faults).median)) +
                   " faults)";
        };
        std::string ratio;
        if (isFloor || againstEmpty || pair.judged) {
            ratio =
                std::string(isFloor || againstEmpty ? "CPU ratio " : "CPU ratio above the floors ") +
                bench::formatRatioSpread(bench::spreadOf(ratios), pair.judged ? pair.goal : bench::Goal());
        } else {
            // Where the parse program adds little to its floor, a repetition's ratio above the floors is
            // mostly the floors' noise: only the medians' ratio is printed, without a goal.
            char text[80];
            std::snprintf(text, sizeof text, "CPU ratio above the floors, of the medians %.2f",
                          (bench::spreadOf(pair.measuredSeconds).median - measuredFloor) /
                              (bench::spreadOf(pair.baselineSeconds).median - baselineFloor));
            ratio = text;
        }
        bench::printFigureLine(
            pair.label, side("client", pair.measuredSeconds, "--help", measuredFloor, pair.measuredFaults),
            side(againstEmpty ? "empty program" : "read + parse only", pair.baselineSeconds, "its floor",
                 baselineFloor, pair.baselineFaults),
            ratio);
    }
    printFirstFrame(frame);
    return 0;
}

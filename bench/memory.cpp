// Peak resident memory of the process after start-up (engine set up, every table, texts and settings
// loaded), against the bytes of the data it loaded. With --rows=N the tables are first scaled to N rows
// each in a temporary folder. Peak memory is per process, so each of --runs=N (5) start-ups runs in a
// process of its own.
// The floor (the process before start-up) is printed on its own: at the shipped size it is most of the
// peak, so the figure held to a goal is the growth over it per byte of JSON on the generated tables.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "CCHugePages.h"
#include "support/ChildProcess.h"
#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace {

// Resident bytes start-up may add per byte of JSON it loads, on generated tables.
const bench::Goal kGrowthGoal{2.0, 0};

// A "Vm...:" line of /proc/self/status in bytes; 0 when it cannot be read.
double statusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
            return std::strtod(line.c_str() + length + 1, nullptr) * 1024;
        }
    }
    return 0;
}

// Writes the data set in a child process, so that what writing it took is not in this process's floor.
bool writeDataSetApart(const std::string& sourceRoot, const std::string& targetRoot, const bench::TableSize& size)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(bench::writeScaledData(sourceRoot, targetRoot, size) ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int intArgument(int argc, char** argv, const char* prefix, int otherwise)
{
    const std::size_t length = std::strlen(prefix);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, length) == 0) {
            return std::atoi(argv[i] + length);
        }
    }
    return otherwise;
}


struct Sample
{
    double before = 0;
    double peak = 0;
};

// One start-up in a child process, since the peak is per process; false when the child failed.
bool measureApart(const std::string& root, Sample& sample)
{
    return bench::runApart<Sample>(sample, [&root]() {
        Sample measured;
        cocos2d::testing::Harness harness;
        harness.setResourceRoot(root);
        measured.before = statusBytes("VmHWM");
        bench::QuietLog log;
        bench::StartUpState loaded = bench::runStartUp();
        measured.peak = statusBytes("VmHWM");
        return measured;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // The client's heap, which each start-up's process inherits.
    cocos2d::ccSetUpStartUpHeap();
    const int rows = intArgument(argc, argv, "--rows=", 0);
    const int runs = intArgument(argc, argv, "--runs=", 5);
    std::string root = GAME_RESOURCE_ROOT "/";
    std::string setName = "shipped data";
    std::unique_ptr<cocos2d::testing::TempDir> folder;
    if (rows > 0) {
        folder.reset(new cocos2d::testing::TempDir());
        bench::TableSize size;
        size.rows = rows;
        if (!writeDataSetApart(root, folder->path(), size)) {
            std::fprintf(stderr, "could not write the data set of %s\n", size.name().c_str());
            return 1;
        }
        root = folder->path();
        setName = size.name();
    }
    const double dataBytes = static_cast<double>(bench::totalBytes(root, bench::startUpFiles()));
    std::vector<double> floors;
    std::vector<double> peaks;
    std::vector<double> growths;
    for (int run = 0; run < runs; ++run) {
        Sample sample;
        if (!measureApart(root, sample)) {
            std::fprintf(stderr, "the start-up of %s failed in its process\n", setName.c_str());
            return 1;
        }
        floors.push_back(sample.before);
        peaks.push_back(sample.peak);
        growths.push_back((sample.peak - sample.before) / dataBytes);
    }
    const bench::Spread floor = bench::spreadOf(floors);
    const bench::Spread peak = bench::spreadOf(peaks);
    const std::string data = "data " + bench::formatBytes(dataBytes);
    bench::printFigureLine("memory floor before start-up, " + setName, bench::formatBytes(floor.median),
                           "process with the engine set up",
                           bench::formatBytes(floor.min) + " .. " + bench::formatBytes(floor.max));
    bench::printFigureLine("memory peak after start-up, " + setName, bench::formatBytes(peak.median), data,
                           "bytes per byte of JSON " + bench::formatRatioSpread(bench::spreadOf([&] {
                               std::vector<double> perByte;
                               for (double value : peaks) perByte.push_back(value / dataBytes);
                               return perByte;
                           }()),
                                                                                bench::Goal()));
    // At the shipped size the floor is most of the peak: the goal holds on the generated tables only.
    bench::printFigureLine("memory start-up growth, " + setName, bench::formatBytes(peak.median - floor.median), data,
                           "resident growth per byte of JSON " +
                               bench::formatRatioSpread(bench::spreadOf(growths),
                                                        rows > 0 ? kGrowthGoal : bench::Goal()));
    return 0;
}

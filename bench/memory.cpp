// Peak resident memory of the process after start-up (engine set up, every table, texts and settings
// loaded), against the bytes of the data it loaded. With --rows=N the tables are first scaled to N rows
// each in a temporary folder. Peak memory is per process, so each data set is one run of this program.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace {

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

// Starts the peak over from the current resident size, so that writing a generated data set does not
// count as start-up.
bool resetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

int rowsArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rows=", 7) == 0) {
            return std::atoi(argv[i] + 7);
        }
    }
    return 0;
}

std::string ratio(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = rowsArgument(argc, argv);
    std::string root = GAME_RESOURCE_ROOT "/";
    std::string setName = "shipped data";
    std::unique_ptr<cocos2d::testing::TempDir> folder;
    if (rows > 0) {
        folder.reset(new cocos2d::testing::TempDir());
        if (!bench::writeScaledData(root, folder->path(), rows)) {
            std::fprintf(stderr, "could not write the data set of %d rows per table\n", rows);
            return 1;
        }
        root = folder->path();
        setName = std::to_string(rows) + " rows per table";
    }
    const double dataBytes = static_cast<double>(bench::totalBytes(root, bench::startUpFiles()));
    if (rows > 0 && !resetPeak()) {
        std::fprintf(stderr, "could not reset the peak resident size; it includes writing the data set\n");
    }
    const double before = statusBytes("VmHWM");

    cocos2d::testing::Harness harness;
    harness.setResourceRoot(root);
    bench::QuietLog log;
    bench::StartUpState loaded = bench::runStartUp();
    const double peak = statusBytes("VmHWM");
    std::fprintf(stderr,
                 "memory %s: resident before start-up %s, peak after %s, %d log lines while loading\n",
                 setName.c_str(), bench::formatBytes(before).c_str(), bench::formatBytes(peak).c_str(),
                 log.lineCount());

    const std::string data = "data " + bench::formatBytes(dataBytes);
    bench::printFigureLine("memory peak after start-up, " + setName, bench::formatBytes(peak), data,
                           "ratio " + ratio(peak / dataBytes));
    bench::printFigureLine("memory start-up growth, " + setName, bench::formatBytes(peak - before), data,
                           "ratio " + ratio((peak - before) / dataBytes));
    return 0;
}

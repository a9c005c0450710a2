#pragma once

#include <string>
#include <vector>

// The one-line-per-figure summary of a benchmark program: each figure pairs a measured benchmark with
// the baseline measured in the same run and prints their ratio. Google Benchmark's own table goes to
// stderr, the figure lines to stdout.
namespace bench {

enum class Compare
{
    // Bytes per second against the baseline's; above 1.0 is faster than the baseline.
    Throughput,
    // Time per iteration against the baseline's; below 1.0 is cheaper than the baseline.
    Cost,
    // Time per iteration as a share of the 33.3 ms frame budget; no baseline benchmark.
    FrameBudget,
    // Time per iteration against the baseline's, divided by `scale` (how many times more data the
    // measured benchmark handles): 1.0 is linear growth, below it sub-linear.
    Growth,
};

struct Figure
{
    std::string label;
    std::string measured;  // benchmark name
    std::string baseline;  // benchmark name, or the budget's label for FrameBudget
    Compare compare;
    // How the baseline is named in the line; the benchmark name when empty.
    std::string baselineLabel;
    double scale = 1.0;
};

// Runs the benchmarks selected on the command line and prints every figure whose benchmarks ran.
// With repetitions the median is used.
int runFigures(int argc, char** argv, const std::vector<Figure>& figures);

// One summary line, for figures that are not benchmark timings (memory).
void printFigureLine(const std::string& label, const std::string& measured, const std::string& baseline,
                     const std::string& ratio);

std::string formatBytes(double bytes);
std::string formatSeconds(double seconds);

}  // namespace bench

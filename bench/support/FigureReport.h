#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The one-line-per-figure summary of a benchmark program: each figure pairs a measured benchmark with
// the baseline measured in the same run and prints their ratio with its spread over the repetitions
// (repetition i of the figure against repetition i of its baseline), and the goal it is held to. Random
// interleaving runs the repetitions of every benchmark in a shuffled order, so repetition i of each may
// lie far apart in time; where the ratio's spread matters, one benchmark times both sides in turn and
// reports each as a counter, named "benchmark@counter" in a figure. Google Benchmark's own table goes to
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

// What a figure's median must be, and its worst repetition too where the goal names it (the largest
// against atMost, the smallest against atLeast); none when both bounds are 0.
struct Goal
{
    double atMost = 0;
    double atLeast = 0;
    bool worstToo = false;
};

struct Figure
{
    std::string label;
    std::string measured;  // benchmark name, or "benchmark@counter" for seconds per iteration in a counter
    std::string baseline;  // the same, or the budget's label for FrameBudget
    Compare compare;
    // How the baseline is named in the line; the benchmark name when empty.
    std::string baselineLabel;
    double scale = 1.0;
    Goal goal = {};
};

// Smallest, middle and largest of a set of values; count 0 when there were none.
struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
    std::size_t count = 0;
};
Spread spreadOf(std::vector<double> values);

// Runs the benchmarks selected on the command line and prints every figure whose benchmarks ran.
int runFigures(int argc, char** argv, const std::vector<Figure>& figures);

// One summary line, for figures that are not Google Benchmark timings (memory, whole processes).
void printFigureLine(const std::string& label, const std::string& measured, const std::string& baseline,
                     const std::string& ratio);
// "1.12 [1.05 .. 1.30] n=15, goal median <= 1.20 met": the median, then min .. max of the values, and the
// verdict on what the goal names ("goal median and max <= 1.20 missed"). A share is printed as a
// percentage.
std::string formatRatioSpread(const Spread& spread, const Goal& goal, bool share = false);
// Whether the spread meets the goal: the median, and the worst repetition where the goal names it.
bool meetsGoal(const Spread& spread, const Goal& goal);
// The word every line gives its verdict in.
const char* verdict(bool met);

std::string formatBytes(double bytes);
// CPU time of the calling thread so far, in seconds.
double threadSeconds();
std::string formatSeconds(double seconds);

}  // namespace bench

/*
 * Runs Google Benchmark with a reporter that keeps the numbers of each repetition, then prints one
 * line per figure from them. runFigures drives this: the reporter fills its maps by benchmark name
 * during the run, and only afterwards does printFigure look up the measured and baseline names,
 * pair their repetitions by index and format the spread of the ratios with the goal. A figure
 * whose benchmarks did not run is skipped silently, while one whose benchmark reported an error is
 * printed as "not measured". The spread, goal and format helpers keep no state and can be used
 * without a benchmark run.
 */
#include "support/FigureReport.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>

namespace bench {

namespace {

const double kFrameBudgetSeconds = 1.0 / 30;

// One repetition. An entry made from a counter sets only secondsPerIteration and leaves
// bytesPerSecond at 0, so it suits the comparisons of time but not Throughput.
struct Measurement
{
    double secondsPerIteration = 0;
    double bytesPerSecond = 0;
};

// Keeps every repetition of every benchmark while the console reporter prints the usual table.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    CollectingReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    // Appends to what is already stored under a name, because the repetitions of one benchmark may
    // arrive over several calls.
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            const std::string name = run.run_name.str();
            // A failed run has no usable times, so only its message is kept; a later error under
            // the same name replaces it.
            if (run.error_occurred) {
                m_errors[name] = run.error_message;
                continue;
            }
            // Aggregate rows (mean, median and so on) would be counted as further repetitions, and
            // zero iterations would be a divisor below.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            Measurement m;
            // CPU time of the benchmark's thread: on a shared machine the time it waited for a core is
            // not what the code cost.
            m.secondsPerIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // The library fills this counter when a benchmark calls SetBytesProcessed; without it
            // the rate stays 0.
            const auto bytes = run.counters.find("bytes_per_second");
            m.bytesPerSecond = bytes != run.counters.end() ? static_cast<double>(bytes->second) : 0;
            m_results[name].push_back(m);
            // Each counter also becomes an entry of its own, so that two sides timed within one
            // benchmark can serve as a figure's measured and baseline. The value is taken as
            // seconds per iteration just as it stands.
            for (const auto& counter : run.counters) {
                Measurement side;
                side.secondsPerIteration = static_cast<double>(counter.second);
                m_results[name + "@" + counter.first].push_back(side);
            }
        }
        benchmark::ConsoleReporter::ReportRuns(reports);
    }

    // The repetitions in the order they ran; empty when the benchmark did not run.
    const std::vector<Measurement>& find(const std::string& name) const
    {
        // Static, so that the reference returned for an unknown name stays valid after the call.
        static const std::vector<Measurement> none;
        const auto it = m_results.find(name);
        return it != m_results.end() ? it->second : none;
    }

    // Empty when the benchmark (of a "benchmark@counter" name) did not report an error.
    std::string errorOf(const std::string& name) const
    {
        // Errors are stored under the plain benchmark name, so "Load@own" is looked up as "Load".
        // Without an '@', find returns npos and substr keeps the whole name.
        const auto it = m_errors.find(name.substr(0, name.find('@')));
        return it != m_errors.end() ? it->second : std::string();
    }

private:
    std::map<std::string, std::vector<Measurement>> m_results;
    std::map<std::string, std::string> m_errors;
};

std::string formatRate(double bytesPerSecond)
{
    return formatBytes(bytesPerSecond) + "/s";
}

std::string formatNumber(double value, bool share)
{
    char text[32];
    if (share) {
        std::snprintf(text, sizeof text, "%.2f %%", value * 100);
    } else {
        std::snprintf(text, sizeof text, "%.2f", value);
    }
    return text;
}

// Repetition i of the figure against repetition i of its baseline.
std::vector<double> pairwise(const std::vector<Measurement>& measured,
                             const std::vector<Measurement>& baseline,
                             const std::function<double(const Measurement&, const Measurement&)>& ratio)
{
    std::vector<double> values;
    // Stops at the end of the shorter list, so a repetition without a partner is left out.
    for (std::size_t i = 0; i < measured.size() && i < baseline.size(); ++i) {
        values.push_back(ratio(measured[i], baseline[i]));
    }
    return values;
}

std::vector<double> secondsOf(const std::vector<Measurement>& runs)
{
    std::vector<double> values;
    for (const Measurement& m : runs) values.push_back(m.secondsPerIteration);
    return values;
}

std::vector<double> ratesOf(const std::vector<Measurement>& runs)
{
    std::vector<double> values;
    for (const Measurement& m : runs) values.push_back(m.bytesPerSecond);
    return values;
}

void printFigure(const Figure& figure, const CollectingReporter& reporter)
{
    for (const std::string* name : {&figure.measured, &figure.baseline}) {
        const std::string error = reporter.errorOf(*name);
        if (!error.empty()) {
            printFigureLine(figure.label, "not measured", *name, error);
            return;
        }
    }
    const std::vector<Measurement>& measured = reporter.find(figure.measured);
    if (measured.empty()) {
        return;
    }
    // Handled before the baseline lookup: the budget is a constant, and its label would normally
    // find no runs, which would drop the figure.
    if (figure.compare == Compare::FrameBudget) {
        std::vector<double> shares = secondsOf(measured);
        for (double& share : shares) share /= kFrameBudgetSeconds;
        printFigureLine(figure.label, formatSeconds(spreadOf(secondsOf(measured)).median),
                        figure.baseline + " " + formatSeconds(kFrameBudgetSeconds),
                        "share " + formatRatioSpread(spreadOf(shares), figure.goal, true));
        return;
    }
    const std::vector<Measurement>& baseline = reporter.find(figure.baseline);
    if (baseline.empty()) {
        return;
    }
    const std::string& baselineLabel = figure.baselineLabel.empty() ? figure.baseline : figure.baselineLabel;
    const double scale = figure.scale;
    switch (figure.compare) {
        // The ratio is the median of the ratios per repetition, not the quotient of the two
        // medians printed beside it. Rates of 10, 20 and 60 against 10, 40 and 30 give ratios 1,
        // 0.5 and 2, so 1.00 is printed, although the medians are 20 and 30.
        case Compare::Throughput:
            printFigureLine(figure.label, formatRate(spreadOf(ratesOf(measured)).median),
                            baselineLabel + " " + formatRate(spreadOf(ratesOf(baseline)).median),
                            "ratio " + formatRatioSpread(
                                           spreadOf(pairwise(measured, baseline,
                                                             [](const Measurement& m, const Measurement& b) {
                                                                 return m.bytesPerSecond / b.bytesPerSecond;
                                                             })),
                                           figure.goal));
            break;
        case Compare::Cost:
        case Compare::Growth:
            printFigureLine(
                figure.label, formatSeconds(spreadOf(secondsOf(measured)).median),
                baselineLabel + " " + formatSeconds(spreadOf(secondsOf(baseline)).median),
                "ratio " +
                    formatRatioSpread(spreadOf(pairwise(measured, baseline,
                                                        [scale](const Measurement& m, const Measurement& b) {
                                                            // With a scale of 10, 50 us against 4 us is 12.5
                                                            // times the time for ten times the data, which gives
                                                            // 1.25, steeper than linear. Cost is divided by the
                                                            // scale as well, and the default of 1 leaves its
                                                            // ratio plain.
                                                            return m.secondsPerIteration /
                                                                   b.secondsPerIteration / scale;
                                                        })),
                                      figure.goal) +
                    (figure.compare == Compare::Growth ? " (1.00 = linear)" : ""));
            break;
        // Already printed before the switch; the case is here so that the switch names every value
        // of Compare.
        case Compare::FrameBudget:
            break;
    }
}

}  // namespace

// Takes a copy because it sorts: the caller's order may be the order of repetitions, which pairing
// relies on.
Spread spreadOf(std::vector<double> values)
{
    Spread spread;
    if (values.empty()) {
        return spread;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    spread.min = values.front();
    spread.max = values.back();
    // Of 5 values this is the one at index 2; of 4 it is the mean of those at indices 1 and 2.
    spread.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    spread.count = n;
    return spread;
}

bool meetsGoal(const Spread& spread, const Goal& goal)
{
    bool met = true;
    if (goal.atMost > 0) {
        met = met && spread.median <= goal.atMost && (!goal.worstToo || spread.max <= goal.atMost);
    }
    if (goal.atLeast > 0) {
        met = met && spread.median >= goal.atLeast && (!goal.worstToo || spread.min >= goal.atLeast);
    }
    return met && spread.count > 0;
}

const char* verdict(bool met)
{
    return met ? "met" : "missed";
}

std::string formatRatioSpread(const Spread& spread, const Goal& goal, bool share)
{
    std::string text = formatNumber(spread.median, share) + " [" + formatNumber(spread.min, share) + " .. " +
                       formatNumber(spread.max, share) + "] n=" + std::to_string(spread.count);
    // One verdict on both bounds, so that a figure past either is never printed beside a "met".
    const bool met = meetsGoal(spread, goal);
    if (goal.atMost > 0) {
        text += std::string(", goal median") + (goal.worstToo ? " and max" : "") +
                " <= " + formatNumber(goal.atMost, share) + " " + verdict(met);
    }
    if (goal.atLeast > 0) {
        text += std::string(", goal median") + (goal.worstToo ? " and min" : "") +
                " >= " + formatNumber(goal.atLeast, share) + " " + verdict(met);
    }
    return text;
}

// Returns 1 for an argument the library does not know and 0 otherwise, so a missed goal shows in
// the printed lines and not in the exit status.
int runFigures(int argc, char** argv, const std::vector<Figure>& figures)
{
    // Initialize takes the flags it knows out of argv, so it has to come before the check for
    // leftover arguments.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CollectingReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Figure& figure : figures) {
        printFigure(figure, reporter);
    }
    return 0;
}

void printFigureLine(const std::string& label, const std::string& measured, const std::string& baseline,
                     const std::string& ratio)
{
    std::printf("%-52s %11s | %-44s | %s\n", label.c_str(), measured.c_str(), baseline.c_str(),
                ratio.c_str());
    // Sends the line out at once even when stdout is a pipe or a file, which stdio buffers in
    // blocks.
    std::fflush(stdout);
}
// Units are decimal: 1536 bytes print as "1.5 kB".
std::string formatBytes(double bytes)
{
    char text[32];
    if (bytes >= 1e9) {
        std::snprintf(text, sizeof text, "%.2f GB", bytes / 1e9);
    } else if (bytes >= 1e6) {
        std::snprintf(text, sizeof text, "%.1f MB", bytes / 1e6);
    } else if (bytes >= 1e3) {
        std::snprintf(text, sizeof text, "%.1f kB", bytes / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.0f B", bytes);
    }
    return text;
}

// The clock stands still while the thread sleeps or waits for a core, and it leaves out the work
// of other threads. A duration is the difference of two calls made on the same thread.
double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Picks the largest unit that gives at least 1, so 0.0005 prints as "500.00 us"; whatever is below
// a microsecond, zero included, is given in ns.
std::string formatSeconds(double seconds)
{
    char text[32];
    if (seconds >= 1) {
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    } else if (seconds >= 1e-3) {
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    } else if (seconds >= 1e-6) {
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    }
    return text;
}

}  // namespace bench

#include "support/FigureReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>

namespace bench {

namespace {

const double kFrameBudgetSeconds = 1.0 / 30;

struct Measurement
{
    double secondsPerIteration = 0;
    double bytesPerSecond = 0;
};

// Keeps the figures of every run while the console reporter prints the usual table.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    CollectingReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (run.error_occurred) {
                m_errors[name] = run.error_message;
                continue;
            }
            if (run.iterations == 0 || (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            // A median replaces the single repetitions of the same benchmark.
            if (!median && m_medianNames.count(name) != 0) {
                continue;
            }
            if (median) {
                m_medianNames[name] = true;
            }
            Measurement& m = m_results[name];
            m.secondsPerIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto bytes = run.counters.find("bytes_per_second");
            m.bytesPerSecond = bytes != run.counters.end() ? static_cast<double>(bytes->second) : 0;
        }
        benchmark::ConsoleReporter::ReportRuns(reports);
    }

    const Measurement* find(const std::string& name) const
    {
        const auto it = m_results.find(name);
        return it != m_results.end() ? &it->second : nullptr;
    }

    // Empty when the benchmark did not report an error.
    std::string errorOf(const std::string& name) const
    {
        const auto it = m_errors.find(name);
        return it != m_errors.end() ? it->second : std::string();
    }

private:
    std::map<std::string, Measurement> m_results;
    std::map<std::string, std::string> m_errors;
    std::map<std::string, bool> m_medianNames;
};

std::string formatRate(double bytesPerSecond)
{
    return formatBytes(bytesPerSecond) + "/s";
}

std::string formatRatio(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string formatPercent(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", share * 100);
    return text;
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
    const Measurement* measured = reporter.find(figure.measured);
    if (measured == nullptr) {
        return;
    }
    if (figure.compare == Compare::FrameBudget) {
        printFigureLine(figure.label, formatSeconds(measured->secondsPerIteration),
                        figure.baseline + " " + formatSeconds(kFrameBudgetSeconds),
                        "share " + formatPercent(measured->secondsPerIteration / kFrameBudgetSeconds));
        return;
    }
    const Measurement* baseline = reporter.find(figure.baseline);
    if (baseline == nullptr) {
        return;
    }
    const std::string& baselineLabel = figure.baselineLabel.empty() ? figure.baseline : figure.baselineLabel;
    switch (figure.compare) {
        case Compare::Throughput:
            printFigureLine(figure.label, formatRate(measured->bytesPerSecond),
                            baselineLabel + " " + formatRate(baseline->bytesPerSecond),
                            "ratio " + formatRatio(measured->bytesPerSecond / baseline->bytesPerSecond));
            break;
        case Compare::Cost:
            printFigureLine(
                figure.label, formatSeconds(measured->secondsPerIteration),
                baselineLabel + " " + formatSeconds(baseline->secondsPerIteration),
                "ratio " + formatRatio(measured->secondsPerIteration / baseline->secondsPerIteration));
            break;
        case Compare::Growth:
            printFigureLine(figure.label, formatSeconds(measured->secondsPerIteration),
                            baselineLabel + " " + formatSeconds(baseline->secondsPerIteration),
                            "ratio " +
                                formatRatio(measured->secondsPerIteration / baseline->secondsPerIteration /
                                            figure.scale) +
                                " (1.00 = linear)");
            break;
        case Compare::FrameBudget:
            break;
    }
}

}  // namespace

int runFigures(int argc, char** argv, const std::vector<Figure>& figures)
{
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
    std::printf("%-52s %14s | %-44s | %s\n", label.c_str(), measured.c_str(), baseline.c_str(),
                ratio.c_str());
    std::fflush(stdout);
}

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

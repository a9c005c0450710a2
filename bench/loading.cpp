// Start-up loading through the data-table registry, texts and settings, against only reading and
// parsing the same files; on the shipped data and on generated larger sets. Both sides start every
// repetition cold (the file-path cache emptied), read the files through the same file utilities and
// count their teardown. The baseline parses JSON with rapidjson in place and recursively, comments
// allowed: the grammar of the client's own table scanner (whose reader before it used exactly these
// flags). XML goes through tinyxml2 on both sides.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCHugePages.h"
#include "CSJsonReader.h"
#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace {

const int kScaledRows[] = {500, 1000, 2000};
const char* const kBaselineLabel = "rapidjson in place + tinyxml2";
// Start-up may cost at most this much more than parsing its files, at the median and in every repetition.
const bench::Goal kLoadingGoal{1.2, 0, true};

struct DataSet
{
    std::string name;
    std::string root;
    std::size_t bytes;
};

bool endsWith(const std::string& text, const char* suffix)
{
    const std::string tail(suffix);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What a fresh client has: no file path looked up yet.
void forgetPaths()
{
    cocos2d::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

// What the registry does at the least: every file read and parsed, nothing built from it and nothing
// held (each parse is freed before the next file). Tables are read as the registry reads them (into
// memory not cleared first, a zero after it).
bool readAndParse(const std::vector<std::string>& files)
{
    bool ok = true;
    cocos2d::CCFileUtils* pFiles = cocos2d::CCFileUtils::sharedFileUtils();
    for (const std::string& file : files) {
        if (endsWith(file, ".json")) {
            cocos2d::CCFileText text;
            ok &= pFiles->getFileText(file, text);
            rapidjson::Document document;
            document.ParseInsitu<rapidjson::kParseCommentsFlag>(text.bytes.get());
            ok &= !document.HasParseError();
        } else {
            std::string contents;
            ok &= pFiles->getFileContents(file, contents);
            tinyxml2::XMLDocument document;
            ok &= document.Parse(contents.data(), contents.size()) == tinyxml2::XML_SUCCESS;
        }
    }
    return ok;
}

// Every table read through the file utilities into a JSON value tree, the form records are built from,
// each freed before the next (texts and settings left out).
bool readIntoValueTrees(const std::vector<std::string>& files)
{
    bool ok = true;
    for (const std::string& file : files) {
        if (!endsWith(file, ".json")) {
            continue;
        }
        cocos2d::CCFileText text;
        CSJson::Value document;
        ok &= cocos2d::CCFileUtils::sharedFileUtils()->getFileText(file, text) &&
              CSJson::Reader().parseInPlace(text.bytes.get(), text.size, document);
    }
    return ok;
}

// One client start-up: tables, texts and settings through the registry, then torn down.
void loadThroughRegistry(cocos2d::testing::Harness& harness)
{
    bench::StartUpState loaded = bench::runStartUp();
    benchmark::DoNotOptimize(loaded.data.get());
    loaded = bench::StartUpState();
    harness.drainPool();
}

void registerDataSet(const DataSet& set, cocos2d::testing::Harness& harness,
                     std::vector<bench::Figure>& figures)
{
    // Both sides in one benchmark, each iteration running them in turn (which goes first alternating),
    // each timed on its own: a busy moment of the machine then falls on both sides of a repetition's
    // ratio. Run as separate benchmarks, the shuffled order of repetitions set repetition i of one
    // side seconds apart from repetition i of the other, and the ratio's spread was mostly the
    // machine's.
    const std::string paired = "load " + set.name + " / registry and raw parse";
    const std::string trees = "load " + set.name + " / value trees";
    const std::vector<std::string> files = bench::startUpFiles();
    benchmark::RegisterBenchmark(paired.c_str(), [set, files, &harness](benchmark::State& state) {
        harness.setResourceRoot(set.root);
        bench::QuietLog log;
        double registrySeconds = 0;
        double parseSeconds = 0;
        bool registryFirst = true;
        for (auto _ : state) {
            for (int side = 0; side < 2; ++side) {
                const bool registry = (side == 0) == registryFirst;
                forgetPaths();
                const double start = bench::threadSeconds();
                if (registry) {
                    loadThroughRegistry(harness);
                } else if (!readAndParse(files)) {
                    state.SkipWithError("a start-up file could not be read or parsed");
                    return;
                }
                (registry ? registrySeconds : parseSeconds) += bench::threadSeconds() - start;
            }
            registryFirst = !registryFirst;
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["registry"] = registrySeconds / iterations;
        state.counters["raw parse"] = parseSeconds / iterations;
        if (log.lineCount() > 0) {
            state.SetLabel(std::to_string(log.lineCount()) + " log lines, first: " + log.firstLine());
        }
    });
    benchmark::RegisterBenchmark(trees.c_str(), [set, files, &harness](benchmark::State& state) {
        harness.setResourceRoot(set.root);
        for (auto _ : state) {
            forgetPaths();
            if (!readIntoValueTrees(files)) {
                state.SkipWithError("a table could not be read or parsed");
                return;
            }
        }
    });
    figures.push_back({"load " + set.name + " (" + bench::formatBytes(static_cast<double>(set.bytes)) + ")",
                       paired + "@registry", paired + "@raw parse", bench::Compare::Cost, kBaselineLabel, 1.0,
                       kLoadingGoal});
    // What reading every table into values would cost, for comparison with the registry, which keeps
    // the rows of tables without a record class as text.
    figures.push_back({"  every table as value trees, " + set.name, trees, paired + "@raw parse",
                       bench::Compare::Cost, kBaselineLabel});
}

}  // namespace

int main(int argc, char** argv)
{
    // The client's heap, which keeps what a repetition freed for the next, on both sides alike: handed
    // back to the system between repetitions (a large block unmapped, the top of the heap trimmed), the
    // memory was faulted in afresh page by page, and a repetition that happened to follow such a trim
    // cost several times the median.
    cocos2d::ccSetUpStartUpHeap();
    cocos2d::testing::Harness harness;
    const std::vector<std::string> files = bench::startUpFiles();
    std::vector<DataSet> sets{{"shipped data", GAME_RESOURCE_ROOT "/", 0}};
    std::vector<std::unique_ptr<cocos2d::testing::TempDir>> folders;
    for (int rows : kScaledRows) {
        bench::TableSize size;
        size.rows = rows;
        folders.emplace_back(new cocos2d::testing::TempDir());
        if (!bench::writeScaledData(GAME_RESOURCE_ROOT "/", folders.back()->path(), size)) {
            std::fprintf(stderr, "could not write the data set of %s\n", size.name().c_str());
            return 1;
        }
        sets.push_back({size.name(), folders.back()->path(), 0});
    }
    std::vector<bench::Figure> figures;
    for (DataSet& set : sets) {
        set.bytes = bench::totalBytes(set.root, files);
        registerDataSet(set, harness, figures);
    }
    // One load of the largest set before any timing grows the heap to the registry's peak, which the
    // settings above then keep: otherwise whichever repetition came first paid a fault for every page of
    // that peak, a cost of the process (the whole-process lines count it) that only one side met here.
    harness.setResourceRoot(sets.back().root);
    {
        bench::QuietLog log;
        forgetPaths();
        loadThroughRegistry(harness);
    }
    const DataSet& smallest = sets[1];
    const DataSet& largest = sets.back();
    const double scale = static_cast<double>(kScaledRows[2]) / kScaledRows[0];
    for (const char* kind : {"registry", "raw parse"}) {
        figures.push_back({std::string("load growth ") + smallest.name + " -> " + largest.name + ", " + kind,
                           "load " + largest.name + " / registry and raw parse@" + kind,
                           "load " + smallest.name + " / registry and raw parse@" + kind, bench::Compare::Growth,
                           smallest.name, scale});
    }
    return bench::runFigures(argc, argv, figures);
}

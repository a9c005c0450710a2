// Start-up loading through the data-table registry, texts and settings, against only reading and
// parsing the same files with rapidjson and tinyxml2; on the shipped data and on generated larger sets.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CSJsonReader.h"
#include "support/FigureReport.h"
#include "support/StartUpData.h"
#include "testing/Harness.h"
#include "testing/TempDir.h"

namespace {

const int kScaledRows[] = {500, 1000, 2000};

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

// What the registry does at the least: every file read and parsed, nothing built from it.
bool readAndParse(const std::string& root, const std::vector<std::string>& files)
{
    bool ok = true;
    for (const std::string& file : files) {
        std::string contents;
        ok &= bench::readWholeFile(root + file, contents);
        if (endsWith(file, ".json")) {
            rapidjson::Document document;
            document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag>(contents.data(),
                                                                                           contents.size());
            ok &= !document.HasParseError();
        } else {
            tinyxml2::XMLDocument document;
            ok &= document.Parse(contents.data(), contents.size()) == tinyxml2::XML_SUCCESS;
        }
    }
    return ok;
}

// The registry's first step alone: every file read through the file utilities into the JSON value tree
// the records are built from (texts and settings left out).
bool readIntoValueTrees(const std::vector<std::string>& files)
{
    bool ok = true;
    for (const std::string& file : files) {
        if (!endsWith(file, ".json")) {
            continue;
        }
        std::string contents;
        CSJson::Value document;
        ok &= cocos2d::CCFileUtils::sharedFileUtils()->getFileContents(file, contents) &&
              CSJson::Reader().parse(contents, document, false);
    }
    return ok;
}

void registerDataSet(const DataSet& set, cocos2d::testing::Harness& harness,
                     std::vector<bench::Figure>& figures)
{
    const std::string registry = "load " + set.name + " / registry";
    const std::string parse = "load " + set.name + " / raw parse";
    benchmark::RegisterBenchmark(registry.c_str(), [set, &harness](benchmark::State& state) {
        harness.setResourceRoot(set.root);
        bench::QuietLog log;
        for (auto _ : state) {
            bench::StartUpState loaded = bench::runStartUp();
            benchmark::DoNotOptimize(loaded.data.get());
            state.PauseTiming();
            loaded = bench::StartUpState();
            harness.drainPool();
            state.ResumeTiming();
        }
        if (log.lineCount() > 0) {
            state.SetLabel(std::to_string(log.lineCount()) + " log lines, first: " + log.firstLine());
        }
    });
    const std::vector<std::string> files = bench::startUpFiles();
    benchmark::RegisterBenchmark(parse.c_str(), [set, files](benchmark::State& state) {
        for (auto _ : state) {
            if (!readAndParse(set.root, files)) {
                state.SkipWithError("a start-up file could not be read or parsed");
                return;
            }
        }
    });
    const std::string trees = "load " + set.name + " / value trees";
    benchmark::RegisterBenchmark(trees.c_str(), [set, files, &harness](benchmark::State& state) {
        harness.setResourceRoot(set.root);
        for (auto _ : state) {
            if (!readIntoValueTrees(files)) {
                state.SkipWithError("a table could not be read or parsed");
                return;
            }
        }
    });
    figures.push_back({"load " + set.name + " (" + bench::formatBytes(static_cast<double>(set.bytes)) + ")",
                       registry, parse, bench::Compare::Cost, "rapidjson + tinyxml2 parse"});
    figures.push_back({"  of which JSON value trees, " + set.name, trees, parse, bench::Compare::Cost,
                       "rapidjson + tinyxml2 parse"});
}

}  // namespace

int main(int argc, char** argv)
{
    cocos2d::testing::Harness harness;
    const std::vector<std::string> files = bench::startUpFiles();
    std::vector<DataSet> sets{{"shipped data", GAME_RESOURCE_ROOT "/", 0}};
    std::vector<std::unique_ptr<cocos2d::testing::TempDir>> folders;
    for (int rows : kScaledRows) {
        folders.emplace_back(new cocos2d::testing::TempDir());
        if (!bench::writeScaledData(GAME_RESOURCE_ROOT "/", folders.back()->path(), rows)) {
            std::fprintf(stderr, "could not write the data set of %d rows per table\n", rows);
            return 1;
        }
        sets.push_back({std::to_string(rows) + " rows per table", folders.back()->path(), 0});
    }
    std::vector<bench::Figure> figures;
    for (DataSet& set : sets) {
        set.bytes = bench::totalBytes(set.root, files);
        registerDataSet(set, harness, figures);
    }
    const DataSet& smallest = sets[1];
    const DataSet& largest = sets.back();
    const double scale = static_cast<double>(kScaledRows[2]) / kScaledRows[0];
    for (const char* kind : {"registry", "raw parse"}) {
        figures.push_back({std::string("load growth ") + smallest.name + " -> " + largest.name + ", " + kind,
                           "load " + largest.name + " / " + kind, "load " + smallest.name + " / " + kind,
                           bench::Compare::Growth, smallest.name, scale});
    }
    return bench::runFigures(argc, argv, figures);
}

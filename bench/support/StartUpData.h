#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "CCConsole.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"

// What the client loads at start, and data sets of a chosen size to load instead.
namespace bench {

// The files start-up reads, relative to a resource root: every catalogue table, then texts and settings.
std::vector<std::string> startUpFiles();
std::size_t totalBytes(const std::string& root, const std::vector<std::string>& files);

// The whole file as it is on disk; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& contents);

// Tables, texts and settings loaded through the registry from the file utilities' resource root; the
// record classes are registered by the first call in the process.
struct StartUpState
{
    std::unique_ptr<GameModuleData> data;
    std::unique_ptr<LocalString> texts;
    std::unique_ptr<SystemConfig> settings;
};
StartUpState runStartUp();

// How many rows each table of a generated data set has: `rows` each, or else `factor` times its
// shipped rows.
struct TableSize
{
    int rows = 0;
    int factor = 0;
    std::string name() const;
};

// Writes a data set under `targetRoot` (ending in "/") in which every catalogue table has the rows the
// size gives: the shipped rows repeated with fresh keys. Texts and settings are copied as they are.
// False when a file could not be read, parsed or written.
bool writeScaledData(const std::string& sourceRoot, const std::string& targetRoot, const TableSize& size);

// Engine log lines are counted and dropped while it lives, so logging does not time itself.
class QuietLog
{
public:
    QuietLog();
    ~QuietLog();
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    int lineCount() const;
    // The first line logged, for a note on what was logged.
    std::string firstLine() const;

private:
    cocos2d::CCLogSink m_previousSink;
};

}  // namespace bench

#include "support/StartUpData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "CCConsole.h"
#include "GameData/DataCatalogue.h"
#include "GameRoot/GameDataSetup.h"
#include "testing/TempDir.h"

namespace bench {

namespace {

const char* const kTextFiles[] = {"data/usr/language.xml", "data/usr/config.xml"};

// Columns a table class indexes its rows by besides the key (an owner and a step of it, a kind and a
// count). Each copy of the shipped rows moves them past the copies before it, so the generated rows are
// as distinct as the shipped ones: repeated, every copy logged its rows as taken (about 7,900 lines per
// load at 1,000 rows per table), and the loading figure measured logging.
struct SecondKey
{
    const char* table;
    const char* column;
};
const SecondKey kSecondKeys[] = {
    {"CrystalCostConfig", "buyCount"}, {"EvolutionConfig", "beforeId"},  {"MstKingGrowConfig", "heroId"},
    {"MstKingSkillConfig", "heroId"},  {"MstKingStarConfig", "heroId"}, {"PetGrowConfig", "petId"},
    {"PetSkillConfig", "petId"},       {"PetStarConfig", "petId"},
};

const char* secondKeyOf(const std::string& table)
{
    for (const SecondKey& key : kSecondKeys) {
        if (table == key.table) {
            return key.column;
        }
    }
    return nullptr;
}

// How far apart the copies of an integer column are: one more than the span of its shipped values.
int copyStride(const rapidjson::Document& shipped, const char* column)
{
    bool any = false;
    int low = 0;
    int high = 0;
    for (const rapidjson::Value& row : shipped.GetArray()) {
        if (!row.IsObject() || !row.HasMember(column) || !row[column].IsInt()) {
            continue;
        }
        const int value = row[column].GetInt();
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
    return high - low + 1;
}

// The shipped rows again and again until there are `rows` (or `factor` times as many as shipped),
// keyed 1, 2, 3, ...
bool scaleTable(const std::string& table, const std::string& source, const char* keyColumn, const TableSize& size,
                std::string& scaled)
{
    rapidjson::Document shipped;
    shipped.Parse(source.c_str(), source.size());
    if (shipped.HasParseError() || !shipped.IsArray() || shipped.Empty()) {
        return false;
    }
    const int rows = size.rows > 0 ? size.rows : size.factor * static_cast<int>(shipped.Size());
    const char* secondKey = secondKeyOf(table);
    const int stride = secondKey ? copyStride(shipped, secondKey) : 0;
    rapidjson::Document result(rapidjson::kArrayType);
    auto& allocator = result.GetAllocator();
    for (int i = 0; i < rows; ++i) {
        rapidjson::Value row(shipped[static_cast<rapidjson::SizeType>(i % shipped.Size())], allocator);
        if (row.IsObject()) {
            row.RemoveMember(keyColumn);
            row.AddMember(rapidjson::Value(keyColumn, allocator), rapidjson::Value(i + 1), allocator);
            const int copy = i / static_cast<int>(shipped.Size());
            if (secondKey && row.HasMember(secondKey) && row[secondKey].IsInt()) {
                row[secondKey].SetInt(row[secondKey].GetInt() + copy * stride);
            }
        }
        result.PushBack(row, allocator);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    result.Accept(writer);
    scaled.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

struct LogCounter
{
    std::mutex mutex;
    int lines = 0;
    std::string first;
};

LogCounter& logCounter()
{
    static LogCounter counter;
    return counter;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& contents)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        contents.resize(static_cast<std::size_t>(size));
        ok = std::fread(&contents[0], 1, contents.size(), file) == contents.size();
    }
    std::fclose(file);
    return ok;
}

std::vector<std::string> startUpFiles()
{
    std::vector<std::string> files;
    for (std::size_t i = 0; i < DataCatalogue::count(); ++i) {
        files.push_back(std::string("data/") + DataCatalogue::at(i).m_pszName + ".json");
    }
    files.insert(files.end(), std::begin(kTextFiles), std::end(kTextFiles));
    return files;
}

std::size_t totalBytes(const std::string& root, const std::vector<std::string>& files)
{
    std::size_t total = 0;
    for (const std::string& file : files) {
        struct stat st;
        if (::stat((root + file).c_str(), &st) == 0) {
            total += static_cast<std::size_t>(st.st_size);
        }
    }
    return total;
}

std::string TableSize::name() const
{
    return rows > 0 ? std::to_string(rows) + " rows per table" : std::to_string(factor) + "x shipped rows";
}

StartUpState runStartUp()
{
    // The record classes are registered once per process, as the client registers them before its one
    // load. Registered again in every repetition, the same classes went into the factory again (0.7% of
    // a load of the shipped data): work no client does, with nothing like it in the baseline.
    static const bool s_bClassesRegistered = (registerGameRecordClasses(), true);
    (void)s_bClassesRegistered;
    StartUpState state;
    state.data.reset(new GameModuleData());
    state.data->loadTablesData();
    state.texts.reset(new LocalString());
    state.settings.reset(new SystemConfig());
    return state;
}

bool writeScaledData(const std::string& sourceRoot, const std::string& targetRoot, const TableSize& size)
{
    for (std::size_t i = 0; i < DataCatalogue::count(); ++i) {
        const DataTableInfo& info = DataCatalogue::at(i);
        const std::string file = std::string("data/") + info.m_pszName + ".json";
        std::string source;
        std::string scaled;
        if (!readWholeFile(sourceRoot + file, source) ||
            !scaleTable(info.m_pszName, source, info.m_pszKeyColumn, size, scaled) ||
            !cocos2d::testing::writeFile(targetRoot + file, scaled)) {
            return false;
        }
    }
    for (const char* file : kTextFiles) {
        std::string contents;
        if (!readWholeFile(sourceRoot + file, contents) ||
            !cocos2d::testing::writeFile(targetRoot + file, contents)) {
            return false;
        }
    }
    return true;
}

QuietLog::QuietLog()
{
    {
        std::lock_guard<std::mutex> lock(logCounter().mutex);
        logCounter().lines = 0;
        logCounter().first.clear();
    }
    m_previousSink = cocos2d::setLogSink([](const char* line) {
        LogCounter& counter = logCounter();
        std::lock_guard<std::mutex> lock(counter.mutex);
        if (counter.lines++ == 0) {
            counter.first = line;
        }
    });
}

QuietLog::~QuietLog()
{
    cocos2d::setLogSink(m_previousSink);
}

int QuietLog::lineCount() const
{
    std::lock_guard<std::mutex> lock(logCounter().mutex);
    return logCounter().lines;
}

std::string QuietLog::firstLine() const
{
    std::lock_guard<std::mutex> lock(logCounter().mutex);
    return logCounter().first;
}

}  // namespace bench

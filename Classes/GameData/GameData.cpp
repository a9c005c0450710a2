#include "GameData/GameData.h"
#include "CCLogDetail.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CSJsonReader.h"
#include "GameData/DataCatalogue.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/DataTable.h"
#include "GameData/RecordRowReader.h"
#include "GameData/RowNotice.h"
#include "GameData/TableKindLog.h"

using namespace cocos2d;

GameData::GameData() : m_pOwnClassTables(new CCDictionary()) {}

GameData::~GameData()
{
    for (auto& entry : m_tableMap) entry.second->release();
    m_tableMap.clear();
    m_tableList.clear();
    m_pOwnClassTables->release();
}

void GameData::registerTable(std::string strName, std::string strKeyColumn)
{
    // The catalogue registers its tables in name order, each then placed at the end without a search nor
    // a copy of its name: registering the catalogue went from 115 to 85 thousand instructions (callgrind).
    m_tableList.insert_or_assign(m_tableList.end(), std::move(strName), std::move(strKeyColumn));
}

void GameData::loadTablesData()
{
    // Each table's catalogue entry and table of its own, found once for both passes: found again by name
    // in the second, they had cost 2% of a load of the shipped data.
    struct TableToRead
    {
        const std::string* m_pName;
        const std::string* m_pKeyColumn;
        const DataTableInfo* m_pInfo;
        DataTable* m_pOwnTable;
    };
    std::vector<TableToRead> tables;
    tables.reserve(m_tableList.size());
    m_tableMap.reserve(m_tableMap.size() + m_tableList.size());
    // The list and the catalogue are both in byte order of the name, so one walk along both finds every
    // entry: searched for each table, they had cost 58 thousand instructions a load of the shipped data,
    // the walk 15 (callgrind).
    const std::size_t nEntries = DataCatalogue::count();
    std::size_t nEntry = 0;
    for (const auto& entry : m_tableList) {
        while (nEntry < nEntries && entry.first.compare(DataCatalogue::at(nEntry).m_pszName) > 0) ++nEntry;
        const bool bListed = nEntry < nEntries && entry.first == DataCatalogue::at(nEntry).m_pszName;
        const DataTableInfo* pInfo = bListed ? &DataCatalogue::at(nEntry) : nullptr;
        DataTable* pOwnTable = pInfo ? DataRecordFactory::createTable(*pInfo) : nullptr;
        if (pOwnTable) m_pOwnClassTables->setObject(pOwnTable, entry.first);
        tables.push_back({&entry.first, &entry.second, pInfo, pOwnTable});
    }
    cocos2d::CCLogDetail("StartLoadTable");
    // Rows of features not in the build yet still load, as plain rows: said once for all such tables.
    std::string strPlainTables;
    RecordRowReader reader;
    // Made anew for each table, the path had cost an allocation a table.
    std::string strPath;
    // The text of every table whose rows become records, read one after another into the same memory.
    CCFileText text;
    // One failed look-up for a missing update folder rather than one per table.
    CCFileUtils::LookupBatch batch(*CCFileUtils::sharedFileUtils());
    for (const TableToRead& table : tables) {
        readTable(*table.m_pName, *table.m_pKeyColumn, table.m_pInfo, table.m_pOwnTable, strPlainTables,
                  reader, strPath, text);
    }
    if (!strPlainTables.empty())
        cocos2d::CCLogDetail("Record classes not registered, rows kept as plain rows:%s", strPlainTables.c_str());
    cocos2d::CCLogDetail("EndLoadTable");
}

bool GameData::loadTable(const std::string& strName, const std::string& strKeyColumn)
{
    std::string strPlainTable;
    RecordRowReader reader;
    std::string strPath;
    CCFileText text;
    DataTable* pOwnTable = dynamic_cast<DataTable*>(m_pOwnClassTables->objectForKey(strName));
    const bool bLoaded = readTable(strName, strKeyColumn, DataCatalogue::find(strName), pOwnTable,
                                   strPlainTable, reader, strPath, text);
    if (!strPlainTable.empty())
        cocos2d::CCLogDetail("Table %s: record class %s not registered, rows kept as plain rows", strName.c_str(),
              DataCatalogue::find(strName)->m_pszRecordClass);
    return bLoaded;
}

namespace {

void logMissingRow(const std::string& strTableName, const std::string& strId)
{
    // Ids asked for come from the server's messages: the server and the shipped tables disagree.
    CCLog("GameData: the server sent a value the tables lack: table %s, id %s", strTableName.c_str(),
          strId.c_str());
}

// What a row's key column holds.
enum KeyState
{
    kNotAnObject,
    kNoKey,  // absent or null
    kIntegerKey,
    kOtherKey,  // present, but no integer within 32 bits
};

// Says why a table file gave no table: read again as it is on disk, since a parse in place changed it.
void logUnreadableTable(const std::string& strPath)
{
    std::string contents;
    CCFileUtils::sharedFileUtils()->getFileContents(strPath, contents);
    const std::size_t nStart = contents.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    CSJson::Reader reader;
    CSJson::Value document;
    if (!reader.parse(contents.data() + nStart, contents.data() + contents.size(), document, false))
        CCLog("GetParseError %s %s", strPath.c_str(), reader.getFormatedErrorMessages().c_str());
    else
        CCLog("Table file %s is not a JSON array", strPath.c_str());
}

// Notes a row that has no usable key; `strKeyText` is its key column's value as JSON when it has one of
// another kind. Rows are counted from 0 in the file.
void logSkippedRow(const std::string& strName, unsigned int nRow, const std::string& strKeyColumn, KeyState state,
                   const std::string& strKeyText = std::string())
{
    const int nNumber = static_cast<int>(nRow);
    if (state == kNotAnObject) {
        noteRow("are no objects and are skipped, rows", nNumber,
                             "Table %s row %u is not an object; skipped", strName.c_str(), nRow);
    } else if (state == kNoKey) {
        noteRow("have no key and are skipped, rows", nNumber, "Table %s row %u has no %s; skipped",
                             strName.c_str(), nRow, strKeyColumn.c_str());
    } else {
        noteRow("have a key that is no integer and are skipped, rows", nNumber,
                             "Table %s row %u: %s = %s is not an integer; skipped", strName.c_str(), nRow,
                             strKeyColumn.c_str(), strKeyText.c_str());
    }
}

// Compact JSON text of a value, as a log line shows it.
std::string jsonText(const CSJson::Value& value)
{
    std::string strText = value.toStyledString();
    while (!strText.empty() && isspace(static_cast<unsigned char>(strText.back()))) strText.pop_back();
    return strText;
}

KeyState keyStateOf(const RecordRow& row, const RecordCell* pKey)
{
    if (!row.isObject()) return kNotAnObject;
    if (!pKey || pKey->m_type == CSJson::nullValue) return kNoKey;
    return pKey->m_type == CSJson::intValue ? kIntegerKey : kOtherKey;
}

// A key cell as a log line names it; a nested one by its kind, since the reader keeps no more of it.
std::string keyText(const RecordCell& key)
{
    if (key.m_type == CSJson::arrayValue || key.m_type == CSJson::objectValue)
        return std::string("(") + RecordField::describeType(key.m_type) + ")";
    return jsonText(key.toValue());
}

// The number a row's member holds as its text writes it, "" when the row does not show one: the reader
// keeps a number wider than 32 bits as a real, which prints otherwise ("4294967297.0"). Only numbers
// are read here, as a text decoded in place still holds them as written.
std::string numberAsWritten(const char* pRow, std::size_t nLength, const std::string& strKey)
{
    const std::string strQuoted = "\"" + strKey;
    const char* const pEnd = pRow + nLength;
    for (const char* p = pRow; p < pEnd; ++p) {
        p = std::search(p, pEnd, strQuoted.begin(), strQuoted.end());
        if (p == pEnd) break;
        const char* q = p + strQuoted.size();
        // The name ends at its closing quote, or at the zero a decoding in place left there.
        if (q >= pEnd || (*q != '"' && *q != '\0')) continue;
        for (++q; q < pEnd && isspace(static_cast<unsigned char>(*q)); ++q) {}
        if (q >= pEnd || *q != ':') continue;
        for (++q; q < pEnd && isspace(static_cast<unsigned char>(*q)); ++q) {}
        const char* pStart = q;
        while (q < pEnd && (isdigit(static_cast<unsigned char>(*q)) || std::strchr("+-.eE", *q))) ++q;
        if (q > pStart) return std::string(pStart, q);
    }
    return std::string();
}

// The key of a row without a usable one, as the log line names it: a number as the file writes it.
std::string keyTextOf(const RecordCell& key, const char* pRow, std::size_t nLength, const std::string& strKey)
{
    if (key.m_type == CSJson::realValue) {
        const std::string strWritten = numberAsWritten(pRow, nLength, strKey);
        if (!strWritten.empty()) return strWritten;
    }
    return keyText(key);
}

// Rows measured before a table's list of rows is sized.
const std::size_t kRowsMeasured = 16;

// Sizes the table's list of rows once, at the 16th row of its text, for as many rows as the whole text
// holds at the bytes per row read so far and a sixteenth more: grown by doubling copies, the lists had
// been 37 MB for 27 MB of rows at 1,000 times the shipped rows, and every copy touched fresh memory. On
// the generated tables that count is 1 % under to 10 % over the rows (3 % over in all); a quarter more,
// as before, had been a quarter of the lists kept for nothing on the start-up heap's huge pages, where
// room never filled is kept whether touched or not. `nEnd` is where the row ends in the text.
void sizeRowList(DataTable* pTable, std::size_t nRow, std::size_t nEnd, std::size_t nTextLength)
{
    if (nRow + 1 != kRowsMeasured || nEnd == 0) return;
    const std::size_t nRows = nTextLength / (nEnd / kRowsMeasured + 1) * 17 / 16;
    if (nRows > kRowsMeasured) pTable->reserveRecords(static_cast<unsigned int>(nRows - nRow));
}

// The rows of a table without a record class, kept as text until asked for. Measured with 2,000 rows
// per table while 77 of the 94 tables had no class: start-up added 1.2 bytes of memory per byte of
// JSON instead of 2.5, and cost 1.3-1.5 times the raw parse instead of 2.1-2.4, against a record
// object and a value tree per row. The text is scanned without being changed, and kept by the table.
class PlainRowKeeper : public RecordRowReader::RowListener
{
public:
    PlainRowKeeper(DataTable* pTable, const char* pText, std::size_t nStart, std::size_t nLength,
                   const std::string& strKeyColumn)
        : m_pTable(pTable), m_pText(pText), m_nStart(nStart), m_nLength(nLength), m_strKeyColumn(strKeyColumn)
    {
    }

    void onRow(std::size_t nRow, const RecordRow& row, std::size_t nOffset, std::size_t nLength) override
    {
        sizeRowList(m_pTable, nRow, nOffset + nLength, m_nLength);
        const RecordCell* pKey = row.isObject() ? row.find(m_strKeyColumn.data(), m_strKeyColumn.size()) : nullptr;
        const KeyState state = keyStateOf(row, pKey);
        const std::string& strName = m_pTable->getTableName();
        if (state == kIntegerKey) {
            m_pTable->addRowText(pKey->m_nInt, m_nStart + nOffset, nLength);
        } else if (state == kOtherKey) {
            logSkippedRow(strName, static_cast<unsigned int>(nRow), m_strKeyColumn, state,
                          keyTextOf(*pKey, m_pText + nOffset, nLength, m_strKeyColumn));
        } else {
            logSkippedRow(strName, static_cast<unsigned int>(nRow), m_strKeyColumn, state);
        }
    }

private:
    DataTable* m_pTable;
    const char* m_pText;
    std::size_t m_nStart;
    std::size_t m_nLength;
    const std::string& m_strKeyColumn;
};

// Each row made a record by the table as the reader reads it. The key column is the registry's for the
// table, which a table class of its own may file its records by differently.
class RecordMaker : public RecordRowReader::RowListener
{
public:
    RecordMaker(DataTable* pTable, const char* pText, std::size_t nLength, const std::string& strKeyColumn,
                TableKindLog& log)
        : m_pTable(pTable), m_pText(pText), m_nLength(nLength), m_strKeyColumn(strKeyColumn), m_log(log)
    {
    }

    void onRow(std::size_t nRow, const RecordRow& row, std::size_t nOffset, std::size_t nLength) override
    {
        sizeRowList(m_pTable, nRow, nOffset + nLength, m_nLength);
        const RecordCell* pKey = row.isObject() ? row.find(m_strKeyColumn.data(), m_strKeyColumn.size()) : nullptr;
        const KeyState state = keyStateOf(row, pKey);
        if (state != kIntegerKey) {
            logSkippedRow(m_pTable->getTableName(), static_cast<unsigned int>(nRow), m_strKeyColumn, state,
                          pKey ? keyTextOf(*pKey, m_pText + nOffset, nLength, m_strKeyColumn) : "");
            return;
        }
        m_log.setRowId(pKey->m_nInt);
        // The id as the number it is: written as text for the table to read back, it had cost about 3%
        // of a load at 1,000 rows per table.
        m_pTable->makeRecord(row, pKey->m_nInt);
    }

private:
    DataTable* m_pTable;
    const char* m_pText;
    std::size_t m_nLength;
    const std::string& m_strKeyColumn;
    TableKindLog& m_log;
};

}  // namespace

bool GameData::readTable(const std::string& strName, const std::string& strKeyColumn,
                         const DataTableInfo* pInfo, DataTable* pOwnTable, std::string& strPlainRowTables,
                         RecordRowReader& reader, std::string& strPath, CCFileText& sharedText)
{
    // The record class the catalogue names, once for all the table's rows.
    const DataRecordFactory::RecordCreator creator = pInfo ? DataRecordFactory::resolveCreator(*pInfo) : nullptr;
    const bool bKeepsText = !pOwnTable && DataRecordFactory::makesPlainRows(creator);
    // A table that keeps its rows as text owns the memory it is read into; the others' texts are done with
    // once read, and share one: read each into memory of its own, the tables at 100 times the shipped rows
    // had faulted in 10 MB of fresh pages for texts freed at once.
    CCFileText ownText;
    CCFileText& text = bKeepsText ? ownText : sharedText;
    strPath.assign("data/").append(strName).append(".json");
    if (!CCFileUtils::sharedFileUtils()->getFileText(strPath, text) || text.size == 0 || text.bytes[0] == '\0') {
        CCLog("read json file[%s] error!", strPath.c_str());
        return false;
    }
    // Editors on some systems start UTF-8 text with a byte-order mark; the JSON grammar has no place for it.
    const std::size_t nStart = text.size >= 3 && std::memcmp(text.bytes.get(), "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;

    // Held here until the registry keeps it, without the autorelease pool.
    DataTable* pTable = pOwnTable ? pOwnTable : new DataTable(strName.c_str(), strKeyColumn.c_str());
    pTable->setRecordCreator(creator);
    bool bRead = false;
    TableKindLog log(strName);
    if (bKeepsText) {
        // The table owns the text from here; the bytes stay where they are.
        const char* pText = text.bytes.get() + nStart;
        const std::size_t nLength = text.size - nStart;
        pTable->keepRowTexts(std::move(text));
        PlainRowKeeper keeper(pTable, pText, nStart, nLength, strKeyColumn);
        bRead = reader.scan(pText, nLength, keeper);
        if (bRead)
            strPlainRowTables.append(" ").append(strName).append(" (").append(pInfo->m_pszRecordClass).append(")");
    } else {
        RecordMaker maker(pTable, text.bytes.get() + nStart, text.size - nStart, strKeyColumn, log);
        bRead = reader.read(text.bytes.get() + nStart, text.size - nStart, maker);
    }
    if (bRead) {
        log.flush();
        addTable(strName, pTable);
    } else {
        logUnreadableTable(strPath);
        // A broken file makes no table: the records of rows read before the fault go with theirs, and a
        // table class of its own starts again empty.
        DataTable* pEmpty = pOwnTable ? DataRecordFactory::createTable(strName) : nullptr;
        if (pEmpty) m_pOwnClassTables->setObject(pEmpty, strName);
    }
    if (!pOwnTable) pTable->release();
    return bRead;
}

void GameData::addTable(const std::string& strName, CCObject* pTable)
{
    if (!pTable) return;
    // Tables load in name order, each then appended without a search.
    const bool bLast = m_tableMap.empty() || m_tableMap.back().first < strName;
    const LoadedTables::iterator place = bLast ? m_tableMap.end() : loadedTableAt(strName);
    if (place != m_tableMap.end() && place->first == strName) {
        CCLog("Table %s is already loaded; the second copy is dropped", strName.c_str());
        return;
    }
    m_tableMap.emplace(place, strName, pTable);
    pTable->retain();
}

GameData::LoadedTables::iterator GameData::loadedTableAt(const std::string& strTableName)
{
    return std::lower_bound(m_tableMap.begin(), m_tableMap.end(), strTableName,
                            [](const LoadedTables::value_type& table, const std::string& strName) {
                                return table.first < strName;
                            });
}

CCObject* GameData::replaceTable(const std::string& strName, CCObject* pTable)
{
    const LoadedTables::iterator itr = loadedTableAt(strName);
    if (!pTable || itr == m_tableMap.end() || itr->first != strName) return nullptr;
    CCObject* pHeld = itr->second;
    pTable->retain();
    itr->second = pTable;
    // A table class of its own is looked up here too.
    if (m_pOwnClassTables->objectForKey(strName)) m_pOwnClassTables->setObject(pTable, strName);
    return pHeld;
}

DataTable* GameData::findLoadedTable(const std::string& strTableName)
{
    auto itr = loadedTableAt(strTableName);
    if (itr == m_tableMap.end() || itr->first != strTableName) {
        CCLog("Table is not exist:%s", strTableName.c_str());
        return nullptr;
    }
    return dynamic_cast<DataTable*>(itr->second);
}

CCObject* GameData::getRecordFromTableById(const std::string& strTableName, std::string strId)
{
    DataTable* pTable = findLoadedTable(strTableName);
    if (!pTable) return nullptr;
    CCObject* pObject = strId.empty() ? nullptr : pTable->_indexRecordForKey(strId.c_str());
    if (!pObject) logMissingRow(strTableName, strId);
    return pObject;
}

CCObject* GameData::getRecordFromTableById(const std::string& strTableName, int nId)
{
    DataTable* pTable = findLoadedTable(strTableName);
    if (!pTable) return nullptr;
    CCObject* pObject = pTable->recordForId(nId);
    if (!pObject) logMissingRow(strTableName, std::to_string(nId));
    return pObject;
}

CCDictionary* GameData::getTableDictionaryByName(const std::string& strTableName)
{
    DataTable* pTable = findLoadedTable(strTableName);
    return pTable ? pTable->getDictionary() : nullptr;
}

DataTable* GameData::getTableByName(const char* pszTableName)
{
    if (!pszTableName) return nullptr;
    return dynamic_cast<DataTable*>(m_pOwnClassTables->objectForKey(pszTableName));
}

GameModuleData::GameModuleData()
{
    initDataTable();
}

void GameModuleData::initDataTable()
{
    for (std::size_t i = 0; i < DataCatalogue::count(); ++i) {
        const DataTableInfo& info = DataCatalogue::at(i);
        registerTable(info.m_pszName, info.m_pszKeyColumn);
    }
}

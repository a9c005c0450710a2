#include "GameData/GameData.h"

#include <cctype>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CSJsonReader.h"
#include "GameData/DataCatalogue.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/DataTable.h"
#include "GameData/KeyText.h"
#include "GameData/TableKindLog.h"

using namespace cocos2d;

GameData::GameData() : m_pOwnClassTables(new CCDictionary()), m_pPlainRowTables(nullptr) {}

GameData::~GameData()
{
    for (auto& entry : m_tableMap) entry.second->release();
    m_tableMap.clear();
    m_tableList.clear();
    m_pOwnClassTables->release();
}

void GameData::registerTable(std::string strName, std::string strKeyColumn)
{
    // The catalogue comes in ascending order: each name then goes in at the end without a search.
    if (m_tableList.empty() || m_tableList.rbegin()->first < strName)
        m_tableList.emplace_hint(m_tableList.end(), std::move(strName), std::move(strKeyColumn));
    else
        m_tableList[strName] = std::move(strKeyColumn);
}

void GameData::loadTablesData()
{
    for (const auto& entry : m_tableList) {
        DataTable* pTable = DataRecordFactory::createTable(entry.first);
        if (pTable) m_pOwnClassTables->setObject(pTable, entry.first);
    }
    CCLog("StartLoadTable");
    // Rows of features not in the build yet still load, as plain rows: said once for all such tables.
    std::string strPlainTables;
    m_pPlainRowTables = &strPlainTables;
    for (const auto& entry : m_tableList) loadTable(entry.first, entry.second);
    m_pPlainRowTables = nullptr;
    if (!strPlainTables.empty())
        CCLog("Record classes not registered, rows kept as plain rows:%s", strPlainTables.c_str());
    CCLog("EndLoadTable");
}

namespace {
bool readTableDocument(const std::string& strPath, CSJson::Value& document)
{
    std::string contents;
    if (!CCFileUtils::sharedFileUtils()->getFileContents(strPath, contents) || contents.empty() ||
        contents[0] == '\0') {
        CCLog("read json file[%s] error!", strPath.c_str());
        return false;
    }
    // Editors on some systems start UTF-8 text with a byte-order mark; the JSON grammar has no place for it.
    const std::size_t nStart = contents.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    CSJson::Reader reader;
    if (!reader.parse(contents.data() + nStart, contents.data() + contents.size(), document, false)) {
        CCLog("GetParseError %s %s", strPath.c_str(), reader.getFormatedErrorMessages().c_str());
        return false;
    }
    if (!document.isArray()) {
        CCLog("Table file %s is not a JSON array", strPath.c_str());
        return false;
    }
    return true;
}

}  // namespace

void GameData::notePlainRows(const std::string& strName, DataTable* pTable)
{
    if (!pTable->holdsPlainRows()) return;
    const char* pszRecordClass = DataCatalogue::find(strName)->m_pszRecordClass;
    if (!m_pPlainRowTables) {
        CCLog("Table %s: record class %s not registered, rows kept as plain rows", strName.c_str(),
              pszRecordClass);
        return;
    }
    m_pPlainRowTables->append(" ").append(strName).append(" (").append(pszRecordClass).append(")");
}

bool GameData::loadTable(const std::string& strName, const std::string& strKeyColumn)
{
    const std::string strPath = "data/" + strName + ".json";
    CSJson::Value document;
    if (!readTableDocument(strPath, document)) return false;

    DataTable* pTable = dynamic_cast<DataTable*>(m_pOwnClassTables->objectForKey(strName));
    // The loader's own tables take their rows over from the document, which is dropped afterwards.
    const bool bOwnClass = pTable != nullptr;
    if (!bOwnClass) {
        // Held here until the registry keeps it, without the autorelease pool.
        pTable = new DataTable(strName.c_str(), strKeyColumn.c_str());
        notePlainRows(strName, pTable);
    }
    pTable->reserveRecords(document.size());
    TableKindLog kindLog(strName);

    for (CSJson::Value::ArrayIndex i = 0; i < document.size(); ++i) {
        const CSJson::Value& row = static_cast<const CSJson::Value&>(document)[i];
        if (!row.isObject()) {
            CCLog("Table %s row %u is not an object; skipped", strName.c_str(), i);
            continue;
        }
        const CSJson::Value& key = row[strKeyColumn];
        if (key.isNull()) {
            CCLog("Table %s row %u has no %s; skipped", strName.c_str(), i, strKeyColumn.c_str());
            continue;
        }
        if (!key.isInt()) {
            std::string strKeyText = key.toStyledString();
            while (!strKeyText.empty() && isspace(static_cast<unsigned char>(strKeyText.back())))
                strKeyText.pop_back();
            CCLog("Table %s row %u: %s = %s is not an integer; skipped", strName.c_str(), i,
                  strKeyColumn.c_str(), strKeyText.c_str());
            continue;
        }
        const int nId = key.asInt();
        kindLog.setRowId(nId);
        if (bOwnClass)
            pTable->makeRecord(row, KeyText(nId).c_str());
        else
            pTable->takeRow(document[i], nId);
    }
    addTable(strName, pTable);
    if (!bOwnClass) pTable->release();
    return true;
}

void GameData::addTable(const std::string& strName, CCObject* pTable)
{
    if (!pTable) return;
    // Tables load in ascending order of name, so a new one usually goes in at the end.
    const bool bAfterEvery = m_tableMap.empty() || m_tableMap.rbegin()->first < strName;
    if (!bAfterEvery && m_tableMap.count(strName)) {
        CCLog("Table %s is already loaded; the second copy is dropped", strName.c_str());
        return;
    }
    pTable->retain();
    m_tableMap.emplace_hint(bAfterEvery ? m_tableMap.end() : m_tableMap.lower_bound(strName), strName,
                            pTable);
}

DataTable* GameData::findLoadedTable(const std::string& strTableName)
{
    auto itr = m_tableMap.find(strTableName);
    if (itr == m_tableMap.end()) {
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
    if (!pObject)
        CCLog("Assert failed: Please find the game designer, table = %s id = %s", strTableName.c_str(),
              strId.c_str());
    return pObject;
}

CCObject* GameData::getRecordFromTableById(const std::string& strTableName, int nId)
{
    DataTable* pTable = findLoadedTable(strTableName);
    if (!pTable) return nullptr;
    CCObject* pObject = pTable->recordForId(nId);
    if (!pObject)
        CCLog("Assert failed: Please find the game designer, table = %s id = %d", strTableName.c_str(), nId);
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

/*
 * Swaps a loaded table in the game data registry for copies built from edited row lists. A change
 * reads the rows in force into a list, edits that list, has copyWith build a table from it and
 * lets putInForce hand that table to the registry, so no table is edited while lookups use it. The
 * constructor keeps the table it displaced in m_pFirst and the destructor puts it back. A null
 * m_pFirst means the table was not loaded, and then changes do nothing.
 */
#include "support/ScopedTableRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CCDictionary.h"
#include "CSJsonReader.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/DataTable.h"
#include "GameData/GameData.h"

// The engine's types one by one: its testing namespace would otherwise meet the test framework's.
using cocos2d::CCDictElement;
using cocos2d::CCDictionary;
using cocos2d::CCObject;

namespace {

GameModuleData* registry()
{
    return Singleton<GameModuleData>::instanceInit();
}

// The column the registry reads the table's keys from.
std::string keyColumnOf(const std::string& strTable)
{
    const std::map<std::string, std::string>& tables = registry()->getTableList();
    auto table = tables.find(strTable);
    return table != tables.end() ? table->second : "id";
}

}  // namespace

ScopedTable::ScopedTable(const char* pszTable)
    : m_strTable(pszTable), m_bOwnClass(registry()->getTableByName(pszTable) != nullptr), m_pFirst(nullptr)
{
    if (!registry()->getTableDictionaryByName(m_strTable)) {
        ADD_FAILURE() << "table " << m_strTable << " is not loaded";
        return;
    }
    // The registry keeps a reference of its own to the copy, so the creation reference is given up
    // here; the displaced table's reference passes to m_pFirst.
    DataTable* pCopy = copyWith(rowsInForce());
    m_pFirst = registry()->replaceTable(m_strTable, pCopy);
    pCopy->release();
}

ScopedTable::~ScopedTable()
{
    if (!m_pFirst) return;
    CCObject* pCopy = registry()->replaceTable(m_strTable, m_pFirst);
    m_pFirst->release();
    if (pCopy) pCopy->release();
}

ScopedTable::Rows ScopedTable::rowsInForce() const
{
    // The list holds bare pointers without references, so it is good only while a table still
    // holds those records.
    Rows rows;
    CCDictionary* pRows = registry()->getTableDictionaryByName(m_strTable);
    CCDictElement* pElement = nullptr;
    if (pRows) CCDICT_FOREACH(pRows, pElement) rows.emplace_back(pElement->getStrKey(), pElement->getObject());
    return rows;
}

DataTable* ScopedTable::copyWith(const Rows& rows) const
{
    // Both branches must leave the caller one reference: the factory's table is retained, while a
    // new DataTable starts with one.
    DataTable* pCopy = m_bOwnClass ? DataRecordFactory::createTable(m_strTable) : nullptr;
    if (pCopy)
        pCopy->retain();
    else
        pCopy = new DataTable(m_strTable.c_str(), keyColumnOf(m_strTable).c_str());
    // As the loader stores a row, so a table class files the record in its second indexes too.
    for (const auto& row : rows) pCopy->storeByKeyText(row.second, row.first.c_str());
    return pCopy;
}

void ScopedTable::putInForce(const Rows& rows)
{
    if (!m_pFirst) return;
    // The copy is built before the old table is released, because the listed records may be held
    // by that table alone.
    DataTable* pCopy = copyWith(rows);
    CCObject* pHeld = registry()->replaceTable(m_strTable, pCopy);
    pCopy->release();
    // The copy of this scope, or of a scope within it that has not ended: the next put back is the
    // first table that scope found, held by the scope.
    if (pHeld) pHeld->release();
}

CCObject* ScopedTable::setRow(int nId, const std::string& strRowJson)
{
    if (!m_pFirst) return nullptr;
    const std::string strKeyColumn = keyColumnOf(m_strTable);
    CSJson::Value row;
    if (!CSJson::Reader().parse(strRowJson, row, false) || !row.isObject()) {
        ADD_FAILURE() << "not a JSON row: " << strRowJson;
        return nullptr;
    }
    // A key value already in the JSON stays as given, while the row is filed under nId either way.
    // With key column "id", setRow(7, "{}") makes a record of {"id":7} under the key "7".
    if (!row.isMember(strKeyColumn)) row[strKeyColumn] = nId;
    CCObject* pRecord = DataRecordFactory::create(m_strTable, row);
    if (!pRecord) {
        ADD_FAILURE() << "table " << m_strTable << " makes no record of " << strRowJson;
        return nullptr;
    }
    const std::string strKey = std::to_string(nId);
    Rows rows = rowsInForce();
    auto held = std::find_if(rows.begin(), rows.end(), [&](const Rows::value_type& entry) { return entry.first == strKey; });
    // Replacing in place keeps the row's position; a new id goes to the end.
    if (held != rows.end())
        held->second = pRecord;
    else
        rows.emplace_back(strKey, pRecord);
    putInForce(rows);
    return pRecord;
}

void ScopedTable::removeRow(int nId)
{
    const std::string strKey = std::to_string(nId);
    Rows rows = rowsInForce();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Rows::value_type& entry) { return entry.first == strKey; }),
               rows.end());
    putInForce(rows);
}

void ScopedTable::removeAllRows()
{
    putInForce({});
}

// m_table is declared before m_pRecord and so is built first, which lets setRow run in this list.
ScopedTableRow::ScopedTableRow(const char* pszTable, int nId, const std::string& strRowJson)
    : m_table(pszTable), m_pRecord(m_table.setRow(nId, strRowJson))
{
}

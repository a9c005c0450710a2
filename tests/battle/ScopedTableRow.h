#pragma once

#include <string>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "cocos-ext.h"
#include "support/JsonRow.h"

// A row that the shipped table does not carry, there for one test: the record is made from the JSON text
// by its record class and stands in the table under its id until the scope ends.
template <class Record>
class ScopedTableRow
{
public:
    ScopedTableRow(const char* pszTable, int nId, const std::string& strJson)
        : m_strTable(pszTable), m_strKey(std::to_string(nId))
    {
        CSJson::Value row = jsonRow(strJson);
        row["id"] = nId;
        Record* pRecord = new Record(row);
        table()->setObject(pRecord, m_strKey);
        pRecord->release();
    }
    ~ScopedTableRow() { table()->removeObjectForKey(m_strKey); }
    ScopedTableRow(const ScopedTableRow&) = delete;
    ScopedTableRow& operator=(const ScopedTableRow&) = delete;

    Record* record() { return static_cast<Record*>(table()->objectForKey(m_strKey)); }

private:
    cocos2d::CCDictionary* table()
    {
        return Singleton<GameModuleData>::instance()->getTableDictionaryByName(m_strTable);
    }

    std::string m_strTable;
    std::string m_strKey;
};

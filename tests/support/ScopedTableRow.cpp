#include "support/ScopedTableRow.h"

#include <gtest/gtest.h>

#include <map>

#include "CCDictionary.h"
#include "CSJsonReader.h"
#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"

USING_NS_CC;

ScopedTable::ScopedTable(const char* pszTable)
    : m_strTable(pszTable),
      m_pRows(Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(m_strTable)),
      m_pSaved(nullptr)
{
    if (!m_pRows) {
        ADD_FAILURE() << "table " << m_strTable << " is not loaded";
        return;
    }
    m_pRows->retain();
    m_pSaved = CCDictionary::createWithDictionary(m_pRows);
    m_pSaved->retain();
}

ScopedTable::~ScopedTable()
{
    if (!m_pRows) return;
    m_pRows->removeAllObjects();
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(m_pSaved, pElement) m_pRows->setObject(pElement->getObject(), pElement->getStrKey());
    m_pSaved->release();
    m_pRows->release();
}

CCObject* ScopedTable::setRow(int nId, const std::string& strRowJson)
{
    if (!m_pRows) return nullptr;
    const std::map<std::string, std::string>& tables = Singleton<GameModuleData>::instance()->getTableList();
    auto table = tables.find(m_strTable);
    const std::string strKeyColumn = table != tables.end() ? table->second : "id";
    CSJson::Value row;
    if (!CSJson::Reader().parse(strRowJson, row, false) || !row.isObject()) {
        ADD_FAILURE() << "not a JSON row: " << strRowJson;
        return nullptr;
    }
    if (!row.isMember(strKeyColumn)) row[strKeyColumn] = nId;
    CCObject* pRecord = DataRecordFactory::create(m_strTable, row);
    if (!pRecord) {
        ADD_FAILURE() << "table " << m_strTable << " makes no record of " << strRowJson;
        return nullptr;
    }
    m_pRows->setObject(pRecord, std::to_string(nId));
    return pRecord;
}

void ScopedTable::removeRow(int nId)
{
    if (m_pRows) m_pRows->removeObjectForKey(std::to_string(nId));
}

void ScopedTable::removeAllRows()
{
    if (m_pRows) m_pRows->removeAllObjects();
}

ScopedTableRow::ScopedTableRow(const char* pszTable, int nId, const std::string& strRowJson)
    : m_table(pszTable), m_pRecord(m_table.setRow(nId, strRowJson))
{
}

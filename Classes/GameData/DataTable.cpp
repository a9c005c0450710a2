#include "GameData/DataTable.h"

#include <algorithm>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/DataRowRecord.h"
#include "GameData/KeyText.h"

DataTable* DataTable::create(const char* pszTableName, const char* pszKeyColumn)
{
    DataTable* pTable = new DataTable(pszTableName, pszKeyColumn);
    pTable->autorelease();
    return pTable;
}

DataTable::DataTable(const char* pszTableName, const char* pszKeyColumn)
    : m_strKeyColumn(pszKeyColumn ? pszKeyColumn : ""),
      m_strTableName(pszTableName ? pszTableName : ""),
      m_bIdsAscending(true),
      m_pRecords(nullptr),
      m_pRecordCreator(nullptr),
      m_nCreatorVersion(0),
      m_bCreatorResolved(false)
{
}

DataTable::~DataTable()
{
    for (const StoredRecord& stored : m_records) stored.m_pRecord->release();
    if (m_pRecords) m_pRecords->release();
}

void DataTable::makeRecord(const CSJson::Value& row, const char* pszKey)
{
    cocos2d::CCObject* pRecord = createRecord(row, nullptr);
    if (!pRecord) {
        cocos2d::CCLog("Table %s has no record class; row id = %s skipped", m_strTableName.c_str(), pszKey);
        return;
    }
    // Released here rather than by the pool: the index holds what it keeps.
    buildPrimaryIndex(pRecord, pszKey);
    pRecord->release();
}

void DataTable::takeRow(CSJson::Value& row, int nId)
{
    cocos2d::CCObject* pRecord = createRecord(row, &row);
    if (!pRecord) {
        cocos2d::CCLog("Table %s has no record class; row id = %d skipped", m_strTableName.c_str(), nId);
        return;
    }
    if (m_pRecords)
        storeInDictionary(pRecord, KeyText(nId).c_str());
    else
        storeById(pRecord, nId);
    pRecord->release();
}

void DataTable::reserveRecords(unsigned int nCount)
{
    if (!m_pRecords) m_records.reserve(m_records.size() + nCount);
}

DataRecordFactory::RecordCreator DataTable::resolvedCreator()
{
    const unsigned int nVersion = DataRecordFactory::getRegistrationVersion();
    if (!m_bCreatorResolved || m_nCreatorVersion != nVersion) {
        m_pRecordCreator = DataRecordFactory::resolveCreator(m_strTableName);
        m_nCreatorVersion = nVersion;
        m_bCreatorResolved = true;
    }
    return m_pRecordCreator;
}

cocos2d::CCObject* DataTable::createRecord(const CSJson::Value& row, CSJson::Value* pRowToTake)
{
    DataRecordFactory::RecordCreator creator = resolvedCreator();
    if (!creator) return nullptr;
    if (pRowToTake && DataRecordFactory::makesPlainRows(creator))
        return new DataRowRecord(std::move(*pRowToTake));
    return creator(row);
}

bool DataTable::buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey)
{
    const char* pszText = pszKey ? pszKey : "";
    int nId = 0;
    if (!m_pRecords && KeyText::readId(pszText, nId)) return storeById(pRecord, nId);
    return storeInDictionary(pRecord, pszText);
}

void DataTable::logRepeatedKey(const char* pszKey) const
{
    cocos2d::CCLog("%s already contain value for key - %s", m_strTableName.c_str(), pszKey);
}

bool DataTable::storeById(cocos2d::CCObject* pRecord, int nId)
{
    const bool bAfterEvery = m_records.empty() || nId > m_records.back().m_nId;
    if (!bAfterEvery || !m_bIdsAscending) {
        if (findStored(nId)) {
            logRepeatedKey(KeyText(nId).c_str());
            return false;
        }
        if (m_bIdsAscending && !bAfterEvery) {
            m_positionsById.reserve(m_records.capacity());
            for (unsigned int i = 0; i < m_records.size(); ++i)
                m_positionsById.emplace(m_records[i].m_nId, i);
            m_bIdsAscending = false;
        }
        if (!m_bIdsAscending) m_positionsById.emplace(nId, static_cast<unsigned int>(m_records.size()));
    }
    pRecord->retain();
    m_records.push_back({nId, pRecord});
    return true;
}

bool DataTable::storeInDictionary(cocos2d::CCObject* pRecord, const std::string& strKey)
{
    cocos2d::CCDictionary* pRecords = getDictionary();
    if (pRecords->objectForKey(strKey)) {
        logRepeatedKey(strKey.c_str());
        return false;
    }
    pRecords->setObject(pRecord, strKey);
    return true;
}

const DataTable::StoredRecord* DataTable::findStored(int nId) const
{
    if (!m_bIdsAscending) {
        auto itr = m_positionsById.find(nId);
        return itr == m_positionsById.end() ? nullptr : &m_records[itr->second];
    }
    auto itr =
        std::lower_bound(m_records.begin(), m_records.end(), nId,
                         [](const StoredRecord& stored, int nWanted) { return stored.m_nId < nWanted; });
    return itr != m_records.end() && itr->m_nId == nId ? &*itr : nullptr;
}

cocos2d::CCDictionary* DataTable::getDictionary()
{
    if (m_pRecords) return m_pRecords;
    m_pRecords = new cocos2d::CCDictionary();
    for (const StoredRecord& stored : m_records) {
        m_pRecords->setObject(stored.m_pRecord, KeyText(stored.m_nId).c_str());
        stored.m_pRecord->release();
    }
    m_records.clear();
    m_records.shrink_to_fit();
    m_positionsById.clear();
    return m_pRecords;
}

cocos2d::CCObject* DataTable::_indexRecordForKey(const char* pszKey)
{
    if (!pszKey) return nullptr;
    if (m_pRecords) return m_pRecords->objectForKey(pszKey);
    int nId = 0;
    return KeyText::readId(pszKey, nId) ? recordForId(nId) : nullptr;
}

cocos2d::CCObject* DataTable::recordForId(int nId)
{
    if (m_pRecords) return m_pRecords->objectForKey(KeyText(nId).c_str());
    const StoredRecord* pStored = findStored(nId);
    return pStored ? pStored->m_pRecord : nullptr;
}

#include "GameData/DataTable.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "GameData/DataRecordFactory.h"

DataTable* DataTable::create(const char* pszTableName, const char* pszKeyColumn)
{
    DataTable* pTable = new DataTable(pszTableName, pszKeyColumn);
    pTable->autorelease();
    return pTable;
}

DataTable::DataTable(const char* pszTableName, const char* pszKeyColumn)
    : m_strKeyColumn(pszKeyColumn ? pszKeyColumn : ""),
      m_strTableName(pszTableName ? pszTableName : ""),
      m_pRecords(new cocos2d::CCDictionary()),
      m_pRecordCreator(nullptr),
      m_nCreatorVersion(0),
      m_bCreatorResolved(false)
{
}

DataTable::~DataTable()
{
    m_pRecords->release();
}

void DataTable::makeRecord(const CSJson::Value& row, const char* pszKey)
{
    cocos2d::CCObject* pRecord = createRecord(row);
    if (!pRecord) {
        cocos2d::CCLog("Table %s has no record class; row id = %s skipped", m_strTableName.c_str(), pszKey);
        return;
    }
    // Released here rather than by the pool: the index holds what it keeps.
    buildPrimaryIndex(pRecord, pszKey);
    pRecord->release();
}

cocos2d::CCObject* DataTable::createRecord(const CSJson::Value& row)
{
    const unsigned int nVersion = DataRecordFactory::getRegistrationVersion();
    if (!m_bCreatorResolved || m_nCreatorVersion != nVersion) {
        m_pRecordCreator = DataRecordFactory::resolveCreator(m_strTableName);
        m_nCreatorVersion = nVersion;
        m_bCreatorResolved = true;
    }
    return m_pRecordCreator ? m_pRecordCreator(row) : nullptr;
}

bool DataTable::buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey)
{
    const std::string strKey(pszKey ? pszKey : "");
    if (!m_storedKeys.isSurelyNew(strKey, m_pRecords->count()) && m_pRecords->objectForKey(strKey)) {
        cocos2d::CCLog("%s already contain value for key - %s", m_strTableName.c_str(), strKey.c_str());
        return false;
    }
    m_pRecords->setObject(pRecord, strKey);
    m_storedKeys.noteStored(strKey, m_pRecords->count());
    return true;
}

cocos2d::CCObject* DataTable::_indexRecordForKey(const char* pszKey)
{
    return pszKey ? m_pRecords->objectForKey(pszKey) : nullptr;
}

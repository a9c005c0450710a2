#include "GameData/DataRecordFactory.h"

#include <map>

#include "GameData/DataCatalogue.h"
#include "GameData/DataRowRecord.h"
#include "GameData/DataTable.h"

namespace {
std::map<std::string, DataRecordFactory::RecordCreator>& recordCreators()
{
    static std::map<std::string, DataRecordFactory::RecordCreator> s_creators;
    return s_creators;
}

std::map<std::string, DataRecordFactory::TableCreator>& tableCreators()
{
    static std::map<std::string, DataRecordFactory::TableCreator> s_creators;
    return s_creators;
}

unsigned int s_nRegistrationVersion = 0;

cocos2d::CCObject* newPlainRow(const CSJson::Value& row)
{
    return new DataRowRecord(row);
}
}  // namespace

cocos2d::CCObject* DataRecordFactory::create(const std::string& strTableName, const CSJson::Value& row)
{
    RecordCreator creator = resolveCreator(strTableName);
    if (!creator) return nullptr;
    cocos2d::CCObject* pRecord = creator(row);
    pRecord->autorelease();
    return pRecord;
}

DataRecordFactory::RecordCreator DataRecordFactory::resolveCreator(const std::string& strTableName)
{
    const DataTableInfo* pInfo = DataCatalogue::find(strTableName);
    if (!pInfo) return nullptr;
    RecordCreator creator = getRecordCreator(pInfo->m_pszRecordClass);
    return creator ? creator : &newPlainRow;
}

bool DataRecordFactory::makesPlainRows(RecordCreator creator)
{
    return creator == &newPlainRow;
}

unsigned int DataRecordFactory::getRegistrationVersion()
{
    return s_nRegistrationVersion;
}

void DataRecordFactory::registerRecordClass(const std::string& strClassName, RecordCreator creator)
{
    if (!creator) return;
    recordCreators()[strClassName] = creator;
    ++s_nRegistrationVersion;
}

void DataRecordFactory::registerTableClass(const std::string& strClassName, TableCreator creator)
{
    if (!creator) return;
    tableCreators()[strClassName] = creator;
    ++s_nRegistrationVersion;
}

void DataRecordFactory::unregisterClass(const std::string& strClassName)
{
    recordCreators().erase(strClassName);
    tableCreators().erase(strClassName);
    ++s_nRegistrationVersion;
}

bool DataRecordFactory::isRecordClassRegistered(const std::string& strClassName)
{
    return getRecordCreator(strClassName) != nullptr;
}

DataRecordFactory::RecordCreator DataRecordFactory::getRecordCreator(const std::string& strClassName)
{
    auto it = recordCreators().find(strClassName);
    return it == recordCreators().end() ? nullptr : it->second;
}

DataRecordFactory::TableCreator DataRecordFactory::getTableCreator(const std::string& strClassName)
{
    auto it = tableCreators().find(strClassName);
    return it == tableCreators().end() ? nullptr : it->second;
}

DataTable* DataRecordFactory::createTable(const std::string& strTableName)
{
    const DataTableInfo* pInfo = DataCatalogue::find(strTableName);
    if (!pInfo || !*pInfo->m_pszTableClass) return nullptr;
    auto it = tableCreators().find(pInfo->m_pszTableClass);
    if (it == tableCreators().end()) return nullptr;
    return it->second(pInfo->m_pszName, pInfo->m_pszTableClassKeyColumn);
}

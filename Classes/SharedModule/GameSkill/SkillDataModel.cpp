/*
 * Turns skill table rows into records and finds them again by key text. makeRecord builds one
 * record per row and indexes it under the row's id. The static lookup asks the registry for the
 * table on each call, so no table pointer is kept here between calls.
 */
#include "SharedModule/GameSkill/SkillDataModel.h"

#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

DataTable* SkillBaseTable::create(const char* pszTableName, const char* pszKeyColumn)
{
    SkillBaseTable* pTable = new SkillBaseTable(pszTableName, pszKeyColumn);
    pTable->autorelease();
    return pTable;
}

SkillBaseTable* SkillBaseTable::sharedTable()
{
    return dynamic_cast<SkillBaseTable*>(
        Singleton<GameModuleData>::instanceInit()->getTableByName(SkillConfig));
}

SkillBaseTable::SkillBaseTable(const char* pszTableName, const char* pszKeyColumn)
    : DataTable(pszTableName, pszKeyColumn)
{
}

void SkillBaseTable::makeRecord(const RecordRow& row, int nId)
{
    SkillBaseVo* pRecord = newOwnRecord<SkillBaseVo>(row);
    buildPrimaryIndex(pRecord, nId);
    // Released only after indexing, since releasing the last reference would delete the record.
    pRecord->release();
}

SkillBaseVo* SkillBaseTable::indexRecordForKey(const char* pszKey)
{
    SkillBaseTable* pTable = sharedTable();
    if (!pTable || !pszKey) return nullptr;
    return dynamic_cast<SkillBaseVo*>(pTable->_indexRecordForKey(pszKey));
}

void registerSkillRecordClasses()
{
    DATA_RECORD_CLASSES(SkillBaseVo, SkillBufferVo);
    DATA_TABLE_CLASSES(SkillBaseTable);
}

#ifndef GAMEDATA_RECORDTABLE_H
#define GAMEDATA_RECORDTABLE_H

#include "Common/Singleton.h"
#include "GameData/DataTable.h"
#include "GameData/GameData.h"

// A table class of its own whose rows become Record. Table derives from RecordTable<Table, Record>;
// a table that keeps a second index overrides buildPrimaryIndex and indexes what the base stored.
template <class Table, class Record>
class RecordTable : public DataTable
{
public:
    RecordTable(const char* pszTableName, const char* pszKeyColumn) : DataTable(pszTableName, pszKeyColumn) {}

    static DataTable* create(const char* pszTableName, const char* pszKeyColumn)
    {
        Table* pTable = new Table(pszTableName, pszKeyColumn);
        pTable->autorelease();
        return pTable;
    }

    void makeRecord(const RecordRow& row, int nId) override
    {
        Record* pRecord = newOwnRecord<Record>(row);
        buildPrimaryIndex(pRecord, nId);
        pRecord->release();
    }

protected:
    // The registry's table of that name; null while it is not loaded.
    static Table* sharedTableNamed(const char* pszTableName)
    {
        return dynamic_cast<Table*>(Singleton<GameModuleData>::instanceInit()->getTableByName(pszTableName));
    }
    Record* recordOfId(int nId) { return dynamic_cast<Record*>(recordForId(nId)); }
};

#endif

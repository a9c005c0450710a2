#ifndef GAMEDATA_RECORDTABLE_H
#define GAMEDATA_RECORDTABLE_H

#include "Common/Singleton.h"
#include "GameData/DataTable.h"
#include "GameData/GameData.h"

// A table class of its own whose rows become Record. Table derives from RecordTable<Table, Record>;
// a table that keeps a second index overrides indexFurther.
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
        // Its class known here: asked of a CCObject, the tables' second indexes had cost 2% of a load at
        // 1,000 rows per table in type checks.
        if (DataTable::buildPrimaryIndex(pRecord, nId)) indexFurther(pRecord, nId);
        pRecord->release();
    }

    // A record stored from elsewhere goes into the second indexes too when it is a Record.
    bool buildPrimaryIndex(cocos2d::CCObject* pRecord, int nId) override
    {
        if (!DataTable::buildPrimaryIndex(pRecord, nId)) return false;
        if (Record* pOwn = dynamic_cast<Record*>(pRecord)) indexFurther(pOwn, nId);
        return true;
    }

protected:
    // Indexes a record the table has just stored under its id, for a table with a second index.
    virtual void indexFurther(Record*, int) {}
    // The registry's table of that name; null while it is not loaded.
    static Table* sharedTableNamed(const char* pszTableName)
    {
        return dynamic_cast<Table*>(Singleton<GameModuleData>::instanceInit()->getTableByName(pszTableName));
    }
    Record* recordOfId(int nId) { return dynamic_cast<Record*>(recordForId(nId)); }
};

#endif

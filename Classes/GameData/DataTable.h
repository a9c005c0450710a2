#ifndef GAMEDATA_DATATABLE_H
#define GAMEDATA_DATATABLE_H

#include <string>
#include <unordered_map>
#include <vector>

#include "CCObject.h"
#include "CSJsonValue.h"
#include "GameData/DataRecordFactory.h"

namespace cocos2d {
class CCDictionary;
}

// One loaded data table: its records by key text, in the row order of the file. Records under integer
// keys are kept in a flat list with an index by id; the dictionary of them is built on the first ask
// and from then on is what the table holds, so changes made to it are what lookups see.
class DataTable : public cocos2d::CCObject
{
public:
    static DataTable* create(const char* pszTableName, const char* pszKeyColumn);

    DataTable(const char* pszTableName, const char* pszKeyColumn);
    ~DataTable() override;

    // Builds the record of one row and indexes it under the key text. The base builds the table's
    // catalogue record class through DataRecordFactory; table classes of their own build theirs.
    virtual void makeRecord(const CSJson::Value& row, const char* pszKey);
    // Stores a record under a key text. A key already held is a data error: logged with table and key,
    // the record is not stored and false comes back, so extended indexes skip it too.
    virtual bool buildPrimaryIndex(cocos2d::CCObject* pRecord, const char* pszKey);
    // makeRecord and buildPrimaryIndex of the base class for a row the caller gives up (it is left
    // null): a plain row record takes it over instead of sharing it. Only for tables of this class.
    void takeRow(CSJson::Value& row, int nId);
    // True when the table's rows become DataRowRecord (its record class is not registered).
    bool holdsPlainRows() { return DataRecordFactory::makesPlainRows(resolvedCreator()); }
    // Room for that many records, before the rows of a file are added.
    void reserveRecords(unsigned int nCount);

    cocos2d::CCDictionary* getDictionary();
    // Null when no record has the key.
    cocos2d::CCObject* _indexRecordForKey(const char* pszKey);
    cocos2d::CCObject* recordForId(int nId);

    const std::string& getTableName() const { return m_strTableName; }
    const std::string& getKeyColumn() const { return m_strKeyColumn; }

private:
    struct StoredRecord
    {
        int m_nId;
        cocos2d::CCObject* m_pRecord;
    };

    // A new record (count 1) of one row through the creator resolved for this table; null when the
    // table is outside the catalogue. With a row to take, a plain row record takes it over.
    cocos2d::CCObject* createRecord(const CSJson::Value& row, CSJson::Value* pRowToTake);
    DataRecordFactory::RecordCreator resolvedCreator();
    // Stores and retains the record under an id unless the id is held (logged, false).
    bool storeById(cocos2d::CCObject* pRecord, int nId);
    bool storeInDictionary(cocos2d::CCObject* pRecord, const std::string& strKey);
    const StoredRecord* findStored(int nId) const;
    void logRepeatedKey(const char* pszKey) const;

    std::string m_strKeyColumn;
    std::string m_strTableName;
    // Row order; ascending ids are found by binary search, others through m_positionsById.
    std::vector<StoredRecord> m_records;
    std::unordered_map<int, unsigned int> m_positionsById;
    bool m_bIdsAscending;
    // Null until asked for (or until a key that is not an id); then it holds every record.
    cocos2d::CCDictionary* m_pRecords;
    DataRecordFactory::RecordCreator m_pRecordCreator;
    // Registration version the creator was resolved at; none resolved before the first row.
    unsigned int m_nCreatorVersion;
    bool m_bCreatorResolved;
};

#endif

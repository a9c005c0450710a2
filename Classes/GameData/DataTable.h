#ifndef GAMEDATA_DATATABLE_H
#define GAMEDATA_DATATABLE_H

#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"
#include "GameData/AscendingKeys.h"
#include "GameData/DataRecordFactory.h"

namespace cocos2d {
class CCDictionary;
}

// One loaded data table: its records by key text, in the row order of the file.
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

    cocos2d::CCDictionary* getDictionary() { return m_pRecords; }
    // Null when no record has the key.
    cocos2d::CCObject* _indexRecordForKey(const char* pszKey);

    const std::string& getTableName() const { return m_strTableName; }
    const std::string& getKeyColumn() const { return m_strKeyColumn; }

private:
    // A new record (count 1) of one row through the creator resolved for this table; null when the
    // table is outside the catalogue.
    cocos2d::CCObject* createRecord(const CSJson::Value& row);

    std::string m_strKeyColumn;
    std::string m_strTableName;
    cocos2d::CCDictionary* m_pRecords;
    DataRecordFactory::RecordCreator m_pRecordCreator;
    // Registration version the creator was resolved at; none resolved before the first row.
    unsigned int m_nCreatorVersion;
    bool m_bCreatorResolved;
    AscendingKeys m_storedKeys;
};

#endif

#ifndef GAMEDATA_DATATABLE_H
#define GAMEDATA_DATATABLE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCObject.h"
#include "CSJsonValue.h"
#include "GameData/DataRecordFactory.h"

namespace cocos2d {
class CCDictionary;
}

// One loaded data table: its records by key text, in the row order of the file. Records under integer
// keys are kept in a list sorted by id; the dictionary of them is built on the first ask and from then
// on is what the table holds, so changes made to it are what lookups see. Rows of a table without a
// record class may stay as their JSON text until a lookup reads one into a DataRowRecord.
class DataTable : public cocos2d::CCObject
{
public:
    static DataTable* create(const char* pszTableName, const char* pszKeyColumn);

    DataTable(const char* pszTableName, const char* pszKeyColumn);
    ~DataTable() override;

    // Builds the record of one row and stores it under its id. The base builds it through the record
    // creator it was given (DataRecordFactory's for the table's name when none was); table classes of
    // their own build theirs.
    virtual void makeRecord(const RecordRow& row, int nId);
    // Stores a record under an id; a table class with a second index overrides it and indexes what the
    // base stored. An id already held is a data error: logged with table and id, the record is not stored
    // and false comes back, so extended indexes skip it too.
    virtual bool buildPrimaryIndex(cocos2d::CCObject* pRecord, int nId);
    // Stores a record under a key text: one spelled as an id goes through buildPrimaryIndex, any other
    // ("07", "a") is a key of its own in the dictionary. False (logged) when the key is held.
    bool storeByKeyText(cocos2d::CCObject* pRecord, const char* pszKey);
    // The creator makeRecord uses, resolved once by whoever loads the table.
    void setRecordCreator(DataRecordFactory::RecordCreator creator) { m_pRecordCreator = creator; }
    // The JSON text that addRowText points into; kept as long as the table.
    void keepRowTexts(cocos2d::CCFileText text);
    // Stores the row at [nOffset, nOffset + nLength) of the kept text under an id, read into a
    // DataRowRecord when first asked for. A held id is logged and refused (false), as by buildPrimaryIndex.
    bool addRowText(int nId, std::size_t nOffset, std::size_t nLength);
    // Room for that many records, before the rows of a file are added.
    void reserveRecords(unsigned int nCount);

    cocos2d::CCDictionary* getDictionary();
    // Null when no record has the key.
    cocos2d::CCObject* _indexRecordForKey(const char* pszKey);
    cocos2d::CCObject* recordForId(int nId);

    const std::string& getTableName() const { return m_strTableName; }
    const std::string& getKeyColumn() const { return m_strKeyColumn; }

protected:
    // The arena the table's records are made in (see RecordArena).
    RecordArena& recordArena();
    // A new record of the table's own class (count 1), made in the table's arena.
    template <class Record>
    Record* newOwnRecord(const RecordRow& row)
    {
        return new (recordArena()) ArenaRecord<Record>(row);
    }

private:
    // 16 bytes a row: at 1,000 times the shipped rows (1.1 million), the list had been 24 bytes a row.
    struct StoredRecord
    {
        int m_nId;
        // Place in the file's row order.
        unsigned int m_nOrder;
        // The record; while the row is only text, its offset in the kept text (high half) and its length
        // times two plus one (low half), odd where a record's address is even.
        std::uint64_t m_nSlot;

        static StoredRecord ofRecord(int nId, cocos2d::CCObject* pRecord);
        static StoredRecord ofText(int nId, std::size_t nOffset, std::size_t nLength);
        // Null while the row is only text.
        cocos2d::CCObject* record() const;
        std::size_t textOffset() const { return static_cast<std::size_t>(m_nSlot >> 32); }
        std::size_t textLength() const { return static_cast<std::size_t>((m_nSlot & 0xFFFFFFFFu) >> 1); }
    };

    // Puts the record in its place by id; false when the id is held (logged).
    bool storeById(StoredRecord stored);
    bool storeInDictionary(cocos2d::CCObject* pRecord, const std::string& strKey);
    StoredRecord* findStored(int nId);
    // The record of a stored row, read from its text the first time.
    cocos2d::CCObject* recordOf(StoredRecord& stored);
    void logRepeatedKey(const char* pszKey) const;

    std::string m_strKeyColumn;
    std::string m_strTableName;
    // Ascending ids.
    std::vector<StoredRecord> m_records;
    unsigned int m_nRowsStored;
    // Null until asked for (or until a key that is not an id); then it holds every record.
    cocos2d::CCDictionary* m_pRecords;
    DataRecordFactory::RecordCreator m_pRecordCreator;
    cocos2d::CCFileText m_rowTexts;
    // Null until the first record is made.
    RecordArena* m_pArena;
};

#endif

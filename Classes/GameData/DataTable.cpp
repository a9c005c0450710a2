/*
 * Holds one table's rows in one of two forms: a vector searched by id, or a dictionary keyed by
 * text. Storing and looking up both test m_pRecords to learn which form is in use. getDictionary,
 * called from outside or through storeInDictionary, moves the rows from the first form to the
 * second, and nothing moves them back. The form that holds a record owns one reference to it.
 */
#include "GameData/DataTable.h"

#include <algorithm>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CSJsonReader.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/DataRowRecord.h"
#include "GameData/KeyText.h"
#include "GameData/RowNotice.h"

// The table comes back autoreleased, so a caller that keeps it has to retain it.
DataTable* DataTable::create(const char* pszTableName, const char* pszKeyColumn)
{
    DataTable* pTable = new DataTable(pszTableName, pszKeyColumn);
    pTable->autorelease();
    return pTable;
}

DataTable::DataTable(const char* pszTableName, const char* pszKeyColumn)
    : m_strKeyColumn(pszKeyColumn ? pszKeyColumn : ""),
      m_strTableName(pszTableName ? pszTableName : ""),
      m_nRowsStored(0),
      m_pRecords(nullptr),
      m_pRecordCreator(nullptr),
      m_pArena(nullptr)
{
}

DataTable::~DataTable()
{
    // Rows still kept as text give null here and have nothing to release; once the dictionary
    // exists this list is empty.
    for (const StoredRecord& stored : m_records)
        if (cocos2d::CCObject* pRecord = stored.record()) pRecord->release();
    if (m_pRecords) m_pRecords->release();
    // Let go after the records, which may have been made in it.
    if (m_pArena) m_pArena->release();
}

RecordArena& DataTable::recordArena()
{
    if (!m_pArena) m_pArena = new RecordArena();
    return *m_pArena;
}

void DataTable::makeRecord(const RecordRow& row, int nId)
{
    DataRecordFactory::RecordCreator creator =
        m_pRecordCreator ? m_pRecordCreator : DataRecordFactory::resolveCreator(m_strTableName);
    if (!creator) {
        noteRow("have no record class and are skipped, ids", nId,
                             "Table %s has no record class; row id = %d skipped", m_strTableName.c_str(), nId);
        return;
    }
    cocos2d::CCObject* pRecord = creator(row, &recordArena());
    // Released here rather than by the pool: the index holds what it keeps.
    buildPrimaryIndex(pRecord, nId);
    pRecord->release();
}

void DataTable::keepRowTexts(cocos2d::CCFileText text)
{
    m_rowTexts = std::move(text);
}

bool DataTable::addRowText(int nId, std::size_t nOffset, std::size_t nLength)
{
    if (m_pRecords) {
        // The dictionary holds records only: this row is read now.
        CSJson::Value row;
        CSJson::Reader().parse(m_rowTexts.bytes.get() + nOffset, m_rowTexts.bytes.get() + nOffset + nLength, row,
                               false);
        cocos2d::CCObject* pRecord = new DataRowRecord(std::move(row));
        // The dictionary takes its own reference, so the release below frees a row refused as a
        // repeat.
        const bool bStored = storeInDictionary(pRecord, KeyText(nId).c_str());
        pRecord->release();
        return bStored;
    }
    return storeById(StoredRecord::ofText(nId, nOffset, nLength));
}

void DataTable::reserveRecords(unsigned int nCount)
{
    // Once the dictionary exists, new rows go there and the list stays empty.
    if (!m_pRecords) m_records.reserve(m_records.size() + nCount);
}

bool DataTable::buildPrimaryIndex(cocos2d::CCObject* pRecord, int nId)
{
    if (m_pRecords) return storeInDictionary(pRecord, KeyText(nId).c_str());
    if (!storeById(StoredRecord::ofRecord(nId, pRecord))) return false;
    // Retained only after the list has accepted it, so a refused record leaves with the count it
    // came with.
    pRecord->retain();
    return true;
}

bool DataTable::storeByKeyText(cocos2d::CCObject* pRecord, const char* pszKey)
{
    const char* pszText = pszKey ? pszKey : "";
    int nId = 0;
    // A text not read as an id switches the whole table to the dictionary, and later rows follow
    // it there.
    return KeyText::readId(pszText, nId) ? buildPrimaryIndex(pRecord, nId) : storeInDictionary(pRecord, pszText);
}

DataTable::StoredRecord DataTable::StoredRecord::ofRecord(int nId, cocos2d::CCObject* pRecord)
{
    static_assert(alignof(cocos2d::CCObject) > 1, "a record's address is even");
    return {nId, 0, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pRecord))};
}

DataTable::StoredRecord DataTable::StoredRecord::ofText(int nId, std::size_t nOffset, std::size_t nLength)
{
    // Offset 100 and length 20 give 100 in the high half and 41 in the low one; 41 >> 1 is 20
    // again. A length of 2^31 or more would run into the offset's bits.
    return {nId, 0, (static_cast<std::uint64_t>(nOffset) << 32) | (static_cast<std::uint64_t>(nLength) << 1) | 1u};
}

cocos2d::CCObject* DataTable::StoredRecord::record() const
{
    return (m_nSlot & 1u) ? nullptr : reinterpret_cast<cocos2d::CCObject*>(static_cast<std::uintptr_t>(m_nSlot));
}

bool DataTable::storeById(StoredRecord stored)
{
    stored.m_nOrder = m_nRowsStored;
    // Most shipped tables have fewer than eight rows: grown from one record, each had reallocated its
    // list up to four times, and storing went from 115 to 64 thousand instructions a load of the shipped
    // data (callgrind).
    if (m_records.capacity() == 0) m_records.reserve(8);
    // Files in id order only ever append.
    if (m_records.empty() || stored.m_nId > m_records.back().m_nId) {
        m_records.push_back(stored);
    } else {
        // The id is at most the last one held, so the search cannot end past the list. With 3, 7
        // and 9 held, 5 goes in before 7, and a second 7 is refused.
        auto place = std::lower_bound(m_records.begin(), m_records.end(), stored.m_nId,
                                      [](const StoredRecord& held, int nWanted) { return held.m_nId < nWanted; });
        if (place->m_nId == stored.m_nId) {
            logRepeatedKey(KeyText(stored.m_nId).c_str());
            return false;
        }
        m_records.insert(place, stored);
    }
    // Counted only for stored rows, so a refused one uses up no place in the order.
    ++m_nRowsStored;
    return true;
}

void DataTable::logRepeatedKey(const char* pszKey) const
{
    // A key of text that is no id is counted as id 0.
    int nId = 0;
    KeyText::readId(pszKey, nId);
    noteRow("repeat the key of an earlier row and are not stored, ids", nId,
                         "%s already contain value for key - %s", m_strTableName.c_str(), pszKey);
}

bool DataTable::storeInDictionary(cocos2d::CCObject* pRecord, const std::string& strKey)
{
    cocos2d::CCDictionary* pRecords = getDictionary();
    // Asked first because setObject would replace the record already held under the key.
    if (pRecords->objectForKey(strKey)) {
        logRepeatedKey(strKey.c_str());
        return false;
    }
    pRecords->setObject(pRecord, strKey);
    return true;
}

DataTable::StoredRecord* DataTable::findStored(int nId)
{
    // Needs the list in id order; the pointer returned lasts only until the list next changes.
    auto itr = std::lower_bound(m_records.begin(), m_records.end(), nId,
                                [](const StoredRecord& stored, int nWanted) { return stored.m_nId < nWanted; });
    return itr != m_records.end() && itr->m_nId == nId ? &*itr : nullptr;
}

cocos2d::CCObject* DataTable::recordOf(StoredRecord& stored)
{
    if (!stored.record()) {
        // The whole table was read when it loaded, so its rows read again without fault.
        const char* pText = m_rowTexts.bytes.get() + stored.textOffset();
        CSJson::Value row;
        CSJson::Reader().parse(pText, pText + stored.textLength(), row, false);
        // ofRecord sets the order to 0, so the row's place is carried over by hand; getDictionary
        // sorts by it.
        const unsigned int nOrder = stored.m_nOrder;
        // The new record's first reference becomes the list's, and later calls return this same
        // object.
        stored = StoredRecord::ofRecord(stored.m_nId, new DataRowRecord(std::move(row)));
        stored.m_nOrder = nOrder;
    }
    return stored.record();
}

cocos2d::CCDictionary* DataTable::getDictionary()
{
    if (m_pRecords) return m_pRecords;
    // The dictionary is walked in the order of insertion, so file order is restored first: rows 9,
    // 3, 5 lie here as 3, 5, 9 with orders 1, 2, 0. From here on the list can't be searched by id.
    std::sort(m_records.begin(), m_records.end(),
              [](const StoredRecord& left, const StoredRecord& right) { return left.m_nOrder < right.m_nOrder; });
    m_pRecords = new cocos2d::CCDictionary();
    for (StoredRecord& stored : m_records) {
        cocos2d::CCObject* pRecord = recordOf(stored);
        m_pRecords->setObject(pRecord, KeyText(stored.m_nId).c_str());
        // Gives up the list's reference; the dictionary's own keeps the record alive.
        pRecord->release();
    }
    // Emptied so that the destructor doesn't release these records a second time.
    m_records.clear();
    m_records.shrink_to_fit();
    return m_pRecords;
}

cocos2d::CCObject* DataTable::_indexRecordForKey(const char* pszKey)
{
    if (!pszKey) return nullptr;
    if (m_pRecords) return m_pRecords->objectForKey(pszKey);
    int nId = 0;
    // Without a dictionary only ids are held, so any other text has no record.
    return KeyText::readId(pszKey, nId) ? recordForId(nId) : nullptr;
}

cocos2d::CCObject* DataTable::recordForId(int nId)
{
    if (m_pRecords) return m_pRecords->objectForKey(KeyText(nId).c_str());
    StoredRecord* pStored = findStored(nId);
    return pStored ? recordOf(*pStored) : nullptr;
}

#ifndef TESTS_SUPPORT_SCOPEDTABLEROW_H
#define TESTS_SUPPORT_SCOPEDTABLEROW_H

#include <string>

#include "CCObject.h"

namespace cocos2d {
class CCDictionary;
}

// A loaded table changed for one test. When the scope ends the table holds again exactly the records it
// held at the start, in the same order (lookups by position and random picks read that order): a replaced
// row comes back, an added one goes, a removed one returns. The records are the same objects, so what
// another index keeps of them stays good. Scopes on one table nest; the innermost ends first.
class ScopedTable
{
public:
    explicit ScopedTable(const char* pszTable);
    ~ScopedTable();
    ScopedTable(const ScopedTable&) = delete;
    ScopedTable& operator=(const ScopedTable&) = delete;

    // Stores the record the table's record class makes of the JSON row under the id, in place of a row
    // held there. A row without its key column gets the id there. The record; null when nothing was set.
    cocos2d::CCObject* setRow(int nId, const std::string& strRowJson);
    void removeRow(int nId);
    void removeAllRows();

private:
    std::string m_strTable;
    // Retained: the table's own dictionary, and a copy of it as it was.
    cocos2d::CCDictionary* m_pRows;
    cocos2d::CCDictionary* m_pSaved;
};

// One row a test needs in a loaded table, as ScopedTable::setRow, for the scope.
class ScopedTableRow
{
public:
    ScopedTableRow(const char* pszTable, int nId, const std::string& strRowJson);

    // The row's record as its record class; null when it is not one.
    template <class Record>
    Record* record() const
    {
        return dynamic_cast<Record*>(m_pRecord);
    }

private:
    ScopedTable m_table;
    cocos2d::CCObject* m_pRecord;
};

#endif

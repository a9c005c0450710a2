#ifndef TESTS_SUPPORT_SCOPEDTABLEROW_H
#define TESTS_SUPPORT_SCOPEDTABLEROW_H

#include <string>
#include <utility>
#include <vector>

#include "CCObject.h"

class DataTable;

// A loaded table changed for one test. For the scope a copy of the table, of the same class, stands in
// for it in the registry, and each change puts in a new copy that stores its rows the way the table
// stores a loaded row: a table class that also files its rows by another key (king and grade, quality
// identity, ...) files exactly the rows the copy holds. When the scope ends the first table is back,
// untouched: the same records in the same order (lookups by position and random picks read that order)
// and its own second indexes. Scopes on one table nest; the innermost ends first. A table or its
// dictionary kept from before a change is not the one lookups find: look it up again.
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
    typedef std::vector<std::pair<std::string, cocos2d::CCObject*>> Rows;

    // The rows of the table lookups find now, in its order.
    Rows rowsInForce() const;
    // A new table of the first table's class holding the rows (one reference, the caller's).
    DataTable* copyWith(const Rows& rows) const;
    // Puts a copy holding the rows in place of the table lookups find now.
    void putInForce(const Rows& rows);

    std::string m_strTable;
    // Whether the first table is of a table class of its own.
    bool m_bOwnClass;
    // The table loaded when the scope began, held while it is out of the registry; null when none was.
    cocos2d::CCObject* m_pFirst;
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

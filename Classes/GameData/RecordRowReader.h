#ifndef GAMEDATA_RECORDROWREADER_H
#define GAMEDATA_RECORDROWREADER_H

#include <cstddef>
#include <vector>

#include "GameData/RecordRow.h"

// Reads a table file (a JSON array of row objects, comments allowed) in place into one list of members
// for all its rows, by the events of rapidjson's reader: no value per member and no allocation per row.
// The members point into the text, which must outlive the rows. Whole files are read before any row is
// used, so a broken file gives no rows at all. Keep one reader for many files: its lists keep their
// memory.
//
// Against a value tree per table that records read their members from, this took start-up loading
// from 2.74 times the raw parse to 2.31 at 1,000 rows per table (2.63 to 2.30 at 500, 3.95 to 2.45 at
// 2,000, 1.60 to 1.41 on the shipped data; medians of bench/loading.cpp, one run each side).
class RecordRowReader
{
public:
    // Reads text[0, length), text[length] being a zero; the text is changed (strings are decoded into
    // it). False when it is malformed, nested deeper than the JSON reader takes, or not an array.
    bool read(char* text, std::size_t length);

    std::size_t rowCount() const { return m_rows.size(); }
    // Points `row` at row i of the last text read.
    void getRow(std::size_t i, RecordRow& row) const;

private:
    struct Span
    {
        std::size_t m_nFirst;
        std::size_t m_nCount;
        bool m_bObject;
    };
    friend class RecordRowHandler;

    std::vector<RecordMember> m_members;
    std::vector<Span> m_rows;
};

#endif

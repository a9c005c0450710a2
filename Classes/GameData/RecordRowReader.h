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
// Against value trees built for every row and records reading their members from those, this took the
// typed-record tables from about 2.7 times the raw parse at 1,000 rows per table to 1.9 (see
// bench/loading.cpp).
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
        bool m_bRepeats;
    };
    friend class RecordRowHandler;

    // Whether a name is among members [nFirst, nFirst + nCount) more than once.
    bool hasRepeatedName(std::size_t nFirst, std::size_t nCount);

    std::vector<RecordMember> m_members;
    std::vector<Span> m_rows;
    std::vector<const RecordMember*> m_byName;
};

#endif

#ifndef GAMEDATA_RECORDROWREADER_H
#define GAMEDATA_RECORDROWREADER_H

#include <cstddef>
#include <memory>
#include <vector>

#include "GameData/RecordRow.h"

// Reads a table file (a JSON array of rows, comments allowed) in one pass into one list of members for
// all its rows: no value per member and no allocation per row. The members point into the text, which
// must outlive the rows. Whole files are read before any row is used, so a broken file gives no rows at
// all. Keep one reader for many files: its lists keep their memory.
//
// The grammar is JSON's with comments, as rapidjson's reader takes it with the comments flag (the
// flags the client's tables were read with before): the same texts are refused, numbers keep the kind
// CSJson::Value gives their token, strings are not checked for valid UTF-8, a zero ends the text, and
// values nested deeper than 256 are refused. The table shape is read by a scanner of its own since the
// general event reader alone cost about the raw parse of the same files (see bench/loading.cpp).
class RecordRowReader
{
public:
    RecordRowReader();
    ~RecordRowReader();
    RecordRowReader(const RecordRowReader&) = delete;
    RecordRowReader& operator=(const RecordRowReader&) = delete;

    // Reads text[0, length), text[length] being a zero; strings are decoded in place and zero-terminated
    // there. False when it is malformed, nested too deep, or not an array.
    bool read(char* text, std::size_t length);
    // The same without changing the text: a string holding an escape is decoded into the reader's own
    // memory (kept until the next read), others point into the text unterminated.
    bool scan(const char* text, std::size_t length);

    std::size_t rowCount() const { return m_rows.size(); }
    // Points `row` at row i of the last text read.
    void getRow(std::size_t i, RecordRow& row) const;
    // Where row i lies in the text, from its "{" to its "}"; both 0 for a row that is no object.
    std::size_t getRowOffset(std::size_t i) const { return m_rows[i].m_nOffset; }
    std::size_t getRowLength(std::size_t i) const { return m_rows[i].m_nLength; }

private:
    struct Span
    {
        std::size_t m_nFirst;
        std::size_t m_nCount;
        std::size_t m_nOffset;
        std::size_t m_nLength;
        bool m_bObject;
        // Object rows in a run with the same names in the same order share a number.
        unsigned int m_nShape;
    };
    friend class TableScanner;

    bool readText(char* text, std::size_t length, bool bInPlace);
    // Room for a decoded copy of a string of that many bytes, kept until the next read.
    char* spill(std::size_t nBytes);

    std::vector<RecordMember> m_members;
    std::vector<Span> m_rows;
    std::vector<std::unique_ptr<char[]>> m_spills;
};

#endif

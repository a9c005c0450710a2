#ifndef GAMEDATA_RECORDROWREADER_H
#define GAMEDATA_RECORDROWREADER_H

#include <cstddef>
#include <memory>
#include <vector>

#include "GameData/RecordRow.h"

// Reads a table file (a JSON array of rows, comments allowed) in one pass and gives each row to a
// listener as soon as it is read: no value per member, no allocation per row, and no list of the whole
// file's members (grown by copies into memory fresh to the process, at about 11 us a page here, that
// list cost a tenth of a load at 1,000 rows per table). Strings point into the text, which must outlive
// their use. A text found broken after some rows is refused all the same: whoever made something of
// those rows drops it.
//
// The grammar is JSON's with comments, as rapidjson's reader takes it with the comments flag (the
// flags the client's tables were read with before): the same texts are refused, numbers keep the kind
// CSJson::Value gives their token, strings are not checked for valid UTF-8, a zero ends the text, and
// values nested deeper than 256 are refused. The table shape is read by a scanner of its own since the
// general event reader alone cost about the raw parse of the same files (see bench/loading.cpp).
class RecordRowReader
{
public:
    class RowListener
    {
    public:
        virtual ~RowListener() = default;
        // Row nRow of the text; the row and its members are valid during the call only. nOffset and
        // nLength say where it lies in the text, from its "{" to its "}"; both 0 for a row that is no
        // object.
        virtual void onRow(std::size_t nRow, const RecordRow& row, std::size_t nOffset, std::size_t nLength) = 0;
    };

    RecordRowReader();
    ~RecordRowReader();
    RecordRowReader(const RecordRowReader&) = delete;
    RecordRowReader& operator=(const RecordRowReader&) = delete;

    // Reads text[0, length), text[length] being a zero; strings are decoded in place and zero-terminated
    // there. False when it is malformed, nested too deep, or not an array.
    bool read(char* text, std::size_t length, RowListener& listener);
    // The same without changing the text: a string holding an escape is decoded into the reader's own
    // memory (kept until the next read), others point into the text unterminated.
    bool scan(const char* text, std::size_t length, RowListener& listener);

private:
    friend class TableScanner;

    bool readText(char* text, std::size_t length, bool bInPlace, RowListener& listener);
    // Room for a decoded copy of a string of that many bytes, kept until the next read.
    char* spill(std::size_t nBytes);

    // The members of the row being read and of the object row before it.
    std::vector<RecordMember> m_members;
    std::vector<RecordMember> m_previous;
    std::vector<std::unique_ptr<char[]>> m_spills;
    // One row for all the rows of every text read, so that it keeps where each read of one shape found
    // its member, and the room for that list from one text to the next (shapes are never shared between
    // texts). Held per text, its list grew anew for every table: the row's searches went from 2.4% to
    // 1.6% of a load's profile at the shipped size.
    RecordRow m_row;
};

#endif

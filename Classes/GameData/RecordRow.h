#ifndef GAMEDATA_RECORDROW_H
#define GAMEDATA_RECORDROW_H

#include <cstddef>
#include <string>
#include <vector>

#include "CSJsonValue.h"

// One member value of a table row as the reader left it. Numbers keep the kind CSJson::Value gives their
// token (int within 32 bits signed, uint within 32 bits unsigned, real otherwise). A string points into
// the text it was read from, zero-terminated there; a nested list or object keeps its kind only, since
// no record reads inside one.
struct RecordCell
{
    CSJson::ValueType m_type;
    // Bytes of a string.
    unsigned int m_nLength;
    union {
        int m_nInt;
        unsigned int m_nUInt;
        double m_dReal;
        bool m_bFlag;
        const char* m_pszText;
    };

    // The same value as a CSJson::Value; a nested list or object comes out empty.
    CSJson::Value toValue() const;
};

struct RecordMember
{
    const char* m_pszName;
    unsigned int m_nNameLength;
    RecordCell m_value;
};

// One row of a table, as record classes read it: its members by name. Rows of a table file are read as
// a list of members in one pass (no value per member, see RecordRowReader); a row is then a run of that
// list. Of a repeated name the last value counts.
//
// Record classes read their columns mostly in the order the files hold them, so a member is searched
// for from the one after the member found last, round to it; the reader tells which rows repeat a name.
// With names compared by words (RecordName.h) this costs 57 ms per load at 1,000 rows per table where a
// hash index per row cost 64 ms (medians of four interleaved rounds of bench/loading.cpp).
class RecordRow
{
public:
    // An empty row that is not an object.
    RecordRow();
    // A row built as a value (a plain row, a test's row): its members copied, the value kept for toValue().
    RecordRow(const CSJson::Value& row);
    RecordRow(const RecordRow&) = delete;
    RecordRow& operator=(const RecordRow&) = delete;

    // Points the row at members [pMembers, pMembers + nCount), which must outlive its use; `bRepeats`
    // when a name is among them more than once.
    void assign(const RecordMember* pMembers, std::size_t nCount, bool bObject, bool bRepeats);

    bool isObject() const { return m_bObject; }
    // Null when the row has no member of that name.
    const RecordCell* find(const char* pszName) const;
    const RecordCell* find(const char* pszName, std::size_t nLength) const;
    // The row as a value: the one it was built from, else its members (nested ones empty).
    CSJson::Value toValue() const;

private:
    const RecordMember* m_pMembers;
    std::size_t m_nCount;
    bool m_bObject;
    bool m_bRepeats;
    // Where the next search starts.
    mutable std::size_t m_nNext;
    // Of a row built from a value.
    CSJson::Value m_source;
    std::vector<std::string> m_texts;
    std::vector<RecordMember> m_ownMembers;
};

#endif

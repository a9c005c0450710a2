#ifndef GAMEDATA_RECORDROW_H
#define GAMEDATA_RECORDROW_H

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "CSJsonValue.h"
#include "GameData/RecordName.h"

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

// A column a record reads from its rows: its name and what the record's reader does with it, which the
// row does not look at.
struct RecordColumn
{
    const char* m_pszName;
    unsigned int m_nLength;
    unsigned int m_nUse;
};

// One row of a table, as record classes read it: its members by name. Rows of a table file are read as
// a list of members in one pass (no value per member, see RecordRowReader); a row is then a run of that
// list. Of a repeated name the last value counts.
//
// Rows of a table mostly have the same names in the same order (the reader numbers each run of rows of
// one shape), and a record class reads the same names in the same order from each: so the row remembers,
// for the n-th read since it was pointed at a row, which name was asked for and where it was (or that it
// was absent), and a later row of the same shape answers the same name from there without a search.
// At 1,000 rows per table the searches and name lengths had been a sixth of a load.
class RecordRow
{
public:
    // An empty row that is not an object.
    RecordRow();
    // A row built as a value (a plain row, a test's row): its members copied, the value kept for toValue().
    RecordRow(const CSJson::Value& row);
    RecordRow(const RecordRow&) = delete;
    RecordRow& operator=(const RecordRow&) = delete;

    // Points the row at members [pMembers, pMembers + nCount), which must outlive its use. Rows given the
    // same nonzero `nShape` have the same names in the same order, whatever text they come from; 0 says
    // nothing.
    void assign(const RecordMember* pMembers, std::size_t nCount, bool bObject, unsigned int nShape);

    bool isObject() const { return m_bObject; }
    unsigned int getShape() const { return m_nShape; }
    // Members in the order of the text.
    std::size_t getMemberCount() const { return m_nCount; }
    const RecordMember& getMember(std::size_t i) const { return m_pMembers[i]; }
    // Null when the row has no member of that name.
    const RecordCell* find(const char* pszName) const { return find(pszName, std::strlen(pszName)); }
    const RecordCell* find(const char* pszName, std::size_t nLength) const
    {
        if (m_nShape == m_nReadShape && m_nReads < m_reads.size()) {
            const Read& read = m_reads[m_nReads];
            if (read.m_strName.size() == nLength && isSameName(read.m_strName.data(), pszName, nLength)) {
                ++m_nReads;
                return read.m_nPlace < m_nCount ? &m_pMembers[read.m_nPlace].m_value : nullptr;
            }
        }
        return findAgain(pszName, nLength);
    }
    // Where each of the columns lies among the members (getMemberCount() for one the row lacks), valid
    // until the next call. Rows of the same nonzero shape place every name alike, so a list of columns is
    // searched for once for all the rows of a shape: a record then reads its row without a look-up by
    // name per field, in one loop for every record class instead of code of its own per field.
    const unsigned int* placeColumns(const RecordColumn* pColumns, std::size_t nColumns) const;
    // The member at a place placeColumns gave, null for an absent one.
    const RecordCell* cellAt(unsigned int nPlace) const
    {
        return nPlace < m_nCount ? &m_pMembers[nPlace].m_value : nullptr;
    }
    // The row as a value: the one it was built from, else its members (nested ones empty).
    CSJson::Value toValue() const;

private:
    // What the n-th read of a row of the remembered shape asked for and found.
    struct Read
    {
        // A copy: a caller may ask with a name it makes for the read.
        std::string m_strName;
        // m_nCount when absent.
        std::size_t m_nPlace;
    };

    // The places of one list of columns in rows of one shape.
    struct Placed
    {
        const RecordColumn* m_pColumns = nullptr;
        unsigned int m_nShape = 0;
        std::vector<unsigned int> m_places;
    };
    // Lists placed at once: a record class may read a second list (a base's) from the same row.
    static const std::size_t kPlacedLists = 4;

    // find() for a read the row before of this shape did not make: searched, and remembered.
    const RecordCell* findAgain(const char* pszName, std::size_t nLength) const;
    // The place of the member of that name, m_nCount when absent.
    std::size_t search(const char* pszName, std::size_t nLength) const;

    const RecordMember* m_pMembers;
    std::size_t m_nCount;
    bool m_bObject;
    unsigned int m_nShape;
    // Reads of this row so far.
    mutable std::size_t m_nReads;
    // The shape m_reads were made on.
    mutable unsigned int m_nReadShape;
    mutable std::vector<Read> m_reads;
    mutable Placed m_placed[kPlacedLists];
    // The entry of m_placed to fill next.
    mutable std::size_t m_nNextPlaced;
    // Of a row built from a value.
    CSJson::Value m_source;
    std::vector<std::string> m_texts;
    std::vector<RecordMember> m_ownMembers;
};

#endif

#ifndef GAMEDATA_RECORDFIELD_H
#define GAMEDATA_RECORDFIELD_H

#include <cstddef>
#include <string>

#include "CSJsonValue.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// How every table record reads one field of its row: the member of exactly that name, and a neutral
// value whenever the member is absent or of another JSON kind, so a broken cell never stops a load.
// Records read rows as the table reader gives them; a plain row kept as a value reads the same way.
namespace RecordField {
// The JSON kind each reader below takes.
enum Kind
{
    kKindInteger,
    kKindText,
    kKindNumber,
    kKindFlag,
    kKindAnyNumber
};
// Tells the watch below of a cell present (not null) but not of the kind a reader takes.
void reportMiss(const RecordCell* pCell, const char* pszKey, Kind kind);

// The readers of rows are inline so that the length of a name written in the call is known when built:
// counting it at each read was a twentieth of a load at 1,000 rows per table.
// A JSON integer within 32 bits; anything else (a fraction, text, null) gives 0.
inline int readInt(const RecordRow& row, const char* pszKey);
int readInt(const CSJson::Value& row, const char* pszKey);
// A JSON string; anything else gives "".
inline std::string readString(const RecordRow& row, const char* pszKey);
std::string readString(const CSJson::Value& row, const char* pszKey);
// A JSON string as a shared record text; anything else gives "".
inline TableText readText(const RecordRow& row, const char* pszKey);
// A number written with a fraction or an exponent (or an integer beyond 32 bits), narrowed to float;
// anything else gives 0.
inline float readFloat(const RecordRow& row, const char* pszKey);
float readFloat(const CSJson::Value& row, const char* pszKey);
// Any JSON number, an integer too, narrowed to float; anything else gives 0.
inline float readAnyNumber(const RecordRow& row, const char* pszKey);
float readAnyNumber(const CSJson::Value& row, const char* pszKey);
// True only for the JSON literal true.
inline bool readFlag(const RecordRow& row, const char* pszKey);
bool readFlag(const CSJson::Value& row, const char* pszKey);

// The type of the field a column is read into, for readColumns.
enum FieldType : unsigned int
{
    kFieldInt,
    kFieldTableText,
    kFieldString,
    kFieldFlag,
    kFieldFloat
};
// Reads each of the columns into its field as the reader of the field's type above does, in the list's
// order: pPlaces[i] is the field of pColumns[i], of the type its m_nUse names. One loop for every record
// class, over places found once per shape of row (RecordRow::placeColumns): with a look-up and a reader
// inlined per field, the record classes' constructors had been 350 kB of code, most of it run for a few
// rows a table at start and fetched afresh for each, a sixth of a load of the shipped data.
void readColumns(const RecordRow& row, const RecordColumn* pColumns, void* const* pPlaces, std::size_t nColumns);

const char* getKindName(Kind kind);
// What a JSON value of that type holds, in the words of the kind names ("integer", "text", "list", ...).
const char* describeType(CSJson::ValueType type);
const char* describeValue(const CSJson::Value& value);
// True when the reader of that kind takes a value of that type as it stands.
bool isOfKind(CSJson::ValueType type, Kind kind);
bool isOfKind(const CSJson::Value& value, Kind kind);

// Hears of every member that a read on its thread finds present (not null) but of another kind than
// its reader takes, while it is open; the read still gives its neutral value. Watches nest: the latest
// opened hears, until it closes.
class KindWatch
{
public:
    KindWatch();
    virtual ~KindWatch();
    KindWatch(const KindWatch&) = delete;
    KindWatch& operator=(const KindWatch&) = delete;

    virtual void onKindMiss(const char* pszColumn, Kind expected, CSJson::ValueType found) = 0;

private:
    KindWatch* m_pOuter;
};

int readInt(const RecordRow& row, const char* pszKey)
{
    const RecordCell* pCell = row.find(pszKey);
    if (pCell && pCell->m_type == CSJson::intValue) return pCell->m_nInt;
    reportMiss(pCell, pszKey, kKindInteger);
    return 0;
}

std::string readString(const RecordRow& row, const char* pszKey)
{
    const RecordCell* pCell = row.find(pszKey);
    if (pCell && pCell->m_type == CSJson::stringValue) return std::string(pCell->m_pszText, pCell->m_nLength);
    reportMiss(pCell, pszKey, kKindText);
    return std::string();
}

TableText readText(const RecordRow& row, const char* pszKey)
{
    const RecordCell* pCell = row.find(pszKey);
    if (pCell && pCell->m_type == CSJson::stringValue) return TableText(pCell->m_pszText, pCell->m_nLength);
    reportMiss(pCell, pszKey, kKindText);
    return TableText();
}

float readFloat(const RecordRow& row, const char* pszKey)
{
    const RecordCell* pCell = row.find(pszKey);
    if (pCell && pCell->m_type == CSJson::realValue) return static_cast<float>(pCell->m_dReal);
    reportMiss(pCell, pszKey, kKindNumber);
    return 0.0f;
}

float readAnyNumber(const RecordRow& row, const char* pszKey)
{
    const RecordCell* pCell = row.find(pszKey);
    if (pCell) {
        switch (pCell->m_type) {
        case CSJson::intValue:
            return static_cast<float>(pCell->m_nInt);
        case CSJson::uintValue:
            return static_cast<float>(pCell->m_nUInt);
        case CSJson::realValue:
            return static_cast<float>(pCell->m_dReal);
        default:
            break;
        }
    }
    reportMiss(pCell, pszKey, kKindAnyNumber);
    return 0.0f;
}

bool readFlag(const RecordRow& row, const char* pszKey)
{
    const RecordCell* pCell = row.find(pszKey);
    if (pCell && pCell->m_type == CSJson::booleanValue) return pCell->m_bFlag;
    reportMiss(pCell, pszKey, kKindFlag);
    return false;
}
}  // namespace RecordField

#endif

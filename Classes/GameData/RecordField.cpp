/*
 * Turns single JSON cells into typed values, giving zero, empty or false when a cell is absent or
 * of another kind. Reads of a plain value go through cellOf and cellOfKind, which copy the member
 * into a cell on the reader's stack, while readColumns fills a whole record from places found for
 * the row. Both paths send a mismatch to reportMiss, which tells the thread's innermost open
 * KindWatch. The remaining functions match kinds to JSON types and put both into words.
 */
#include "GameData/RecordField.h"

namespace RecordField {
namespace {
// Head of this thread's chain of open watches, linked through m_pOuter and not owned; null when
// none is open.
thread_local KindWatch* s_pWatch = nullptr;

// A member of a value row in the form rows of the table reader take, or null when it is absent.
bool cellOf(const CSJson::Value& row, const char* pszKey, RecordCell& cell)
{
    // Tested before the look-up by name, so a number, text or list passed as a row reads as having
    // no members.
    if (!row.isObject()) return false;
    const CSJson::Value& value = row[pszKey];
    if (value.isNull()) return false;
    cell.m_type = value.type();
    cell.m_nLength = 0;
    switch (value.type()) {
    case CSJson::intValue:
        cell.m_nInt = value.asInt();
        break;
    case CSJson::uintValue:
        cell.m_nUInt = value.asUInt();
        break;
    case CSJson::realValue:
        cell.m_dReal = value.asDouble();
        break;
    case CSJson::stringValue:
        // Points at the text held by the row's value, so the cell must not outlive the row;
        // readString copies it before returning.
        cell.m_pszText = value.asCString();
        cell.m_nLength = static_cast<unsigned int>(value.asString().size());
        break;
    case CSJson::booleanValue:
        cell.m_bFlag = value.asBool();
        break;
    // A list or an object fills in the type alone, yet still counts as present, so that cellOfKind
    // reports it as a miss.
    default:
        break;
    }
    return true;
}

// The cell when it is of the kind, else null (told to the watch when present).
const RecordCell* cellOfKind(const CSJson::Value& row, const char* pszKey, Kind kind, RecordCell& cell)
{
    // The result points at the caller's cell, which therefore has to live as long as the result is
    // used.
    const RecordCell* pCell = cellOf(row, pszKey, cell) ? &cell : nullptr;
    if (pCell && isOfKind(pCell->m_type, kind)) return pCell;
    reportMiss(pCell, pszKey, kind);
    return nullptr;
}
}  // namespace

void reportMiss(const RecordCell* pCell, const char* pszKey, Kind kind)
{
    // An absent member comes as a null pointer and an explicit null as nullValue; neither is a
    // mismatch, so both stay silent.
    if (s_pWatch && pCell && pCell->m_type != CSJson::nullValue) s_pWatch->onKindMiss(pszKey, kind, pCell->m_type);
}

int readInt(const CSJson::Value& row, const char* pszKey)
{
    RecordCell cell{};
    const RecordCell* pCell = cellOfKind(row, pszKey, kKindInteger, cell);
    // A uintValue cell is not of this kind: it gives 0 and a report rather than a wrapped number.
    return pCell ? pCell->m_nInt : 0;
}

std::string readString(const CSJson::Value& row, const char* pszKey)
{
    RecordCell cell{};
    const RecordCell* pCell = cellOfKind(row, pszKey, kKindText, cell);
    return pCell ? std::string(pCell->m_pszText, pCell->m_nLength) : std::string();
}

float readFloat(const CSJson::Value& row, const char* pszKey)
{
    RecordCell cell{};
    const RecordCell* pCell = cellOfKind(row, pszKey, kKindNumber, cell);
    return pCell ? static_cast<float>(pCell->m_dReal) : 0.0f;
}

float readAnyNumber(const CSJson::Value& row, const char* pszKey)
{
    RecordCell cell{};
    const RecordCell* pCell = cellOfKind(row, pszKey, kKindAnyNumber, cell);
    if (!pCell) return 0.0f;
    // The type tells which member of the cell was filled: 3 arrives in m_nInt, 2.5 in m_dReal.
    if (pCell->m_type == CSJson::intValue) return static_cast<float>(pCell->m_nInt);
    if (pCell->m_type == CSJson::uintValue) return static_cast<float>(pCell->m_nUInt);
    return static_cast<float>(pCell->m_dReal);
}

bool readFlag(const CSJson::Value& row, const char* pszKey)
{
    RecordCell cell{};
    const RecordCell* pCell = cellOfKind(row, pszKey, kKindFlag, cell);
    // A stored false and a miss both give false; only an open watch can tell them apart.
    return pCell && pCell->m_bFlag;
}

void readColumns(const RecordRow& row, const RecordColumn* pColumns, void* const* pPlaces, std::size_t nColumns)
{
    // The list belongs to the row and a later placeColumns may overwrite it, so it is used up
    // within this loop.
    const unsigned int* pFound = row.placeColumns(pColumns, nColumns);
    for (std::size_t i = 0; i < nColumns; ++i) {
        const RecordColumn& column = pColumns[i];
        const RecordCell* pCell = row.cellAt(pFound[i]);
        void* const pPlace = pPlaces[i];
        // A missing cell takes the type nullValue, which no case below accepts, so a matching type
        // also proves that pCell may be dereferenced.
        const CSJson::ValueType type = pCell ? pCell->m_type : CSJson::nullValue;
        // The casts trust m_nUse to name the exact type behind pPlace. Each case stores a value
        // even on a miss, so nothing from an earlier read remains, and stores it before the watch
        // is told.
        switch (column.m_nUse) {
        case kFieldInt:
            *static_cast<int*>(pPlace) = type == CSJson::intValue ? pCell->m_nInt : 0;
            if (type != CSJson::intValue) reportMiss(pCell, column.m_pszName, kKindInteger);
            break;
        case kFieldTableText:
            *static_cast<TableText*>(pPlace) =
                type == CSJson::stringValue ? TableText(pCell->m_pszText, pCell->m_nLength) : TableText();
            if (type != CSJson::stringValue) reportMiss(pCell, column.m_pszName, kKindText);
            break;
        case kFieldString:
            if (type == CSJson::stringValue) {
                static_cast<std::string*>(pPlace)->assign(pCell->m_pszText, pCell->m_nLength);
            } else {
                static_cast<std::string*>(pPlace)->clear();
                reportMiss(pCell, column.m_pszName, kKindText);
            }
            break;
        case kFieldFlag:
            *static_cast<bool*>(pPlace) = type == CSJson::booleanValue && pCell->m_bFlag;
            if (type != CSJson::booleanValue) reportMiss(pCell, column.m_pszName, kKindFlag);
            break;
        case kFieldFloat:
            *static_cast<float*>(pPlace) = type == CSJson::realValue ? static_cast<float>(pCell->m_dReal) : 0.0f;
            if (type != CSJson::realValue) reportMiss(pCell, column.m_pszName, kKindNumber);
            break;
        }
    }
}

const char* getKindName(Kind kind)
{
    switch (kind) {
    case kKindInteger:
        return "integer";
    case kKindText:
        return "text";
    case kKindNumber:
        return "number with a fraction";
    case kKindFlag:
        return "true or false";
    case kKindAnyNumber:
        return "number";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

const char* describeType(CSJson::ValueType type)
{
    switch (type) {
    case CSJson::nullValue:
        return "null";
    case CSJson::intValue:
        return "integer";
    case CSJson::uintValue:
        return "integer beyond 32 bits";
    case CSJson::realValue:
        return "number with a fraction";
    case CSJson::stringValue:
        return "text";
    case CSJson::booleanValue:
        return "true or false";
    case CSJson::arrayValue:
        return "list";
    case CSJson::objectValue:
        return "object";
    }
    return "?";
}

const char* describeValue(const CSJson::Value& value)
{
    return describeType(value.type());
}

bool isOfKind(CSJson::ValueType type, Kind kind)
{
    switch (kind) {
    case kKindInteger:
        return type == CSJson::intValue;
    case kKindText:
        return type == CSJson::stringValue;
    case kKindNumber:
        return type == CSJson::realValue;
    case kKindFlag:
        return type == CSJson::booleanValue;
    case kKindAnyNumber:
        return type == CSJson::intValue || type == CSJson::uintValue || type == CSJson::realValue;
    }
    return false;
}

bool isOfKind(const CSJson::Value& value, Kind kind)
{
    return isOfKind(value.type(), kind);
}

KindWatch::KindWatch() : m_pOuter(s_pWatch)
{
    // With A open, opening B keeps A in B's m_pOuter, and closing B makes A the listener again.
    s_pWatch = this;
}

KindWatch::~KindWatch()
{
    // Watches must close in reverse order of opening and on the thread that opened them, since
    // this puts back whatever was current at construction, even a watch that has gone since.
    s_pWatch = m_pOuter;
}
}  // namespace RecordField

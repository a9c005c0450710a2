#include "GameData/RecordField.h"

namespace RecordField {
namespace {
thread_local KindWatch* s_pWatch = nullptr;

const CSJson::Value& member(const CSJson::Value& row, const char* pszKey)
{
    if (!row.isObject()) return CSJson::Value::null;
    return row[pszKey];
}

// Called only once a value failed its kind, so reads of good cells pay nothing for the watch.
void noteMiss(const char* pszKey, Kind expected, const CSJson::Value& value)
{
    if (s_pWatch && !value.isNull()) s_pWatch->onKindMiss(pszKey, expected, value);
}
}  // namespace

int readInt(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    if (value.isInt()) return value.asInt();
    noteMiss(pszKey, kKindInteger, value);
    return 0;
}

std::string readString(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    if (value.isString()) return value.asString();
    noteMiss(pszKey, kKindText, value);
    return std::string();
}

float readFloat(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    if (value.isDouble()) return value.asFloat();
    noteMiss(pszKey, kKindNumber, value);
    return 0.0f;
}

bool readFlag(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    if (value.isBool()) return value.asBool();
    noteMiss(pszKey, kKindFlag, value);
    return false;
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
    }
    return "?";
}

const char* describeValue(const CSJson::Value& value)
{
    switch (value.type()) {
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

bool isOfKind(const CSJson::Value& value, Kind kind)
{
    switch (kind) {
    case kKindInteger:
        return value.isInt();
    case kKindText:
        return value.isString();
    case kKindNumber:
        return value.isDouble();
    case kKindFlag:
        return value.isBool();
    }
    return false;
}

KindWatch::KindWatch() : m_pOuter(s_pWatch)
{
    s_pWatch = this;
}

KindWatch::~KindWatch()
{
    s_pWatch = m_pOuter;
}
}  // namespace RecordField

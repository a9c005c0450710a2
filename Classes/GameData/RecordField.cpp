#include "GameData/RecordField.h"

namespace RecordField {
namespace {
const CSJson::Value& member(const CSJson::Value& row, const char* pszKey)
{
    if (!row.isObject()) return CSJson::Value::null;
    return row[pszKey];
}
}  // namespace

int readInt(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    return value.isInt() ? value.asInt() : 0;
}

std::string readString(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    return value.isString() ? value.asString() : std::string();
}

float readFloat(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    return value.isDouble() ? value.asFloat() : 0.0f;
}

bool readFlag(const CSJson::Value& row, const char* pszKey)
{
    const CSJson::Value& value = member(row, pszKey);
    return value.isBool() && value.asBool();
}
}  // namespace RecordField

#ifndef GAMEDATA_RECORDFIELD_H
#define GAMEDATA_RECORDFIELD_H

#include <string>

#include "CSJsonValue.h"

// How every table record reads one field of its row: the member of exactly that name, and a neutral
// value whenever the member is absent or of another JSON kind, so a broken cell never stops a load.
namespace RecordField {
// A JSON integer within 32 bits; anything else (a fraction, text, null) gives 0.
int readInt(const CSJson::Value& row, const char* pszKey);
// A JSON string; anything else gives "".
std::string readString(const CSJson::Value& row, const char* pszKey);
// A number written with a fraction or an exponent, narrowed to float; anything else gives 0.
float readFloat(const CSJson::Value& row, const char* pszKey);
// True only for the JSON literal true.
bool readFlag(const CSJson::Value& row, const char* pszKey);
}  // namespace RecordField

#endif

#ifndef ENGINE_READER_CCJSONFIELDS_H
#define ENGINE_READER_CCJSONFIELDS_H

// Tolerant field access over rapidjson values for the editor's file formats: a missing key, a null or a
// value of another type gives the fallback; numbers may come as integers, reals or booleans; out-of-range
// numbers never turn into undefined conversions.

#include "CCPlatformMacros.h"

// Declarations only: the users that read values include rapidjson/document.h themselves.
#include <rapidjson/fwd.h>

#include <string>

NS_CC_EXT_BEGIN

typedef rapidjson::Value JsonValue;

// The value under the key, NULL when absent, null or when the object is not an object.
const JsonValue* jsonMember(const JsonValue& object, const char* key);
bool jsonHas(const JsonValue& object, const char* key);
double jsonNumber(const JsonValue& object, const char* key, double fallback);
float jsonFloat(const JsonValue& object, const char* key, float fallback);
int jsonInt(const JsonValue& object, const char* key, int fallback);
bool jsonBool(const JsonValue& object, const char* key, bool fallback);
// Clamped to 0-255 (colour components, opacity).
unsigned char jsonByte(const JsonValue& object, const char* key, unsigned char fallback);
// "" when absent or not a string.
std::string jsonString(const JsonValue& object, const char* key);
// An empty array or object when absent or of another type.
const JsonValue& jsonArray(const JsonValue& object, const char* key);
const JsonValue& jsonObject(const JsonValue& object, const char* key);

// Parses text that may start with a UTF-8 BOM. false, with a log line naming what, on a parse error or when
// the top level is not an object.
bool parseJsonObject(const std::string& text, rapidjson::Document& document, const std::string& what);

NS_CC_EXT_END

#endif

/*
 * Reads typed fields out of JSON objects. Lookups go through jsonMember, which turns an absent
 * key, a null and a parent that is no object into the same NULL. The float, int, bool and byte
 * getters build on jsonNumber and only narrow its double, so a change to what counts as a number
 * there reaches all four.
 */
#include "CCJsonFields.h"

#include "CCConsole.h"

#include <rapidjson/document.h>

#include <climits>
#include <cmath>

NS_CC_EXT_BEGIN

const JsonValue* jsonMember(const JsonValue& object, const char* key)
{
    if (!object.IsObject()) return NULL;
    JsonValue::ConstMemberIterator it = object.FindMember(key);
    if (it == object.MemberEnd() || it->value.IsNull()) return NULL;
    return &it->value;
}

bool jsonHas(const JsonValue& object, const char* key)
{
    return jsonMember(object, key) != NULL;
}

double jsonNumber(const JsonValue& object, const char* key, double fallback)
{
    const JsonValue* pValue = jsonMember(object, key);
    if (!pValue) return fallback;
    if (pValue->IsNumber()) return pValue->GetDouble();
    if (pValue->IsBool()) return pValue->GetBool() ? 1.0 : 0.0;
    return fallback;
}

float jsonFloat(const JsonValue& object, const char* key, float fallback)
{
    const double value = jsonNumber(object, key, fallback);
    // The limit lies well inside float's range of about 3.4e38, so the cast cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) > 1e30) return fallback;
    return static_cast<float>(value);
}

int jsonInt(const JsonValue& object, const char* key, int fallback)
{
    const double value = jsonNumber(object, key, fallback);
    // A double holds both limits exactly, so INT_MIN and INT_MAX themselves pass. The cast then
    // drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(value) || value < INT_MIN || value > INT_MAX) return fallback;
    return static_cast<int>(value);
}

bool jsonBool(const JsonValue& object, const char* key, bool fallback)
{
    return jsonNumber(object, key, fallback ? 1.0 : 0.0) != 0.0;
}

unsigned char jsonByte(const JsonValue& object, const char* key, unsigned char fallback)
{
    const double value = jsonNumber(object, key, fallback);
    // Negated rather than written as value <= 0.0, so that NaN ends here too.
    if (!(value > 0.0)) return 0;
    if (value >= 255.0) return 255;
    return static_cast<unsigned char>(std::lround(value));
}

std::string jsonString(const JsonValue& object, const char* key)
{
    const JsonValue* pValue = jsonMember(object, key);
    return pValue && pValue->IsString() ? std::string(pValue->GetString(), pValue->GetStringLength()) : "";
}

const JsonValue& jsonArray(const JsonValue& object, const char* key)
{
    // Returned by reference, so it must outlive the call; all misses share this one value.
    static const JsonValue kEmpty(rapidjson::kArrayType);
    const JsonValue* pValue = jsonMember(object, key);
    return pValue && pValue->IsArray() ? *pValue : kEmpty;
}

const JsonValue& jsonObject(const JsonValue& object, const char* key)
{
    static const JsonValue kEmpty(rapidjson::kObjectType);
    const JsonValue* pValue = jsonMember(object, key);
    return pValue && pValue->IsObject() ? *pValue : kEmpty;
}

bool parseJsonObject(const std::string& text, rapidjson::Document& document, const std::string& what)
{
    std::string::size_type start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    // Iterative parsing: a deeply nested broken file cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str() + start, text.size() - start);
    if (document.HasParseError() || !document.IsObject()) {
        // Well-formed text with another root, such as an array, also lands here and logs error 0.
        CCLOG("%s is not a JSON object (error %d at offset %u)", what.c_str(),
              static_cast<int>(document.GetParseError()),
              static_cast<unsigned int>(document.GetErrorOffset()));
        return false;
    }
    return true;
}

NS_CC_EXT_END

#ifndef ENGINE_JSON_CSJSONVALUE_H
#define ENGINE_JSON_CSJSONVALUE_H

// A JSON value as the data-table code reads it. Numbers keep the kind of their token: an integer token
// that fits 32-bit signed is an int, one that fits 32-bit unsigned a uint, everything else a real.
// Conversions of incompatible types give 0, false or "" and never assert.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CSJson {

enum ValueType
{
    nullValue = 0,
    intValue,
    uintValue,
    realValue,
    stringValue,
    booleanValue,
    arrayValue,
    objectValue
};

class Value
{
public:
    typedef std::vector<std::string> Members;
    typedef int Int;
    typedef unsigned int UInt;
    typedef unsigned int ArrayIndex;

    static const Value null;

    Value(ValueType type = nullValue);
    Value(int value);
    Value(unsigned int value);
    Value(double value);
    Value(const char* value);
    Value(const std::string& value);
    Value(bool value);
    Value(const Value& other);
    Value& operator=(const Value& other);
    ~Value();

    void swap(Value& other);
    ValueType type() const { return m_eType; }

    bool isNull() const { return m_eType == nullValue; }
    bool isBool() const { return m_eType == booleanValue; }
    bool isInt() const { return m_eType == intValue; }
    bool isUInt() const { return m_eType == uintValue; }
    // int, uint or boolean
    bool isIntegral() const;
    bool isDouble() const { return m_eType == realValue; }
    bool isNumeric() const;
    bool isString() const { return m_eType == stringValue; }
    bool isArray() const { return m_eType == arrayValue; }
    bool isObject() const { return m_eType == objectValue; }
    // Whether asType() would give a meaningful value.
    bool isConvertibleTo(ValueType other) const;

    // Real truncated toward zero; out of range, strings, arrays and objects give 0.
    int asInt() const;
    unsigned int asUInt() const;
    double asDouble() const;
    float asFloat() const;
    // Non-zero numbers, true, non-empty strings, arrays and objects are true.
    bool asBool() const;
    // Strings as they are, booleans "true"/"false", everything else "".
    std::string asString() const;
    const char* asCString() const;

    // Elements of an array or members of an object; 0 otherwise.
    ArrayIndex size() const;
    // Null, or an empty array or object.
    bool empty() const;
    bool operator!() const { return isNull(); }
    void clear();
    void resize(ArrayIndex size);

    // Non-const access turns a null value into an array or object and adds what is missing; on any other
    // type it logs and returns a scratch null. Const access never inserts: missing gives null.
    Value& operator[](ArrayIndex index);
    Value& operator[](int index);
    const Value& operator[](ArrayIndex index) const;
    const Value& operator[](int index) const;
    Value& operator[](const char* key);
    Value& operator[](const std::string& key);
    const Value& operator[](const char* key) const;
    const Value& operator[](const std::string& key) const;

    Value get(ArrayIndex index, const Value& defaultValue) const;
    Value get(const char* key, const Value& defaultValue) const;
    Value get(const std::string& key, const Value& defaultValue) const;
    bool isValidIndex(ArrayIndex index) const { return index < size(); }
    bool isMember(const char* key) const;
    bool isMember(const std::string& key) const { return isMember(key.c_str()); }
    Value removeMember(const char* key);
    Value removeMember(const std::string& key) { return removeMember(key.c_str()); }
    // Ascending byte order.
    Members getMemberNames() const;
    Value& append(const Value& value);

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Compact JSON text.
    std::string toStyledString() const;

private:
    typedef std::vector<Value> ArrayValues;
    typedef std::map<std::string, Value> ObjectValues;

    void becomeContainer(ValueType type);
    static Value& scratchNull();

    ValueType m_eType;
    union Scalar {
        int m_nInt;
        unsigned int m_uInt;
        double m_dReal;
        bool m_bBool;
    } m_scalar;
    std::string m_strValue;
    std::unique_ptr<ArrayValues> m_pArray;
    std::unique_ptr<ObjectValues> m_pObject;
};

}  // namespace CSJson

#endif

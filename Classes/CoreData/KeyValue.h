#ifndef COREDATA_KEYVALUE_H
#define COREDATA_KEYVALUE_H

#include <cstdint>
#include <string>

// One loose-record cell: a key and a value kept as text, read back through typed
// conversions. The reads with a default return it only for an empty value.
class KeyValue
{
public:
    KeyValue(const std::string& strKey, const char* pszValue);
    KeyValue(const std::string& strKey, const std::string& strValue);
    KeyValue(const std::string& strKey, int nValue);
    KeyValue(const std::string& strKey, long long llValue);
    KeyValue(const KeyValue& other) = default;
    KeyValue(KeyValue&& other) = default;
    KeyValue& operator=(const KeyValue& other) = default;
    KeyValue& operator=(KeyValue&& other) = default;

    // The text form of every integer key.
    static std::string IntKey(int nKey);

    const std::string& getKey() const { return m_strKey; }
    const std::string& getValue() const { return m_strValue; }
    operator const std::string&() const { return m_strValue; }

    void setStringValue(const char* pszValue);

    int intValue(int nDefault) const;
    long long longlongValue(long long llDefault) const;
    // Hexadecimal, with or without "0x"; colour values are written this way.
    uint32_t ulongValue(uint32_t uDefault) const;
    float floatValue(float fDefault) const;
    double doubleValue(double dDefault) const;
    std::string stringValue(const std::string& strDefault) const;

    operator int() const;
    operator long long() const;
    operator float() const;

    // Reads of a cell that may be absent. The empty-value answers differ by type on purpose:
    // callers rely on an empty int reading as 0 but an empty 64-bit id keeping its default.
    static int intValue(const KeyValue* pCell, int nDefault);
    static long long longlongValue(const KeyValue* pCell, long long llDefault);
    static std::string stringValue(const KeyValue* pCell, const std::string& strDefault);

private:
    std::string m_strKey;
    std::string m_strValue;
};

// The cell every lookup of a missing key answers with; read-only so no caller can change
// what later missing lookups see.
extern const KeyValue& nullKeyValue;

#endif

/*
 * Keeps a cell's value as text and parses it anew on each typed read, so no converted number is
 * cached or can go stale. Numbers given to the constructors are formatted to decimal text, and the
 * reads go through four parse helpers built on the C strto functions. Those take the longest
 * numeric prefix and yield 0 when there is none, so malformed text never raises an error: "12ab"
 * reads as 12 through intValue.
 */
#include "CoreData/KeyValue.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

// Never destroyed: a process ending runs no destructor for it.
const KeyValue& nullKeyValue = *new KeyValue("", "");

namespace {

// strtol semantics at 32-bit width: base 0 and saturation at the int limits.
int parseInt(const std::string& strText)
{
    // Base 0 lets the prefix choose the radix: "0x10" is 16 and "010" is 8, not 10. Parsing at 64
    // bits first lets the checks below see the overflow, so "3000000000" becomes INT_MAX.
    long long llValue = std::strtoll(strText.c_str(), nullptr, 0);
    if (llValue > INT_MAX) return INT_MAX;
    if (llValue < INT_MIN) return INT_MIN;
    return static_cast<int>(llValue);
}

long long parseLongLong(const std::string& strText)
{
    return std::strtoll(strText.c_str(), nullptr, 0);
}

// strtoul semantics at 32-bit width: out of range saturates, a negated value wraps.
uint32_t parseHex(const std::string& strText)
{
    // strtoull sets errno only on failure, so a value left by an earlier call would look like an
    // overflow here.
    errno = 0;
    unsigned long long ullValue = std::strtoull(strText.c_str(), nullptr, 16);
    if (errno == ERANGE) return UINT32_MAX;
    // strtoull skips leading white space and accepts a minus sign, so the sign has to be looked
    // for behind the same white space.
    std::string::size_type nFirst = strText.find_first_not_of(" \t\n\v\f\r");
    const bool bNegative = nFirst != std::string::npos && strText[nFirst] == '-';
    if (bNegative) {
        // strtoull returns "-2" as 2^64 - 2; negating again recovers the magnitude 2, and the
        // 32-bit wrap gives 0xFFFFFFFE. Without this branch the huge value would saturate to
        // 0xFFFFFFFF.
        unsigned long long ullMagnitude = 0ULL - ullValue;
        if (ullMagnitude > UINT32_MAX) return UINT32_MAX;
        return static_cast<uint32_t>(0U - static_cast<uint32_t>(ullMagnitude));
    }
    if (ullValue > UINT32_MAX) return UINT32_MAX;
    return static_cast<uint32_t>(ullValue);
}

double parseDouble(const std::string& strText)
{
    return std::strtod(strText.c_str(), nullptr);
}

}  // namespace

KeyValue::KeyValue(const std::string& strKey, const char* pszValue)
    : m_strKey(strKey), m_strValue(pszValue ? pszValue : "")
{
}

KeyValue::KeyValue(const std::string& strKey, const std::string& strValue)
    : m_strKey(strKey), m_strValue(strValue)
{
}

KeyValue::KeyValue(const std::string& strKey, int nValue) : m_strKey(strKey), m_strValue(IntKey(nValue)) {}

KeyValue::KeyValue(const std::string& strKey, long long llValue) : m_strKey(strKey)
{
    char szBuffer[32];
    std::snprintf(szBuffer, sizeof(szBuffer), "%lld", llValue);
    m_strValue = szBuffer;
}

// DataEntry's integer lookups search by this text, so key 7 finds a cell stored under "7" but not
// one under "07".
std::string KeyValue::IntKey(int nKey)
{
    char szBuffer[16];
    std::snprintf(szBuffer, sizeof(szBuffer), "%d", nKey);
    return szBuffer;
}

void KeyValue::setStringValue(const char* pszValue)
{
    m_strValue = pszValue ? pszValue : "";
}

// Text that is present but not numeric, such as "abc", gives 0 and not the default.
int KeyValue::intValue(int nDefault) const
{
    return m_strValue.empty() ? nDefault : parseInt(m_strValue);
}

long long KeyValue::longlongValue(long long llDefault) const
{
    return m_strValue.empty() ? llDefault : parseLongLong(m_strValue);
}

uint32_t KeyValue::ulongValue(uint32_t uDefault) const
{
    return m_strValue.empty() ? uDefault : parseHex(m_strValue);
}

float KeyValue::floatValue(float fDefault) const
{
    return m_strValue.empty() ? fDefault : static_cast<float>(parseDouble(m_strValue));
}

double KeyValue::doubleValue(double dDefault) const
{
    return m_strValue.empty() ? dDefault : parseDouble(m_strValue);
}

std::string KeyValue::stringValue(const std::string& strDefault) const
{
    return m_strValue.empty() ? strDefault : m_strValue;
}

KeyValue::operator int() const
{
    return parseInt(m_strValue);
}

KeyValue::operator long long() const
{
    return parseLongLong(m_strValue);
}

KeyValue::operator float() const
{
    return static_cast<float>(parseDouble(m_strValue));
}

int KeyValue::intValue(const KeyValue* pCell, int nDefault)
{
    // Goes straight to parseInt, not through the member read, so an empty cell gives 0 and only a
    // null cell gives the default.
    return pCell ? parseInt(pCell->m_strValue) : nDefault;
}

long long KeyValue::longlongValue(const KeyValue* pCell, long long llDefault)
{
    return pCell ? pCell->longlongValue(llDefault) : llDefault;
}

std::string KeyValue::stringValue(const KeyValue* pCell, const std::string& strDefault)
{
    // An empty value is returned as it is, unlike in the member stringValue, which replaces it
    // with the default.
    return pCell ? pCell->m_strValue : strDefault;
}

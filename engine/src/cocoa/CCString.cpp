/*
 * Holds text in a std::string behind a reference-counted object, with printf-style building and
 * C-style number parsing. The create functions funnel into create(), which autoreleases, so a
 * caller that keeps the result must retain it; copyWithZone() returns an object the caller owns.
 */
#include "CCString.h"

#include "CCStringFormat.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

NS_CC_BEGIN

CCString::CCString() {}

// A null pointer becomes empty text, since std::string must not be built from null.
CCString::CCString(const char* str) : m_sString(str ? str : "") {}

CCString::CCString(const std::string& str) : m_sString(str) {}

CCString::CCString(const CCString& str) : CCObject(str), m_sString(str.m_sString) {}

CCString& CCString::operator=(const CCString& other)
{
    m_sString = other.m_sString;
    return *this;
}

CCString* CCString::create(const std::string& str)
{
    CCString* pRet = new CCString(str);
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CCString* pRet = create(formatStringV(format, args));
    va_end(args);
    return pRet;
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen)
{
    if (!pData) return create("");
    // The explicit length keeps zero bytes inside the data, which a C-string constructor would cut
    // at.
    return create(std::string(reinterpret_cast<const char*>(pData), nLen));
}

bool CCString::initWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_sString = formatStringV(format, args);
    va_end(args);
    return true;
}

int CCString::compare(const char* str) const
{
    // Null compares as empty text, and the comparison stops at the first zero byte.
    return std::strcmp(getCString(), str ? str : "");
}

int CCString::intValue() const
{
    // Parsing stops at the first character that does not fit: "12px" gives 12, "abc" gives 0.
    return static_cast<int>(std::strtol(m_sString.c_str(), NULL, 10));
}

unsigned int CCString::uintValue() const
{
    // Goes through the signed value, so "-1" becomes the largest unsigned int.
    return static_cast<unsigned int>(intValue());
}

float CCString::floatValue() const
{
    return static_cast<float>(doubleValue());
}

double CCString::doubleValue() const
{
    return std::atof(m_sString.c_str());
}

bool CCString::boolValue() const
{
    return !(m_sString.empty() || m_sString == "0" || m_sString == "false");
}

CCObject* CCString::copyWithZone(CCZone*)
{
    return new CCString(m_sString);
}

bool CCString::isEqual(const CCObject* pObject)
{
    // The cast yields null for a null argument or another type, and both then count as unequal.
    const CCString* pOther = dynamic_cast<const CCString*>(pObject);
    return pOther && pOther->m_sString == m_sString;
}

NS_CC_END

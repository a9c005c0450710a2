/*
 * Declares a mutable text object for containers and for code that passes CCObject pointers around.
 * Conversions are computed from the text on each call and nothing is cached, so a change to the
 * public string member shows up in the next call.
 */
#ifndef ENGINE_COCOA_CCSTRING_H
#define ENGINE_COCOA_CCSTRING_H

#include "CCObject.h"

#include <string>

NS_CC_BEGIN

class CCString : public CCObject
{
public:
    CCString();
    CCString(const char* str);
    CCString(const std::string& str);
    CCString(const CCString& str);
    CCString& operator=(const CCString& other);

    static CCString* create(const std::string& str);
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static CCString* createWithData(const unsigned char* pData, unsigned long nLen);
    // The whole file through CCFileUtils; an empty string when it cannot be read.
    static CCString* createWithContentsOfFile(const char* pszFileName);

    // The format string is argument 2 here because the implicit this counts as the first; the
    // static createWithFormat() has no this and uses 1.
    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The pointer stays valid only until the text changes or the object is destroyed.
    const char* getCString() const { return m_sString.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.length()); }
    int compare(const char* str) const;

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true otherwise.
    bool boolValue() const;

    CCObject* copyWithZone(CCZone* pZone) override;
    // Equal text.
    bool isEqual(const CCObject* pObject) override;

    std::string m_sString;
};

NS_CC_END

#endif

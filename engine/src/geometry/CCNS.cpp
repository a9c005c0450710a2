#include "CCNS.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

NS_CC_BEGIN

namespace {

// The first `c` in [begin, end), or end.
const char* findIn(const char* begin, const char* end, char c)
{
    const void* found = std::memchr(begin, c, static_cast<std::size_t>(end - begin));
    return found ? static_cast<const char*>(found) : end;
}

// The last `c` in [begin, end), or end.
const char* findLastIn(const char* begin, const char* end, char c)
{
    for (const char* p = end; p != begin;) {
        if (*--p == c) return p;
    }
    return end;
}

// The number that fills [begin, end) but for whitespace before it and spaces or tabs after it. `end` is a
// delimiter (',' or '}') no number reads past. Sheets write whole numbers: those of up to seven digits are
// read without strtof (they convert exactly); anything else goes through it.
bool parseNumber(const char* begin, const char* end, float& value)
{
    const char* p = begin;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const bool bNegative = p < end && *p == '-';
    if (bNegative) ++p;
    const char* const digits = p;
    long whole = 0;
    while (p < end && p - digits < 8 && *p >= '0' && *p <= '9') whole = whole * 10 + (*p++ - '0');
    const char* stop = p;
    if (p != digits && p - digits < 8 && (p == end || *p == ' ' || *p == '\t')) {
        value = bNegative ? -static_cast<float>(whole) : static_cast<float>(whole);
    } else {
        char* parsed = NULL;
        value = std::strtof(begin, &parsed);
        if (parsed == begin) return false;
        stop = parsed;
    }
    while (stop < end && (*stop == ' ' || *stop == '\t')) ++stop;
    return stop == end;
}

// Parses "{a,b}" in [begin, end) (spaces allowed around the numbers) into two floats.
bool parsePair(const char* begin, const char* end, float& first, float& second)
{
    const char* open = findIn(begin, end, '{');
    const char* close = findLastIn(begin, end, '}');
    if (open == end || close == end || close < open) return false;
    const char* inner = open + 1;
    if (findIn(inner, close, '{') != close || findIn(inner, close, '}') != close) return false;
    const char* comma = findIn(inner, close, ',');
    if (comma == close || findIn(comma + 1, close, ',') != close) return false;
    return parseNumber(inner, comma, first) && parseNumber(comma + 1, close, second);
}

}  // namespace

CCRect CCRectFromString(const char* pszContent)
{
    if (!pszContent) return CCRectZero;
    const char* const end = pszContent + std::strlen(pszContent);
    // "{{x,y},{w,h}}": the two inner pairs split at the comma between "}" and "{".
    const char* outerOpen = findIn(pszContent, end, '{');
    const char* outerClose = findLastIn(pszContent, end, '}');
    if (outerOpen == end || outerClose == end || outerClose <= outerOpen) return CCRectZero;
    const char* inner = outerOpen + 1;
    const char* firstClose = findIn(inner, outerClose, '}');
    if (firstClose == outerClose) return CCRectZero;
    const char* secondOpen = findIn(firstClose, outerClose, '{');
    if (secondOpen == outerClose) return CCRectZero;
    if (findIn(firstClose + 1, secondOpen, ',') == secondOpen) return CCRectZero;
    float x = 0, y = 0, w = 0, h = 0;
    if (!parsePair(inner, firstClose + 1, x, y) || !parsePair(secondOpen, outerClose, w, h))
        return CCRectZero;
    return CCRect(x, y, w, h);
}

CCPoint CCPointFromString(const char* pszContent)
{
    float x = 0, y = 0;
    if (!pszContent || !parsePair(pszContent, pszContent + std::strlen(pszContent), x, y)) return CCPointZero;
    return CCPoint(x, y);
}

CCSize CCSizeFromString(const char* pszContent)
{
    float w = 0, h = 0;
    if (!pszContent || !parsePair(pszContent, pszContent + std::strlen(pszContent), w, h)) return CCSizeZero;
    return CCSize(w, h);
}

NS_CC_END

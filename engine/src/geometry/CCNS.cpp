#include "CCNS.h"

#include <cstdlib>
#include <string>
#include <vector>

NS_CC_BEGIN

namespace {

// Parses "{a,b}" (spaces allowed around the numbers) into two floats.
bool parsePair(const std::string& text, float& first, float& second)
{
    const size_t open = text.find('{');
    const size_t close = text.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.find('{') != std::string::npos || inner.find('}') != std::string::npos) return false;
    const size_t comma = inner.find(',');
    if (comma == std::string::npos || inner.find(',', comma + 1) != std::string::npos) return false;
    const std::string a = inner.substr(0, comma);
    const std::string b = inner.substr(comma + 1);
    char* end = NULL;
    first = std::strtof(a.c_str(), &end);
    if (end == a.c_str()) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end) return false;
    second = std::strtof(b.c_str(), &end);
    if (end == b.c_str()) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

}  // namespace

CCRect CCRectFromString(const char* pszContent)
{
    if (!pszContent) return CCRectZero;
    const std::string text(pszContent);
    // "{{x,y},{w,h}}": the two inner pairs split at the comma between "}" and "{".
    const size_t outerOpen = text.find('{');
    const size_t outerClose = text.rfind('}');
    if (outerOpen == std::string::npos || outerClose == std::string::npos || outerClose <= outerOpen) {
        return CCRectZero;
    }
    const std::string inner = text.substr(outerOpen + 1, outerClose - outerOpen - 1);
    const size_t firstClose = inner.find('}');
    if (firstClose == std::string::npos) return CCRectZero;
    const size_t secondOpen = inner.find('{', firstClose);
    if (secondOpen == std::string::npos) return CCRectZero;
    const std::string between = inner.substr(firstClose + 1, secondOpen - firstClose - 1);
    if (between.find(',') == std::string::npos) return CCRectZero;
    float x = 0, y = 0, w = 0, h = 0;
    if (!parsePair(inner.substr(0, firstClose + 1), x, y) || !parsePair(inner.substr(secondOpen), w, h)) {
        return CCRectZero;
    }
    return CCRect(x, y, w, h);
}

CCPoint CCPointFromString(const char* pszContent)
{
    float x = 0, y = 0;
    if (!pszContent || !parsePair(pszContent, x, y)) return CCPointZero;
    return CCPoint(x, y);
}

CCSize CCSizeFromString(const char* pszContent)
{
    float w = 0, h = 0;
    if (!pszContent || !parsePair(pszContent, w, h)) return CCSizeZero;
    return CCSize(w, h);
}

NS_CC_END

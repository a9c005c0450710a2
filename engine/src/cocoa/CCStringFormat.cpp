/*
 * Formats in two passes: the first measures the length without a buffer, the second writes into
 * one of that size plus the terminator.
 */
#include "CCStringFormat.h"

#include <cstdio>
#include <vector>

namespace cocos2d {

std::string formatStringV(const char* format, va_list args)
{
    if (!format) return std::string();
    // Measuring uses up its va_list, so it works on a copy and leaves args for the second pass.
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(NULL, 0, format, measure);
    va_end(measure);
    // An encoding error (negative) and an empty result (0) both end as an empty string.
    if (needed <= 0) return std::string();
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

}  // namespace cocos2d

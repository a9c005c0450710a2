#include "CCConsole.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace cocos2d {

namespace {

std::recursive_mutex& sinkMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

CCLogSink& currentSink()
{
    static CCLogSink sink;
    return sink;
}

}  // namespace

void CCLog(const char* pszFormat, ...)
{
    // Most lines are short: they are formatted on the stack, and only a longer one takes a heap buffer
    // of its own length (at most kCCMaxLogLength), formatted a second time.
    const char* format = pszFormat ? pszFormat : "";
    char shortLine[512];
    va_list args;
    va_start(args, pszFormat);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(shortLine, sizeof shortLine, format, args);
    va_end(args);
    std::vector<char> longLine;
    const char* line = shortLine;
    if (length < 0) {
        shortLine[0] = '\0';
    } else if (length >= static_cast<int>(sizeof shortLine)) {
        longLine.resize(static_cast<std::size_t>(std::min(length, kCCMaxLogLength)) + 1);
        std::vsnprintf(longLine.data(), longLine.size(), format, again);
        line = longLine.data();
    }
    va_end(again);

    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fputs(line, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

CCLogSink setLogSink(CCLogSink sink)
{
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    CCLogSink previous = currentSink();
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace cocos2d

#include "CCConsole.h"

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
    std::vector<char> buffer(kCCMaxLogLength + 1);
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(buffer.data(), buffer.size(), pszFormat ? pszFormat : "", args);
    va_end(args);

    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(buffer.data());
    } else {
        std::fputs(buffer.data(), stdout);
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

#include "CCConsole.h"
#include "CCLogDetail.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <new>
#include <vector>

#include <pthread.h>

namespace cocos2d {

namespace {

std::recursive_mutex& sinkMutex()
{
    static std::recursive_mutex mutex;
    // A copy of the process made by fork has only the thread that made it. The log is held across the
    // fork, so no other thread is halfway through a line when the copy is made, and the copy starts with
    // the log free (a lock held by the parent's thread cannot be let go from the copy's).
    static const bool s_bHeldAcrossFork = [] {
        return pthread_atfork([] { sinkMutex().lock(); }, [] { sinkMutex().unlock(); },
                              [] { new (&sinkMutex()) std::recursive_mutex(); }) == 0;
    }();
    (void)s_bHeldAcrossFork;
    return mutex;
}

CCLogSink& currentSink()
{
    static CCLogSink sink;
    return sink;
}

std::atomic<bool> s_bDetailShown{true};

__attribute__((format(printf, 1, 0))) void logLine(const char* pszFormat, va_list args)
{
    // Most lines are short: they are formatted on the stack, and only a longer one takes a heap buffer
    // of its own length (at most kCCMaxLogLength), formatted a second time.
    const char* format = pszFormat ? pszFormat : "";
    char shortLine[512];
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(shortLine, sizeof shortLine, format, args);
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

}  // namespace

void CCLog(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    logLine(pszFormat, args);
    va_end(args);
}

void CCLogDetail(const char* pszFormat, ...)
{
    if (!s_bDetailShown.load(std::memory_order_relaxed)) return;
    va_list args;
    va_start(args, pszFormat);
    logLine(pszFormat, args);
    va_end(args);
}

void setLogDetailShown(bool bShown)
{
    s_bDetailShown = bShown;
}

bool isLogDetailShown()
{
    return s_bDetailShown;
}

CCLogSink setLogSink(CCLogSink sink)
{
    std::lock_guard<std::recursive_mutex> lock(sinkMutex());
    CCLogSink previous = currentSink();
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace cocos2d

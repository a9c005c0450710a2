#ifndef ENGINE_BASE_CCCONSOLE_H
#define ENGINE_BASE_CCCONSOLE_H

// One log line per call, to standard output unless a sink is installed.

#include <functional>

namespace cocos2d {

// Longest line handed to the sink; longer lines are cut.
const int kCCMaxLogLength = 16 * 1024;

void CCLog(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

typedef std::function<void(const char*)> CCLogSink;

// Replaces where log lines go and returns the previous sink; an empty function restores standard output.
// Safe to call from any thread; a sink may log again (the lock is re-entrant).
CCLogSink setLogSink(CCLogSink sink);

}  // namespace cocos2d

#define CCLOG(...) cocos2d::CCLog(__VA_ARGS__)
#define CCLOGINFO(...) cocos2d::CCLog(__VA_ARGS__)
#define CCLOGWARN(...) cocos2d::CCLog(__VA_ARGS__)
#define CCLOGERROR(...) cocos2d::CCLog(__VA_ARGS__)

#endif

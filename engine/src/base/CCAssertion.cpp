/*
 * Carries a failed condition from ccAssertFailed to the installed handler, or logs its place and
 * aborts when none is installed. The handler is a single process-wide function guarded by a mutex.
 * Both are function-local statics, built on first use, so assertions in other files' static
 * initialisers work too.
 */
#include "CCAssertion.h"

#include "CCConsole.h"

#include <cstdlib>
#include <mutex>

namespace cocos2d {

namespace {

std::mutex& handlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

CCAssertHandler& currentHandler()
{
    static CCAssertHandler handler;
    return handler;
}

// An empty message is replaced by the condition: "n > 0" with "" at a.cpp:12 gives "n > 0 (n > 0
// at a.cpp:12)".
std::string describe(const char* condition, const char* message, const char* file, int line)
{
    std::string text = message && *message ? message : condition;
    return text + " (" + condition + " at " + file + ":" + std::to_string(line) + ")";
}

}  // namespace

CCAssertionError::CCAssertionError(const char* condition, const char* message, const char* file, int line,
                                   const char* function)
    : std::logic_error(describe(condition, message, file, line)),
      m_strCondition(condition),
      m_strMessage(message),
      m_strFile(file),
      m_nLine(line),
      m_strFunction(function)
{
}

CCAssertHandler setAssertHandler(CCAssertHandler handler)
{
    std::lock_guard<std::mutex> lock(handlerMutex());
    CCAssertHandler previous = currentHandler();
    currentHandler() = std::move(handler);
    return previous;
}

void throwAssertionError(const char* condition, const char* message, const char* file, int line,
                         const char* function)
{
    throw CCAssertionError(condition, message, file, line, function);
}

void ccAssertFailed(const char* condition, const char* message, const char* file, int line,
                    const char* function)
{
    if (!message) message = "";
    if (!function) function = "";
    CCLog("Assert failed: %s", message);
    // The handler is copied under the lock and run after its release: the mutex is not recursive,
    // so a handler that asserts or calls setAssertHandler would otherwise block on itself.
    CCAssertHandler handler;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = currentHandler();
    }
    if (!handler) {
        CCLog("%s:%d: %s: Assertion `%s' failed.", file, line, function, condition);
        std::abort();
    }
    handler(condition, message, file, line, function);
}

}  // namespace cocos2d

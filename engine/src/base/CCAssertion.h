#ifndef ENGINE_BASE_CCASSERTION_H
#define ENGINE_BASE_CCASSERTION_H

// CCAssert logs the failed condition and hands it to a replaceable handler. The default handler aborts;
// tests install one that throws CCAssertionError so assertion paths can be checked directly.

#include <functional>
#include <stdexcept>
#include <string>

namespace cocos2d {

class CCAssertionError : public std::logic_error
{
public:
    CCAssertionError(const char* condition, const char* message, const char* file, int line,
                     const char* function);

    const std::string& getCondition() const { return m_strCondition; }
    const std::string& getMessage() const { return m_strMessage; }
    const std::string& getFile() const { return m_strFile; }
    int getLine() const { return m_nLine; }
    const std::string& getFunction() const { return m_strFunction; }

private:
    std::string m_strCondition;
    std::string m_strMessage;
    std::string m_strFile;
    int m_nLine;
    std::string m_strFunction;
};

// condition text, message (never NULL, may be ""), file, line, function
typedef std::function<void(const char*, const char*, const char*, int, const char*)> CCAssertHandler;

// Installs the handler and returns the previous one; an empty function restores the aborting default.
CCAssertHandler setAssertHandler(CCAssertHandler handler);

// A ready-made handler that throws CCAssertionError.
void throwAssertionError(const char* condition, const char* message, const char* file, int line,
                         const char* function);

// Called by the macros: logs "Assert failed: <msg>" and runs the handler. Returns when the handler returns.
void ccAssertFailed(const char* condition, const char* message, const char* file, int line,
                    const char* function);

}  // namespace cocos2d

#define CCAssert(cond, msg)                                                      \
    do {                                                                         \
        if (!(cond)) {                                                           \
            cocos2d::ccAssertFailed(#cond, (msg), __FILE__, __LINE__, __func__); \
        }                                                                        \
    } while (0)

#define CC_ASSERT(cond) CCAssert(cond, "")

#endif

#ifndef ENGINE_TESTING_LOGCAPTURE_H
#define ENGINE_TESTING_LOGCAPTURE_H

// Collects engine log lines while it lives, then puts the previous sink back.

#include "CCConsole.h"

#include <mutex>
#include <string>
#include <vector>

namespace cocos2d {
namespace testing {

class LogCapture
{
public:
    // echo: also pass each line on to the previous sink.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    void clear();
    // Lines containing the text.
    int count(const std::string& text) const;
    bool contains(const std::string& text) const { return count(text) > 0; }
    // Every line, one per row, for failure messages.
    std::string joined() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    CCLogSink m_previousSink;
    bool m_bEcho;
};

}  // namespace testing
}  // namespace cocos2d

#endif

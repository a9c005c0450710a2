/*
 * Installs a log sink that stores each line and restores the earlier sink on destruction. Storing
 * and reading share one mutex, so other threads may log while a test reads.
 */
#include "testing/LogCapture.h"

namespace cocos2d {
namespace testing {

LogCapture::LogCapture(bool echo) : m_bEcho(echo)
{
    // The sink holds this pointer, so nested captures must end in reverse order of creation.
    m_previousSink = setLogSink([this](const char* line) {
        {
            // The lock ends before the echo, so a previous sink that reads this capture does not
            // deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.emplace_back(line);
        }
        if (m_bEcho && m_previousSink) m_previousSink(line);
    });
}

LogCapture::~LogCapture()
{
    setLogSink(m_previousSink);
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

int LogCapture::count(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const std::string& line : m_lines) {
        // A line holding the text twice still counts once.
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

std::string LogCapture::joined() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace testing
}  // namespace cocos2d

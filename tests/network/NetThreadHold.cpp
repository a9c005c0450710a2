/*
 * The constructor wraps the current log sink in one that passes lines on and watches for the text
 * on threads other than the constructing one. The first match spins in hold() until enough tasks
 * are queued or ten seconds pass. Atomic flags carry the state between the threads, and the
 * destructor puts the previous sink back.
 */
#include "NetThreadHold.h"

#include <chrono>

namespace {

const int kHoldLimitMs = 10000;

}  // namespace

NetThreadHold::NetThreadHold(NetWorkCtrl& ctrl, const std::string& text, size_t taskCount)
    : m_ctrl(ctrl), m_strText(text), m_nTaskCount(taskCount)
{
    // A line may come before the previous sink is stored: it waits for it.
    cocos2d::CCLogSink previous = cocos2d::setLogSink([this](const char* line) {
        while (!m_bInstalled.load()) std::this_thread::yield();
        if (m_previousSink) m_previousSink(line);
        if (std::this_thread::get_id() == m_mainThread || !m_bArmed.load()) return;
        if (std::string(line).find(m_strText) == std::string::npos) return;
        // Disarmed before holding, so later matching lines pass straight through.
        m_bArmed = false;
        hold();
    });
    m_previousSink = std::move(previous);
    // Set only after m_previousSink is stored, because waiting lines read it next.
    m_bInstalled = true;
}

NetThreadHold::~NetThreadHold()
{
    cocos2d::setLogSink(m_previousSink);
}

void NetThreadHold::hold()
{
    m_bHeld = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHoldLimitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (m_ctrl.getNetTaskCount() >= m_nTaskCount) {
            // Stays false when the deadline ends the hold.
            m_bReleasedByTasks = true;
            return;
        }
        std::this_thread::yield();
    }
}

bool NetThreadHold::waitHeld(int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!m_bHeld.load()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

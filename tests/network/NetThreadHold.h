#pragma once

// Holds the network thread at the next log line it writes that contains a
// given text, until the controller has the given number of tasks queued for
// it. Lets a test queue tasks in an order the thread would otherwise race.
// The main thread must not log while the network thread is held: the log
// sink is called under the engine's log lock.

#include <atomic>
#include <string>
#include <thread>

#include "CCConsole.h"
#include "CoreNetwork/Net.h"

class NetThreadHold
{
public:
    NetThreadHold(NetWorkCtrl& ctrl, const std::string& text, size_t taskCount);
    ~NetThreadHold();
    NetThreadHold(const NetThreadHold&) = delete;
    NetThreadHold& operator=(const NetThreadHold&) = delete;

    // Waits (bounded) until the network thread is held.
    bool waitHeld(int milliseconds);
    // True when the hold ended because the tasks were queued, not by its bound.
    bool wasReleasedByTasks() const { return m_bReleasedByTasks.load(); }

private:
    void hold();

    NetWorkCtrl& m_ctrl;
    std::string m_strText;
    size_t m_nTaskCount;
    std::thread::id m_mainThread = std::this_thread::get_id();
    std::atomic<bool> m_bInstalled{false};
    std::atomic<bool> m_bArmed{true};
    std::atomic<bool> m_bHeld{false};
    std::atomic<bool> m_bReleasedByTasks{false};
    cocos2d::CCLogSink m_previousSink;
};

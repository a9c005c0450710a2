#ifndef PLATFORM_LINUX_CONNECTIONWATCH_H
#define PLATFORM_LINUX_CONNECTIONWATCH_H

// Watches a connection for something to read on a thread of its own, so that a frame can learn that
// nothing came in without a system call: on this host a call that wakes nothing still costs tens of
// microseconds, and most frames have no input. The thread sleeps in poll until the connection is
// readable, raises a flag, and sleeps again until the flag is taken down; it never reads the connection.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class ConnectionWatch
{
public:
    // Null when no thread or wake-up can be had: the caller then looks at the connection itself.
    static std::unique_ptr<ConnectionWatch> start(int nConnection);
    ~ConnectionWatch();

    // True once the connection has had something to read (or failed) since the last rearm.
    bool hasSeenInput() const { return m_bSeen.load(std::memory_order_acquire); }
    // Takes the flag down before the caller reads the connection itself: what comes after is seen again,
    // and what the caller leaves unread raises the flag at once.
    void rearm();

private:
    explicit ConnectionWatch(int nConnection, int nWake) : m_nConnection(nConnection), m_nWake(nWake) {}
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;
    void run();

    const int m_nConnection;
    // Written once to end the thread's poll.
    const int m_nWake;
    std::atomic<bool> m_bSeen{false};
    std::mutex m_mutex;
    std::condition_variable m_rearmed;
    bool m_bStop = false;
    std::thread m_thread;
};

#endif

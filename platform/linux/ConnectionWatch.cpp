#include "ConnectionWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

std::unique_ptr<ConnectionWatch> ConnectionWatch::start(int nConnection)
{
    if (nConnection < 0) return nullptr;
    const int nWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (nWake < 0) return nullptr;
    std::unique_ptr<ConnectionWatch> pWatch(new ConnectionWatch(nConnection, nWake));
    try {
        pWatch->m_thread = std::thread(&ConnectionWatch::run, pWatch.get());
    } catch (const std::system_error&) {
        return nullptr;
    }
    return pWatch;
}

ConnectionWatch::~ConnectionWatch()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_rearmed.notify_one();
    const std::uint64_t one = 1;
    if (write(m_nWake, &one, sizeof(one)) < 0) {
        // The counter cannot be full after one write; the thread is joined all the same.
    }
    if (m_thread.joinable()) m_thread.join();
    close(m_nWake);
}

void ConnectionWatch::rearm()
{
    if (!m_bSeen.load(std::memory_order_acquire)) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bSeen.store(false, std::memory_order_release);
    }
    m_rearmed.notify_one();
}

void ConnectionWatch::run()
{
    pollfd watched[2] = {{m_nConnection, POLLIN, 0}, {m_nWake, POLLIN, 0}};
    for (;;) {
        const int nReady = poll(watched, 2, -1);
        if (nReady < 0 && errno == EINTR) continue;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_bStop) return;
        // A failed poll or a closed connection raises the flag too: the caller then reads the connection
        // and meets what happened. It is raised once a rearm, so the thread never spins.
        m_bSeen.store(true, std::memory_order_release);
        m_rearmed.wait(lock, [this] { return m_bStop || !m_bSeen.load(std::memory_order_acquire); });
        if (m_bStop) return;
    }
}

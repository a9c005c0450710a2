/*
 * Sends wall-clock and monotonic readings through one installed source, or the system clocks when
 * none is installed, and splits a reading into seconds and microseconds. The installed pointer is
 * atomic, so it can be swapped while other threads read it; the caller keeps a replaced source
 * alive until they are done with it.
 */
#include "CCTime.h"

#include <atomic>
#include <chrono>
#include <cmath>

NS_CC_BEGIN

namespace {

CCSystemTimeSource& systemSource()
{
    static CCSystemTimeSource source;
    return source;
}

std::atomic<CCTimeSource*>& installedSource()
{
    static std::atomic<CCTimeSource*> source(nullptr);
    return source;
}

template <typename Clock>
double secondsOf()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

double CCSystemTimeSource::now()
{
    return secondsOf<std::chrono::system_clock>();
}

double CCSystemTimeSource::monotonic()
{
    return secondsOf<std::chrono::steady_clock>();
}

void CCManualTimeSource::advance(double seconds)
{
    advanceWallClock(seconds);
    m_dMonotonic.store(m_dMonotonic.load() + seconds);
}

void CCManualTimeSource::advanceWallClock(double seconds)
{
    m_dWall.store(m_dWall.load() + seconds);
}

int CCTime::gettimeofdayCocos2d(cc_timeval* tp, void*)
{
    if (!tp) return -1;
    const double seconds = now();
    // floor rather than a cast keeps the fraction from going negative before the epoch: -0.25
    // gives -1 and 750000.
    double whole = std::floor(seconds);
    int micros = static_cast<int>(std::lround((seconds - whole) * 1e6));
    // A fraction of 0.9999997 rounds up to 1000000 microseconds, which is carried into the seconds
    // here.
    if (micros >= 1000000) {
        whole += 1;
        micros -= 1000000;
    }
    tp->tv_sec = static_cast<long>(whole);
    tp->tv_usec = micros;
    return 0;
}

double CCTime::timersubCocos2d(cc_timeval* start, cc_timeval* end)
{
    if (!start || !end) return 0;
    // The microsecond part may be negative: from 10 s 900000 to 12 s 100000 is 2000 - 800 = 1200
    // ms.
    return (end->tv_sec - start->tv_sec) * 1000.0 + (end->tv_usec - start->tv_usec) / 1000.0;
}

CCTimeSource* CCTime::setTimeSource(CCTimeSource* source)
{
    return installedSource().exchange(source);
}

CCTimeSource* CCTime::getTimeSource()
{
    CCTimeSource* source = installedSource().load();
    return source ? source : &systemSource();
}

double CCTime::now()
{
    return getTimeSource()->now();
}

double CCTime::monotonic()
{
    return getTimeSource()->monotonic();
}

NS_CC_END

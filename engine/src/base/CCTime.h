#ifndef ENGINE_BASE_CCTIME_H
#define ENGINE_BASE_CCTIME_H

// Engine time: every wall-clock and frame-clock reading goes through one replaceable source so tests can
// move time by hand. C library time functions are not intercepted.

#include "CCPlatformMacros.h"

#include <atomic>

NS_CC_BEGIN

struct cc_timeval
{
    long tv_sec;  // seconds
    int tv_usec;  // microseconds
};

class CCTimeSource
{
public:
    virtual ~CCTimeSource() {}
    // Wall clock in seconds since the Unix epoch.
    virtual double now() = 0;
    // Seconds on a clock that never jumps; drives frame deltas. Defaults to the wall clock.
    virtual double monotonic() { return now(); }
};

// The system clocks.
class CCSystemTimeSource : public CCTimeSource
{
public:
    double now() override;
    double monotonic() override;
};

// A clock that moves only when told to. advance() moves both clocks; advanceWallClock() moves only the
// wall clock, as time spent with the application in the background does. Readable from any thread.
class CCManualTimeSource : public CCTimeSource
{
public:
    explicit CCManualTimeSource(double wallSeconds = 1700000000.0) : m_dWall(wallSeconds), m_dMonotonic(0) {}

    double now() override { return m_dWall; }
    double monotonic() override { return m_dMonotonic; }

    void set(double wallSeconds) { m_dWall = wallSeconds; }
    void advance(double seconds);
    void advanceWallClock(double seconds);

private:
    std::atomic<double> m_dWall;
    std::atomic<double> m_dMonotonic;
};

class CCTime
{
public:
    static int gettimeofdayCocos2d(cc_timeval* tp, void* tzp);
    // Milliseconds from start to end.
    static double timersubCocos2d(cc_timeval* start, cc_timeval* end);

    // Installs the source (not owned) and returns the previous one; NULL restores the system clocks.
    static CCTimeSource* setTimeSource(CCTimeSource* source);
    static CCTimeSource* getTimeSource();

    // Shortcuts for the current source.
    static double now();
    static double monotonic();
};

NS_CC_END

#endif

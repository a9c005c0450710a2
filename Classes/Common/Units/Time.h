#ifndef COMMON_UNITS_TIME_H
#define COMMON_UNITS_TIME_H

#include <ctime>

#include "CCObject.h"
#include "CCTime.h"
#include "Common/Notify.h"

// A listener of the clock's tick.
class IUpdateClock
{
public:
    virtual ~IUpdateClock() {}
    virtual void updateTimer() = 0;
};

// The login side of the away rule: whether the player is logged in, and what a long absence starts.
class IClockLoginHandler
{
public:
    virtual ~IClockLoginHandler() {}
    virtual bool getLoginState() = 0;
    // After 1,800 s or more in the background while logged in: start the new login, clear the state.
    virtual void onLongAbsence() = 0;
};

// The server's "now": the server seconds of the last synchronisation plus the time the device has
// measured since, on the engine's replaceable time source. Ticks its listeners every 1.1 s once set
// up, and asks for a new login after a long stay in the background. Main thread only.
class Clock : public cocos2d::CCObject
{
public:
    static const int kAwayLimitSeconds = 1800;

    Clock();
    ~Clock() override;

    void addNotifyInterface(IUpdateClock* pListener, bool bNotifyNow = true);
    void removeNotifyInterface(IUpdateClock* pListener);
    // Set by the login module, which owns the login state and the new login. Until one is set the clock
    // measures the time away and starts nothing.
    void setLoginHandler(IClockLoginHandler* pHandler) { m_pLoginHandler = pHandler; }

    void adjustServerTime(long lServerSeconds);
    void setServerTimeZoneDiff(int nHours);
    // Seconds the server's zone is ahead of UTC.
    int getServerZoneOffset() const { return m_nZoneOffset; }
    // The epoch seconds of a calendar time read as UTC, whatever the device's zone (subtract the zone
    // offset for a time of the server's zone); the fields are normalised as timegm does (day 32 is the
    // next month's first).
    static long calendarToEpoch(const struct tm& date);

    // Ticks every 1.1 s on the director's scheduler; setting up again while it runs changes nothing.
    void setupClock();
    void closeClock();
    bool isTicking() const { return m_bTicking; }
    void updateClock(float dt);

    long getServerUtcTimeNow();
    long getServerZoneTimeNow();
    // Broken down in UTC; the result lives in the clock until the next call of either.
    struct tm* getServerUtcDateNow();
    struct tm* getServerZoneDateNow();

    void startMarkUnuseTime();
    void stopMarkUnuseTime();
    float getUnuseDuration() const { return m_fUnuseDuration; }

private:
    struct tm* breakDown(long lSeconds);

    NotifyContainer<IUpdateClock> m_listeners;
    cocos2d::cc_timeval m_syncMoment;
    int m_nServerSeconds;
    int m_nUnuseStart;
    int m_nUnuseEnd;
    float m_fUnuseDuration;
    int m_nZoneOffset;
    bool m_bTicking;
    IClockLoginHandler* m_pLoginHandler;
    struct tm m_date;
};

#endif

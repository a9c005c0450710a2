/*
 * Derives the current server time from the last synchronised seconds plus the device time elapsed
 * since, and from that the zone time, the broken-down dates and the length of a stay in the
 * background. Nothing is accumulated per tick: the scheduler's timer just notifies listeners, so
 * the time can be read whether or not the clock is ticking. The away check needs
 * startMarkUnuseTime before stopMarkUnuseTime, which hands a long absence to the login handler.
 */
#include "Common/Units/Time.h"

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCScheduler.h"

using namespace cocos2d;

namespace {
const float kTickInterval = 1.1f;
}

// Until the first synchronisation the clock reports the device's own time.
Clock::Clock()
    : m_syncMoment{0, 0},
      m_nServerSeconds(0),
      m_nUnuseStart(0),
      m_nUnuseEnd(0),
      m_fUnuseDuration(0),
      m_nZoneOffset(0),
      m_bTicking(false),
      m_pLoginHandler(nullptr),
      m_date()
{
}

Clock::~Clock()
{
    // The process-wide clock is deleted at exit, past the scheduler's retain; leave no timer behind.
    closeClock();
}

void Clock::addNotifyInterface(IUpdateClock* pListener, bool bNotifyNow)
{
    m_listeners.addNotifyInterface(pListener, bNotifyNow);
}

void Clock::removeNotifyInterface(IUpdateClock* pListener)
{
    m_listeners.removeNotifyInterface(pListener);
}

void Clock::adjustServerTime(long lServerSeconds)
{
    // These seconds and the device moment taken next form a pair and must change together: with
    // 1000 set here, a read 2.7 s later gives 1002.
    m_nServerSeconds = static_cast<int>(lServerSeconds);
    CCTime::gettimeofdayCocos2d(&m_syncMoment, nullptr);
}

void Clock::setServerTimeZoneDiff(int nHours)
{
    m_nZoneOffset = nHours * 3600;
}

long Clock::calendarToEpoch(const struct tm& date)
{
    // Days from the civil date, counted in eras of 400 years from March, so leap days fall at an era's
    // end; the device's zone (mktime) plays no part.
    long lYear = 1900L + date.tm_year + date.tm_mon / 12;
    long lMonth = date.tm_mon % 12;
    // The remainder keeps the sign, so month -1 becomes December of the year before.
    if (lMonth < 0) {
        lMonth += 12;
        --lYear;
    }
    lMonth += 1;
    if (lMonth <= 2) --lYear;
    const long lEra = (lYear >= 0 ? lYear : lYear - 399) / 400;
    const long lYearOfEra = lYear - lEra * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May.
    const long lDayOfYear = (153 * (lMonth > 2 ? lMonth - 3 : lMonth + 9) + 2) / 5 + date.tm_mday - 1;
    const long lDayOfEra = lYearOfEra * 365 + lYearOfEra / 4 - lYearOfEra / 100 + lDayOfYear;
    // Moves day 0 to 1 January 1970: that date is era 4, day 135080, and 584388 + 135080 - 719468
    // = 0.
    const long lDays = lEra * 146097 + lDayOfEra - 719468;
    return lDays * 86400 + date.tm_hour * 3600L + date.tm_min * 60L + date.tm_sec;
}

void Clock::setupClock()
{
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(Clock::updateClock),
                                                                   this, kTickInterval, false);
    m_bTicking = true;
}

void Clock::closeClock()
{
    if (!m_bTicking) return;
    // Cleared before unscheduling, because that drops the scheduler's retain; if it was the last
    // one, the destructor calls back in here and must return at once.
    m_bTicking = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(Clock::updateClock),
                                                                     this);
}

void Clock::updateClock(float)
{
    m_listeners.notifyInterface([](IUpdateClock* pListener) { pListener->updateTimer(); });
}

long Clock::getServerUtcTimeNow()
{
    cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, nullptr);
    const double dElapsedMs = CCTime::timersubCocos2d(&m_syncMoment, &now);
    return m_nServerSeconds + static_cast<int>(dElapsedMs / 1000.0);
}

long Clock::getServerZoneTimeNow()
{
    return getServerUtcTimeNow() + m_nZoneOffset;
}

struct tm* Clock::breakDown(long lSeconds)
{
    const time_t seconds = static_cast<time_t>(lSeconds);
    gmtime_r(&seconds, &m_date);
    return &m_date;
}

struct tm* Clock::getServerUtcDateNow()
{
    return breakDown(getServerUtcTimeNow());
}

struct tm* Clock::getServerZoneDateNow()
{
    // The zone offset is already added, so a UTC breakdown yields the zone's wall-clock fields.
    return breakDown(getServerZoneTimeNow());
}

void Clock::startMarkUnuseTime()
{
    m_fUnuseDuration = 0;
    m_nUnuseStart = static_cast<int>(getServerUtcTimeNow());
}

void Clock::stopMarkUnuseTime()
{
    m_nUnuseEnd = static_cast<int>(getServerUtcTimeNow());
    m_fUnuseDuration = static_cast<float>(m_nUnuseEnd - m_nUnuseStart);
    // A start of 0 means no mark was taken, so the difference above is no absence.
    if (m_nUnuseStart == 0) return;
    if (!m_pLoginHandler || !m_pLoginHandler->getLoginState()) return;
    // Exactly 1800 s already counts as a long absence.
    if (m_fUnuseDuration < kAwayLimitSeconds) {
        CCLog("Time:%f Wellcome Back!!", m_fUnuseDuration);
        return;
    }
    CCLog("Time:%f ,Your leave too long time to ReLogin", m_fUnuseDuration);
    m_pLoginHandler->onLongAbsence();
}

/*
 * Runs a one-second timer that lowers a count and fires two optional actions. create() schedules
 * the object, and the scheduler's reference then holds it. update() either takes a second off or,
 * finding none left, unschedules and completes; the destructor shares stop() with it.
 */
#include "GameData/Countdown.h"

#include "CCActionInstant.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "Common/Units/RetainInto.h"
#include "GameData/TimeFormat.h"

using namespace cocos2d;

Countdown* Countdown::create(long lSeconds)
{
    Countdown* pCountdown = new Countdown(lSeconds);
    pCountdown->autorelease();
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(Countdown::update),
                                                                   pCountdown, 1.0f, false);
    pCountdown->m_bScheduled = true;
    return pCountdown;
}

Countdown::Countdown(long lSeconds)
    : m_lSecondsLeft(lSeconds), m_pSecondAction(nullptr), m_pCompleteAction(nullptr), m_bScheduled(false)
{
}

Countdown::~Countdown()
{
    stop();
    CC_SAFE_RELEASE(m_pSecondAction);
    CC_SAFE_RELEASE(m_pCompleteAction);
}

void Countdown::stop()
{
    if (!m_bScheduled) return;
    // Lowered before the scheduler lets go of its reference, so that a later stop() from the
    // destructor returns at once.
    m_bScheduled = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(Countdown::update),
                                                                     this);
}

void Countdown::update(float)
{
    // create(2) leaves 1 and 0 on its first two ticks and completes on the third; a start at 0 or
    // below completes on the first.
    if (m_lSecondsLeft >= 1) {
        --m_lSecondsLeft;
        if (m_pSecondAction) m_pSecondAction->execute();
        return;
    }
    // The completion action may drop the last outside reference; keep this alive through it.
    retain();
    // Already unscheduled when the action runs, so seconds set from inside it do not start the
    // count again.
    stop();
    if (m_pCompleteAction) m_pCompleteAction->execute();
    release();
}

void Countdown::setSecondCallBack(CCCallFunc* pAction)
{
    retainInto(m_pSecondAction, pAction);
}

void Countdown::seCompletetCallBack(CCCallFunc* pAction)
{
    retainInto(m_pCompleteAction, pAction);
}

std::string Countdown::toDigitalTime()
{
    return m_lSecondsLeft < 1 ? "" : getTimeFormate(m_lSecondsLeft, 0);
}

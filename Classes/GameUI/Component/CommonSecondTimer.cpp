#include "GameUI/Component/CommonSecondTimer.h"
#include "Common/Units/RetainInto.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

CCScheduler* scheduler()
{
    return CCDirector::sharedDirector()->getScheduler();
}

// The action may replace itself on the timer; it stays alive until it returns.
void runCallBack(CCCallFunc* pAction)
{
    if (!pAction) return;
    pAction->retain();
    pAction->execute();
    pAction->release();
}

}  // namespace

CommonSecondTimer* CommonSecondTimer::create(int nCount, float fInterval)
{
    CommonSecondTimer* pTimer = new CommonSecondTimer(nCount, fInterval);
    pTimer->autorelease();
    return pTimer;
}

CommonSecondTimer::CommonSecondTimer(int nCount, float fInterval) : m_count(nCount), m_fInterval(fInterval) {}

CommonSecondTimer::~CommonSecondTimer()
{
    // A scheduled selector retains its target, so nothing is pending here but a paused run; its
    // completion is not deferred past the timer's own life.
    scheduler()->unscheduleAllForTarget(this);
    CC_SAFE_RELEASE(m_pSecondCallBack);
    CC_SAFE_RELEASE(m_pCompleteCallBack);
    CC_SAFE_RELEASE(m_pBreakCallBack);
}

void CommonSecondTimer::setSecondCallBack(CCCallFunc* pAction)
{
    retainInto(m_pSecondCallBack, pAction);
}

void CommonSecondTimer::setCompletetCallBack(CCCallFunc* pAction)
{
    retainInto(m_pCompleteCallBack, pAction);
}

void CommonSecondTimer::startTimer()
{
    // Starting without ticks or twice is the caller's bug.
    CCAssert(m_count > 0, "Timer Count 0! Do not Need to Start Timer!");
    CCAssert(!m_bIsRunning, "Timer is Running!");
    if (m_count <= 0 || m_bIsRunning) return;
    scheduler()->scheduleSelector(schedule_selector(CommonSecondTimer::update), this, m_fInterval,
                                  kCCRepeatForever, 0.0f, false);
    m_bIsRunning = true;
}

void CommonSecondTimer::update(float)
{
    // An action may drop the owner's last reference to the timer.
    retain();
    if (m_count >= 1) {
        --m_count;
        runCallBack(m_pSecondCallBack);
    }
    if (m_count <= 0 && m_bIsRunning) {
        runCallBack(m_pCompleteCallBack);
        m_bBreakPending = false;
        stopTimer();
    }
    release();
}

void CommonSecondTimer::stopTimer()
{
    scheduler()->unscheduleSelector(schedule_selector(CommonSecondTimer::update), this);
    if (m_bIsRunning && m_count > 0) {
        m_bBreakPending = true;
        // The completion of the run that stopped, even when a new run sets another one meanwhile.
        retainInto(m_pBreakCallBack, m_pCompleteCallBack);
        scheduler()->scheduleSelector(schedule_selector(CommonSecondTimer::breakTimer), this, 0.0f, false);
    }
    m_bIsRunning = false;
    m_count = 0;
}

void CommonSecondTimer::breakTimer(float)
{
    retain();
    CCCallFunc* pCompletion = m_pBreakCallBack;
    m_pBreakCallBack = nullptr;
    const bool bPending = m_bBreakPending;
    m_bBreakPending = false;
    scheduler()->unscheduleSelector(schedule_selector(CommonSecondTimer::breakTimer), this);
    if (bPending) runCallBack(pCompletion);
    CC_SAFE_RELEASE(pCompletion);
    release();
}

void CommonSecondTimer::pauseTimer()
{
    scheduler()->unscheduleSelector(schedule_selector(CommonSecondTimer::update), this);
}

void CommonSecondTimer::resetTimer(int nCount, float fInterval)
{
    if (m_bIsRunning) stopTimer();
    m_count = nCount;
    m_fInterval = fInterval;
}

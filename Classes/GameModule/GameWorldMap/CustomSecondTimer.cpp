/*
 * Counts down in ticks of the cocos2d-x scheduler, with one action for the ticks and one for the
 * end. startTimer registers update, which lowers the count, and stopTimer withdraws it; m_bRunning
 * records whether update is registered. Since stopTimer also zeroes the count, a finished or
 * stopped timer needs resetTimer before startTimer works again.
 */
#include "GameModule/GameWorldMap/CustomSecondTimer.h"

#include "Common/Units/RetainInto.h"

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "CCActionInstant.h"

CustomSecondTimer* CustomSecondTimer::create(int nCount, float fInterval)
{
    CustomSecondTimer* pTimer = new CustomSecondTimer(nCount, fInterval);
    pTimer->autorelease();
    return pTimer;
}

CustomSecondTimer::CustomSecondTimer(int nCount, float fInterval) : m_nCount(nCount), m_fInterval(fInterval)
{
}

CustomSecondTimer::~CustomSecondTimer()
{
    stopTimer();
    CC_SAFE_RELEASE(m_pSecondAction);
    CC_SAFE_RELEASE(m_pCompleteAction);
}

void CustomSecondTimer::setSecondCallBack(cocos2d::CCCallFunc* pAction)
{
    retainInto(m_pSecondAction, pAction);
}

void CustomSecondTimer::seCompletetCallBack(cocos2d::CCCallFunc* pAction)
{
    retainInto(m_pCompleteAction, pAction);
}

void CustomSecondTimer::startTimer()
{
    // Neither a run of no ticks nor a second schedule of a running timer.
    if (m_nCount <= 0) {
        cocos2d::CCLog("Assert failed: %s", "Timer Count 0! Do not Need to Start Timer!");
        return;
    }
    if (m_bRunning) {
        cocos2d::CCLog("Assert failed: %s", "Timer is Running!");
        return;
    }
    m_bRunning = true;
    cocos2d::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(CustomSecondTimer::update), this, m_fInterval, false);
}

void CustomSecondTimer::stopTimer()
{
    // Cleared before the running check, so a timer that was created but not started loses its
    // count too.
    m_nCount = 0;
    if (!m_bRunning) return;
    m_bRunning = false;
    cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(CustomSecondTimer::update), this);
}

void CustomSecondTimer::resetTimer(int nCount, float fInterval)
{
    // Has to come first, because stopTimer zeroes the count that is set next.
    stopTimer();
    m_nCount = nCount;
    m_fInterval = fInterval;
}

void CustomSecondTimer::update(float)
{
    // The actions may stop or release the timer's owner; the timer stays alive until the tick ends.
    retain();
    if (m_nCount > 0) {
        --m_nCount;
        if (m_pSecondAction) m_pSecondAction->execute();
    }
    // The tick action may have stopped the timer; the m_bRunning test then skips the completion
    // action. With a count of 2, the second tick runs both actions.
    if (m_nCount <= 0 && m_bRunning) {
        if (m_pCompleteAction) m_pCompleteAction->execute();
        stopTimer();
    }
    release();
}

/*
 * Implements the clock behind timed actions: step() turns frame time into a progress from 0 to 1
 * and hands it to the virtual update(). The elapsed time and the first-tick flag are the only
 * state carried between steps, and startWithTarget() resets both so that an action can run again.
 * A delay is this clock with an empty update().
 */
#include "CCActionInterval.h"

#include "CCNode.h"

#include <algorithm>
#include <cfloat>

NS_CC_BEGIN

CCActionInterval::CCActionInterval() : m_elapsed(0), m_bFirstTick(true) {}

CCActionInterval* CCActionInterval::create(float d)
{
    CCActionInterval* pAction = new CCActionInterval();
    return ccAutoreleaseOrDelete(pAction, pAction->initWithDuration(d));
}

bool CCActionInterval::initWithDuration(float d)
{
    m_fDuration = d;
    // Keeps the progress division defined.
    if (m_fDuration == 0) m_fDuration = FLT_EPSILON;
    m_elapsed = 0;
    m_bFirstTick = true;
    return true;
}

bool CCActionInterval::isZeroLength() const
{
    // Also true for a negative duration, which initWithDuration() stores unchanged.
    return m_fDuration <= FLT_EPSILON;
}

bool CCActionInterval::isDone()
{
    // The first step leaves elapsed at 0, still below FLT_EPSILON, so the time test would ask for
    // a second step.
    if (isZeroLength()) return !m_bFirstTick;
    return m_elapsed >= m_fDuration;
}

void CCActionInterval::step(float dt)
{
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    if (isZeroLength()) {
        update(1.0f);
        return;
    }
    // Clamped at both ends: 0.75 elapsed of 0.5 gives 1, not 1.5.
    update(std::max(0.0f, std::min(1.0f, m_elapsed / m_fDuration)));
}

void CCActionInterval::startWithTarget(CCNode* pTarget)
{
    CCFiniteTimeAction::startWithTarget(pTarget);
    m_elapsed = 0.0f;
    m_bFirstTick = true;
}

CCActionInterval* CCActionInterval::reverse()
{
    CCLOG("cocos2d: CCActionInterval#reverse: Implement me");
    return NULL;
}

CCObject* CCActionInterval::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCActionInterval, CCFiniteTimeAction>(
        this, pZone, [this](CCActionInterval* pCopy) { pCopy->initWithDuration(m_fDuration); });
}

CCDelayTime* CCDelayTime::create(float d)
{
    CCDelayTime* pAction = new CCDelayTime();
    return ccAutoreleaseOrDelete(pAction, pAction->initWithDuration(d));
}

void CCDelayTime::update(float t)
{
    CC_UNUSED_PARAM(t);
}

CCActionInterval* CCDelayTime::reverse()
{
    return CCDelayTime::create(m_fDuration);
}

CCObject* CCDelayTime::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCDelayTime, CCActionInterval>(this, pZone);
}

NS_CC_END

/*
 * Animates a progress timer's percentage over time. Both actions store a start and an end value
 * and interpolate between them in update(). CCProgressTo reads its start from the target in
 * startWithTarget, which must run before the first update, while CCProgressFromTo is given both
 * ends.
 */
#include "CCActionProgressTimer.h"

#include "CCProgressTimer.h"
#include "CCZone.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace {

void setPercentageOn(CCNode* pTarget, float percentage)
{
    // The cast gives NULL for a node of another type, and the update is then skipped.
    CCProgressTimer* pTimer = dynamic_cast<CCProgressTimer*>(pTarget);
    if (pTimer) pTimer->setPercentage(percentage);
}

}  // namespace

CCProgressTo* CCProgressTo::create(float duration, float fPercent)
{
    CCProgressTo* pAction = new CCProgressTo();
    return ccAutoreleaseOrDelete(pAction, pAction->initWithDuration(duration, fPercent));
}

bool CCProgressTo::initWithDuration(float duration, float fPercent)
{
    CCActionInterval::initWithDuration(duration);
    m_fTo = fPercent;
    // This value holds until startWithTarget reads the real one.
    m_fFrom = 0;
    return true;
}

void CCProgressTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    CCProgressTimer* pTimer = dynamic_cast<CCProgressTimer*>(pTarget);
    m_fFrom = pTimer ? pTimer->getPercentage() : 0;
    // The timer clamps to exactly 100, so the equality test works. Going from 100 to 60 thus grows
    // from 0 to 60 instead of shrinking.
    if (m_fFrom == 100) m_fFrom = 0;
}

void CCProgressTo::update(float time)
{
    // From 20 to 80 at time 0.25 this gives 20 + 60 * 0.25 = 35.
    setPercentageOn(m_pTarget, m_fFrom + (m_fTo - m_fFrom) * time);
}

CCObject* CCProgressTo::copyWithZone(CCZone* pZone)
{
    CCZone* pNewZone = NULL;
    CCProgressTo* pCopy = ccCopyTarget<CCProgressTo>(pZone, pNewZone);
    CCActionInterval::copyWithZone(pZone);
    // The start value is not copied, because the copy reads its own when it starts.
    pCopy->initWithDuration(m_fDuration, m_fTo);
    CC_SAFE_DELETE(pNewZone);
    return pCopy;
}

CCProgressFromTo* CCProgressFromTo::create(float duration, float fFromPercentage, float fToPercentage)
{
    CCProgressFromTo* pAction = new CCProgressFromTo();
    return ccAutoreleaseOrDelete(pAction,
                                 pAction->initWithDuration(duration, fFromPercentage, fToPercentage));
}

bool CCProgressFromTo::initWithDuration(float duration, float fFromPercentage, float fToPercentage)
{
    CCActionInterval::initWithDuration(duration);
    m_fFrom = fFromPercentage;
    m_fTo = fToPercentage;
    return true;
}

void CCProgressFromTo::update(float time)
{
    setPercentageOn(m_pTarget, m_fFrom + (m_fTo - m_fFrom) * time);
}

CCActionInterval* CCProgressFromTo::reverse(void)
{
    // Swapping the ends turns 10 to 90 into 90 to 10 over the same duration.
    return CCProgressFromTo::create(m_fDuration, m_fTo, m_fFrom);
}

CCObject* CCProgressFromTo::copyWithZone(CCZone* pZone)
{
    CCZone* pNewZone = NULL;
    CCProgressFromTo* pCopy = ccCopyTarget<CCProgressFromTo>(pZone, pNewZone);
    CCActionInterval::copyWithZone(pZone);
    pCopy->initWithDuration(m_fDuration, m_fFrom, m_fTo);
    CC_SAFE_DELETE(pNewZone);
    return pCopy;
}

NS_CC_END

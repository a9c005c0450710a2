/*
 * Bends the pace of an inner interval action without changing its length: update() maps linear
 * time through a curve and passes the result to the inner action's update(). The base class owns
 * the inner action and starts and stops it along with itself, while the rate and elastic classes
 * add one parameter and their subclasses supply the curve. Reversing wraps the reversed inner
 * action in a matching curve. Copies climb the class chain, each level adding its own share.
 */
#include "CCActionEase.h"

#include <cmath>

NS_CC_BEGIN

namespace {

const float kTwoPi = 6.28318530718f;

// An easing of class T around the reversed inner action, or NULL when the inner one cannot be reversed.
template <typename T, typename... Args>
CCActionInterval* easeOfReversed(CCActionInterval* pInner, Args... args)
{
    CCActionInterval* pReversed = pInner->reverse();
    return pReversed ? T::create(pReversed, args...) : NULL;
}

}  // namespace

// CCActionEase

CCActionEase::CCActionEase() : m_pInner(NULL) {}

CCActionEase::~CCActionEase()
{
    CC_SAFE_RELEASE(m_pInner);
}

CCActionEase* CCActionEase::create(CCActionInterval* pAction)
{
    CCActionEase* pRet = new CCActionEase();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction));
}

bool CCActionEase::initWithAction(CCActionInterval* pAction)
{
    CCAssert(pAction != NULL, "");
    if (!pAction) return false;
    CCActionInterval::initWithDuration(pAction->getDuration());
    // Retained before the old one is released, so passing in the current inner action again does
    // not destroy it.
    pAction->retain();
    CC_SAFE_RELEASE(m_pInner);
    m_pInner = pAction;
    return true;
}

void CCActionEase::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The base call has to come first, because it sets the m_pTarget passed on here.
    m_pInner->startWithTarget(m_pTarget);
}

void CCActionEase::stop()
{
    m_pInner->stop();
    CCActionInterval::stop();
}

void CCActionEase::update(float time)
{
    m_pInner->update(time);
}

CCActionInterval* CCActionEase::reverse()
{
    return easeOfReversed<CCActionEase>(m_pInner);
}

// Copies of every subclass pass through here, so this is the one place where the inner action is
// duplicated and the duration set.
CCObject* CCActionEase::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCActionEase, CCActionInterval>(this, pZone, [this](CCActionEase* pCopy) {
        pCopy->initWithAction(static_cast<CCActionInterval*>(m_pInner->copy()->autorelease()));
    });
}

// Rate easings

CCEaseRateAction* CCEaseRateAction::create(CCActionInterval* pAction, float fRate)
{
    CCEaseRateAction* pRet = new CCEaseRateAction();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fRate));
}

bool CCEaseRateAction::initWithAction(CCActionInterval* pAction, float fRate)
{
    // A NULL inner action is refused by the base, and the rate is then left unset.
    if (!CCActionEase::initWithAction(pAction)) return false;
    m_fRate = fRate;
    return true;
}

CCActionInterval* CCEaseRateAction::reverse()
{
    return easeOfReversed<CCEaseRateAction>(m_pInner, 1 / m_fRate);
}

CCObject* CCEaseRateAction::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseRateAction, CCActionEase>(
        this, pZone, [this](CCEaseRateAction* pCopy) { pCopy->m_fRate = m_fRate; });
}

CCEaseIn* CCEaseIn::create(CCActionInterval* pAction, float fRate)
{
    CCEaseIn* pRet = new CCEaseIn();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fRate));
}

void CCEaseIn::update(float time)
{
    // With a rate of 2, half the time gives 0.25 of the progress: a slow start and a fast finish.
    // A rate of 1 changes nothing.
    m_pInner->update(powf(time, m_fRate));
}

CCActionInterval* CCEaseIn::reverse()
{
    // A rate of 2 becomes 0.5, so the reversed action starts fast and slows down, as the forward
    // one would if played backwards.
    return easeOfReversed<CCEaseIn>(m_pInner, 1 / m_fRate);
}

CCObject* CCEaseIn::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseIn, CCEaseRateAction>(this, pZone);
}

CCEaseOut* CCEaseOut::create(CCActionInterval* pAction, float fRate)
{
    CCEaseOut* pRet = new CCEaseOut();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fRate));
}

void CCEaseOut::update(float time)
{
    // The inverse of the ease-in curve: with a rate of 2, a quarter of the time already gives half
    // the progress. The rate must not be 0.
    m_pInner->update(powf(time, 1 / m_fRate));
}

CCActionInterval* CCEaseOut::reverse()
{
    return easeOfReversed<CCEaseOut>(m_pInner, 1 / m_fRate);
}

CCObject* CCEaseOut::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseOut, CCEaseRateAction>(this, pZone);
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* pAction, float fRate)
{
    CCEaseInOut* pRet = new CCEaseInOut();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fRate));
}

void CCEaseInOut::update(float time)
{
    // Doubling gives each half of the curve its own stretch of length 1. With a rate of 2, time
    // 0.25 gives 0.5 * 0.25 = 0.125 and time 0.75 gives 1 - 0.125 = 0.875.
    time *= 2;
    if (time < 1) {
        m_pInner->update(0.5f * powf(time, m_fRate));
    } else {
        m_pInner->update(1.0f - 0.5f * powf(2 - time, m_fRate));
    }
}

CCActionInterval* CCEaseInOut::reverse()
{
    // The curve is symmetric about its middle, so the same rate serves in both directions.
    return easeOfReversed<CCEaseInOut>(m_pInner, m_fRate);
}

CCObject* CCEaseInOut::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseInOut, CCEaseRateAction>(this, pZone);
}

// Elastic easings

CCEaseElastic* CCEaseElastic::create(CCActionInterval* pAction, float fPeriod)
{
    CCEaseElastic* pRet = new CCEaseElastic();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fPeriod));
}

bool CCEaseElastic::initWithAction(CCActionInterval* pAction, float fPeriod)
{
    if (!CCActionEase::initWithAction(pAction)) return false;
    // The elastic curves divide by the period, so it must not be 0.
    m_fPeriod = fPeriod;
    return true;
}

CCActionInterval* CCEaseElastic::reverse()
{
    CCLOG("cocos2d: CCEaseElastic#reverse: override me");
    // This level has no curve to mirror; the two subclasses reverse into each other.
    return NULL;
}

CCObject* CCEaseElastic::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseElastic, CCActionEase>(
        this, pZone, [this](CCEaseElastic* pCopy) { pCopy->m_fPeriod = m_fPeriod; });
}

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* pAction, float fPeriod)
{
    CCEaseElasticOut* pRet = new CCEaseElasticOut();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fPeriod));
}

void CCEaseElasticOut::update(float time)
{
    float newT = time;
    // At the ends the formula only comes close to 0 and 1, so those times are passed through and
    // the inner action starts and finishes exactly.
    if (time != 0 && time != 1) {
        // A fading swing around 1. With a period of 0.3, time 0.15 gives about 0.354 + 1 = 1.354,
        // so the inner action must cope with progress above 1.
        newT = powf(2, -10 * time) * sinf((time - m_fPeriod / 4) * kTwoPi / m_fPeriod) + 1;
    }
    m_pInner->update(newT);
}

CCActionInterval* CCEaseElasticOut::reverse()
{
    // The ease-in curve is this one played backwards, so the period carries over unchanged.
    return easeOfReversed<CCEaseElasticIn>(m_pInner, m_fPeriod);
}

CCObject* CCEaseElasticOut::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseElasticOut, CCEaseElastic>(this, pZone);
}

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* pAction, float fPeriod)
{
    CCEaseElasticIn* pRet = new CCEaseElasticIn();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction, fPeriod));
}

void CCEaseElasticIn::update(float time)
{
    float newT = time;
    if (time != 0 && time != 1) {
        const float t = time - 1;
        // Here t rises from -1 to 0, so the swing grows towards the end. With a period of 0.3,
        // time 0.85 gives about -0.354, which takes the inner action behind its start.
        newT = -powf(2, 10 * t) * sinf((t - m_fPeriod / 4) * kTwoPi / m_fPeriod);
    }
    m_pInner->update(newT);
}

CCActionInterval* CCEaseElasticIn::reverse()
{
    return easeOfReversed<CCEaseElasticOut>(m_pInner, m_fPeriod);
}

// There are no own fields to copy, but the override is needed so that the new object is of this
// class.
CCObject* CCEaseElasticIn::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCEaseElasticIn, CCEaseElastic>(this, pZone);
}

NS_CC_END

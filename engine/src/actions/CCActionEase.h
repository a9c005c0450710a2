/*
 * Declares a wrapper that holds one interval action and drives it, together with two families
 * built on it, one tuned by a rate and one by a period. The wrapper is an interval itself, so it
 * gets a linear progress from step(); a curve overrides update() to turn that into the value its
 * inner action receives. Start and stop are taken over by the base class, so a curve declares no
 * more than its shape, its reverse and its copy.
 */
#ifndef ENGINE_ACTIONS_CCACTIONEASE_H
#define ENGINE_ACTIONS_CCACTIONEASE_H

// Easing: the inner action runs with a reshaped progress.

#include "CCActionInterval.h"

NS_CC_BEGIN

class CCActionEase : public CCActionInterval
{
public:
    CCActionEase();
    virtual ~CCActionEase();

    static CCActionEase* create(CCActionInterval* pAction);
    bool initWithAction(CCActionInterval* pAction);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void stop(void) override;
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

    // Returned without a retain; a caller that keeps the pointer beyond the life of this action
    // needs a hold of its own.
    virtual CCActionInterval* getInnerAction() { return m_pInner; }

protected:
    CCActionInterval* m_pInner;
};

class CCEaseRateAction : public CCActionEase
{
public:
    static CCEaseRateAction* create(CCActionInterval* pAction, float fRate);
    bool initWithAction(CCActionInterval* pAction, float fRate);

    void setRate(float rate) { m_fRate = rate; }
    float getRate() { return m_fRate; }

    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    // The exponent of the power curves. With 2, CCEaseIn turns t = 0.5 into 0.25 and CCEaseOut
    // turns it into about 0.71; with 1 both leave t as it is. CCEaseOut divides by it, so it must
    // not be 0 there.
    float m_fRate;
};

// inner update(t^rate)
class CCEaseIn : public CCEaseRateAction
{
public:
    static CCEaseIn* create(CCActionInterval* pAction, float fRate);
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

// inner update(t^(1/rate))
class CCEaseOut : public CCEaseRateAction
{
public:
    static CCEaseOut* create(CCActionInterval* pAction, float fRate);
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

class CCEaseInOut : public CCEaseRateAction
{
public:
    static CCEaseInOut* create(CCActionInterval* pAction, float fRate);
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

class CCEaseElastic : public CCActionEase
{
public:
    static CCEaseElastic* create(CCActionInterval* pAction, float fPeriod = 0.3f);
    bool initWithAction(CCActionInterval* pAction, float fPeriod = 0.3f);

    float getPeriod() { return m_fPeriod; }
    void setPeriod(float fPeriod) { m_fPeriod = fPeriod; }

    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_fPeriod;
};

// inner update(2^(-10t) * sin((t - period/4) * 2pi / period) + 1), exact at 0 and 1.
class CCEaseElasticOut : public CCEaseElastic
{
public:
    static CCEaseElasticOut* create(CCActionInterval* pAction, float fPeriod = 0.3f);
    // The value passed on exceeds 1 on the way: with period 0.3, t = 0.15 gives 2^-1.5 * sin(pi/2)
    // + 1, about 1.35, so the inner action overshoots its end and swings back.
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

class CCEaseElasticIn : public CCEaseElastic
{
public:
    static CCEaseElasticIn* create(CCActionInterval* pAction, float fPeriod = 0.3f);
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

NS_CC_END

#endif

#ifndef ENGINE_MISC_NODES_CCACTIONPROGRESSTIMER_H
#define ENGINE_MISC_NODES_CCACTIONPROGRESSTIMER_H

// Actions on a CCProgressTimer's percentage. On any other node they do nothing.

#include "CCActionInterval.h"

NS_CC_BEGIN

// From the percentage at start (100 taken as 0, so a full bar refills) to the given one.
class CCProgressTo : public CCActionInterval
{
public:
    static CCProgressTo* create(float duration, float fPercent);
    bool initWithDuration(float duration, float fPercent);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_fTo;
    float m_fFrom;
};

class CCProgressFromTo : public CCActionInterval
{
public:
    static CCProgressFromTo* create(float duration, float fFromPercentage, float fToPercentage);
    bool initWithDuration(float duration, float fFromPercentage, float fToPercentage);

    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_fTo;
    float m_fFrom;
};

NS_CC_END

#endif

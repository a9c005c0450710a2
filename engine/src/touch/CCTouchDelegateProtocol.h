#ifndef ENGINE_TOUCH_CCTOUCHDELEGATEPROTOCOL_H
#define ENGINE_TOUCH_CCTOUCHDELEGATEPROTOCOL_H

// Touch handlers. CCTouchDelegate is a virtual base of CCNode and of both delegate kinds, so a class that
// derives from a node and from either interface keeps one set of handlers.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCTouch;
class CCEvent;
class CCSet;

class CCTouchDelegate
{
public:
    CCTouchDelegate() {}
    virtual ~CCTouchDelegate() {}

    // Targeted handlers: one touch at a time; returning true from ccTouchBegan claims the touch.
    virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent);
    virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent);

    // Standard handlers: the set of touches no targeted delegate swallowed.
    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent);
    virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent);
};

class CCTargetedTouchDelegate : public virtual CCTouchDelegate
{
};

class CCStandardTouchDelegate : public virtual CCTouchDelegate
{
};

NS_CC_END

#endif

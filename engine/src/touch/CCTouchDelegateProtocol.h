#ifndef ENGINE_TOUCH_CCTOUCHDELEGATEPROTOCOL_H
#define ENGINE_TOUCH_CCTOUCHDELEGATEPROTOCOL_H

// Touch handlers. CCTouchDelegate is a plain base of CCNode; the two delegate kinds are other names of it,
// which say what a class answers, while the dispatcher's add call decides how it is routed. So a node that
// is also either kind keeps one set of handlers without a virtual base, which had put a construction
// vtable for every node class into the program (1.4 MB of tables to relocate at each start).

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

using CCTargetedTouchDelegate = CCTouchDelegate;
using CCStandardTouchDelegate = CCTouchDelegate;

NS_CC_END

#endif

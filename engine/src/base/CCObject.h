#ifndef ENGINE_BASE_CCOBJECT_H
#define ENGINE_BASE_CCOBJECT_H

// Reference-counted base of engine objects and of the game's records.

#include "ccMacros.h"

NS_CC_BEGIN

class CCZone;
class CCObject;
class CCNode;
class CCEvent;

class CCCopying
{
public:
    virtual ~CCCopying() {}
    virtual CCObject* copyWithZone(CCZone* pZone);
};

class CCObject : public CCCopying
{
public:
    unsigned int m_uID;
    int m_nLuaID;

    CCObject();
    // A copy is a fresh object: count 1, in no pool, its own id.
    CCObject(const CCObject& other);
    // Assignment leaves the count, pool membership and id alone.
    CCObject& operator=(const CCObject& other);
    virtual ~CCObject();

    void release();
    void retain();
    // Adds one pending release to the current pool; calling it twice adds two.
    CCObject* autorelease();
    // A copy owned by the caller (count 1), made by copyWithZone.
    CCObject* copy();
    bool isSingleReference() const { return m_uReference == 1; }
    unsigned int retainCount() const { return m_uReference; }
    // Identity.
    virtual bool isEqual(const CCObject* pObject);
    virtual void update(float dt) { CC_UNUSED_PARAM(dt); }

    // Pending releases in autorelease pools; kept by the pool manager.
    unsigned int getAutoReleaseCount() const { return m_uAutoReleaseCount; }

protected:
    unsigned int m_uReference;
    unsigned int m_uAutoReleaseCount;

    friend class CCAutoreleasePool;
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
typedef void (CCObject::*SEL_EventHandler)(CCEvent*);
typedef int (CCObject::*SEL_Compare)(CCObject*);

#define schedule_selector(_SELECTOR) (cocos2d::SEL_SCHEDULE)(&_SELECTOR)
#define callfunc_selector(_SELECTOR) (cocos2d::SEL_CallFunc)(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) (cocos2d::SEL_CallFuncN)(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) (cocos2d::SEL_CallFuncND)(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) (cocos2d::SEL_CallFuncO)(&_SELECTOR)
#define menu_selector(_SELECTOR) (cocos2d::SEL_MenuHandler)(&_SELECTOR)
#define event_selector(_SELECTOR) (cocos2d::SEL_EventHandler)(&_SELECTOR)
#define compare_selector(_SELECTOR) (cocos2d::SEL_Compare)(&_SELECTOR)

NS_CC_END

#endif

#ifndef ENGINE_BASE_CCZONE_H
#define ENGINE_BASE_CCZONE_H

#include "CCObject.h"

NS_CC_BEGIN

// Carries the object a copyWithZone fills in, when a subclass provides one.
class CCZone
{
public:
    explicit CCZone(CCObject* pObject = NULL) : m_pCopyObject(pObject) {}
    CCObject* m_pCopyObject;
};

// Empty event object passed along with touches.
class CCEvent : public CCObject
{
};

NS_CC_END

#endif

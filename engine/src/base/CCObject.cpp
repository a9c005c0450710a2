/*
 * Manages an object's life by its count: it starts at 1 for the creator, retain() and release()
 * move it, and the release that reaches 0 deletes the object. autorelease() hands the object to
 * the shared pool manager, and the destructor has it forgotten there if a release is still
 * pending.
 */
#include "CCObject.h"

#include "CCAutoreleasePool.h"

NS_CC_BEGIN

namespace {

unsigned int nextObjectId()
{
    static unsigned int s_uNextId = 0;
    // Incremented before use, so the first id is 1.
    return ++s_uNextId;
}

}  // namespace

CCObject* CCCopying::copyWithZone(CCZone*)
{
    CCAssert(false, "copyWithZone is not implemented by this class");
    return NULL;
}

CCObject::CCObject() : m_uID(nextObjectId()), m_nLuaID(0), m_uReference(1), m_uAutoReleaseCount(0) {}

CCObject::CCObject(const CCObject&)
    : CCCopying(), m_uID(nextObjectId()), m_nLuaID(0), m_uReference(1), m_uAutoReleaseCount(0)
{
}

CCObject& CCObject::operator=(const CCObject&)
{
    return *this;
}

CCObject::~CCObject()
{
    // An object destroyed while still pending in a pool must not be released again by the drain.
    if (m_uAutoReleaseCount > 0) {
        CCPoolManager::forgetObject(this);
    }
}

void CCObject::release()
{
    CCAssert(m_uReference > 0, "reference count should greater than 0");
    if (m_uReference == 0) return;
    --m_uReference;
    if (m_uReference == 0) {
        // No member may be touched after this line, because the object is gone.
        delete this;
    }
}

void CCObject::retain()
{
    CCAssert(m_uReference > 0, "reference count should greater than 0");
    ++m_uReference;
}

CCObject* CCObject::autorelease()
{
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy()
{
    return copyWithZone(NULL);
}

bool CCObject::isEqual(const CCObject* pObject)
{
    return this == pObject;
}

NS_CC_END

#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"

#include "ccMacros.h"

void CountLock::lock()
{
    ++m_nRefCount;
    if (m_nRefCount == 1) callSwitch(true);
}

void CountLock::unlock()
{
    CCAssert(m_nRefCount > 0, "m_nRefCount > 0");
    // An unbalanced unlock never drives the count negative, also when assertions return.
    if (m_nRefCount <= 0) return;
    --m_nRefCount;
    if (m_nRefCount == 0) callSwitch(false);
}

void CountLock::freeLock()
{
    callSwitch(false);
}

void CountLock::callSwitch(bool bOn)
{
    if (m_switchFunc) m_switchFunc(bOn);
}

#ifndef ENGINE_NODES_CCCREATEHELPERS_H
#define ENGINE_NODES_CCCREATEHELPERS_H

#include "CCPlatformMacros.h"

NS_CC_BEGIN

// The tail of every create(): hands a freshly initialised object to the pool, or deletes it when its init
// failed and returns NULL.
template <typename T>
T* ccAutoreleaseOrDelete(T* pObject, bool bInitialised)
{
    if (bInitialised) {
        pObject->autorelease();
        return pObject;
    }
    delete pObject;
    return NULL;
}

NS_CC_END

#endif

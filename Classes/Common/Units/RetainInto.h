#ifndef COMMON_UNITS_RETAININTO_H
#define COMMON_UNITS_RETAININTO_H

#include "CCPlatformMacros.h"

// Puts an object into a member that keeps it retained: the new one is retained before the old one is let
// go, so putting the same object again is safe; null empties the member.
template <class T, class U>
void retainInto(T*& pSlot, U* pValue)
{
    CC_SAFE_RETAIN(pValue);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pValue;
}

#endif

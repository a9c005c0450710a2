#ifndef ENGINE_BASE_CCPREFETCH_H
#define ENGINE_BASE_CCPREFETCH_H

// Asks for an object's memory ahead of its use. A loop over thousands of nodes or actions spread over
// the heap waits for each in turn otherwise; asking a few items ahead lets those waits overlap.

#include "CCPlatformMacros.h"

#include <cstddef>

NS_CC_BEGIN

// The cache lines of the first `bytes` of the object.
inline void ccPrefetch(const void* pObject, std::size_t bytes)
{
    const char* pBytes = static_cast<const char*>(pObject);
    for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(pBytes + at);
    __builtin_prefetch(pBytes + bytes - 1);
}

NS_CC_END

#endif

#ifndef ENGINE_RENDER_CCPIXELMEMORY_H
#define ENGINE_RENDER_CCPIXELMEMORY_H

// [H] Zeroed memory for pixels. A block of a huge page (2 MB) or more is mapped on huge pages of its own
// (CCHugePages.h): the first touch of a 960x640 frame then faults a few times instead of some 600.

#include "CCPlatformMacros.h"

#include <cstddef>

NS_CC_BEGIN

// Null when the system has no memory to give.
void* ccTakePixelMemory(size_t bytes);
// `bytes` as taken.
void ccGivePixelMemory(void* memory, size_t bytes);

NS_CC_END

#endif

#ifndef ENGINE_SPRITES_CCSPRITEFRAMEMISS_H
#define ENGINE_SPRITES_CCSPRITEFRAMEMISS_H

// What the shared frame cache asks when a frame is not found by name: it may read sheets held back
// until needed, answering true when it read one, and the look-up tries again for as long as it does.
// Kept apart from the cache's instances, so a purged and remade shared cache still asks it; NULL for none.
#include "CCPlatformMacros.h"

NS_CC_BEGIN

typedef bool (*CCSpriteFrameMissHandler)();
void ccSetSpriteFrameMissHandler(CCSpriteFrameMissHandler handler);

NS_CC_END

#endif

#ifndef GAMECACHE_SPRITEFRAMECACHEHELPER_H
#define GAMECACHE_SPRITEFRAMECACHEHELPER_H

#include <set>
#include <string>

#include "CCSpriteFrameCache.h"

// A scratch frame cache: one sheet is loaded into a fresh one, its frames are copied out, and it goes.
class SpriteFrameCacheHelper : public cocos2d::CCSpriteFrameCache
{
public:
    // A new empty cache, owned by the caller.
    static SpriteFrameCacheHelper* createScratch();

    // The engine's sheet rule with a texture the caller already has.
    void addSpriteFramesWithDictionary(cocos2d::CCDictionary* pDictionary, cocos2d::CCTexture2D* pTexture);

    // The frames by name and the sheet names counted as loaded of any frame cache (the shared one).
    static cocos2d::CCDictionary* framesOf(cocos2d::CCSpriteFrameCache* pCache);
    static std::set<std::string>& loadedFileNamesOf(cocos2d::CCSpriteFrameCache* pCache);
};

#endif

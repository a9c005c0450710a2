#ifndef GAMECACHE_SPRITEFRAMEPLISTCACHE_H
#define GAMECACHE_SPRITEFRAMEPLISTCACHE_H

#include <deque>
#include <string>

#include "GameCache/ResCache.h"

namespace cocos2d {
class CCDictionary;
}

// Sprite sheets loaded into the engine's shared frame cache and also kept here, so their frames (and
// textures) survive the engine's removal of unused frames for the life of the process.
class SpriteFramePlistCache : public ResourceBatchLoader
{
public:
    SpriteFramePlistCache();
    virtual ~SpriteFramePlistCache();

    // Nothing: the frames stay for the life of the cache.
    virtual void removeAll() override;
    virtual void loadResouces(const std::string& name) override;
    virtual void loadResoucesAsync(const std::string& name) override;
    // Takes the sheet's frames out of the shared cache; this cache keeps them.
    virtual void unloadResouces(const std::string& name) override;

    // Sheets (prefix + name + suffix) read when a frame is first not found rather than now, one at a
    // time in the order given (a look-up by name through the shared cache misses; the dictionary read
    // directly does not ask). A sheet read so counts as read at this call: a frame of the same name
    // that a sheet read in between brought stays. Loading or unloading one by name reads it then.
    void holdBackUntilMissed(const char** names, int nCount, const char* pszPrefix, const char* pszSuffix);

    // Every frame this cache ever loaded, by name (a held-back sheet's once it is read).
    cocos2d::CCDictionary* getFrames() { return m_pFrames; }

private:
    void loadTexutrueFinish(cocos2d::CCObject* pTexture);
    // Copies the scratch cache's frames here and into the shared cache, then lets it go; a late sheet
    // keeps the frames already there.
    void takeFramesOf(class SpriteFrameCacheHelper* pScratch, bool bLate);
    void readSheet(const std::string& name, bool bLate);
    // Reads the next held-back sheet; false when none is left.
    bool readNextHeldBack();
    static bool readNextHeldBackOfHolder();
    // Takes the sheet off the held-back list; true when it was on it.
    bool takeOffHeldBack(const std::string& name);

    std::deque<std::string> m_heldBack;

    cocos2d::CCDictionary* m_pDict;
    std::string m_strAsyncSheet;
    cocos2d::CCDictionary* m_pFrames;
};

// Every entry of the source into the target under the same key, replacing frames of the same name.
void addDictionary(cocos2d::CCDictionary* pSource, cocos2d::CCDictionary* pTarget);

#endif

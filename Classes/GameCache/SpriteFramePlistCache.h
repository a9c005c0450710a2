#ifndef GAMECACHE_SPRITEFRAMEPLISTCACHE_H
#define GAMECACHE_SPRITEFRAMEPLISTCACHE_H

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

    // Every frame this cache ever loaded, by name.
    cocos2d::CCDictionary* getFrames() { return m_pFrames; }

private:
    void loadTexutrueFinish(cocos2d::CCObject* pTexture);
    // Copies the scratch cache's frames here and into the shared cache, then lets it go.
    void takeFramesOf(class SpriteFrameCacheHelper* pScratch);

    cocos2d::CCDictionary* m_pDict;
    std::string m_strAsyncSheet;
    cocos2d::CCDictionary* m_pFrames;
};

// Every entry of the source into the target under the same key, replacing frames of the same name.
void addDictionary(cocos2d::CCDictionary* pSource, cocos2d::CCDictionary* pTarget);

#endif

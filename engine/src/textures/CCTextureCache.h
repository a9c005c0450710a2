#ifndef ENGINE_TEXTURES_CCTEXTURECACHE_H
#define ENGINE_TEXTURES_CCTEXTURECACHE_H

// Textures by full path. Asynchronous requests complete one per tick of the director's scheduler, oldest
// first; a texture already cached completes inside addImageAsync.

#include "CCObject.h"
#include "CCTexture2D.h"

#include <deque>
#include <string>

NS_CC_BEGIN

class CCDictionary;
class CCScheduler;

class CCTextureCache : public CCObject
{
public:
    CCTextureCache();
    virtual ~CCTextureCache();

    static CCTextureCache* sharedTextureCache();
    // Pending asynchronous requests are dropped without a call; their targets are released.
    static void purgeSharedTextureCache();

    // Resolved through the file utilities and cached by full path; NULL (and a log line) when the file
    // cannot be read.
    CCTexture2D* addImage(const char* path);
    // Calls (target->*selector)(texture or NULL). The target is retained until the call.
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);
    // The key is resolved like a path; NULL when not cached.
    CCTexture2D* textureForKey(const char* key);

    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* key);
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // One log line per texture, then a total.
    void dumpCachedTextureInfo();
    // [H]
    unsigned int getTextureCount() const;
    unsigned int getPendingAsyncCount() const { return static_cast<unsigned int>(m_asyncRequests.size()); }

    // Completes the oldest asynchronous request; scheduled only while requests are pending.
    virtual void update(float dt) override;

private:
    struct AsyncRequest
    {
        std::string path;
        CCObject* pTarget;
        SEL_CallFuncO selector;
    };

    std::string resolve(const char* path) const;
    void stopTicking();
    void dropAsyncRequests();

    CCDictionary* m_pTextures;
    std::deque<AsyncRequest> m_asyncRequests;
    // The scheduler ticking the requests, retained while scheduled.
    CCScheduler* m_pAsyncScheduler;
};

NS_CC_END

#endif

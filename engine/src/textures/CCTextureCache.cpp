/*
 * Keeps one texture per resolved full path and hands the same object to whoever asks for that path
 * again. Synchronous and asynchronous loads both end in addImage: addImageAsync only queues a
 * request, and update takes one request off the queue per scheduler tick, loads it there and then,
 * and calls the target back. The dictionary owns a reference to each cached texture, and the
 * returned pointers are borrowed from it. m_pAsyncScheduler doubles as the flag that the cache is
 * being ticked, so it is set and cleared together with the scheduling.
 */
#include "CCTextureCache.h"
#include "CCLogDetail.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCKeepAlive.h"
#include "CCScheduler.h"
#include "CCSingletonRegistry.h"
#include "CCString.h"

NS_CC_BEGIN

namespace {

CCTextureCache* s_pSharedTextureCache = NULL;

}  // namespace

CCTextureCache::CCTextureCache() : m_pTextures(new CCDictionary()), m_pAsyncScheduler(NULL) {}

CCTextureCache::~CCTextureCache()
{
    dropAsyncRequests();
    m_pTextures->release();
}

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    return sharedSingleton(
        s_pSharedTextureCache, [] { return new CCTextureCache(); }, "CCTextureCache", kCCPurgeOrderCaches,
        &CCTextureCache::purgeSharedTextureCache);
}

void CCTextureCache::purgeSharedTextureCache()
{
    CCTextureCache* pCache = takeSingleton(s_pSharedTextureCache);
    if (!pCache) return;
    // Done here and not left to the destructor, which runs only once the last reference is gone;
    // ticking and queued targets end now even if someone still holds the cache.
    pCache->dropAsyncRequests();
    pCache->release();
}

std::string CCTextureCache::resolve(const char* path) const
{
    if (!path || !*path) return std::string();
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
}

CCTexture2D* CCTextureCache::addImage(const char* path)
{
    const std::string fullPath = resolve(path);
    if (fullPath.empty()) {
        CCLOG("cocos2d: CCTextureCache: addImage without a file name");
        return NULL;
    }
    CCTexture2D* pTexture = static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullPath));
    if (pTexture) return pTexture;

    pTexture = new CCTexture2D();
    if (!pTexture->initWithImageFile(fullPath)) {
        pTexture->release();
        CCLOG("cocos2d: CCTextureCache: couldn't load texture %s", path);
        return NULL;
    }
    m_pTextures->setObject(pTexture, fullPath);
    // The dictionary's reference is now the only one. A caller that wants the texture to survive
    // removeUnusedTextures must retain it.
    pTexture->release();
    return pTexture;
}

void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector)
{
    CCTexture2D* pCached = textureForKey(path);
    if (pCached) {
        if (target && selector) (target->*selector)(pCached);
        return;
    }
    CC_SAFE_RETAIN(target);
    // A NULL path is queued as an empty one; addImage then fails in update, so the target still
    // gets its call, with NULL.
    m_asyncRequests.push_back(AsyncRequest{path ? path : "", target, selector});
    if (!m_pAsyncScheduler) {
        // The scheduler is remembered and retained so that stopTicking unschedules from the same
        // object that was scheduled on.
        m_pAsyncScheduler = CCDirector::sharedDirector()->getScheduler();
        m_pAsyncScheduler->retain();
        m_pAsyncScheduler->scheduleUpdateForTarget(this, 0, false);
    }
}

void CCTextureCache::update(float dt)
{
    CC_UNUSED_PARAM(dt);
    if (m_asyncRequests.empty()) {
        stopTicking();
        return;
    }
    // Keep the cache alive through the call: a callback may purge it.
    CCKeepAlive keep(this);
    // Copied and popped before the load and the callback, so a callback that queues more or purges
    // the cache cannot touch this request. Its target reference now belongs to this function. With
    // three requests for one path, the first loads it and the next two ticks find it cached.
    AsyncRequest request = m_asyncRequests.front();
    m_asyncRequests.pop_front();
    CCTexture2D* pTexture = addImage(request.path.c_str());
    if (request.pTarget && request.selector) (request.pTarget->*request.selector)(pTexture);
    CC_SAFE_RELEASE(request.pTarget);
    if (m_asyncRequests.empty()) stopTicking();
}

void CCTextureCache::stopTicking()
{
    if (!m_pAsyncScheduler) return;
    CCScheduler* pScheduler = m_pAsyncScheduler;
    // Cleared before unscheduling, so a nested call returns at the check above; the local pointer
    // carries the reference still to be released.
    m_pAsyncScheduler = NULL;
    pScheduler->unscheduleUpdateForTarget(this);
    pScheduler->release();
}

void CCTextureCache::dropAsyncRequests()
{
    std::deque<AsyncRequest> requests;
    // Releasing a target may run its destructor, which may call back into the cache; the loop
    // walks a local queue that such a call cannot change.
    requests.swap(m_asyncRequests);
    for (const AsyncRequest& request : requests) {
        CC_SAFE_RELEASE(request.pTarget);
    }
    stopTicking();
}

CCTexture2D* CCTextureCache::textureForKey(const char* key)
{
    const std::string fullPath = resolve(key);
    if (fullPath.empty()) return NULL;
    return static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullPath));
}

void CCTextureCache::removeTexture(CCTexture2D* texture)
{
    if (!texture) return;
    // A texture may sit under several keys, so all of them are collected before any is removed.
    // They are full paths already and need no resolving.
    CCArray* pKeys = m_pTextures->allKeysForObject(texture);
    CCObject* pKey = NULL;
    CCARRAY_FOREACH(pKeys, pKey)
    {
        m_pTextures->removeObjectForKey(static_cast<CCString*>(pKey)->getCString());
    }
}

void CCTextureCache::removeTextureForKey(const char* key)
{
    const std::string fullPath = resolve(key);
    if (!fullPath.empty()) m_pTextures->removeObjectForKey(fullPath);
}

void CCTextureCache::removeUnusedTextures()
{
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pTextures, pElement)
    {
        // A count of 1 is the dictionary's own reference. The log line precedes the removal
        // because the key belongs to the element being removed.
        if (pElement->getObject()->retainCount() == 1) {
            CCLogDetail("cocos2d: CCTextureCache: removing unused texture: %s", pElement->getStrKey());
            m_pTextures->removeObjectForElememt(pElement);
        }
    }
}

void CCTextureCache::removeAllTextures()
{
    m_pTextures->removeAllObjects();
}

unsigned int CCTextureCache::getTextureCount() const
{
    return m_pTextures->count();
}

void CCTextureCache::dumpCachedTextureInfo()
{
    if (!isLogDetailShown()) return;
    unsigned int count = 0;
    unsigned int totalBytes = 0;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pTextures, pElement)
    {
        CCTexture2D* pTexture = static_cast<CCTexture2D*>(pElement->getObject());
        // Multiplied out before the division: 256 x 256 at 32 bits gives 2097152 bits, 262144
        // bytes, logged as 256 KB.
        const unsigned int bytes =
            pTexture->getPixelsWide() * pTexture->getPixelsHigh() * pTexture->bitsPerPixelForFormat() / 8;
        totalBytes += bytes;
        ++count;
        CCLogDetail("cocos2d: \"%s\" rc=%u id=%u %u x %u @ %u bpp => %u KB", pElement->getStrKey(),
              pTexture->retainCount(), pTexture->getName(), pTexture->getPixelsWide(),
              pTexture->getPixelsHigh(), pTexture->bitsPerPixelForFormat(), bytes / 1024);
    }
    CCLogDetail("cocos2d: CCTextureCache dumpDebugInfo: %u textures, for %u KB (%.2f MB)", count, totalBytes / 1024,
          totalBytes / (1024.0f * 1024.0f));
}

NS_CC_END

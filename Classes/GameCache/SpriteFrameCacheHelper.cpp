/*
 * Opens up the engine's frame cache: it makes separate caches for loading one sheet and gives
 * access to the protected containers of an existing cache.
 */
#include "GameCache/SpriteFrameCacheHelper.h"

SpriteFrameCacheHelper* SpriteFrameCacheHelper::createScratch()
{
    SpriteFrameCacheHelper* pHelper = new SpriteFrameCacheHelper();
    pHelper->init();
    return pHelper;
}

void SpriteFrameCacheHelper::addSpriteFramesWithDictionary(cocos2d::CCDictionary* pDictionary,
                                                           cocos2d::CCTexture2D* pTexture)
{
    // The class qualifier matters: without it the method would call itself forever.
    CCSpriteFrameCache::addSpriteFramesWithDictionary(pDictionary, pTexture);
}

cocos2d::CCDictionary* SpriteFrameCacheHelper::framesOf(cocos2d::CCSpriteFrameCache* pCache)
{
    // Member pointers named through this class reach the protected members of any frame cache.
    cocos2d::CCDictionary* cocos2d::CCSpriteFrameCache::*pFrames = &SpriteFrameCacheHelper::m_pSpriteFrames;
    return pCache->*pFrames;
}

std::set<std::string>& SpriteFrameCacheHelper::loadedFileNamesOf(cocos2d::CCSpriteFrameCache* pCache)
{
    std::set<std::string>* cocos2d::CCSpriteFrameCache::*pList = &SpriteFrameCacheHelper::m_pLoadedFileNames;
    // Returned by reference, so inserting or erasing a name changes the cache itself.
    return *(pCache->*pList);
}

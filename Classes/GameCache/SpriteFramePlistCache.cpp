/*
 * Loads sprite sheets through a scratch frame cache and copies the frames into both this cache's
 * dictionary and the engine's shared one. A synchronous load does this in one go; an asynchronous
 * one parses the sheet first, waits for its texture and then builds the frames. Held-back sheets
 * wait in a queue that the engine's frame-miss handler reads from the front, one sheet per call.
 * Such late sheets only fill gaps, while ordinary loads replace frames of the same name.
 */
#include "GameCache/SpriteFramePlistCache.h"

#include "CCDictionary.h"
#include "CCSpriteFrameMiss.h"
#include "CCString.h"
#include "CCFileUtils.h"
#include "CCTextureCache.h"
#include "GameCache/SpriteFrameCacheHelper.h"

using cocos2d::CCDictElement;
using cocos2d::CCDictionary;
using cocos2d::CCObject;
using cocos2d::CCSpriteFrameCache;

void addDictionary(CCDictionary* pSource, CCDictionary* pTarget)
{
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pSource, pElement)
    {
        pTarget->setObject(pElement->getObject(), pElement->getStrKey());
    }
}

namespace {

// The cache whose held-back sheets a missed frame reads.
SpriteFramePlistCache* s_pHolder = NULL;

void addMissingEntries(CCDictionary* pSource, CCDictionary* pTarget)
{
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pSource, pElement)
    {
        if (!pTarget->objectForKey(pElement->getStrKey())) {
            pTarget->setObject(pElement->getObject(), pElement->getStrKey());
        }
    }
}

// The texture a sheet names beside itself, or the sheet's own name with ".png".
std::string sheetTexturePath(CCDictionary* pSheet, const std::string& fullPath)
{
    CCDictionary* pMetadata = dynamic_cast<CCDictionary*>(pSheet->objectForKey("metadata"));
    const std::string textureName = pMetadata ? pMetadata->valueForKey("textureFileName")->getCString() : "";
    if (!textureName.empty()) {
        return cocos2d::CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(textureName.c_str(),
                                                                                 fullPath.c_str());
    }
    const size_t dot = fullPath.find_last_of('.');
    // "ui/hero.plist" becomes "ui/hero.png"; a path without a dot just gets the ending added.
    std::string texturePath = (dot == std::string::npos ? fullPath : fullPath.substr(0, dot)) + ".png";
    CCLOG("cocos2d: CCSpriteFrameCache: Trying to use file %s as texture", texturePath.c_str());
    return texturePath;
}

}  // namespace

SpriteFramePlistCache::SpriteFramePlistCache() : m_pDict(NULL), m_pFrames(new CCDictionary()) {}

SpriteFramePlistCache::~SpriteFramePlistCache()
{
    // Only the current holder removes the handler; if another cache has held sheets back since,
    // its registration stays.
    if (s_pHolder == this) {
        s_pHolder = NULL;
        cocos2d::ccSetSpriteFrameMissHandler(NULL);
    }
    CC_SAFE_RELEASE(m_pFrames);
    CC_SAFE_RELEASE(m_pDict);
}

void SpriteFramePlistCache::removeAll() {}

void SpriteFramePlistCache::takeFramesOf(SpriteFrameCacheHelper* pScratch, bool bLate)
{
    CCDictionary* pSheetFrames = SpriteFrameCacheHelper::framesOf(pScratch);
    CCDictionary* pShared = SpriteFrameCacheHelper::framesOf(CCSpriteFrameCache::sharedSpriteFrameCache());
    // Each dictionary is checked for itself: a frame kept here but already removed from the shared
    // cache is put back only there, and the copy held here stays.
    if (bLate) {
        addMissingEntries(pSheetFrames, m_pFrames);
        addMissingEntries(pSheetFrames, pShared);
    } else {
        addDictionary(pSheetFrames, m_pFrames);
        addDictionary(pSheetFrames, pShared);
    }
    // The frames live on, since both dictionaries retain them.
    pScratch->release();
}

void SpriteFramePlistCache::readSheet(const std::string& name, bool bLate)
{
    // A fresh cache has no sheet counted as loaded, so the file is read even if it was loaded
    // before. The name is recorded in the scratch cache, not in the shared set that
    // loadResoucesAsync checks.
    SpriteFrameCacheHelper* pScratch = SpriteFrameCacheHelper::createScratch();
    pScratch->addSpriteFramesWithFile(name.c_str());
    takeFramesOf(pScratch, bLate);
}

void SpriteFramePlistCache::loadResouces(const std::string& name)
{
    // Off the list first, or a later miss would read the sheet a second time.
    takeOffHeldBack(name);
    readSheet(name, false);
}

void SpriteFramePlistCache::holdBackUntilMissed(const char** names, int nCount, const char* pszPrefix,
                                                const char* pszSuffix)
{
    const std::string prefix = pszPrefix ? pszPrefix : "";
    const std::string suffix = pszSuffix ? pszSuffix : "";
    for (int i = 0; i < nCount; ++i) m_heldBack.push_back(prefix + names[i] + suffix);
    // There is one holder for the whole process: the last cache to call this is the one a missed
    // frame consults.
    s_pHolder = this;
    cocos2d::ccSetSpriteFrameMissHandler(&SpriteFramePlistCache::readNextHeldBackOfHolder);
}

bool SpriteFramePlistCache::readNextHeldBack()
{
    if (m_heldBack.empty()) return false;
    // Copied, then removed from the queue before reading, so a miss raised during the read would
    // move on to the next sheet rather than repeat this one.
    const std::string name = m_heldBack.front();
    m_heldBack.pop_front();
    readSheet(name, true);
    return true;
}

// Static, so it can serve as a plain function pointer for the handler; without a holder it reports
// that nothing was read.
bool SpriteFramePlistCache::readNextHeldBackOfHolder()
{
    return s_pHolder && s_pHolder->readNextHeldBack();
}

bool SpriteFramePlistCache::takeOffHeldBack(const std::string& name)
{
    for (std::deque<std::string>::iterator it = m_heldBack.begin(); it != m_heldBack.end(); ++it) {
        // Takes off the first match only: from a, b, a the name a leaves b, a.
        if (*it == name) {
            m_heldBack.erase(it);
            return true;
        }
    }
    return false;
}

void SpriteFramePlistCache::loadResoucesAsync(const std::string& name)
{
    CCSpriteFrameCache* pShared = CCSpriteFrameCache::sharedSpriteFrameCache();
    std::set<std::string>& loadedSheets = SpriteFrameCacheHelper::loadedFileNamesOf(pShared);
    // The finish call comes from inside this one, so a batch passes over sheets already counted as
    // loaded without waiting.
    if (loadedSheets.count(name)) {
        onAsyncLoadResourceFinish();
        return;
    }
    // There is room for one pending sheet; m_pDict is set from here until its texture arrives.
    CCAssert(!m_pDict, "!m_pDict");
    if (m_pDict) return;
    takeOffHeldBack(name);
    const std::string fullPath = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str());
    // The dictionary comes with a reference of our own, not an autoreleased one;
    // loadTexutrueFinish releases it.
    m_pDict = CCDictionary::createWithContentsOfFileThreadSafe(fullPath.c_str());
    m_strAsyncSheet = name;
    const std::string texturePath = sheetTexturePath(m_pDict, fullPath);
    // Counted as loaded from now on, so a second request for it does not load it twice.
    loadedSheets.insert(name);
    // The callback can come at once if the texture is already cached, so m_pDict and
    // m_strAsyncSheet must be set before this call.
    cocos2d::CCTextureCache::sharedTextureCache()->addImageAsync(
        texturePath.c_str(), this, callfuncO_selector(SpriteFramePlistCache::loadTexutrueFinish));
}

void SpriteFramePlistCache::loadTexutrueFinish(CCObject* pTexture)
{
    CCDictionary* pDict = m_pDict;
    // Cleared before the finish call below, which may start the next sheet and needs the slot
    // free. The local pointer keeps this sheet's dictionary for its release.
    m_pDict = NULL;
    cocos2d::CCTexture2D* pLoaded = dynamic_cast<cocos2d::CCTexture2D*>(pTexture);
    if (pLoaded) {
        SpriteFrameCacheHelper* pScratch = SpriteFrameCacheHelper::createScratch();
        pScratch->addSpriteFramesWithDictionary(pDict, pLoaded);
        takeFramesOf(pScratch, false);
    } else {
        // Not counted as loaded, so a later request tries the sheet again.
        CCLOG("SpriteFramePlistCache: texture of sheet %s failed to load", m_strAsyncSheet.c_str());
        SpriteFrameCacheHelper::loadedFileNamesOf(CCSpriteFrameCache::sharedSpriteFrameCache())
            .erase(m_strAsyncSheet);
    }
    pDict->release();
    // Called after a failed texture too, so the rest of the batch goes on.
    onAsyncLoadResourceFinish();
}

void SpriteFramePlistCache::unloadResouces(const std::string& name)
{
    // Read first, as it would have been, so what the unload leaves is the same.
    if (takeOffHeldBack(name)) readSheet(name, true);
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(name.c_str());
}

/*
 * Keeps armature, animation and texture data by name and counts the loads of each file under its
 * full path. Synchronous and asynchronous first loads both end in registerFile, and the last
 * removal undoes it through unregisterFile. Asynchronous requests form a queue of which only the
 * front one is worked on: update starts it, onSheetTexture counts its textures down, and
 * finishAsyncRequest removes it and calls the target. The scheduler ticks the manager only while
 * that queue has entries.
 */
#include "CCArmatureDataManager.h"

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCKeepAlive.h"
#include "CCScheduler.h"
#include "CCSingletonRegistry.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "PathParts.h"

NS_CC_EXT_BEGIN

namespace {

CCArmatureDataManager* s_pSharedArmatureDataManager = NULL;

// The sheet's image as the editor writes it: the plist name with ".png".
std::string imageOfSheet(const std::string& plistPath)
{
    const std::string::size_type dot = plistPath.find_last_of('.');
    const std::string::size_type slash = plistPath.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "ui/hero.plist" gives
    // "ui/hero.png", but "v1.2/hero" gives "v1.2/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plistPath + ".png";
    return plistPath.substr(0, dot) + ".png";
}

template <typename T>
T* lookup(CCDictionary* pDictionary, const char* id)
{
    // The cast is unchecked, so each dictionary must hold only objects of its own data type.
    return id ? static_cast<T*>(pDictionary->objectForKey(id)) : NULL;
}

// Removes the entry only when it still is the given object: a later file may have replaced it.
void removeIfSame(CCDictionary* pDictionary, const std::string& name, CCObject* pObject)
{
    if (pDictionary->objectForKey(name) == pObject) pDictionary->removeObjectForKey(name);
}

}  // namespace

CCArmatureDataManager* CCArmatureDataManager::sharedArmatureDataManager()
{
    return sharedSingleton(
        s_pSharedArmatureDataManager, [] { return new CCArmatureDataManager(); }, "CCArmatureDataManager",
        kCCPurgeOrderCaches, &CCArmatureDataManager::purge);
}

// The queue is dropped before the release, so ticking ends and the waiting targets are let go even
// if someone else still holds a reference to the manager.
void CCArmatureDataManager::purge()
{
    CCArmatureDataManager* pManager = takeSingleton(s_pSharedArmatureDataManager);
    if (!pManager) return;
    pManager->dropAsyncRequests();
    pManager->release();
}

CCArmatureDataManager::CCArmatureDataManager()
    : m_pArmatureDatas(new CCDictionary()),
      m_pAnimationDatas(new CCDictionary()),
      m_pTextureDatas(new CCDictionary()),
      m_bAsyncInProgress(false),
      m_nPendingTextures(0),
      m_pAsyncData(NULL),
      m_pAsyncScheduler(NULL)
{
}

CCArmatureDataManager::~CCArmatureDataManager()
{
    // After purge() this finds nothing left to do; it covers a manager that is destroyed in
    // another way.
    dropAsyncRequests();
    for (auto& entry : m_files) entry.second.pData->release();
    m_pArmatureDatas->release();
    m_pAnimationDatas->release();
    m_pTextureDatas->release();
}

// The full path makes different spellings that resolve to one file share a count. A missing name
// gives the empty key, under which no file is ever registered.
std::string CCArmatureDataManager::fileKey(const char* configFilePath) const
{
    if (!configFilePath || !*configFilePath) return std::string();
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(configFilePath);
}

// The caller does not own the result; whoever keeps it retains it, as registerFile and
// startAsyncRequest do.
CCArmatureFileData* CCArmatureDataManager::readFile(const std::string& fullPath)
{
    unsigned long size = 0;
    unsigned char* pBytes = CCFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size);
    if (!pBytes) {
        CCLOG("CCArmatureDataManager: cannot read armature file %s", fullPath.c_str());
        return NULL;
    }
    // The size is passed along because the bytes need not end in a terminator.
    const std::string text(reinterpret_cast<const char*>(pBytes), size);
    delete[] pBytes;
    return CCArmatureFileReader::parse(text, fullPath);
}

std::vector<std::string> CCArmatureDataManager::sheetPaths(const std::string& fullPath,
                                                           CCArmatureFileData* pData)
{
    std::vector<std::string> paths;
    const std::string folder = folderOf(fullPath);
    for (const std::string& sheet : pData->configFilePaths) paths.push_back(folder + sheet);
    return paths;
}

// True means the request is already met by the raised count, and the caller must not register the
// file again.
bool CCArmatureDataManager::countLoaded(const std::string& key)
{
    std::map<std::string, LoadedFile>::iterator it = m_files.find(key);
    if (it == m_files.end()) return false;
    ++it->second.count;
    return true;
}

// An entry of the same name from an earlier file is replaced, so the file loaded last wins. Call
// it only when countLoaded has returned false, since it stores a fresh entry with a count of 1.
void CCArmatureDataManager::registerFile(const std::string& fullPath, CCArmatureFileData* pData,
                                         const std::string& imagePath, const std::string& plistPath)
{
    LoadedFile file;
    file.count = 1;
    file.pData = pData;
    // This reference belongs to the entry in m_files and is given back by unregisterFile or the
    // destructor.
    pData->retain();

    CCObject* pObject = NULL;
    CCARRAY_FOREACH(&pData->armatures, pObject)
    {
        CCArmatureData* pArmature = static_cast<CCArmatureData*>(pObject);
        m_pArmatureDatas->setObject(pArmature, pArmature->name);
    }
    CCARRAY_FOREACH(&pData->animations, pObject)
    {
        CCAnimationData* pAnimation = static_cast<CCAnimationData*>(pObject);
        m_pAnimationDatas->setObject(pAnimation, pAnimation->name);
    }
    CCARRAY_FOREACH(&pData->textures, pObject)
    {
        CCTextureData* pTexture = static_cast<CCTextureData*>(pObject);
        m_pTextureDatas->setObject(pTexture, pTexture->name);
    }

    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const std::string& sheet : sheetPaths(fullPath, pData)) {
        pFrames->addSpriteFramesWithFile(sheet.c_str());
        file.sheets.push_back(sheet);
    }
    // The extra sheet needs both its plist and its image; with either one missing, no frames are
    // added for it.
    if (!plistPath.empty() && !imagePath.empty()) {
        pFrames->addSpriteFramesWithFile(plistPath.c_str(), imagePath.c_str());
        file.sheets.push_back(plistPath);
    }
    m_files[fullPath] = file;
}

// If two files both define "hero", removing the earlier one leaves the later one's data in place.
// A replaced entry does not come back when the file that replaced it goes.
void CCArmatureDataManager::unregisterFile(LoadedFile& file)
{
    CCArmatureFileData* pData = file.pData;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(&pData->armatures, pObject)
    {
        removeIfSame(m_pArmatureDatas, static_cast<CCArmatureData*>(pObject)->name, pObject);
    }
    CCARRAY_FOREACH(&pData->animations, pObject)
    {
        removeIfSame(m_pAnimationDatas, static_cast<CCAnimationData*>(pObject)->name, pObject);
    }
    CCARRAY_FOREACH(&pData->textures, pObject)
    {
        removeIfSame(m_pTextureDatas, static_cast<CCTextureData*>(pObject)->name, pObject);
    }
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const std::string& sheet : file.sheets) pFrames->removeSpriteFramesFromFile(sheet.c_str());
    // Released last, because the loops above still read names and objects out of the data.
    pData->release();
}

void CCArmatureDataManager::addArmatureFileInfo(const char* configFilePath)
{
    addArmatureFileInfo(NULL, NULL, configFilePath);
}

// For a file that is already loaded only the count goes up, and the image and plist given here are
// not used. A file that fails to load is not counted, so a later add tries it again.
void CCArmatureDataManager::addArmatureFileInfo(const char* imagePath, const char* plistPath,
                                                const char* configFilePath)
{
    const std::string key = fileKey(configFilePath);
    if (key.empty()) {
        CCLOG("CCArmatureDataManager: addArmatureFileInfo without a file name");
        return;
    }
    if (countLoaded(key)) return;
    CCArmatureFileData* pData = readFile(key);
    if (!pData) return;
    registerFile(key, pData, imagePath ? imagePath : "", plistPath ? plistPath : "");
}

void CCArmatureDataManager::removeArmatureFileInfo(const char* configFilePath)
{
    const std::string key = fileKey(configFilePath);
    std::map<std::string, LoadedFile>::iterator it = m_files.find(key);
    if (it == m_files.end()) return;
    // After two adds, the first removal leaves a count of 1 and keeps everything; the second
    // reaches 0 and drops the file.
    if (--it->second.count > 0) return;
    // Copied because erasing destroys the entry, while its data and sheet list are still needed.
    LoadedFile file = it->second;
    m_files.erase(it);
    unregisterFile(file);
}

int CCArmatureDataManager::getFileLoadCount(const char* configFilePath)
{
    std::map<std::string, LoadedFile>::iterator it = m_files.find(fileKey(configFilePath));
    return it == m_files.end() ? 0 : it->second.count;
}

CCArmatureData* CCArmatureDataManager::getArmatureData(const char* id)
{
    return lookup<CCArmatureData>(m_pArmatureDatas, id);
}

CCAnimationData* CCArmatureDataManager::getAnimationData(const char* id)
{
    return lookup<CCAnimationData>(m_pAnimationDatas, id);
}

CCTextureData* CCArmatureDataManager::getTextureData(const char* id)
{
    return lookup<CCTextureData>(m_pTextureDatas, id);
}

// Data added by hand is tied to no file count, so it stays until it is removed by name, replaced,
// or its very object is unregistered with a file under the same name.
void CCArmatureDataManager::addArmatureData(const char* id, CCArmatureData* armatureData)
{
    if (id && armatureData) m_pArmatureDatas->setObject(armatureData, id);
}

void CCArmatureDataManager::addAnimationData(const char* id, CCAnimationData* animationData)
{
    if (id && animationData) m_pAnimationDatas->setObject(animationData, id);
}

void CCArmatureDataManager::addTextureData(const char* id, CCTextureData* textureData)
{
    if (id && textureData) m_pTextureDatas->setObject(textureData, id);
}

// Takes the entry out whichever file it came from. The file itself stays counted, so adding it
// again does not bring the entry back.
void CCArmatureDataManager::removeArmatureData(const char* id)
{
    if (id) m_pArmatureDatas->removeObjectForKey(id);
}

void CCArmatureDataManager::removeAnimationData(const char* id)
{
    if (id) m_pAnimationDatas->removeObjectForKey(id);
}

void CCArmatureDataManager::removeTextureData(const char* id)
{
    if (id) m_pTextureDatas->removeObjectForKey(id);
}

void CCArmatureDataManager::addArmatureFileInfoAsync(const char* configFilePath, CCObject* target,
                                                     SEL_SCHEDULE selector)
{
    addArmatureFileInfoAsync(NULL, NULL, configFilePath, target, selector);
}

// Nothing is read here. Even a missing file name is queued as an empty one, so that the target
// still gets its call.
void CCArmatureDataManager::addArmatureFileInfoAsync(const char* imagePath, const char* plistPath,
                                                     const char* configFilePath, CCObject* target,
                                                     SEL_SCHEDULE selector)
{
    CC_SAFE_RETAIN(target);
    AsyncRequest request;
    request.configFilePath = configFilePath ? configFilePath : "";
    request.imagePath = imagePath ? imagePath : "";
    request.plistPath = plistPath ? plistPath : "";
    request.pTarget = target;
    request.selector = selector;
    m_asyncRequests.push_back(request);
    // A held scheduler doubles as the sign that ticking is on, so a second request does not
    // schedule the manager twice.
    if (!m_pAsyncScheduler) {
        m_pAsyncScheduler = CCDirector::sharedDirector()->getScheduler();
        // Kept so that stopTicking addresses the very scheduler used here, even if the director
        // has been given another one since.
        m_pAsyncScheduler->retain();
        m_pAsyncScheduler->scheduleUpdateForTarget(this, 0, false);
    }
}

void CCArmatureDataManager::update(float dt)
{
    CC_UNUSED_PARAM(dt);
    if (m_asyncRequests.empty()) {
        stopTicking();
        return;
    }
    // At most one request starts per tick, and the next has to wait until the one in progress has
    // finished.
    if (!m_bAsyncInProgress) startAsyncRequest();
}

void CCArmatureDataManager::startAsyncRequest()
{
    // A callback may purge the manager.
    CCKeepAlive keep(this);
    m_bAsyncInProgress = true;
    const AsyncRequest& request = m_asyncRequests.front();
    const std::string key = fileKey(request.configFilePath.c_str());
    CCArmatureFileData* pData = NULL;
    // The order matters: a file already loaded is only counted and not read again. All three cases
    // finish at once, and the target is called without being told which one it was.
    if (key.empty() || countLoaded(key) || !(pData = readFile(key))) {
        finishAsyncRequest();
        return;
    }

    m_pAsyncData = pData;
    // The textures may take several ticks, longer than an autoreleased object would last.
    m_pAsyncData->retain();
    std::vector<std::string> images;
    for (const std::string& sheet : sheetPaths(key, pData)) images.push_back(imageOfSheet(sheet));
    if (!request.imagePath.empty()) images.push_back(request.imagePath);
    // Counted before asking: a texture already cached calls back inside addImageAsync.
    m_nPendingTextures = static_cast<int>(images.size()) + 1;
    CCTextureCache* pTextures = CCTextureCache::sharedTextureCache();
    for (const std::string& image : images) {
        pTextures->addImageAsync(image.c_str(), this,
                                 callfuncO_selector(CCArmatureDataManager::onSheetTexture));
    }
    onSheetTexture(NULL);
}

void CCArmatureDataManager::onSheetTexture(CCObject* texture)
{
    CC_UNUSED_PARAM(texture);
    // Callbacks that arrive after dropAsyncRequests find no request in progress and change
    // nothing, unless a new one has started by then.
    if (!m_bAsyncInProgress || --m_nPendingTextures > 0) return;
    CCArmatureFileData* pData = m_pAsyncData;
    // Ownership moves to the local pointer, so a later drop cannot release the data a second time.
    m_pAsyncData = NULL;
    if (pData) {
        const AsyncRequest& request = m_asyncRequests.front();
        const std::string key = fileKey(request.configFilePath.c_str());
        // A synchronous add of the same file may have come first.
        if (!countLoaded(key)) registerFile(key, pData, request.imagePath, request.plistPath);
        pData->release();
    }
    // The target's callback may purge the manager while finishAsyncRequest is still running.
    CCKeepAlive keep(this);
    finishAsyncRequest();
}

void CCArmatureDataManager::finishAsyncRequest()
{
    // A copy, since pop_front destroys the queue's own entry while its target and selector are
    // still needed.
    AsyncRequest request = m_asyncRequests.front();
    m_asyncRequests.pop_front();
    // All state is settled before the callback, which may therefore queue new requests or purge
    // the manager. If the queue is empty, ticking stops first, and a request added by the callback
    // schedules it anew.
    m_bAsyncInProgress = false;
    m_nPendingTextures = 0;
    if (m_asyncRequests.empty()) stopTicking();
    if (request.pTarget && request.selector) (request.pTarget->*request.selector)(1.0f);
    CC_SAFE_RELEASE(request.pTarget);
}

void CCArmatureDataManager::stopTicking()
{
    if (!m_pAsyncScheduler) return;
    CCScheduler* pScheduler = m_pAsyncScheduler;
    // Cleared before unscheduling, so a repeated call returns at once and a later request can
    // schedule again.
    m_pAsyncScheduler = NULL;
    pScheduler->unscheduleUpdateForTarget(this);
    pScheduler->release();
}

void CCArmatureDataManager::dropAsyncRequests()
{
    std::deque<AsyncRequest> requests;
    // The queue is emptied before any target is released, so a target's destructor that reaches
    // the manager sees no half-dropped requests.
    requests.swap(m_asyncRequests);
    for (const AsyncRequest& request : requests) CC_SAFE_RELEASE(request.pTarget);
    CC_SAFE_RELEASE_NULL(m_pAsyncData);
    m_bAsyncInProgress = false;
    m_nPendingTextures = 0;
    stopTicking();
}

NS_CC_EXT_END

/*
 * Loads armature files at once or as an asynchronous batch. For a batch, addResouceAsync reads the
 * sheet names out of each file, loadNextTexture calls itself back until those textures are cached,
 * and the names then go to OptimallyResLoader for the armature stage, where loadResoucesAsync
 * starts a file and onAsyncLoadArmatureFinish ends it. The two lists and the held action describe
 * the texture stage, and a new request is accepted only when all three are empty.
 */
#include "GameCache/ArmatureCache.h"
#include "CCLogDetail.h"

#include <rapidjson/document.h>

#include "CCActionInstant.h"
#include "CCArmatureDataManager.h"
#include "CCFileUtils.h"
#include "CCJsonFields.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "Common/Common.h"

using cocos2d::CCCallFunc;
using cocos2d::CCObject;
using cocos2d::CCTexture2D;
using cocos2d::CCTime;
using cocos2d::extension::CCArmatureDataManager;

namespace {

// Armature textures are loaded in 16-bit colour; everything else keeps 32-bit.
void useArmatureTextureFormat(bool bArmature)
{
    // The default format is global to cocos2d-x, so each switch to 16 bits needs its switch back,
    // or unrelated textures created later would get it too.
    CCTexture2D::setDefaultAlphaPixelFormat(bArmature ? cocos2d::kCCTexture2DPixelFormat_RGBA4444
                                                      : cocos2d::kCCTexture2DPixelFormat_RGBA8888);
}

double millisecondsSince(cocos2d::cc_timeval& start)
{
    cocos2d::cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, NULL);
    // The start goes first and the result is in milliseconds: from 10 s 900000 us to 11 s 150000
    // us gives 250.
    return CCTime::timersubCocos2d(&start, &now);
}

void logCost(const char* pszLine)
{
    cocos2d::CCLogDetail("!----------------------------!");
    cocos2d::CCLogDetail("%s", pszLine);
    cocos2d::CCLogDetail("!----------------------------!");
}

}  // namespace

ArmatureLoader::ArmatureLoader() : m_pDelayCallBack(NULL), m_requestTime(), m_armatureTime() {}

ArmatureLoader::~ArmatureLoader()
{
    CC_SAFE_RELEASE(m_pDelayCallBack);
}

std::string ArmatureLoader::armatureFilePath(const std::string& name) const
{
    return m_strPathPrefix + name + ejExtension;
}

void ArmatureLoader::loadResouces(const std::string& name)
{
    useArmatureTextureFormat(true);
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(armatureFilePath(name).c_str());
    markLoaded(name);
    useArmatureTextureFormat(false);
}

void ArmatureLoader::unloadResouces(const std::string& name)
{
    // Removal goes by file path, so the prefix must be the same as when the armature was loaded.
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(armatureFilePath(name).c_str());
}

bool ArmatureLoader::collectTextures(const std::string& name)
{
    cocos2d::CCFileUtils* pFiles = cocos2d::CCFileUtils::sharedFileUtils();
    const std::string fullPath = pFiles->fullPathForFilename(armatureFilePath(name).c_str());
    unsigned long size = 0;
    unsigned char* pData = pFiles->getFileData(fullPath.c_str(), "r", &size);
    if (!pData) return false;
    // The copy lets the buffer be freed before parsing, so the returns below have nothing to clean
    // up.
    const std::string text(reinterpret_cast<const char*>(pData), size);
    delete[] pData;
    rapidjson::Document document;
    if (!cocos2d::extension::parseJsonObject(text, document, fullPath)) {
        CCLOG("GetParseError %s", fullPath.c_str());
        return false;
    }
    const rapidjson::Value* pSheets = cocos2d::extension::jsonMember(document, "config_file_path");
    if (!pSheets || !pSheets->IsArray()) {
        CCLOG("load CONFIG_FILE_PATH error.");
        return false;
    }
    for (rapidjson::SizeType i = 0; i < pSheets->Size(); ++i) {
        if (!(*pSheets)[i].IsString()) continue;
        const std::string sheet = (*pSheets)[i].GetString();
        // Only the extension is cut: "fire01.plist" becomes "fire01", and loadNextTexture adds the
        // prefix and pngExtension. A name without a dot stays whole, since substr then takes
        // everything.
        m_textureToLoad.push_back(sheet.substr(0, sheet.find_last_of('.')));
    }
    return true;
}

void ArmatureLoader::addResouceAsync(NameDeque& names, CCCallFunc* pCallBack)
{
    CCAssert(isIdle(), "m_delayLoadSrc.empty() && m_textureToLoad.empty() && !m_pDelayCallBack");
    // Release builds drop the assertion, so this check turns away an overlapping request; its
    // action is not run.
    if (!isIdle()) return;
    // The batch skeleton needs an action to run at the end, even when the caller wants none.
    m_pDelayCallBack = pCallBack ? pCallBack : CCCallFunc::create(NULL, NULL);
    // The textures may take many frames, longer than an autoreleased action would live;
    // loadNextTexture releases it.
    m_pDelayCallBack->retain();
    for (const std::string& name : names) {
        if (collectTextures(name)) {
            m_delayLoadSrc.push_back(name);
        } else {
            CCLOG("ArmatureLoader: armature %s skipped, its file cannot be read",
                  armatureFilePath(name).c_str());
        }
    }
    CCTime::gettimeofdayCocos2d(&m_requestTime, NULL);
    // With no textures collected this goes straight to the second stage, so an empty request still
    // hands over its action.
    loadNextTexture(NULL);
}

void ArmatureLoader::loadNextTexture(CCObject* pTexture)
{
    CC_UNUSED_PARAM(pTexture);
    if (!m_textureToLoad.empty()) {
        const std::string texture = m_strPathPrefix + m_textureToLoad.back() + pngExtension;
        // Popped before the request is made, because a cached texture re-enters this method inside
        // the call and would otherwise ask for the same one again. Taking from the back loads them
        // in reverse order.
        m_textureToLoad.pop_back();
        // A texture already cached calls back inside this call and goes on with the next one there.
        cocos2d::CCTextureCache::sharedTextureCache()->addImageAsync(
            texture.c_str(), this, callfuncO_selector(ArmatureLoader::loadNextTexture));
        return;
    }
    char line[96];
    snprintf(line, sizeof(line), "load armature texture cost: %.2f ms", millisecondsSince(m_requestTime));
    logCost(line);

    // Idle again before the second stage, whose action may start the next request.
    NameDeque names;
    names.swap(m_delayLoadSrc);
    CCCallFunc* pCallBack = m_pDelayCallBack;
    m_pDelayCallBack = NULL;
    OptimallyResLoader::addResouceAsync(names, pCallBack);
    // Balances the retain in addResouceAsync, after the hand-over so that the action is alive
    // throughout that call.
    pCallBack->release();
}

void ArmatureLoader::loadResoucesAsync(const std::string& name)
{
    CCTime::gettimeofdayCocos2d(&m_armatureTime, NULL);
    // Stays in force after this method returns, because the loading goes on;
    // onAsyncLoadArmatureFinish switches it back.
    useArmatureTextureFormat(true);
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfoAsync(
        armatureFilePath(name).c_str(), this, schedule_selector(ArmatureLoader::onAsyncLoadArmatureFinish));
}

void ArmatureLoader::onAsyncLoadArmatureFinish(float fPercentage)
{
    CC_UNUSED_PARAM(fPercentage);
    m_textureToLoad.clear();
    char line[512];
    snprintf(line, sizeof(line), "make armature cost: %.2f ms   file:%s", millisecondsSince(m_armatureTime),
             armatureFilePath(getAsyncResourceName()).c_str());
    logCost(line);
    useArmatureTextureFormat(false);
    // Comes after the format is restored: should the base start the next armature inside this
    // call, a later restore would undo the format that armature has just set.
    onAsyncLoadResourceFinish();
}

/*
 * Hands out armatures and keeps one retained reference to each until it is given back. One map
 * counts armatures per skin, the other leads from an armature to its skin's entry. References
 * still held when a cache is destroyed move to a static set, from which they can be released
 * later.
 */
#include "GameCache/UnitSkinCache.h"

#include "CCArmature.h"
#include "CCArmatureDataManager.h"
#include "CCTexture2D.h"
#include "Common/Common.h"

using cocos2d::CCTexture2D;
using cocos2d::extension::CCArmature;
using cocos2d::extension::CCArmatureDataManager;

std::set<CCArmature*>* UnitSkinCache::s_pLeftOver = nullptr;

UnitSkinCache::~UnitSkinCache()
{
    if (m_armatures.empty()) return;
    if (!s_pLeftOver) s_pLeftOver = new std::set<CCArmature*>();
    for (const auto& entry : m_armatures) s_pLeftOver->insert(entry.first);
}

bool UnitSkinCache::releaseLeftOver(CCArmature* pArmature)
{
    // Erasing from the set first makes a second call for the same armature return false instead of
    // releasing twice.
    if (!s_pLeftOver || s_pLeftOver->erase(pArmature) == 0) return false;
    pArmature->release();
    return true;
}

CCArmature* UnitSkinCache::loadUnitSkin(const char* pszName, const char* pszFolder)
{
    // Joined without a separator, so the folder must bring its own slash: "unit/" and "knight"
    // give "unit/knight".
    const std::string key = std::string(pszFolder) + pszName;
    auto found = m_skins.find(key);
    if (found == m_skins.end()) {
        found = m_skins.insert(std::make_pair(key, UnitSkinInfo())).first;
        found->second.m_strPath = key;
        // The default format is global: 16 bits per pixel while this skin's file is added, then
        // back to 32 for whatever loads next.
        CCTexture2D::setDefaultAlphaPixelFormat(cocos2d::kCCTexture2DPixelFormat_RGBA4444);
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo((key + ejExtension).c_str());
        CCTexture2D::setDefaultAlphaPixelFormat(cocos2d::kCCTexture2DPixelFormat_RGBA8888);
    }
    CCArmature* pArmature = CCArmature::create(pszName);
    pArmature->retain();
    ++found->second.m_nCount;
    // The stored pointer stays valid as further skins are added, because std::map does not move
    // its entries.
    m_armatures[pArmature] = &found->second;
    return pArmature;
}

void UnitSkinCache::unloadUnitSkin(CCArmature* pArmature)
{
    auto found = m_armatures.find(pArmature);
    // Perhaps a cache before this one held it.
    if (found == m_armatures.end()) {
        releaseLeftOver(pArmature);
        return;
    }
    --found->second->m_nCount;
    CCAssert(found->second->m_nCount >= 0, "m_nCount >= 0");
    m_armatures.erase(found);
    pArmature->release();
}

void UnitSkinCache::removeAll()
{
    for (auto& entry : m_skins) {
        CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(
            (entry.second.m_strPath + ejExtension).c_str());
    }
    std::map<CCArmature*, UnitSkinInfo*> armatures;
    // Emptied before the releases, so an unloadUnitSkin call triggered by one of them cannot
    // disturb the loop. The skin pointers in the local map are stale once m_skins is cleared; only
    // its keys are used.
    armatures.swap(m_armatures);
    m_skins.clear();
    for (auto& entry : armatures) entry.first->release();
}

const UnitSkinCache::UnitSkinInfo* UnitSkinCache::getSkinInfo(const std::string& key) const
{
    auto found = m_skins.find(key);
    return found == m_skins.end() ? NULL : &found->second;
}

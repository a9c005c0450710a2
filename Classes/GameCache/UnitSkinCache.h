#ifndef GAMECACHE_UNITSKINCACHE_H
#define GAMECACHE_UNITSKINCACHE_H

#include <map>
#include <set>
#include <string>

namespace cocos2d {
namespace extension {
class CCArmature;
}
}  // namespace cocos2d

// The skins of hero and monster figures: a figure's armature is made here, its file loaded the first
// time its skin is asked for, and counted per skin until the figure gives it back. Files stay loaded
// until removeAll.
class UnitSkinCache
{
public:
    struct UnitSkinInfo
    {
        // Folder and armature name, without extension.
        std::string m_strPath;
        int m_nCount = 0;
    };

    UnitSkinCache() = default;
    // Releases no armature (at exit the engine may be gone): those still held are left over for their
    // figures to give back through releaseLeftOver.
    ~UnitSkinCache();
    UnitSkinCache(const UnitSkinCache&) = delete;
    UnitSkinCache& operator=(const UnitSkinCache&) = delete;

    // Releases the reference a cache gone before the figure still held for the armature, once; false when
    // no gone cache held it.
    static bool releaseLeftOver(cocos2d::extension::CCArmature* pArmature);

    // A new armature retained by the cache.
    cocos2d::extension::CCArmature* loadUnitSkin(const char* pszName, const char* pszFolder);
    // Counts the armature off its skin and releases it; for an armature it does not hold, a gone cache's
    // left-over reference is released (releaseLeftOver), else nothing happens.
    void unloadUnitSkin(cocos2d::extension::CCArmature* pArmature);
    // Unloads every skin's file and releases the armatures still held.
    void removeAll();

    // The skin of folder + name, or NULL.
    const UnitSkinInfo* getSkinInfo(const std::string& key) const;

private:
    // Made once and never freed, as figures read it while the process ends.
    static std::set<cocos2d::extension::CCArmature*>* s_pLeftOver;

    std::map<std::string, UnitSkinInfo> m_skins;
    std::map<cocos2d::extension::CCArmature*, UnitSkinInfo*> m_armatures;
};

#endif

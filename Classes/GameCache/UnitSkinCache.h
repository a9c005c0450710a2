#ifndef GAMECACHE_UNITSKINCACHE_H
#define GAMECACHE_UNITSKINCACHE_H

#include <map>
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

    // Lives until the process ends; armatures still held then are not released, the engine is gone.
    UnitSkinCache() = default;

    // A new armature retained by the cache.
    cocos2d::extension::CCArmature* loadUnitSkin(const char* pszName, const char* pszFolder);
    // Counts the armature off its skin and releases it; an armature the cache does not hold is ignored.
    void unloadUnitSkin(cocos2d::extension::CCArmature* pArmature);
    // Unloads every skin's file and releases the armatures still held.
    void removeAll();

    // The skin of folder + name, or NULL.
    const UnitSkinInfo* getSkinInfo(const std::string& key) const;

private:
    std::map<std::string, UnitSkinInfo> m_skins;
    std::map<cocos2d::extension::CCArmature*, UnitSkinInfo*> m_armatures;
};

#endif

#ifndef ENGINE_SPRITES_CCSPRITEFRAMECACHE_H
#define ENGINE_SPRITES_CCSPRITEFRAMECACHE_H

// Sprite frames by name, loaded from sprite-sheet property lists. A sheet is read once per name as given;
// a frame name already cached is kept (the first sheet wins), and the later sheet's own frame of that name
// is kept under the name "<sheet>/<frame>", so a layout that names its sheet shows the sheet's own picture.
// Game code derives scratch caches from it and uses the protected members directly.

#include "CCObject.h"

#include <map>
#include <set>
#include <string>

NS_CC_BEGIN

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

class CCSpriteFrameCache : public CCObject
{
public:
    CCSpriteFrameCache();
    virtual ~CCSpriteFrameCache();

    // A fresh empty cache (also empties one in use).
    bool init();

    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // Nothing for a name already loaded. The texture is "metadata"/"textureFileName" beside the plist, or
    // the plist name with ".png"; without a texture nothing is added and the name is not recorded.
    void addSpriteFramesWithFile(const char* pszPlist);
    void addSpriteFramesWithFile(const char* pszPlist, const char* textureFileName);
    void addSpriteFramesWithFile(const char* pszPlist, CCTexture2D* pobTexture);
    // Stores the frame under the name, replacing a frame of that name.
    void addSpriteFrame(CCSpriteFrame* pobFrame, const char* pszFrameName);

    void removeSpriteFrames();
    // Frames nobody but the cache holds; the loaded-file list is forgotten when any goes.
    void removeUnusedSpriteFrames();
    // A frame name or an alias.
    void removeSpriteFrameByName(const char* pszName);
    // The frames this sheet added (the ones another sheet defined first stay); forgets the sheet.
    void removeSpriteFramesFromFile(const char* plist);
    void removeSpriteFramesFromTexture(CCTexture2D* texture);

    // By name or alias; NULL and a log line when absent.
    CCSpriteFrame* spriteFrameByName(const char* pszName);
    // The name under which the frame the sheet itself defines is cached: "<sheet>/<frame>" when another
    // sheet held the plain name first, else the plain name (also when neither is cached). A path's last
    // part stays the frame's name, as the scenario tools read it.
    std::string frameNameInSheet(const std::string& plist, const std::string& name) const;

    // [H]
    unsigned int getSpriteFrameCount() const;
    bool isFileLoaded(const char* plist) const;

protected:
    // Adds the frames of a sheet dictionary on the texture; names already cached are skipped.
    void addSpriteFramesWithDictionary(CCDictionary* pobDictionary, CCTexture2D* pobTexture);
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);

    CCDictionary* m_pSpriteFrames;
    CCDictionary* m_pSpriteFramesAliases;
    std::set<std::string>* m_pLoadedFileNames;

private:
    static std::string sheetQualifiedName(const std::string& plist, const std::string& name);
    void addFramesOfSheet(CCDictionary* pobDictionary, CCTexture2D* pobTexture, const std::string& source);
    void removeFrame(const std::string& name);
    void removeAliasesOf(const std::string& name);
    void releaseContents();

    // frame name -> plist that added it, for removing exactly one sheet's frames.
    std::map<std::string, std::string> m_frameSources;
};

NS_CC_END

#endif

/*
 * Turns sprite sheets into named frames and finds them again by name or alias. A sheet arrives as
 * a file, read into a plist tree, or as a dictionary; its format is checked, then SheetFrameStore
 * settles each frame's name and stores it. Four containers must agree: frames, aliases to frame
 * names, the sheet each frame came from, and the sheets already loaded. Removal therefore gathers
 * names first and goes through removeFrame(). Lookups that miss may be repeated after a handler
 * has run.
 */
#include "CCSpriteFrameCache.h"
#include "CCLogDetail.h"

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCPlistReader.h"
#include "CCSingletonRegistry.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameMiss.h"
#include "CCSpriteSheetFormats.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

NS_CC_BEGIN

namespace {

CCSpriteFrameCache* s_pSharedSpriteFrameCache = NULL;

// The sheet's list; the tree stays empty for a missing file.
void readSheet(const char* plist, CCPlistTree& sheet)
{
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    const std::string fullPath = pFiles->fullPathForFilename(plist);
    std::string contents;
    if (pFiles->getFileContents(fullPath, contents)) sheet.read(contents, fullPath);
}

// A sheet's format as its metadata gives it (0 without one); false (logged) when it is not one of ours.
bool readSheetFormat(const char* text, const std::string& source, int& format)
{
    format = static_cast<int>(std::strtol(text, NULL, 10));
    if (isSupportedSpriteSheetFormat(format)) return true;
    // A sheet from an unknown tool is skipped rather than taking the client down.
    CCLOG(
        "cocos2d: WARNING: format is not supported for CCSpriteFrameCache "
        "addSpriteFramesWithDictionary:textureFilename: (format %d in %s)",
        format, source.empty() ? "(dictionary)" : source.c_str());
    return false;
}

// One file named two ways ("a/b/../c.plist" and "a/c.plist") is one sheet, not two that share names.
bool sameSheetFile(const std::string& first, const std::string& second)
{
    // Equal spellings need no path lookup. The paths below are normalised as text only, so
    // symbolic links are not followed.
    if (first == second) return true;
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    return std::filesystem::path(pFiles->fullPathForFilename(first.c_str())).lexically_normal() ==
           std::filesystem::path(pFiles->fullPathForFilename(second.c_str())).lexically_normal();
}

std::string texturePathForSheet(const CCPlistTree& sheet, const char* plist)
{
    const std::string named = sheet.textOf(sheet.find(0, "metadata"), "textureFileName");
    // A texture named in the metadata is resolved relative to the sheet, not to the search paths
    // alone.
    if (!named.empty()) return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(named.c_str(), plist);

    std::string texturePath = plist;
    const size_t dot = texturePath.find_last_of('.');
    const size_t slash = texturePath.find_last_of('/');
    // The dot counts as an extension only after the last slash. "ui/main.plist" has its dot at 7
    // and slash at 2 and becomes "ui/main.png"; "v1.2/main" has them at 2 and 4, so nothing is cut
    // and it becomes "v1.2/main.png".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) texturePath.erase(dot);
    texturePath += ".png";
    CCLOG("cocos2d: CCSpriteFrameCache: Trying to use file %s as texture", texturePath.c_str());
    return texturePath;
}

// "<sheet>/<frame>": a sheet's own frame of a name another sheet had first.
std::string qualifiedName(const std::string& plist, const std::string& name)
{
    return plist + "/" + name;
}

// Where a cache keeps the frames it adds from sheets: frames by name, aliases, the sheet each came from.
struct SheetFrameStore
{
    // The store owns nothing: its pointers and reference lead to the cache's own containers, so
    // passing it by value still writes to the cache.
    CCDictionary* pFrames;
    CCDictionary* pAliases;
    std::map<std::string, std::string>& sources;

    // The name a sheet's frame is kept under; false when the frame is not added (see the header).
    bool nameFor(std::string& name, const std::string& source) const
    {
        if (!pFrames->objectForKey(name)) return true;
        // Another sheet named it first and keeps the plain name; this sheet's own picture stays reachable
        // for whoever names the sheet (a layout does).
        auto owner = sources.find(name);
        // The frame is refused if this sheet has no name, if nobody knows where the present frame
        // came from, or if it came from this very sheet, as when a sheet is read again.
        if (source.empty() || owner == sources.end() || sameSheetFile(owner->second, source)) return false;
        // If "a.plist" already supplied "icon.png", the one in "b.plist" is kept as
        // "b.plist/icon.png". On a second reading of "b.plist" that name is taken as well, so the
        // frame is not added twice.
        name = qualifiedName(source, name);
        return !pFrames->objectForKey(name);
    }

    void add(const std::string& name, const CCSpriteSheetFrame& entry, CCTexture2D* pTexture,
             const std::string& source)
    {
        for (const std::string& alias : entry.aliases) {
            // The first owner of an alias keeps it; the frame itself is still added under its
            // name.
            if (pAliases->objectForKey(alias)) {
                CCLOG("cocos2d: WARNING: an alias with name %s already exists", alias.c_str());
                continue;
            }
            // An alias stores the name the frame is kept under, not the frame, so removing a frame
            // also means removing the aliases that point to its name.
            pAliases->setObject(CCString::create(name), alias);
        }
        CCSpriteFrame* pFrame = CCSpriteFrame::createWithTexture(pTexture, entry.rect, entry.rotated,
                                                                 entry.offset, entry.originalSize);
        pFrame->setName(name);
        pFrames->setObject(pFrame, name);
        // Frames from an unnamed source get no entry, which nameFor() and the removal functions
        // read as origin unknown.
        if (!source.empty()) sources[name] = source;
    }
};

// The frames of a sheet's list, read straight from it without building its dictionary.
void addFramesOfList(const CCPlistTree& sheet, CCTexture2D* pTexture, const std::string& source,
                     SheetFrameStore store)
{
    int format = 0;
    if (!readSheetFormat(sheet.textOf(sheet.find(0, "metadata"), "format"), source, format)) return;
    for (std::size_t frame : sheet.entriesOf(sheet.find(0, "frames"))) {
        // A copy, because nameFor() may replace it with the qualified name.
        std::string name = sheet[frame].key;
        // The order matters: entries that are not dictionaries are skipped before a name is worked
        // out for them.
        if (sheet.isDictionary(frame) && store.nameFor(name, source)) {
            store.add(name, readSpriteSheetFrame(sheet, frame, format), pTexture, source);
        }
    }
}

}  // namespace

CCSpriteFrameCache::CCSpriteFrameCache()
    : m_pSpriteFrames(NULL), m_pSpriteFramesAliases(NULL), m_pLoadedFileNames(NULL)
{
}

CCSpriteFrameCache::~CCSpriteFrameCache()
{
    releaseContents();
}

void CCSpriteFrameCache::releaseContents()
{
    // The pointers end up null, so the cache cannot be used again until init() has run.
    CC_SAFE_RELEASE_NULL(m_pSpriteFrames);
    CC_SAFE_RELEASE_NULL(m_pSpriteFramesAliases);
    CC_SAFE_DELETE(m_pLoadedFileNames);
    m_frameSources.clear();
}

bool CCSpriteFrameCache::init()
{
    // Makes a repeated init() start empty without leaking the earlier containers.
    releaseContents();
    m_pSpriteFrames = new CCDictionary();
    m_pSpriteFramesAliases = new CCDictionary();
    m_pLoadedFileNames = new std::set<std::string>();
    return true;
}

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache()
{
    return sharedSingleton(
        s_pSharedSpriteFrameCache,
        [] {
            CCSpriteFrameCache* pCache = new CCSpriteFrameCache();
            // The constructor leaves the containers null and init() creates them; the other
            // methods use them on that assumption.
            pCache->init();
            return pCache;
        },
        "CCSpriteFrameCache", kCCPurgeOrderCaches, &CCSpriteFrameCache::purgeSharedSpriteFrameCache);
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache()
{
    CCSpriteFrameCache* pCache = takeSingleton(s_pSharedSpriteFrameCache);
    CC_SAFE_RELEASE(pCache);
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* pobDictionary, CCTexture2D* pobTexture)
{
    // The empty source says that no sheet is known: a name already taken is skipped instead of
    // qualified, and no origin is recorded.
    addFramesOfSheet(pobDictionary, pobTexture, std::string());
}

void CCSpriteFrameCache::addFramesOfSheet(CCDictionary* pobDictionary, CCTexture2D* pobTexture,
                                          const std::string& source)
{
    if (!pobDictionary) return;
    // The casts give null both for a missing entry and for one of another type; absent metadata
    // reads as format 0.
    CCDictionary* pFrames = dynamic_cast<CCDictionary*>(pobDictionary->objectForKey("frames"));
    CCDictionary* pMetadata = dynamic_cast<CCDictionary*>(pobDictionary->objectForKey("metadata"));
    int format = 0;
    if (!readSheetFormat(pMetadata ? pMetadata->valueForKey("format")->getCString() : "", source, format))
        return;
    SheetFrameStore store{m_pSpriteFrames, m_pSpriteFramesAliases, m_frameSources};
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pFrames, pElement)
    {
        CCDictionary* pFrameDict = dynamic_cast<CCDictionary*>(pElement->getObject());
        std::string name = pElement->getStrKey();
        if (pFrameDict && store.nameFor(name, source)) {
            store.add(name, readSpriteSheetFrame(pFrameDict, format), pobTexture, source);
        }
    }
}

std::string CCSpriteFrameCache::sheetQualifiedName(const std::string& plist, const std::string& name)
{
    return qualifiedName(plist, name);
}

std::string CCSpriteFrameCache::frameNameInSheet(const std::string& plist, const std::string& name) const
{
    const std::string qualified = sheetQualifiedName(plist, name);
    // Falls back to the plain name without checking that it is cached. The sheet has to be spelled
    // as it was when loaded, because the key is built from that text.
    return m_pSpriteFrames && m_pSpriteFrames->objectForKey(qualified) ? qualified : name;
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist, CCTexture2D* pobTexture)
{
    if (!pszPlist) return;
    CCPlistTree sheet;
    readSheet(pszPlist, sheet);
    // Neither consults nor updates the set of loaded sheets, so each call reads the file again;
    // names this sheet already supplied are skipped by nameFor().
    addFramesOfList(sheet, pobTexture, pszPlist, {m_pSpriteFrames, m_pSpriteFramesAliases, m_frameSources});
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist, const char* textureFileName)
{
    // The texture comes first, so a missing one leaves the sheet unread and no frames without a
    // picture.
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(textureFileName);
    if (pTexture) {
        addSpriteFramesWithFile(pszPlist, pTexture);
    } else {
        CCLOG("cocos2d: CCSpriteFrameCache: couldn't load texture file. File not found %s",
              textureFileName ? textureFileName : "(null)");
    }
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist)
{
    // The check goes by spelling: the same file under another path is read again, and
    // sameSheetFile() then keeps its frames from being added twice.
    if (!pszPlist || m_pLoadedFileNames->count(pszPlist)) return;
    CCPlistTree sheet;
    readSheet(pszPlist, sheet);
    // A missing file leaves the tree empty and ends here too.
    if (!sheet.isDictionary(sheet.find(0, "frames"))) {
        CCLOG("cocos2d: CCSpriteFrameCache: no frames in %s", pszPlist);
        return;
    }
    const std::string texturePath = texturePathForSheet(sheet, pszPlist);
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    if (pTexture) {
        addFramesOfList(sheet, pTexture, pszPlist, {m_pSpriteFrames, m_pSpriteFramesAliases, m_frameSources});
        // Recorded only once the texture is there, so a failed attempt can be repeated.
        m_pLoadedFileNames->insert(pszPlist);
    } else {
        CCLOG("cocos2d: CCSpriteFrameCache: Couldn't load texture");
    }
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* pobFrame, const char* pszFrameName)
{
    if (!pobFrame || !pszFrameName) return;
    if (pobFrame->getName().empty()) pobFrame->setName(pszFrameName);
    m_pSpriteFrames->setObject(pobFrame, pszFrameName);
    // The name now belongs to this frame. With the old origin left in place, removing that sheet
    // would take this frame along.
    m_frameSources.erase(pszFrameName);
}

void CCSpriteFrameCache::removeSpriteFrames()
{
    m_pSpriteFrames->removeAllObjects();
    m_pSpriteFramesAliases->removeAllObjects();
    // Forgotten together with the frames; otherwise the next load of a sheet would return early
    // and leave its frames missing.
    m_pLoadedFileNames->clear();
    m_frameSources.clear();
}

void CCSpriteFrameCache::removeFrame(const std::string& name)
{
    // Frame, origin and aliases go together so that none of them outlives the others. The set of
    // loaded sheets is not changed here.
    m_pSpriteFrames->removeObjectForKey(name);
    m_frameSources.erase(name);
    removeAliasesOf(name);
}

void CCSpriteFrameCache::removeAliasesOf(const std::string& name)
{
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pSpriteFramesAliases, pElement)
    {
        // Aliases are keyed by alias and not by target, hence the walk through all of them. The
        // cast relies on add() storing only CCString objects here.
        if (static_cast<CCString*>(pElement->getObject())->m_sString == name) {
            m_pSpriteFramesAliases->removeObjectForElememt(pElement);
        }
    }
}

void CCSpriteFrameCache::removeUnusedSpriteFrames()
{
    std::vector<std::string> unused;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pSpriteFrames, pElement)
    {
        // A count of 1 is the dictionary's own reference, so nobody else holds the frame; a sprite
        // showing it would make the count at least 2. The names are only collected here because
        // removal changes the dictionary being walked.
        if (pElement->getObject()->retainCount() == 1) unused.push_back(pElement->getStrKey());
    }
    for (const std::string& name : unused) {
        CCLogDetail("cocos2d: CCSpriteFrameCache: removing unused frame: %s", name.c_str());
        removeFrame(name);
    }
    // The removed frames may come from any sheet, so all sheets become loadable again. Reading one
    // anew restores what is gone and skips the names still present.
    if (!unused.empty()) m_pLoadedFileNames->clear();
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* pszName)
{
    if (!pszName) return;
    std::string name = pszName;
    CCString* pTarget = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(name));
    // Removing by alias removes the frame behind it, along with its other aliases.
    if (pTarget) name = pTarget->m_sString;
    if (!m_pSpriteFrames->objectForKey(name)) return;

    // The sheet is no longer complete, so adding it again must read it again.
    auto source = m_frameSources.find(name);
    if (source != m_frameSources.end()) {
        // Has to happen before removeFrame(), which erases the entry this iterator points to.
        m_pLoadedFileNames->erase(source->second);
    } else {
        // With the origin unknown, any loaded sheet might have supplied the frame, so all of them
        // are forgotten.
        m_pLoadedFileNames->clear();
    }
    removeFrame(name);
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist)
{
    if (!plist) return;
    std::vector<std::string> names;
    for (const auto& entry : m_frameSources) {
        // Collected first because removeFrame() erases from the map being walked. Names qualified
        // with the sheet are found as well, since they are recorded under the same source.
        if (entry.second == plist) names.push_back(entry.first);
    }
    if (names.empty()) {
        // Loaded through addSpriteFramesWithDictionary: the sheet's names without a known other source.
        CCPlistTree sheet;
        readSheet(plist, sheet);
        for (std::size_t frame : sheet.entriesOf(sheet.find(0, "frames"))) {
            // A recorded origin means the name came from some other sheet, whose frame must stay.
            if (!m_frameSources.count(sheet[frame].key)) names.push_back(sheet[frame].key);
        }
    }
    for (const std::string& name : names) {
        removeFrame(name);
    }
    // Lets the sheet be loaded again afterwards.
    m_pLoadedFileNames->erase(plist);
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary)
{
    CCDictionary* pFrames =
        dictionary ? dynamic_cast<CCDictionary*>(dictionary->objectForKey("frames")) : NULL;
    std::vector<std::string> names;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pFrames, pElement)
    {
        // These are the plain names in the dictionary; they are removed whatever sheet the cached
        // frame came from.
        names.push_back(pElement->getStrKey());
    }
    for (const std::string& name : names) {
        removeFrame(name);
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture)
{
    std::vector<std::string> names;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pSpriteFrames, pElement)
    {
        // A frame made from a file name loads its texture here in order to be compared.
        if (static_cast<CCSpriteFrame*>(pElement->getObject())->getTexture() == texture) {
            names.push_back(pElement->getStrKey());
        }
    }
    for (const std::string& name : names) {
        removeFrame(name);
    }
}

namespace {

CCSpriteFrameMissHandler s_frameMissHandler = NULL;

CCSpriteFrame* cachedFrame(CCDictionary* pFrames, CCDictionary* pAliases, const char* pszName)
{
    // A real frame name wins over an alias of the same spelling.
    CCSpriteFrame* pFrame = static_cast<CCSpriteFrame*>(pFrames->objectForKey(pszName));
    if (!pFrame) {
        CCString* pTarget = dynamic_cast<CCString*>(pAliases->objectForKey(pszName));
        // Follows one step only: with "old.png" as an alias of "new.png", asking for "old.png"
        // returns the frame stored as "new.png", or null if that is gone.
        if (pTarget) pFrame = static_cast<CCSpriteFrame*>(pFrames->objectForKey(pTarget->m_sString));
    }
    return pFrame;
}

}  // namespace

void ccSetSpriteFrameMissHandler(CCSpriteFrameMissHandler handler)
{
    // There is one handler at a time; a new one replaces it and null switches the retries off.
    s_frameMissHandler = handler;
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* pszName)
{
    if (!pszName) return NULL;
    CCSpriteFrame* pFrame = cachedFrame(m_pSpriteFrames, m_pSpriteFramesAliases, pszName);
    // A true result means the lookup is worth repeating, for instance because the handler added
    // frames. For a name that never turns up the handler must return false at some point, or the
    // loop does not end.
    while (!pFrame && s_frameMissHandler && s_frameMissHandler()) {
        pFrame = cachedFrame(m_pSpriteFrames, m_pSpriteFramesAliases, pszName);
    }
    if (!pFrame) CCLOG("cocos2d: CCSpriteFrameCache: Frame '%s' not found", pszName);
    return pFrame;
}

unsigned int CCSpriteFrameCache::getSpriteFrameCount() const
{
    // Aliases are not counted, while qualified frames are.
    return m_pSpriteFrames->count();
}

bool CCSpriteFrameCache::isFileLoaded(const char* plist) const
{
    // True just for sheets loaded by the overload that finds the texture itself, and only under
    // the same spelling.
    return plist && m_pLoadedFileNames->count(plist) > 0;
}

NS_CC_END

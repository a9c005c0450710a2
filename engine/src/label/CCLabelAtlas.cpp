/*
 * Keeps the texture, cell size and first character of a fixed-cell character map, together with
 * the string to show. The definition-file setup reads its settings and passes them to the
 * image-path setup, which loads the texture and passes it to the setup that stores everything. The
 * label holds one reference to its texture from then until it is replaced or the label is
 * destroyed.
 */
#include "CCLabelAtlas.h"

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "PathParts.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

CCLabelAtlas::CCLabelAtlas() : m_pTexture(NULL), m_uItemWidth(0), m_uItemHeight(0), m_uMapStartChar(0) {}

CCLabelAtlas::~CCLabelAtlas()
{
    CC_SAFE_RELEASE(m_pTexture);
}

CCLabelAtlas* CCLabelAtlas::create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap)
{
    CCLabelAtlas* pLabel = new CCLabelAtlas();
    return ccAutoreleaseOrDelete(
        pLabel, pLabel->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap));
}

CCLabelAtlas* CCLabelAtlas::create(const char* string, const char* fntFile)
{
    CCLabelAtlas* pLabel = new CCLabelAtlas();
    return ccAutoreleaseOrDelete(pLabel, pLabel->initWithString(string, fntFile));
}

bool CCLabelAtlas::initWithString(const char* string, const char* charMapFile, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap)
{
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
    if (!pTexture) {
        CCLOG("cocos2d: CCLabelAtlas: char map %s not loaded", charMapFile ? charMapFile : "(null)");
        return false;
    }
    return initWithString(string, pTexture, itemWidth, itemHeight, startCharMap);
}

bool CCLabelAtlas::initWithString(const char* string, CCTexture2D* texture, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap)
{
    if (!texture || !CCNodeRGBA::init()) return false;
    // Retained before the old one is released: when both are the same texture, releasing first
    // could destroy it.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    m_uItemWidth = itemWidth;
    m_uItemHeight = itemHeight;
    m_uMapStartChar = startCharMap;
    // Comes after the cell size is stored, because the content size is computed from it.
    setString(string);
    return true;
}

bool CCLabelAtlas::initWithString(const char* string, const char* fntFile)
{
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile ? fntFile : "");
    CCDictionary* pDict = CCDictionary::createWithContentsOfFileThreadSafe(fullPath.c_str());
    // Copied into a string of its own, since the dictionary that owns the characters is released
    // below.
    const std::string textureName = pDict->valueForKey("textureFilename")->getCString();
    const unsigned int width = pDict->valueForKey("itemWidth")->uintValue();
    const unsigned int height = pDict->valueForKey("itemHeight")->uintValue();
    const unsigned int firstChar = pDict->valueForKey("firstChar")->uintValue();
    pDict->release();
    // A missing key reads as an empty string, so this also catches a definition without the entry.
    if (textureName.empty()) {
        CCLOG("cocos2d: CCLabelAtlas: no textureFilename in %s", fntFile ? fntFile : "(null)");
        return false;
    }
    // The texture name is taken relative to the folder of the definition file, not to the search
    // paths.
    return initWithString(string, (folderOf(fullPath) + textureName).c_str(), width, height, firstChar);
}

void CCLabelAtlas::setString(const char* label)
{
    markDrawnChange();
    // Null is stored as an empty string, which gives width 0 but keeps the height of one cell.
    m_sString = label ? label : "";
    // One cell per byte of the string, in a single row: "12345" with cells of 10 by 16 gives 50 by
    // 16.
    setContentSize(
        CCSize(static_cast<float>(m_sString.size() * m_uItemWidth), static_cast<float>(m_uItemHeight)));
}

NS_CC_END

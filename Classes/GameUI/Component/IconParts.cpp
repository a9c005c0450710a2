/*
 * Makes the sprites, digit labels and positions that heads and icons are assembled from. The
 * makers substitute an empty object when a picture cannot be had, so callers use the result
 * without a null test.
 */
#include "GameUI/Component/IconParts.h"

#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace IconParts {

CCSprite* frameSprite(const std::string& strFrameName)
{
    CCSprite* pSprite = CCSprite::createWithSpriteFrameName(strFrameName.c_str());
    return pSprite ? pSprite : CCSprite::create();
}

CCSprite* fileSprite(const std::string& strPath)
{
    CCSprite* pSprite = CCSprite::create(strPath.c_str());
    return pSprite ? pSprite : CCSprite::create();
}

CCLabelAtlas* digitLabel(const std::string& strText, const std::string& strCharMap, unsigned int nWidth,
                         unsigned int nHeight, char cFirstChar)
{
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(strCharMap.c_str());
    if (!pTexture) {
        CCLOG("digit label: char map %s not loaded", strCharMap.c_str());
        // The label needs a texture object to set up its atlas, so an empty one stands in.
        pTexture = new CCTexture2D();
        pTexture->autorelease();
    }
    CCLabelAtlas* pLabel = new CCLabelAtlas();
    // A character's glyph is its code less cFirstChar; the cast keeps a code above 127 from
    // turning negative where char is signed.
    pLabel->initWithString(strText.c_str(), pTexture, nWidth, nHeight, static_cast<unsigned char>(cFirstChar));
    pLabel->autorelease();
    return pLabel;
}

const char* qualityFrameName(int nQuality)
{
    static const char* const szQualityNames[] = {"quality_1.png", "quality_1.png", "quality_2.png",
                                                 "quality_3.png", "quality_4.png", "quality_5.png"};
    const int nFrames = static_cast<int>(sizeof(szQualityNames) / sizeof(szQualityNames[0]));
    return nQuality >= 0 && nQuality < nFrames ? szQualityNames[nQuality] : szQualityNames[0];
}

CCPoint fractionOf(CCNode* pNode, float fX, float fY)
{
    const CCSize& size = pNode->getContentSize();
    // The point is in the node's own coordinates, so it suits the node's children.
    return CCPoint(size.width * fX, size.height * fY);
}

}  // namespace IconParts

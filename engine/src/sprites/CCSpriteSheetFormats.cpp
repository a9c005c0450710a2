#include "CCSpriteSheetFormats.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCNS.h"
#include "CCString.h"

#include <cmath>

NS_CC_BEGIN

namespace {

float floatFor(CCDictionary* dict, const char* key)
{
    return dict->valueForKey(key)->floatValue();
}

const char* textFor(CCDictionary* dict, const char* key)
{
    return dict->valueForKey(key)->getCString();
}

// x, y, width, height, offsetX, offsetY, originalWidth, originalHeight.
void readFormat0(CCDictionary* dict, CCSpriteSheetFrame& frame)
{
    frame.rect =
        CCRect(floatFor(dict, "x"), floatFor(dict, "y"), floatFor(dict, "width"), floatFor(dict, "height"));
    frame.offset = CCPoint(floatFor(dict, "offsetX"), floatFor(dict, "offsetY"));
    // Some tools write negative original sizes.
    // Taken as floats: the magnitude of the smallest int does not fit an int.
    const float originalWidth = std::fabs(static_cast<float>(dict->valueForKey("originalWidth")->intValue()));
    const float originalHeight =
        std::fabs(static_cast<float>(dict->valueForKey("originalHeight")->intValue()));
    if (originalWidth == 0 || originalHeight == 0) {
        CCLOG(
            "cocos2d: WARNING: originalWidth/Height not found on the CCSpriteFrame. AnchorPoint won't work "
            "as "
            "expected. Regenrate the .plist");
    }
    frame.originalSize = CCSize(originalWidth, originalHeight);
}

// frame, offset, sourceSize; rotated in format 2.
void readFormat1or2(CCDictionary* dict, int format, CCSpriteSheetFrame& frame)
{
    frame.rect = CCRectFromString(textFor(dict, "frame"));
    frame.rotated = format == 2 && dict->valueForKey("rotated")->boolValue();
    frame.offset = CCPointFromString(textFor(dict, "offset"));
    frame.originalSize = CCSizeFromString(textFor(dict, "sourceSize"));
}

// textureRect (origin), spriteSize, spriteOffset, spriteSourceSize, textureRotated, aliases.
void readFormat3(CCDictionary* dict, CCSpriteSheetFrame& frame)
{
    const CCRect textureRect = CCRectFromString(textFor(dict, "textureRect"));
    CCSize spriteSize = CCSizeFromString(textFor(dict, "spriteSize"));
    // Sheets without spriteSize keep the size in textureRect.
    if (!dict->objectForKey("spriteSize")) spriteSize = textureRect.size;
    frame.rect = CCRect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
    frame.rotated = dict->valueForKey("textureRotated")->boolValue();
    frame.offset = CCPointFromString(textFor(dict, "spriteOffset"));
    frame.originalSize = CCSizeFromString(textFor(dict, "spriteSourceSize"));
    CCArray* pAliases = dynamic_cast<CCArray*>(dict->objectForKey("aliases"));
    CCObject* pAlias = NULL;
    CCARRAY_FOREACH(pAliases, pAlias)
    {
        CCString* pName = dynamic_cast<CCString*>(pAlias);
        if (pName && pName->length() > 0) frame.aliases.push_back(pName->getCString());
    }
}

}  // namespace

bool isSupportedSpriteSheetFormat(int format)
{
    return format >= 0 && format <= 3;
}

CCSpriteSheetFrame readSpriteSheetFrame(CCDictionary* frameDict, int format)
{
    CCSpriteSheetFrame frame;
    if (format == 0) {
        readFormat0(frameDict, frame);
    } else if (format == 3) {
        readFormat3(frameDict, frame);
    } else {
        readFormat1or2(frameDict, format, frame);
    }
    return frame;
}

NS_CC_END

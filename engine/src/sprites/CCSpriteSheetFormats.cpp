/*
 * Turns one frame entry of a sprite sheet into a CCSpriteSheetFrame, from either of two sources.
 * Each readSpriteSheetFrame overload wraps its source in a small adapter offering text, has and
 * forEachListed, and passes it to the readFrame template, which picks the reader for the format.
 * The readers are written once against those three operations, so both sources go through the same
 * conversions. Nothing is kept between calls.
 */
#include "CCSpriteSheetFormats.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCNS.h"
#include "CCPlistReader.h"
#include "CCString.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

NS_CC_BEGIN

namespace {

// A frame's entry in its sheet's dictionary.
struct DictionaryFields
{
    // Borrowed for the length of one readSpriteSheetFrame call; the adapter neither retains nor
    // releases it.
    CCDictionary* dict;

    // valueForKey answers an empty string for a missing key, which is why the readers use the text
    // without a null test.
    const char* text(const char* key) const { return dict->valueForKey(key)->getCString(); }
    bool has(const char* key) const { return dict->objectForKey(key) != NULL; }
    template <class Take>
    void forEachListed(const char* key, Take take) const
    {
        // A missing key and a value of another type both become NULL here, and CCARRAY_FOREACH
        // makes no pass over a NULL array.
        CCArray* pList = dynamic_cast<CCArray*>(dict->objectForKey(key));
        CCObject* pItem = NULL;
        CCARRAY_FOREACH(pList, pItem)
        {
            if (CCString* pText = dynamic_cast<CCString*>(pItem)) take(pText->getCString());
        }
    }
};

// A frame's entry straight from its sheet's list.
struct TreeFields
{
    const CCPlistTree& tree;
    std::size_t index;

    const char* text(const char* key) const { return tree.textOf(index, key); }
    bool has(const char* key) const { return tree.find(index, key) != CCPlistTree::npos; }
    template <class Take>
    void forEachListed(const char* key, Take take) const
    {
        const std::size_t list = tree.find(index, key);
        if (list == CCPlistTree::npos || !tree[list].bArray) return;
        // The items follow their list directly, and end is the index just past a node and all it
        // contains. With a list at 10 ending at 14 and an item at 11 ending at 13, the loop visits
        // 11 and then 13, stepping over whatever is nested in 11.
        for (std::size_t item = list + 1; item < tree[list].end; item = tree[item].end) {
            if (tree[item].text) take(tree[item].text);
        }
    }
};

// The texts read as a sheet's dictionary reads its strings (CCString's conversions).
template <class Fields>
float floatFor(const Fields& fields, const char* key)
{
    // atof gives 0 for text that does not start with a number, so an empty text becomes 0.
    return static_cast<float>(std::atof(fields.text(key)));
}

template <class Fields>
int intFor(const Fields& fields, const char* key)
{
    return static_cast<int>(std::strtol(fields.text(key), NULL, 10));
}

template <class Fields>
bool boolFor(const Fields& fields, const char* key)
{
    const char* text = fields.text(key);
    // Just the empty text, "0" and lower-case "false" are false; "False" or "00" counts as true.
    return !(text[0] == '\0' || std::strcmp(text, "0") == 0 || std::strcmp(text, "false") == 0);
}

// x, y, width, height, offsetX, offsetY, originalWidth, originalHeight.
template <class Fields>
void readFormat0(const Fields& fields, CCSpriteSheetFrame& frame)
{
    frame.rect = CCRect(floatFor(fields, "x"), floatFor(fields, "y"), floatFor(fields, "width"),
                        floatFor(fields, "height"));
    frame.offset = CCPoint(floatFor(fields, "offsetX"), floatFor(fields, "offsetY"));
    // Some tools write negative original sizes.
    // Taken as floats: the magnitude of the smallest int does not fit an int.
    const float originalWidth = std::fabs(static_cast<float>(intFor(fields, "originalWidth")));
    const float originalHeight = std::fabs(static_cast<float>(intFor(fields, "originalHeight")));
    // Zero sizes are only logged: the frame is still returned with them. A width of "-64" has
    // become 64 by now and passes.
    if (originalWidth == 0 || originalHeight == 0) {
        CCLOG(
            "cocos2d: WARNING: originalWidth/Height not found on the CCSpriteFrame. AnchorPoint won't work "
            "as "
            "expected. Regenrate the .plist");
    }
    frame.originalSize = CCSize(originalWidth, originalHeight);
}

// frame, offset, sourceSize; rotated in format 2.
template <class Fields>
void readFormat1or2(const Fields& fields, int format, CCSpriteSheetFrame& frame)
{
    frame.rect = CCRectFromString(fields.text("frame"));
    // Format 1 has no rotation, so a "rotated" key in such a sheet is ignored.
    frame.rotated = format == 2 && boolFor(fields, "rotated");
    frame.offset = CCPointFromString(fields.text("offset"));
    frame.originalSize = CCSizeFromString(fields.text("sourceSize"));
}

// textureRect (origin), spriteSize, spriteOffset, spriteSourceSize, textureRotated, aliases.
template <class Fields>
void readFormat3(const Fields& fields, CCSpriteSheetFrame& frame)
{
    const CCRect textureRect = CCRectFromString(fields.text("textureRect"));
    CCSize spriteSize = CCSizeFromString(fields.text("spriteSize"));
    // Sheets without spriteSize keep the size in textureRect.
    if (!fields.has("spriteSize")) spriteSize = textureRect.size;
    // Only the origin comes from textureRect. With textureRect {{10,20},{40,30}} and spriteSize
    // {30,40} the result is x 10, y 20, width 30, height 40.
    frame.rect = CCRect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
    frame.rotated = boolFor(fields, "textureRotated");
    frame.offset = CCPointFromString(fields.text("spriteOffset"));
    frame.originalSize = CCSizeFromString(fields.text("spriteSourceSize"));
    fields.forEachListed("aliases", [&](const char* alias) {
        if (alias[0] != '\0') frame.aliases.push_back(alias);
    });
}

template <class Fields>
CCSpriteSheetFrame readFrame(const Fields& fields, int format)
{
    CCSpriteSheetFrame frame;
    if (format == 0) {
        readFormat0(fields, frame);
    } else if (format == 3) {
        readFormat3(fields, frame);
    } else {
        // Any number other than 0 and 3 lands here, so callers test isSupportedSpriteSheetFormat
        // before asking for a frame.
        readFormat1or2(fields, format, frame);
    }
    return frame;
}

}  // namespace

bool isSupportedSpriteSheetFormat(int format)
{
    return format >= 0 && format <= 3;
}

CCSpriteSheetFrame readSpriteSheetFrame(CCDictionary* frameDict, int format)
{
    return readFrame(DictionaryFields{frameDict}, format);
}

CCSpriteSheetFrame readSpriteSheetFrame(const CCPlistTree& sheet, std::size_t frame, int format)
{
    return readFrame(TreeFields{sheet, frame}, format);
}

NS_CC_END

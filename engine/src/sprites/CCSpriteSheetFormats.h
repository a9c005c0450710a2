#ifndef ENGINE_SPRITES_CCSPRITESHEETFORMATS_H
#define ENGINE_SPRITES_CCSPRITESHEETFORMATS_H

// One frame entry of a sprite-sheet property list, in the sheet formats 0 to 3.

#include "CCGeometry.h"

#include <cstddef>
#include <string>
#include <vector>

NS_CC_BEGIN

class CCDictionary;
class CCPlistTree;

struct CCSpriteSheetFrame
{
    CCRect rect;
    bool rotated = false;
    CCPoint offset;
    CCSize originalSize;
    // Other names of the frame (format 3).
    std::vector<std::string> aliases;
};

// True when the format is one of 0-3 (the frame values themselves are read leniently: missing keys are
// zeros).
bool isSupportedSpriteSheetFormat(int format);
CCSpriteSheetFrame readSpriteSheetFrame(CCDictionary* frameDict, int format);
// The same from the frame's <dict> at that index of a sheet's list, read without its dictionary.
CCSpriteSheetFrame readSpriteSheetFrame(const CCPlistTree& sheet, std::size_t frame, int format);

NS_CC_END

#endif

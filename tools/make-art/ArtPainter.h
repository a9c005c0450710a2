#ifndef TOOLS_MAKE_ART_ARTPAINTER_H
#define TOOLS_MAKE_ART_ARTPAINTER_H

// Draws one stand-in picture: a lettered tile, a widget state, a bar, a character map or a whole sprite
// sheet with a lettered tile per frame (turned a quarter clockwise where the sheet says so).

#include "CCGeometry.h"

#include <string>
#include <vector>

enum ArtKind
{
    kArtImage,
    kArtPanel,
    kArtButton,
    kArtButtonPressed,
    kArtButtonDisabled,
    kArtBox,
    kArtBoxSelected,
    kArtCross,
    kArtBar,
    kArtCharMap,
    kArtSheet,
};

struct ArtFrame
{
    std::string name;
    cocos2d::CCRect rect;
    bool rotated;
};

struct ArtRequest
{
    ArtKind kind = kArtImage;
    int width = 0;
    int height = 0;
    int itemWidth = 0;
    int itemHeight = 0;
    unsigned char firstChar = '0';
    // What the first cell of a character map shows instead of its character (a sign), when set.
    const char* firstGlyph = nullptr;
    std::vector<ArtFrame> frames;
};

// Writes the PNG, creating its folder; false when it cannot.
bool writeArt(const std::string& path, const ArtRequest& request);

#endif

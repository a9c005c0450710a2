#ifndef TOOLS_MAKE_ART_ARTPAINTER_H
#define TOOLS_MAKE_ART_ARTPAINTER_H

// Draws one stand-in picture: a muted tile, a widget state, a frame, a bar, a background, a character
// map or a whole sprite sheet with a picture per frame (turned a quarter clockwise where the sheet says
// so). Each picture's look comes from its name (ArtLook.h); no picture carries its file name.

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
    // A goods picture: a tile with a round emblem of the goods' colour in the middle, clear of the quality
    // frame over the edges and of the count in the corner; a currency's coin (its name in word).
    kArtGoods,
    // A picture that is a word (a level's "LV", an area's name): the word lettered whole on a small plate.
    kArtWord,
    kArtSheet,
    // A head picture of a hero, a king, a monster or a character: a bust of the name's colour.
    kArtHead,
    // An arena medal: a disc on a ribbon.
    kArtMedal,
    // A skill's icon: a tile with the skill's sign, the picture named in word drawn small in its middle.
    kArtSkill,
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
    // What a word picture spells, when it is not the picture's name (an area's name picture spells the name).
    std::string word;
    std::vector<ArtFrame> frames;
    // A sheet of a unit's skin: each frame is the unit standing or striking, drawn as a figure.
    bool figures = false;
};

// Writes the PNG, creating its folder; false when it cannot.
bool writeArt(const std::string& path, const ArtRequest& request);

#endif

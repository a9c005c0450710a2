#ifndef ENGINE_RENDER_CCGLYPHADVANCES_H
#define ENGINE_RENDER_CCGLYPHADVANCES_H

// The glyph that draws each character and the room it takes on its line, looked up in the fonts the
// first time the character is measured or drawn and kept for the process (the fonts do not change).
// The main font draws what it has, the fallback font what only it has (never printable ASCII); a
// character neither has takes the main font's missing-glyph mark at its width (half a font size, a
// hollow box, when there is no main font either). Combining marks take no room and are drawn on the
// letter before them; invisible characters take none and draw nothing. For the main thread.

#include "CCCharacterKinds.h"

#include <cstdint>

NS_CC_BEGIN

struct CCGlyph
{
    enum Source : unsigned char
    {
        kNoGlyph,
        kMainFont,
        kFallbackFont,
        kMissingGlyph,
    };

    // The advance as a share of the font size: 0 for marks and invisible characters.
    float share;
    // The glyph in its font's face (a font holds at most 65,535); 0, the main font's missing-glyph mark,
    // for kMissingGlyph.
    std::uint16_t index;
    Source source;
    // A mark no font draws is no mark: its missing-glyph box takes room as a letter's would.
    CCCharacterKind kind;
};

const CCGlyph& ccGlyphOf(unsigned int codePoint);

NS_CC_END

#endif

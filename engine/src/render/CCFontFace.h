#ifndef ENGINE_RENDER_CCFONTFACE_H
#define ENGINE_RENDER_CCFONTFACE_H

// The one font labels are drawn with: DejaVu Sans Mono, whose equal advances fit the text metric's
// half-size cells. Found through $ENGINE_FONT_FILE, then fontconfig, then the usual Debian paths; when
// none is there a log line says so and labels draw a box per character.

#include "CCPlatformMacros.h"

#include <string>

typedef struct FT_FaceRec_* FT_Face;

NS_CC_BEGIN

class CCFontFace
{
public:
    // Loaded on first use and kept for the process (fonts do not change between engine resets).
    static CCFontFace* shared();

    // NULL when no font could be loaded.
    FT_Face face() const { return m_face; }
    const std::string& path() const { return m_strPath; }

    // Chooses the size glyphs are drawn at for a font size of the metric; the widest glyph then fits in
    // half that size. Returns the ascender and the descender (negative) in pixels at that size.
    bool selectSize(float fontSize, float& ascender, float& descender);

private:
    CCFontFace();
    ~CCFontFace();

    void* m_library;
    FT_Face m_face;
    std::string m_strPath;
};

// The font file the lookup finds, "" when there is none.
std::string findFontFile();

NS_CC_END

#endif

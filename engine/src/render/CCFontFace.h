#ifndef ENGINE_RENDER_CCFONTFACE_H
#define ENGINE_RENDER_CCFONTFACE_H

// The fonts labels are drawn with. The main one is DejaVu Sans Mono, drawn at the size where its advance
// (the same for every glyph of it) is half the font size; it is found through $ENGINE_FONT_FILE, then the
// usual Debian paths, then fontconfig. Characters it lacks (Chinese, Japanese, Korean) are drawn with a
// fallback font that has them, at the size where its em is the font size (so an ideograph advances by
// the font size), found through $ENGINE_FALLBACK_FONT_FILE, then the usual Debian paths, then
// fontconfig. When a font is missing a log line says so and its characters draw a box each.

#include "CCPlatformMacros.h"

#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

NS_CC_BEGIN

// A font file and the face in it (a collection holds several).
struct CCFontFile
{
    std::string path;
    int index = 0;
};

class CCFontFace
{
public:
    // Loaded on first use and kept for the process (fonts do not change between engine resets).
    static CCFontFace* shared();
    // Loaded when the main font first lacks a character, so a run that shows none does not look for it.
    static CCFontFace* fallback();

    // NULL when no font could be loaded.
    FT_Face face() const { return m_face; }
    const std::string& path() const { return m_strPath; }

    // Chooses the size glyphs are drawn at for a font size of the metric (the main font's widest glyph
    // then advances by half that size, the fallback's em is a whole one). Returns the ascender and the
    // descender (negative) in pixels at that size.
    bool selectSize(float fontSize, float& ascender, float& descender);
    // The glyph's advance at that size as a share of the font size, read from the font's own units (so
    // the same at every size); half a font size when there is no face or the glyph cannot be read.
    float advanceShare(unsigned int glyphIndex) const;

private:
    CCFontFace(const CCFontFile& file, bool bHalfCells, const char* pszMissing);
    ~CCFontFace();

    void* m_library;
    FT_Face m_face;
    std::string m_strPath;
    bool m_bHalfCells;
};

// The main font file the lookup finds, "" when there is none.
std::string findFontFile();

// Where to look for a font that has a character: a file named by an environment variable, known files,
// then fontconfig's best match for a pattern. The first that holds a glyph for the character wins.
struct CCFontLookup
{
    const char* environmentVariable;
    const char* fontconfigPattern;
    std::vector<std::string> knownPaths;
    unsigned int codePoint;
};

// How many look-ups (findFontFile and findFontCovering) the process has made so far: each costs a
// fontconfig start-up, so drawing a text must not make one once the fonts are loaded.
unsigned int fontLookupCount();

// The fallback font's lookup: one with the common Chinese characters.
CCFontLookup fallbackFontLookup();
// The font file the lookup finds, an empty path when none has the character.
CCFontFile findFontCovering(const CCFontLookup& lookup);

NS_CC_END

#endif

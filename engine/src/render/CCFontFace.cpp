#include "CCFontFace.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sys/stat.h>

NS_CC_BEGIN

namespace {

const char* const kFamily = "DejaVu Sans Mono";
std::atomic<unsigned int> g_lookups(0);
// A fallback glyph's em as a share of the font size: an ideograph, one em wide, advances by the font size.
const double kWideGlyphEm = 1.0;
// No glyph advances by more than this many font sizes, whatever a broken font says.
const double kMostAdvanceShare = 4.0;
const char* const kKnownPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
    "/usr/share/fonts/dejavu/DejaVuSansMono.ttf",
};

bool isFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the face in the file draws the character: a file that is no font, or lacks it, does not.
bool holdsGlyph(const CCFontFile& file, unsigned int codePoint)
{
    FT_Library library = NULL;
    if (drawLibs().FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = NULL;
    bool bHolds = false;
    if (drawLibs().FT_New_Face(library, file.path.c_str(), file.index, &face) == 0) {
        bHolds = drawLibs().FT_Get_Char_Index(face, codePoint) != 0;
        drawLibs().FT_Done_Face(face);
    }
    drawLibs().FT_Done_FreeType(library);
    return bHolds;
}

// Fontconfig's best match for the pattern, and the family it belongs to.
CCFontFile fontconfigBest(const char* pattern, std::string* pFamily = NULL)
{
    CCFontFile found;
    // A configuration of our own, dropped afterwards, so nothing of fontconfig stays behind.
    FcConfig* config = drawLibs().FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* query = drawLibs().FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (query) {
        drawLibs().FcConfigSubstitute(config, query, FcMatchPattern);
        drawLibs().FcDefaultSubstitute(query);
        FcResult result = FcResultNoMatch;
        FcPattern* match = drawLibs().FcFontMatch(config, query, &result);
        if (match) {
            FcChar8* file = NULL;
            FcChar8* family = NULL;
            int index = 0;
            if (drawLibs().FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                found.path = reinterpret_cast<const char*>(file);
                if (drawLibs().FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
            }
            if (pFamily && drawLibs().FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
                *pFamily = reinterpret_cast<const char*>(family);
            drawLibs().FcPatternDestroy(match);
        }
        drawLibs().FcPatternDestroy(query);
    }
    drawLibs().FcConfigDestroy(config);
    return found;
}

// Only the family asked for: another font would draw wider glyphs than the cells.
std::string fontconfigMatch()
{
    std::string family;
    const CCFontFile file = fontconfigBest(kFamily, &family);
    return family == kFamily ? file.path : std::string();
}

}  // namespace

std::string findFontFile()
{
    g_lookups.fetch_add(1, std::memory_order_relaxed);
    const char* chosen = std::getenv("ENGINE_FONT_FILE");
    if (chosen && isFile(chosen)) return chosen;
    if (chosen && *chosen) CCLOG("cocos2d: CCFontFace: ENGINE_FONT_FILE %s is no file; looking further", chosen);
    // The usual files first: one costs a status read, where fontconfig's start reads its whole
    // configuration and font cache (over 10 ms, on the first frame that draws a text).
    for (const char* path : kKnownPaths) {
        if (isFile(path)) return path;
    }
    const std::string matched = fontconfigMatch();
    return isFile(matched) ? matched : std::string();
}

CCFontLookup fallbackFontLookup()
{
    CCFontLookup lookup;
    lookup.environmentVariable = "ENGINE_FALLBACK_FONT_FILE";
    lookup.fontconfigPattern = ":lang=zh-cn";
    lookup.knownPaths = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
    // The character "one", in every Chinese font.
    lookup.codePoint = 0x4E00;
    return lookup;
}

CCFontFile findFontCovering(const CCFontLookup& lookup)
{
    g_lookups.fetch_add(1, std::memory_order_relaxed);
    const auto covers = [&lookup](const CCFontFile& file) {
        return isFile(file.path) && holdsGlyph(file, lookup.codePoint);
    };
    const char* chosen = lookup.environmentVariable ? std::getenv(lookup.environmentVariable) : NULL;
    if (chosen && *chosen) {
        CCFontFile file;
        file.path = chosen;
        if (covers(file)) return file;
        CCLOG("cocos2d: CCFontFace: %s %s is no font with the character U+%04X; looking further",
              lookup.environmentVariable, chosen, lookup.codePoint);
    }
    // Known files before fontconfig, as for the main font.
    for (const std::string& path : lookup.knownPaths) {
        CCFontFile file;
        file.path = path;
        if (covers(file)) return file;
    }
    if (lookup.fontconfigPattern) {
        const CCFontFile matched = fontconfigBest(lookup.fontconfigPattern);
        if (covers(matched)) return matched;
    }
    return CCFontFile();
}

unsigned int fontLookupCount()
{
    return g_lookups.load(std::memory_order_relaxed);
}

CCFontFace* CCFontFace::shared()
{
    // The look-up starts fontconfig and reads its whole configuration (over 10 ms): it runs inside the
    // static's initialiser, so only the first call pays it.
    static CCFontFace s_face(CCFontFile{findFontFile(), 0}, true,
                             "no DejaVu Sans Mono font found (Debian package fonts-dejavu-core, or set "
                             "ENGINE_FONT_FILE); labels draw a box per character");
    return &s_face;
}

CCFontFace* CCFontFace::fallback()
{
    static CCFontFace s_face(findFontCovering(fallbackFontLookup()), false,
                             "error: no font for Chinese, Japanese or Korean characters found (Debian package "
                             "fonts-wqy-microhei, or set ENGINE_FALLBACK_FONT_FILE); they draw a box each");
    return &s_face;
}

CCFontFace::CCFontFace(const CCFontFile& file, bool bHalfCells, const char* pszMissing)
    : m_library(NULL), m_face(NULL), m_strPath(file.path), m_bHalfCells(bHalfCells)
{
    if (m_strPath.empty()) {
        CCLOG("cocos2d: CCFontFace: %s", pszMissing);
        return;
    }
    FT_Library library = NULL;
    if (drawLibs().FT_Init_FreeType(&library) != 0) {
        CCLOG("cocos2d: CCFontFace: FreeType did not start; labels draw a box per character");
        return;
    }
    m_library = library;
    if (drawLibs().FT_New_Face(library, m_strPath.c_str(), file.index, &m_face) != 0 || !m_face->max_advance_width ||
        !m_face->units_per_EM) {
        CCLOG("cocos2d: CCFontFace: cannot load the font %s; its characters draw a box each", m_strPath.c_str());
        if (m_face) drawLibs().FT_Done_Face(m_face);
        m_face = NULL;
    }
}

CCFontFace::~CCFontFace()
{
    if (m_face) drawLibs().FT_Done_Face(m_face);
    if (m_library) drawLibs().FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

bool CCFontFace::selectSize(float fontSize, float& ascender, float& descender)
{
    if (!m_face || !(fontSize > 0)) return false;
    // The main font's widest advance takes half the font size; the fallback's em takes a whole one, and
    // its ascender and descender together still fit the line's height.
    const double em = m_bHalfCells ? fontSize * 0.5 * m_face->units_per_EM / m_face->max_advance_width
                                   : fontSize * kWideGlyphEm;
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::floor(em * 64.0));
    if (size <= 0 || drawLibs().FT_Set_Char_Size(m_face, 0, size, 72, 72) != 0) return false;
    ascender = static_cast<float>(m_face->size->metrics.ascender) / 64.0f;
    descender = static_cast<float>(m_face->size->metrics.descender) / 64.0f;
    return true;
}

float CCFontFace::advanceShare(unsigned int glyphIndex) const
{
    if (!m_face || drawLibs().FT_Load_Glyph(m_face, glyphIndex, FT_LOAD_NO_SCALE) != 0) return 0.5f;
    // Unscaled, the advance is in the font's units.
    const double units = static_cast<double>(m_face->glyph->advance.x);
    const double share = m_bHalfCells ? 0.5 * units / m_face->max_advance_width
                                      : kWideGlyphEm * units / m_face->units_per_EM;
    return static_cast<float>(share > 0 ? std::min(share, kMostAdvanceShare) : 0.0);
}

NS_CC_END

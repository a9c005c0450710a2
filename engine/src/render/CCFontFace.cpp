#include "CCFontFace.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"

#include <cmath>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sys/stat.h>

NS_CC_BEGIN

namespace {

const char* const kFamily = "DejaVu Sans Mono";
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

// Only the family asked for: another font would draw wider glyphs than the cells.
std::string fontconfigMatch()
{
    // A configuration of our own, dropped afterwards, so nothing of fontconfig stays behind.
    FcConfig* config = drawLibs().FcInitLoadConfigAndFonts();
    if (!config) return std::string();
    std::string found;
    FcPattern* pattern = drawLibs().FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    drawLibs().FcConfigSubstitute(config, pattern, FcMatchPattern);
    drawLibs().FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = drawLibs().FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* family = NULL;
        FcChar8* file = NULL;
        if (drawLibs().FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            drawLibs().FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)) == kFamily) {
            found = reinterpret_cast<const char*>(file);
        }
        drawLibs().FcPatternDestroy(match);
    }
    drawLibs().FcPatternDestroy(pattern);
    drawLibs().FcConfigDestroy(config);
    return found;
}

}  // namespace

std::string findFontFile()
{
    const char* chosen = std::getenv("ENGINE_FONT_FILE");
    if (chosen && isFile(chosen)) return chosen;
    if (chosen && *chosen) CCLOG("cocos2d: CCFontFace: ENGINE_FONT_FILE %s is no file; looking further", chosen);
    const std::string matched = fontconfigMatch();
    if (isFile(matched)) return matched;
    for (const char* path : kKnownPaths) {
        if (isFile(path)) return path;
    }
    return std::string();
}

CCFontFace* CCFontFace::shared()
{
    static CCFontFace s_face;
    return &s_face;
}

CCFontFace::CCFontFace() : m_library(NULL), m_face(NULL)
{
    m_strPath = findFontFile();
    if (m_strPath.empty()) {
        CCLOG("cocos2d: CCFontFace: no %s font found (Debian package fonts-dejavu-core, or set "
              "ENGINE_FONT_FILE); labels draw a box per character",
              kFamily);
        return;
    }
    FT_Library library = NULL;
    if (drawLibs().FT_Init_FreeType(&library) != 0) {
        CCLOG("cocos2d: CCFontFace: FreeType did not start; labels draw a box per character");
        return;
    }
    m_library = library;
    if (drawLibs().FT_New_Face(library, m_strPath.c_str(), 0, &m_face) != 0 || !m_face->max_advance_width) {
        CCLOG("cocos2d: CCFontFace: cannot load the font %s; labels draw a box per character",
              m_strPath.c_str());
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
    const double em = fontSize * 0.5 * m_face->units_per_EM / m_face->max_advance_width;
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::floor(em * 64.0));
    if (size <= 0 || drawLibs().FT_Set_Char_Size(m_face, 0, size, 72, 72) != 0) return false;
    ascender = static_cast<float>(m_face->size->metrics.ascender) / 64.0f;
    descender = static_cast<float>(m_face->size->metrics.descender) / 64.0f;
    return true;
}

NS_CC_END

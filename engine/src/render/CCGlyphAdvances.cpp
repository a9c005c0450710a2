#include "CCGlyphAdvances.h"

#include "CCDrawingLibraries.h"

#include "CCFontFace.h"
#include "ccUTF8.h"

#include <memory>

NS_CC_BEGIN

namespace {

const unsigned int kGlyphPageBits = 8;
const unsigned int kGlyphPageSize = 1u << kGlyphPageBits;
const unsigned int kGlyphCodePoints = 0x110000;

CCGlyph lookUpGlyph(unsigned int codePoint)
{
    CCGlyph glyph = {0.0f, 0, CCGlyph::kNoGlyph, ccCharacterKind(codePoint)};
    if (glyph.kind == kCCCharacterInvisible) return glyph;
    CCFontFace* primary = CCFontFace::shared();
    const auto find = [&glyph, codePoint](CCFontFace* font, CCGlyph::Source source) {
        const FT_UInt index = font->face() ? drawLibs().FT_Get_Char_Index(font->face(), codePoint) : 0;
        if (index == 0 || index > 0xFFFF) return false;
        glyph.index = static_cast<std::uint16_t>(index);
        glyph.source = source;
        glyph.share = font->advanceShare(index);
        return true;
    };
    if (!find(primary, CCGlyph::kMainFont) && codePoint > 0x7E) find(CCFontFace::fallback(), CCGlyph::kFallbackFont);
    if (glyph.source == CCGlyph::kNoGlyph) {
        glyph.source = CCGlyph::kMissingGlyph;
        glyph.index = 0;
        glyph.share = primary->advanceShare(0);
        glyph.kind = kCCCharacterSpacing;
    }
    if (glyph.kind == kCCCharacterMark) glyph.share = 0.0f;
    return glyph;
}

// Pages of 256 code points, each made when one of its characters is first asked for: a text touches a
// few pages, and finding a character's glyph costs two indexings.
class GlyphPages
{
public:
    const CCGlyph& glyphOf(unsigned int codePoint)
    {
        if (codePoint >= kGlyphCodePoints) codePoint = kCCReplacementCharacter;
        // The planes no font here draws (nothing is assigned in 4 to 13, 15 and 16 are for private use)
        // share one page: a text that walks through them costs no memory for each of their pages.
        if ((codePoint >= 0x40000 && codePoint < 0xE0000) || codePoint >= 0xF0000) codePoint = 0x40000;
        std::unique_ptr<Page>& page = m_pages[codePoint >> kGlyphPageBits];
        if (!page) page.reset(new Page());
        const unsigned int slot = codePoint & (kGlyphPageSize - 1);
        if (!page->known[slot]) {
            page->glyphs[slot] = lookUpGlyph(codePoint);
            page->known[slot] = true;
        }
        return page->glyphs[slot];
    }

private:
    struct Page
    {
        CCGlyph glyphs[kGlyphPageSize];
        bool known[kGlyphPageSize] = {};
    };
    std::unique_ptr<Page> m_pages[kGlyphCodePoints >> kGlyphPageBits];
};

}  // namespace

const CCGlyph& ccGlyphOf(unsigned int codePoint)
{
    // Never destroyed: text may be measured while the process ends.
    static GlyphPages* s_pPages = new GlyphPages();
    return s_pPages->glyphOf(codePoint);
}

NS_CC_END

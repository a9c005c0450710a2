#include "CCTextRaster.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"
#include "CCFontFace.h"
#include "CCTextMetrics.h"
#include "ccUTF8.h"

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <ft2build.h>
#include FT_FREETYPE_H

NS_CC_BEGIN

namespace {

const int kMaxTextSide = 4096;

struct Canvas
{
    unsigned char* data;
    int width;
    int height;
    int stride;

    void add(int x, int y, unsigned int value)
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        unsigned char& pixel = data[static_cast<size_t>(y) * stride + x];
        const unsigned int sum = pixel + value;
        pixel = static_cast<unsigned char>(sum > 255 ? 255 : sum);
    }
};

// The mark of a character the font lacks (or of every character without a font): a hollow box inside
// its cell.
void drawMissingGlyph(Canvas& canvas, int left, int top, int width, int height)
{
    const int inset = width > 4 ? 1 : 0;
    const int x0 = left + inset;
    const int x1 = left + width - 1 - inset;
    const int y0 = top + inset;
    const int y1 = top + height - 1 - inset;
    if (x1 <= x0 || y1 <= y0) return;
    for (int x = x0; x <= x1; ++x) {
        canvas.add(x, y0, 255);
        canvas.add(x, y1, 255);
    }
    for (int y = y0 + 1; y < y1; ++y) {
        canvas.add(x0, y, 255);
        canvas.add(x1, y, 255);
    }
}

void drawGlyph(Canvas& canvas, FT_Face face, FT_UInt index, float cellLeft, float cellWidth, float baseline)
{
    if (drawLibs().FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    // Centred in its cell, on whole pixels so the same text always lands on the same pixels.
    const float glyphAdvance = static_cast<float>(slot->advance.x) / 64.0f;
    const int penX = static_cast<int>(std::floor(cellLeft + (cellWidth - glyphAdvance) / 2.0f + 0.5f));
    const int penY = static_cast<int>(std::floor(baseline + 0.5f));
    const int left = penX + slot->bitmap_left;
    const int top = penY - slot->bitmap_top;
    for (unsigned int row = 0; row < bitmap.rows; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned int column = 0; column < bitmap.width; ++column) {
            if (source[column]) canvas.add(left + static_cast<int>(column), top + static_cast<int>(row), source[column]);
        }
    }
}

// The fallback font's glyphs for the wide characters the main font lacks, sized for one text block. The
// font is asked for only when such a character comes, so text without one never loads it.
class FallbackGlyphs
{
public:
    // A negative baseline: none given by the main font, so the fallback's own extent is centred.
    FallbackGlyphs(float fontSize, float lineHeight, float baselineInLine)
        : m_fontSize(fontSize), m_lineHeight(lineHeight), m_baselineInLine(baselineInLine)
    {
    }

    // 0 for a character the fallback cannot draw, and for printable ASCII, which takes a half cell.
    FT_UInt indexOf(unsigned int codePoint)
    {
        if (codePoint <= 0x7E) return 0;
        if (!m_bSized) size();
        return m_face ? drawLibs().FT_Get_Char_Index(m_face, codePoint) : 0;
    }

    FT_Face face() const { return m_face; }
    float baselineInLine() const { return m_baselineInLine; }

private:
    void size()
    {
        m_bSized = true;
        CCFontFace* font = CCFontFace::fallback();
        float ascender = 0;
        float descender = 0;
        if (!font->selectSize(m_fontSize, ascender, descender)) return;
        m_face = font->face();
        if (m_baselineInLine < 0) m_baselineInLine = (m_lineHeight - (ascender - descender)) / 2.0f + ascender;
    }

    float m_fontSize;
    float m_lineHeight;
    float m_baselineInLine;
    bool m_bSized = false;
    FT_Face m_face = NULL;
};

float alignedOffset(float space, float used, int alignment)
{
    // 0 is left or top, 1 centre, 2 right or bottom, as both enums count.
    if (alignment == 1) return (space - used) / 2.0f;
    if (alignment == 2) return space - used;
    return 0.0f;
}

}  // namespace

std::string textPictureKey(const char* text, std::size_t length, float wrapWidth, const CCTextBlock& block)
{
    // The numbers' bytes as they stand (formatting them had cost a label's paint more than its look-up).
    const float sizes[] = {block.fontSize, wrapWidth, block.box.width, block.box.height};
    const std::uint32_t alignments[] = {static_cast<std::uint32_t>(block.hAlignment),
                                        static_cast<std::uint32_t>(block.vAlignment)};
    std::string out;
    out.reserve(sizeof(sizes) + sizeof(alignments) + length);
    out.append(reinterpret_cast<const char*>(sizes), sizeof(sizes));
    out.append(reinterpret_cast<const char*>(alignments), sizeof(alignments));
    out.append(text, length);
    return out;
}

cairo_surface_t* rasterizeText(const CCTextBlock& block)
{
    // A box from broken data may be huge (or not a number): the picture keeps to a bounded size and the
    // text beyond it is not drawn.
    const auto side = [](float length) {
        if (!(length > 0)) return 0;
        return length >= kMaxTextSide ? kMaxTextSide : static_cast<int>(std::ceil(length));
    };
    const int width = side(block.box.width);
    const int height = side(block.box.height);
    if (width == kMaxTextSide || height == kMaxTextSide) {
        CCLOG("cocos2d: text box %gx%g cut to %dx%d pixels for drawing", block.box.width, block.box.height, width,
              height);
    }
    cairo_surface_t* surface = drawLibs().cairo_image_surface_create(CAIRO_FORMAT_A8, width > 0 ? width : 0,
                                                                     height > 0 ? height : 0);
    if (width <= 0 || height <= 0 || block.lines.empty()) return surface;
    drawLibs().cairo_surface_flush(surface);
    Canvas canvas = {drawLibs().cairo_image_surface_get_data(surface), width, height,
                     drawLibs().cairo_image_surface_get_stride(surface)};

    CCFontFace* font = CCFontFace::shared();
    float ascender = 0;
    float descender = 0;
    FT_Face face = font->selectSize(block.fontSize, ascender, descender) ? font->face() : NULL;
    const CCTextMetrics* metrics = getTextMetrics();
    const float lineHeight = metrics->lineHeight(block.fontSize);
    const float textHeight = lineHeight * static_cast<float>(block.lines.size());
    float lineTop = alignedOffset(block.box.height, textHeight, block.vAlignment);
    // The glyphs' extent sits in the middle of the line.
    const float baselineInLine = (lineHeight - (ascender - descender)) / 2.0f + ascender;
    FallbackGlyphs fallback(block.fontSize, lineHeight, face ? baselineInLine : -1.0f);

    for (const std::string& line : block.lines) {
        float x = alignedOffset(block.box.width, ccTextWidth(line, block.fontSize), block.hAlignment);
        for (const CCUtf8Char& ch : ccUtf8Decode(line)) {
            const float advance = metrics->advance(ch.codePoint, block.fontSize);
            if (advance > 0 && ch.codePoint != ' ' && ch.codePoint != 0x3000) {
                const FT_UInt index = face ? drawLibs().FT_Get_Char_Index(face, ch.codePoint) : 0;
                FT_UInt wideIndex = 0;
                if (index) {
                    drawGlyph(canvas, face, index, x, advance, lineTop + baselineInLine);
                } else if ((wideIndex = fallback.indexOf(ch.codePoint)) != 0) {
                    drawGlyph(canvas, fallback.face(), wideIndex, x, advance, lineTop + fallback.baselineInLine());
                } else {
                    drawMissingGlyph(canvas, static_cast<int>(std::floor(x + 0.5f)),
                                     static_cast<int>(std::floor(lineTop + lineHeight * 0.1f + 0.5f)),
                                     static_cast<int>(std::floor(advance)),
                                     static_cast<int>(std::floor(lineHeight * 0.8f)));
                }
            }
            x += advance;
        }
        lineTop += lineHeight;
    }
    drawLibs().cairo_surface_mark_dirty(surface);
    return surface;
}

NS_CC_END

#include "CCTextRaster.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"
#include "CCFontFace.h"
#include "CCGlyphAdvances.h"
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

// The glyph with its advance centred in its cell, on whole pixels so the same text always lands on the
// same pixels. A glyph without advance (a proportional font's combining mark, drawn to the left of its
// pen) stands with its pen at the cell's end.
void drawGlyph(Canvas& canvas, FT_Face face, FT_UInt index, float cellLeft, float cellWidth, float baseline)
{
    if (drawLibs().FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const float glyphAdvance = static_cast<float>(slot->advance.x) / 64.0f;
    const float pen = glyphAdvance > 0 ? cellLeft + (cellWidth - glyphAdvance) / 2.0f : cellLeft + cellWidth;
    const int penX = static_cast<int>(std::floor(pen + 0.5f));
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

// The fallback font sized for one text block. It is sized only when one of its glyphs comes, so text
// without one never sizes it.
class FallbackGlyphs
{
public:
    // A negative baseline: none given by the main font, so the fallback's own extent is centred.
    FallbackGlyphs(float fontSize, float lineHeight, float baselineInLine)
        : m_fontSize(fontSize), m_lineHeight(lineHeight), m_baselineInLine(baselineInLine)
    {
    }

    // NULL when the fallback font cannot be sized.
    FT_Face face()
    {
        if (!m_bSized) size();
        return m_face;
    }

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

// Where the glyphs of one line are drawn, and the letter the marks after it stand on.
struct LineGlyphs
{
    Canvas& canvas;
    FT_Face face;
    FallbackGlyphs& fallback;
    float lineTop;
    float lineHeight;
    float baselineInLine;
    float baseLeft;
    float baseWidth;

    // A letter that draws nothing (a space) is still what the marks after it stand on.
    void skip(float x, float advance)
    {
        baseLeft = x;
        baseWidth = advance;
    }

    void draw(const CCGlyph& glyph, float x, float advance)
    {
        const bool mark = glyph.kind == kCCCharacterMark;
        // A mark at the start of a line stands on an empty letter where it is.
        const float cellLeft = mark ? baseLeft : x;
        const float cellWidth = mark ? baseWidth : advance;
        if (!mark) skip(x, advance);
        if (glyph.source == CCGlyph::kFallbackFont) {
            if (FT_Face wide = fallback.face())
                drawGlyph(canvas, wide, glyph.index, cellLeft, cellWidth, lineTop + fallback.baselineInLine());
        } else if (face) {
            // The main font's glyph, or its missing-glyph mark (glyph 0).
            drawGlyph(canvas, face, glyph.index, cellLeft, cellWidth, lineTop + baselineInLine);
        } else {
            // No main font: a hollow box marks every character.
            drawMissingGlyph(canvas, static_cast<int>(std::floor(cellLeft + 0.5f)),
                             static_cast<int>(std::floor(lineTop + lineHeight * 0.1f + 0.5f)),
                             static_cast<int>(std::floor(cellWidth)), static_cast<int>(std::floor(lineHeight * 0.8f)));
        }
    }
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
        LineGlyphs glyphs = {canvas, face, fallback, lineTop, lineHeight, baselineInLine, x, 0.0f};
        for (const CCUtf8Char& ch : ccUtf8Decode(line)) {
            const float advance = metrics->advance(ch.codePoint, block.fontSize);
            if (ch.codePoint == ' ' || ch.codePoint == 0x3000) {
                glyphs.skip(x, advance);
            } else {
                const CCGlyph& glyph = ccGlyphOf(ch.codePoint);
                if (glyph.source != CCGlyph::kNoGlyph) glyphs.draw(glyph, x, advance);
            }
            x += advance;
        }
        lineTop += lineHeight;
    }
    drawLibs().cairo_surface_mark_dirty(surface);
    return surface;
}

NS_CC_END

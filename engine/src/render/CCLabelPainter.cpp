// Painter of text labels: the text's picture from the cache (drawn on a miss), tinted and placed on the
// label's box.

#include "CCDrawingLibraries.h"
#include "CCLabelTTF.h"
#include "CCNodePainters.h"
#include "CCPaintHelpers.h"
#include "CCRenderCaches.h"
#include "CCTextRaster.h"

#include <cairo.h>
#include <cmath>
#include <cstring>

NS_CC_BEGIN

void paintLabelTTF(CCOffscreenRenderer& renderer, CCNode* node)
{
    CCLabelTTF* label = static_cast<CCLabelTTF*>(node);
    const CCSize& size = label->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    if (renderer.isDigesting()) {
        // The text's picture follows from the string, its size, the width it wraps at and its alignment
        // (the box is the fill's): these stand for it, so a digest neither breaks the text into lines nor
        // builds the picture's key, which took a label more than the rest of its digest.
        renderer.digestRectFill(CCRect(0, 0, size.width, size.height));
        const char* text = label->getString();
        const std::size_t length = text ? std::strlen(text) : 0;
        const float layout[] = {label->getFontSize(), label->getDimensions().width,
                                static_cast<float>(label->getHorizontalAlignment()),
                                static_cast<float>(label->getVerticalAlignment()), static_cast<float>(length)};
        renderer.digest(layout, sizeof(layout));
        renderer.digest(text, length);
        const ccColor3B& shown = label->getDisplayedColor();
        const ccColor3B& fill = label->getFontFillColor();
        const ccBlendFunc blend = label->getBlendFunc();
        const unsigned int look[] = {shown.r, shown.g, shown.b, fill.r, fill.g, fill.b, label->getDisplayedOpacity(),
                                     blend.src, blend.dst};
        renderer.digest(look, sizeof(look));
        return;
    }
    CCTextBlock block;
    block.fontSize = label->getFontSize();
    block.box = size;
    block.hAlignment = label->getHorizontalAlignment();
    block.vAlignment = label->getVerticalAlignment();
    const char* string = label->getString();
    const std::string key =
        textPictureKey(string, string ? std::strlen(string) : 0, label->getDimensions().width, block);
    CCRenderCaches* caches = CCRenderCaches::sharedRenderCaches();
    cairo_surface_t* text = caches->findText(key);
    if (!text) {
        // The lines follow from the string, its size and the width it wraps at, which the key holds.
        block.lines = label->getLines();
        text = rasterizeText(block);
        caches->keepText(key, text);
    }

    // Row 0 of the picture is the top of the box. On an unscaled, unturned node the picture is moved to
    // whole pixels so glyphs stay sharp; the clip keeps them inside the box either way.
    cairo_t* cr = renderer.context();
    cairo_matrix_t toPicture;
    drawLibs().cairo_matrix_init(&toPicture, 1, 0, 0, -1, 0, size.height);
    cairo_matrix_t current;
    drawLibs().cairo_get_matrix(cr, &current);
    if (current.xx == 1 && current.yy == -1 && current.xy == 0 && current.yx == 0) {
        const double top = current.y0 - size.height;
        toPicture.x0 -= std::floor(current.x0 + 0.5) - current.x0;
        toPicture.y0 -= std::floor(top + 0.5) - top;
    }
    cairo_pattern_t* mask = drawLibs().cairo_pattern_create_for_surface(text);
    drawLibs().cairo_pattern_set_matrix(mask, &toPicture);
    drawLibs().cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);

    const ccColor3B& shown = label->getDisplayedColor();
    const ccColor3B& fill = label->getFontFillColor();
    const ccColor4F color = ccc4f(shown.r * fill.r / 65025.0f, shown.g * fill.g / 65025.0f,
                                  shown.b * fill.b / 65025.0f, label->getDisplayedOpacity() / 255.0f);
    const ccBlendFunc blend = label->getBlendFunc();
    const CCRect box(0, 0, size.width, size.height);
    renderer.fillMasked([&box](cairo_t* cr) { addRectPath(cr, box); }, color, mask,
                        CCOffscreenRenderer::blendFor(blend.src, blend.dst));
    drawLibs().cairo_pattern_destroy(mask);
}

NS_CC_END

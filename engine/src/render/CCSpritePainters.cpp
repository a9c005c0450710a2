// Painters of the texture-showing nodes: sprites, scale-9 sprites, progress timers and atlas labels.

#include "CCConsole.h"
#include "CCDrawingLibraries.h"
#include "CCLabelAtlas.h"
#include "CCNodePainters.h"
#include "CCPaintHelpers.h"
#include "CCProgressTimer.h"
#include "CCRenderCaches.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <vector>

NS_CC_BEGIN

namespace {

// Where a sprite's picture lies in its own space: the rectangle's size, moved by the frame's trim offset
// (mirrored with the flips) from the middle of the content size.
CCRect spriteQuad(CCSprite* sprite)
{
    const CCRect& rect = sprite->getTextureRect();
    const CCSize& size = sprite->getContentSize();
    CCPoint offset = sprite->getOffsetPosition();
    if (sprite->isFlipX()) offset.x = -offset.x;
    if (sprite->isFlipY()) offset.y = -offset.y;
    return CCRect(offset.x + (size.width - rect.size.width) / 2, offset.y + (size.height - rect.size.height) / 2,
                  rect.size.width, rect.size.height);
}

CCTextureRegion spriteRegion(CCSprite* sprite)
{
    CCTextureRegion region = {sprite->getTexture(), sprite->getTextureRect(), sprite->isTextureRectRotated()};
    return region;
}

CCImageLook spriteLook(CCSprite* sprite, CCNode* shownBy)
{
    CCImageLook look = lookOf(shownBy);
    look.flipX = sprite->isFlipX();
    look.flipY = sprite->isFlipY();
    const ccBlendFunc blend = sprite->getBlendFunc();
    look.blend = CCOffscreenRenderer::blendFor(blend.src, blend.dst);
    return look;
}

// One axis of a scale-9 image: the picture's three spans (start cap, middle, end cap) and how long each
// is drawn. Caps keep their size and shrink together when the target is shorter than both.
struct NineSpans
{
    float source[3];
    float target[3];
};

NineSpans nineSpans(float pictureLength, float capStart, float capMiddle, float targetLength)
{
    NineSpans spans;
    spans.source[0] = std::max(0.0f, std::min(capStart, pictureLength));
    spans.source[1] = std::max(0.0f, std::min(capMiddle, pictureLength - spans.source[0]));
    spans.source[2] = pictureLength - spans.source[0] - spans.source[1];
    const float caps = spans.source[0] + spans.source[2];
    if (targetLength >= caps) {
        spans.target[0] = spans.source[0];
        spans.target[2] = spans.source[2];
        spans.target[1] = targetLength - caps;
    } else {
        const float shrink = caps > 0 ? targetLength / caps : 0.0f;
        spans.target[0] = spans.source[0] * shrink;
        spans.target[2] = spans.source[2] * shrink;
        spans.target[1] = 0;
    }
    return spans;
}

// The bar's shown part in fractions of the size: around the midpoint, growing along the change rate.
void barRange(CCProgressTimer* timer, CCPoint& low, CCPoint& high)
{
    const float alpha = timer->getPercentage() / 100.0f;
    const CCPoint& rate = timer->getBarChangeRate();
    const CCPoint& mid = timer->getMidpoint();
    const CCPoint half((1.0f - rate.x + alpha * rate.x) / 2.0f, (1.0f - rate.y + alpha * rate.y) / 2.0f);
    low = CCPoint(mid.x - half.x, mid.y - half.y);
    high = CCPoint(mid.x + half.x, mid.y + half.y);
    // Kept inside, moving the whole range rather than cutting it.
    if (low.x < 0) {
        high.x -= low.x;
        low.x = 0;
    }
    if (high.x > 1) {
        low.x -= high.x - 1;
        high.x = 1;
    }
    if (low.y < 0) {
        high.y -= low.y;
        low.y = 0;
    }
    if (high.y > 1) {
        low.y -= high.y - 1;
        high.y = 1;
    }
}

// The swept part of a radial timer: from twelve o'clock clockwise (anticlockwise when reversed) around
// the midpoint, reaching past the size on every side.
void addSweepPath(cairo_t* cr, CCProgressTimer* timer, const CCSize& size)
{
    const float percentage = timer->getPercentage();
    if (percentage <= 0) return;
    const CCPoint center(timer->getMidpoint().x * size.width, timer->getMidpoint().y * size.height);
    if (percentage >= 100) {
        drawLibs().cairo_rectangle(cr, 0, 0, size.width, size.height);
        return;
    }
    const double reach = 2.0 * (size.width + size.height) + 1.0;
    const double sweep = 2.0 * M_PI * percentage / 100.0 * (timer->isReverseDirection() ? -1.0 : 1.0);
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 32))));
    drawLibs().cairo_move_to(cr, center.x, center.y);
    for (int i = 0; i <= steps; ++i) {
        const double angle = sweep * i / steps;
        drawLibs().cairo_line_to(cr, center.x + reach * std::sin(angle), center.y + reach * std::cos(angle));
    }
    drawLibs().cairo_close_path(cr);
}

// A sprite given a rectangle but no texture was meant to show an image that is missing: it shows the
// checkered placeholder instead, and the frame is logged once.
void paintMissingImage(CCOffscreenRenderer& renderer, CCSprite* sprite)
{
    const CCRect quad = spriteQuad(sprite);
    if (quad.size.width <= 0 || quad.size.height <= 0) return;
    const std::string frame = sprite->getFrameName();
    CCRenderCaches* caches = CCRenderCaches::sharedRenderCaches();
    if (caches->markReported("missing image " + frame)) {
        CCLOG("cocos2d: CCOffscreenRenderer: sprite frame %s has no image; drawing a placeholder",
              frame.empty() ? "(unnamed)" : frame.c_str());
    }
    cairo_pattern_t* pattern = drawLibs().cairo_pattern_create_for_surface(caches->placeholderTile());
    cairo_matrix_t m;
    drawLibs().cairo_matrix_init(&m, 1, 0, 0, -1, -quad.origin.x, quad.origin.y + quad.size.height);
    drawLibs().cairo_pattern_set_matrix(pattern, &m);
    drawLibs().cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    drawLibs().cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    renderer.fill([&quad](cairo_t* cr) { addRectPath(cr, quad); }, pattern, sprite->getDisplayedOpacity() / 255.0,
                  CCOffscreenRenderer::kBlendNormal);
    drawLibs().cairo_pattern_destroy(pattern);
}

}  // namespace

void paintSprite(CCOffscreenRenderer& renderer, CCNode* node)
{
    CCSprite* sprite = static_cast<CCSprite*>(node);
    if (!sprite->getTexture()) {
        paintMissingImage(renderer, sprite);
        return;
    }
    paintRegion(renderer, spriteRegion(sprite), spriteQuad(sprite), spriteLook(sprite, sprite));
}

void paintScale9Sprite(CCOffscreenRenderer& renderer, CCNode* node)
{
    extension::CCScale9Sprite* nine = static_cast<extension::CCScale9Sprite*>(node);
    CCSprite* image = nine->getSprite();
    renderer.watch(image);
    if (!image || !image->getTexture()) return;
    const CCTextureRegion region = spriteRegion(image);
    const CCSize picture = region.rect.size;
    CCRect insets = nine->getCapInsets();
    // No insets: the middle third stretches.
    if (insets.equals(CCRectZero)) {
        insets = CCRect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
    }
    const CCSize& size = nine->getContentSize();
    const NineSpans columns = nineSpans(picture.width, insets.origin.x, insets.size.width, size.width);
    // Insets count from the picture's top; rows are drawn from the node's top down.
    const NineSpans rows = nineSpans(picture.height, insets.origin.y, insets.size.height, size.height);
    const CCImageLook look = lookOf(nine);
    renderer.setCrispEdges(true);
    float sourceY = 0;
    float targetTop = size.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = 0;
        float targetX = 0;
        for (int column = 0; column < 3; ++column) {
            const CCRect quad(targetX, targetTop - rows.target[row], columns.target[column], rows.target[row]);
            paintRegion(renderer, region.part(sourceX, sourceY, columns.source[column], rows.source[row]), quad,
                        look);
            sourceX += columns.source[column];
            targetX += columns.target[column];
        }
        sourceY += rows.source[row];
        targetTop -= rows.target[row];
    }
    renderer.setCrispEdges(false);
}

void paintProgressTimer(CCOffscreenRenderer& renderer, CCNode* node)
{
    CCProgressTimer* timer = static_cast<CCProgressTimer*>(node);
    CCSprite* sprite = timer->getSprite();
    renderer.watch(sprite);
    if (!sprite || !sprite->getTexture()) return;
    const CCSize& size = timer->getContentSize();
    const CCTextureRegion region = spriteRegion(sprite);
    const CCRect quad = spriteQuad(sprite);
    const CCImageLook look = spriteLook(sprite, timer);
    if (timer->getType() == kCCProgressTimerTypeBar) {
        CCPoint low;
        CCPoint high;
        barRange(timer, low, high);
        const CCRect shown(low.x * size.width, low.y * size.height, (high.x - low.x) * size.width,
                           (high.y - low.y) * size.height);
        const bool reverse = timer->isReverseDirection();
        paintRegionClipped(renderer, region, quad, look, [&](cairo_t* cr) {
            // Reversed, the bar shows what lies outside the range.
            if (reverse) {
                drawLibs().cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                drawLibs().cairo_rectangle(cr, 0, 0, size.width, size.height);
            }
            addRectPath(cr, shown);
        });
        return;
    }
    paintRegionClipped(renderer, region, quad, look, [&](cairo_t* cr) { addSweepPath(cr, timer, size); });
}

void paintLabelAtlas(CCOffscreenRenderer& renderer, CCNode* node)
{
    CCLabelAtlas* label = static_cast<CCLabelAtlas*>(node);
    CCTexture2D* texture = label->getTexture();
    const float itemWidth = static_cast<float>(label->getItemWidth());
    const float itemHeight = static_cast<float>(label->getItemHeight());
    if (!texture || itemWidth <= 0 || itemHeight <= 0) return;
    const unsigned int columns = static_cast<unsigned int>(texture->getPixelsWide() / label->getItemWidth());
    const unsigned int rows = static_cast<unsigned int>(texture->getPixelsHigh() / label->getItemHeight());
    if (columns == 0 || rows == 0) return;
    const CCImageLook look = lookOf(label);
    const std::string text = label->getString();
    for (size_t i = 0; i < text.size(); ++i) {
        // Characters are bytes counted from the map's first character; those outside the map are gaps.
        const long index = static_cast<long>(static_cast<unsigned char>(text[i])) -
                           static_cast<long>(label->getMapStartChar());
        if (index < 0 || static_cast<unsigned long>(index) >= static_cast<unsigned long>(columns) * rows) continue;
        const CCTextureRegion cell = {texture,
                                      CCRect(static_cast<float>(index % columns) * itemWidth,
                                             static_cast<float>(index / columns) * itemHeight, itemWidth, itemHeight),
                                      false};
        paintRegion(renderer, cell, CCRect(static_cast<float>(i) * itemWidth, 0, itemWidth, itemHeight), look);
    }
}

NS_CC_END

#include "CCPaintHelpers.h"

#include "CCDrawingLibraries.h"

#include "CCNode.h"
#include "CCTexture2D.h"
#include "CCTexturePixels.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

NS_CC_BEGIN

CCTextureRegion CCTextureRegion::part(float x, float y, float width, float height) const
{
    CCTextureRegion out = *this;
    if (!rotated) {
        out.rect = CCRect(rect.origin.x + x, rect.origin.y + y, width, height);
    } else {
        // The picture's bottom edge runs down the texture region's left side, so a part's distance from
        // the picture's bottom is its distance from the region's left.
        out.rect = CCRect(rect.origin.x + (rect.size.height - y - height), rect.origin.y + x, width, height);
    }
    return out;
}

CCImageLook lookOf(CCNode* node)
{
    CCImageLook look;
    look.color = node->getDisplayedColor();
    look.opacity = node->getDisplayedOpacity() / 255.0f;
    look.flipX = false;
    look.flipY = false;
    look.blend = CCOffscreenRenderer::kBlendNormal;
    return look;
}

void addRectPath(cairo_t* cr, const CCRect& rect)
{
    drawLibs().cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

namespace {

// The pattern maps node space onto the texture pixels of the region; the caller destroys it.
cairo_pattern_t* regionPattern(const CCTextureRegion& region, const CCRect& quad, const CCImageLook& look)
{
    CCTexturePixels* pixels = region.texture->getPixels();
    const double rw = region.rect.size.width;
    const double rh = region.rect.size.height;
    const double qw = quad.size.width;
    const double qh = quad.size.height;
    if (!(rw > 0 && rh > 0 && qw > 0 && qh > 0)) return NULL;

    // The texture area the region covers, widened to whole pixels and kept inside the texture; pixels
    // past its edge repeat the edge, so neither neighbouring frames nor emptiness bleed in.
    const double areaW = region.rotated ? rh : rw;
    const double areaH = region.rotated ? rw : rh;
    const double left = std::max(0.0, std::floor(static_cast<double>(region.rect.origin.x)));
    const double top = std::max(0.0, std::floor(static_cast<double>(region.rect.origin.y)));
    const double right = std::min<double>(pixels->getWidth(), std::ceil(region.rect.origin.x + areaW));
    const double bottom = std::min<double>(pixels->getHeight(), std::ceil(region.rect.origin.y + areaH));
    if (right <= left || bottom <= top) return NULL;
    cairo_surface_t* area = pixels->area(look.color, static_cast<int>(left), static_cast<int>(top),
                                         static_cast<int>(right - left), static_cast<int>(bottom - top));

    const double kx = rw / qw;
    const double ky = rh / qh;
    const double fx = look.flipX ? -1.0 : 1.0;
    const double fy = look.flipY ? -1.0 : 1.0;
    const double cx = look.flipX ? qw : 0.0;
    const double cy = look.flipY ? qh : 0.0;
    const double ox = region.rect.origin.x - left;
    const double oy = region.rect.origin.y - top;
    cairo_matrix_t m;
    if (!region.rotated) {
        // u = x in the picture, v = height - y in the picture (texture rows run down).
        drawLibs().cairo_matrix_init(&m, kx * fx, 0, 0, -ky * fy, ox + kx * (cx - fx * quad.origin.x),
                                     oy + rh - ky * (cy - fy * quad.origin.y));
    } else {
        // The picture's y runs along the texture's u, its x down the texture's v.
        drawLibs().cairo_matrix_init(&m, 0, kx * fx, ky * fy, 0, ox + ky * (cy - fy * quad.origin.y),
                                     oy + kx * (cx - fx * quad.origin.x));
    }
    cairo_pattern_t* pattern = drawLibs().cairo_pattern_create_for_surface(area);
    drawLibs().cairo_pattern_set_matrix(pattern, &m);
    drawLibs().cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    drawLibs().cairo_pattern_set_filter(
        pattern, region.texture->isAntiAlias() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    return pattern;
}

}  // namespace

void paintRegion(CCOffscreenRenderer& renderer, const CCTextureRegion& region, const CCRect& quad,
                 const CCImageLook& look)
{
    if (!region.texture || look.opacity <= 0) return;
    if (renderer.isDigesting()) {
        // The texture's picture and area stand for its pixels: the pattern over it is made anew for every
        // paint.
        renderer.digestRectFill(quad);
        bool decoded = false;
        const unsigned long long serial = ccTexturePictureSerial(region.texture, decoded);
        if (!decoded) renderer.noteUndecoded(region.texture);
        renderer.digest(&serial, sizeof(serial));
        const double area[] = {region.rect.origin.x, region.rect.origin.y, region.rect.size.width,
                               region.rect.size.height, region.rotated ? 1.0 : 0.0, look.opacity,
                               look.flipX ? 1.0 : 0.0, look.flipY ? 1.0 : 0.0, static_cast<double>(look.blend),
                               region.texture->isAntiAlias() ? 1.0 : 0.0};
        renderer.digest(area, sizeof(area));
        const unsigned char color[] = {look.color.r, look.color.g, look.color.b};
        renderer.digest(color, sizeof(color));
        return;
    }
    cairo_pattern_t* pattern = regionPattern(region, quad, look);
    if (!pattern) return;
    renderer.fill([&quad](cairo_t* cr) { addRectPath(cr, quad); }, pattern, look.opacity, look.blend);
    drawLibs().cairo_pattern_destroy(pattern);
}

void paintRegionClipped(CCOffscreenRenderer& renderer, const CCTextureRegion& region, const CCRect& quad,
                        const CCImageLook& look, const std::function<void(cairo_t*)>& clip)
{
    if (renderer.isDigesting()) {
        // The clip's shape (a progress's sweep) counts as much as the picture under it.
        renderer.digestFill(clip);
        paintRegion(renderer, region, quad, look);
        return;
    }
    cairo_t* cr = renderer.context();
    drawLibs().cairo_save(cr);
    drawLibs().cairo_new_path(cr);
    clip(cr);
    drawLibs().cairo_clip(cr);
    paintRegion(renderer, region, quad, look);
    drawLibs().cairo_restore(cr);
}

void paintSolidRect(CCOffscreenRenderer& renderer, const CCRect& rect, const ccColor4F& color)
{
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    renderer.fillSolid([&rect](cairo_t* cr) { addRectPath(cr, rect); }, color);
}

NS_CC_END

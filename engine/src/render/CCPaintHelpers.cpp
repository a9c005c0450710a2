#include "CCPaintHelpers.h"

#include "CCDrawingLibraries.h"

#include "CCNode.h"
#include "CCRenderCaches.h"
#include "CCTexture2D.h"
#include "CCTexturePixels.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <string>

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

namespace {

// The largest mask a turned picture is filled through; a larger one is filled straight.
const double kMostMaskPixels = 4096.0 * 4096.0;
// A coverage mask kept for the next fill of the same shape is at most this large (256 kB).
const int kMostKeptMaskPixels = 512 * 512;

// Whether the source is sampled turned against the frame's pixels: pixman composites such a picture
// only through its general path.
bool sourceIsTurned(cairo_t* cr)
{
    const CCDrawingLibraries& libs = drawLibs();
    cairo_pattern_t* source = libs.cairo_get_source(cr);
    if (libs.cairo_pattern_get_type(source) != CAIRO_PATTERN_TYPE_SURFACE) return false;
    cairo_matrix_t p;
    cairo_matrix_t c;
    libs.cairo_pattern_get_matrix(source, &p);
    libs.cairo_get_matrix(cr, &c);
    // The pattern's matrix takes the place it was set at (this matrix) to the picture; a pixel of the
    // frame goes to that place by the matrix's inverse, whose off-diagonal terms are -xy and -yx over the
    // determinant. The turned parts of the pixel's way into the picture:
    const double turnedX = -p.xx * c.xy + p.xy * c.xx;
    const double turnedY = p.yx * c.yy - p.yy * c.yx;
    const double scale = std::fabs(c.xx * c.yy - c.xy * c.yx);
    return std::fabs(turnedX) > 1e-9 * scale || std::fabs(turnedY) > 1e-9 * scale;
}

// The path's elements and points (a header's unused bytes left out) appended to the bytes of a shape.
void appendPathBytes(const cairo_path_t& path, std::string& shape)
{
    for (int i = 0; i < path.num_data && path.data[i].header.length > 0; i += path.data[i].header.length) {
        const int header[] = {static_cast<int>(path.data[i].header.type), path.data[i].header.length};
        shape.append(reinterpret_cast<const char*>(header), sizeof(header));
        for (int j = i + 1; j < i + path.data[i].header.length && j < path.num_data; ++j) {
            const double point[] = {path.data[j].point.x, path.data[j].point.y};
            shape.append(reinterpret_cast<const char*>(point), sizeof(point));
        }
    }
}

}  // namespace

void fillWithSource(cairo_t* cr)
{
    const CCDrawingLibraries& libs = drawLibs();
    if (!sourceIsTurned(cr)) {
        libs.cairo_fill(cr);
        return;
    }
    // The path is kept in the frame's pixels and the source where it was set; only the extents are asked
    // for in pixels.
    cairo_matrix_t matrix;
    libs.cairo_get_matrix(cr, &matrix);
    libs.cairo_identity_matrix(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    libs.cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    libs.cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    const double left = std::floor(std::max(x1, cx1));
    const double top = std::floor(std::max(y1, cy1));
    const double right = std::ceil(std::min(x2, cx2));
    const double bottom = std::ceil(std::min(y2, cy2));
    if (!(right > left && bottom > top)) {
        libs.cairo_new_path(cr);
        libs.cairo_set_matrix(cr, &matrix);
        return;
    }
    if ((right - left) * (bottom - top) > kMostMaskPixels) {
        libs.cairo_fill(cr);
        libs.cairo_set_matrix(cr, &matrix);
        return;
    }
    const int width = static_cast<int>(right - left);
    const int height = static_cast<int>(bottom - top);
    const cairo_antialias_t antialias = libs.cairo_get_antialias(cr);
    const cairo_fill_rule_t rule = libs.cairo_get_fill_rule(cr);
    const double tolerance = libs.cairo_get_tolerance(cr);
    cairo_path_t* path = libs.cairo_copy_path(cr);
    // Pictures laid over each other on one shape (a button and its light) take the same coverage.
    const double settings[] = {left, top, right, bottom, static_cast<double>(antialias), static_cast<double>(rule),
                               tolerance};
    std::string shape(reinterpret_cast<const char*>(settings), sizeof(settings));
    if (path->status == CAIRO_STATUS_SUCCESS) appendPathBytes(*path, shape);
    CCRenderCaches* caches = CCRenderCaches::sharedRenderCaches();
    cairo_surface_t* mask = caches->findCoverage(shape);
    if (mask) {
        libs.cairo_surface_reference(mask);
    } else {
        // The coverage, from the same path in the same pixels moved by whole pixels: the same on each pixel.
        mask = libs.cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cairo_t* coverage = libs.cairo_create(mask);
        libs.cairo_set_antialias(coverage, antialias);
        libs.cairo_set_fill_rule(coverage, rule);
        libs.cairo_set_tolerance(coverage, tolerance);
        cairo_matrix_t shift;
        libs.cairo_matrix_init(&shift, 1, 0, 0, 1, -left, -top);
        libs.cairo_set_matrix(coverage, &shift);
        libs.cairo_append_path(coverage, path);
        libs.cairo_set_source_rgb(coverage, 1, 1, 1);
        libs.cairo_fill(coverage);
        libs.cairo_destroy(coverage);
        if (path->status == CAIRO_STATUS_SUCCESS && width * height <= kMostKeptMaskPixels) {
            libs.cairo_surface_reference(mask);
            caches->keepCoverage(shape, mask);
        }
    }
    libs.cairo_path_destroy(path);
    libs.cairo_new_path(cr);
    libs.cairo_mask_surface(cr, mask, left, top);
    libs.cairo_surface_destroy(mask);
    libs.cairo_set_matrix(cr, &matrix);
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

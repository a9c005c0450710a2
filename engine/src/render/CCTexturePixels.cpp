/*
 * Holds a texture's pixels as Cairo surfaces and hands out tinted or cropped views of them on
 * request. The constructor settles on one base surface: transparent pixels, pixels decoded ahead,
 * a decoded file or a checkered placeholder. A request for an area goes through the tint look-up
 * first, then wraps a rectangle of that surface without copying it. Both results are kept in maps,
 * and the surfaces returned stay owned by the object, so a caller who wants one for longer takes
 * its own reference.
 */
#include "CCTexturePixels.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"
#include "CCFileUtils.h"
#include "CCImageDecoder.h"
#include "CCImageHeader.h"
#include "CCPixelsAhead.h"

#include <algorithm>
#include <cairo.h>
#include <cstddef>
#include <cstdint>

NS_CC_BEGIN

namespace {

const int kCheckerCell = 8;
// The areas of one texture kept at once: a sheet's frames drawn in a screen are a few dozen.
const std::size_t kMaxAreas = 256;
// Cairo tells user data apart by the key's address, so the contents don't matter but the key needs
// static storage.
const cairo_user_data_key_t kAreaPixels = {0};

// Cairo calls this when an area's last reference goes, giving back the reference createArea took
// on the pixels' surface.
void releaseAreaPixels(void* surface)
{
    drawLibs().cairo_surface_destroy(static_cast<cairo_surface_t*>(surface));
}

// The rectangle as an image over the surface's pixels: Cairo pads the edges of a whole image as it draws,
// where a rectangle cut from a surface (cairo_surface_create_for_rectangle) it copies out at every paint
// that samples past the rectangle's edge, which a smoothed or padded picture always does. The area holds
// the surface while it lives (a stencil's recording may keep it).
cairo_surface_t* createArea(cairo_surface_t* surface, int left, int top, int width, int height)
{
    const CCDrawingLibraries& libs = drawLibs();
    const cairo_format_t format = libs.cairo_image_surface_get_format(surface);
    unsigned char* data = NULL;
    if (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24) {
        // Pending drawing has to reach memory before the pixels are addressed directly.
        libs.cairo_surface_flush(surface);
        data = libs.cairo_image_surface_get_data(surface);
    }
    // The offset below counts four bytes a pixel, which holds only for the two formats accepted
    // above; others leave data NULL and come here.
    if (!data) return libs.cairo_surface_create_for_rectangle(surface, left, top, width, height);
    const int stride = libs.cairo_image_surface_get_stride(surface);
    // The area starts inside the surface's memory and keeps the full stride, so each row steps
    // over the pixels beside it. With stride 400, left 10 and top 2 it starts at byte 2 * 400 + 10
    // * 4 = 840.
    cairo_surface_t* area = libs.cairo_image_surface_create_for_data(
        data + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left) * 4, format, width, height,
        stride);
    // If attaching fails the callback won't run, so the reference just taken is dropped here.
    if (libs.cairo_surface_set_user_data(area, &kAreaPixels, libs.cairo_surface_reference(surface),
                                         releaseAreaPixels) != CAIRO_STATUS_SUCCESS)
        libs.cairo_surface_destroy(surface);
    return area;
}
const int kMaxPlaceholderSide = 2048;

cairo_surface_t* createTransparentSurface(int width, int height)
{
    // Cairo image surfaces start cleared.
    return drawLibs().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

cairo_surface_t* tintedCopy(cairo_surface_t* source, const ccColor3B& tint)
{
    const int width = drawLibs().cairo_image_surface_get_width(source);
    const int height = drawLibs().cairo_image_surface_get_height(source);
    cairo_surface_t* copy = drawLibs().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    drawLibs().cairo_surface_flush(source);
    drawLibs().cairo_surface_flush(copy);
    const unsigned char* from = drawLibs().cairo_image_surface_get_data(source);
    unsigned char* to = drawLibs().cairo_image_surface_get_data(copy);
    const int fromStride = drawLibs().cairo_image_surface_get_stride(source);
    const int toStride = drawLibs().cairo_image_surface_get_stride(copy);
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = reinterpret_cast<const uint32_t*>(from + static_cast<size_t>(y) * fromStride);
        uint32_t* out = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * toStride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = in[x];
            // Adding 127 rounds to the nearest: 200 tinted by 128 gives (25600 + 127) / 255 = 100.
            // A channel never grows, so premultiplied colour stays within its alpha, which is
            // copied unchanged.
            const uint32_t r = (((p >> 16) & 0xff) * tint.r + 127) / 255;
            const uint32_t g = (((p >> 8) & 0xff) * tint.g + 127) / 255;
            const uint32_t b = ((p & 0xff) * tint.b + 127) / 255;
            out[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    drawLibs().cairo_surface_mark_dirty(copy);
    return copy;
}

}  // namespace

cairo_surface_t* createPlaceholderSurface(int width, int height)
{
    cairo_surface_t* surface = drawLibs().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = drawLibs().cairo_create(surface);
    drawLibs().cairo_set_source_rgb(cr, 0, 0, 0);
    drawLibs().cairo_paint(cr);
    drawLibs().cairo_set_source_rgb(cr, 1, 0, 1);
    for (int y = 0; y < height; y += kCheckerCell) {
        // Odd rows start one cell in: at y = 8 the squares begin at x = 8, 24, 40, against 0, 16,
        // 32 in the row above.
        for (int x = (y / kCheckerCell % 2) * kCheckerCell; x < width; x += 2 * kCheckerCell) {
            drawLibs().cairo_rectangle(cr, x, y, kCheckerCell, kCheckerCell);
        }
    }
    drawLibs().cairo_fill(cr);
    drawLibs().cairo_destroy(cr);
    return surface;
}

CCTexturePixels::CCTexturePixels(const std::string& filePath, unsigned int width, unsigned int height)
    : m_pSurface(NULL), m_bPlaceholder(false)
{
    // Clamped while still unsigned, so a huge size can't turn negative in the cast.
    const int w = static_cast<int>(width < kMaxImageSide ? width : kMaxImageSide);
    const int h = static_cast<int>(height < kMaxImageSide ? height : kMaxImageSide);
    if (filePath.empty()) {
        m_pSurface = createTransparentSurface(w, h);
        return;
    }
    std::string error;
    std::string bytes;
    // The cheapest answer comes first: an oversized picture is refused before its file is read,
    // and the file is read only when no pixels were decoded ahead. A branch that fails leaves
    // m_pSurface NULL and falls through to the placeholder.
    if (width > kMaxImageSide || height > kMaxImageSide) {
        error = "larger than the renderer takes";
    } else if ((m_pSurface = ccTakePixelsDecodedAhead(filePath)) != NULL) {
        return;
    } else if (!CCFileUtils::sharedFileUtils()->getFileContents(filePath, bytes)) {
        error = "file no longer readable";
    } else {
        m_pSurface = decodeImageBytes(bytes, error);
    }
    if (m_pSurface) return;
    CCLOG("cocos2d: CCTexture2D: cannot decode %s (%s); drawing a placeholder", filePath.c_str(),
          error.c_str());
    // The placeholder of an oversized picture covers its first part only.
    m_pSurface = createPlaceholderSurface(std::min(w, kMaxPlaceholderSide), std::min(h, kMaxPlaceholderSide));
    m_bPlaceholder = true;
}

// The order is free, since an area holds its own reference to the surface beneath it.
CCTexturePixels::~CCTexturePixels()
{
    for (auto& entry : m_areas) drawLibs().cairo_surface_destroy(entry.second);
    for (auto& entry : m_tinted) drawLibs().cairo_surface_destroy(entry.second);
    drawLibs().cairo_surface_destroy(m_pSurface);
}

int CCTexturePixels::getWidth() const
{
    return drawLibs().cairo_image_surface_get_width(m_pSurface);
}

int CCTexturePixels::getHeight() const
{
    return drawLibs().cairo_image_surface_get_height(m_pSurface);
}

cairo_surface_t* CCTexturePixels::surface(const ccColor3B& tint)
{
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) return m_pSurface;
    // One byte a channel: (255, 128, 0) becomes 0xff8000.
    const unsigned int key = (unsigned int)tint.r << 16 | (unsigned int)tint.g << 8 | tint.b;
    auto found = m_tinted.find(key);
    if (found != m_tinted.end()) return found->second;
    cairo_surface_t* copy = tintedCopy(m_pSurface, tint);
    m_tinted[key] = copy;
    return copy;
}

cairo_surface_t* CCTexturePixels::area(const ccColor3B& tint, int left, int top, int width, int height)
{
    const int tintKey = tint.r << 16 | tint.g << 8 | tint.b;
    const std::array<int, 5> key = {tintKey, left, top, width, height};
    auto found = m_areas.find(key);
    if (found != m_areas.end()) return found->second;
    // A full map is emptied whole, so an area returned earlier may be destroyed by a later call
    // unless its user holds a reference.
    if (m_areas.size() >= kMaxAreas) {
        for (auto& entry : m_areas) drawLibs().cairo_surface_destroy(entry.second);
        m_areas.clear();
    }
    cairo_surface_t* made = createArea(surface(tint), left, top, width, height);
    m_areas[key] = made;
    return made;
}

NS_CC_END

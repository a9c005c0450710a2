#include "CCRenderImage.h"

#include "CCDrawingLibraries.h"

#include "CCConsole.h"

#include <cairo.h>

NS_CC_BEGIN

CCRenderImage::CCRenderImage(int width, int height)
    : m_nWidth(width > 0 ? width : 0),
      m_nHeight(height > 0 ? height : 0),
      m_pixels(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight), 0u)
{
}

ccColor4B CCRenderImage::pixelAt(int x, int y) const
{
    return pixelAtTopLeft(x, m_nHeight - 1 - y);
}

ccColor4B CCRenderImage::pixelAtTopLeft(int x, int y) const
{
    ccColor4B out = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return out;
    const uint32_t word = m_pixels[static_cast<size_t>(y) * m_nWidth + x];
    const unsigned int a = word >> 24;
    if (a == 0) return out;
    // Undo the premultiplication, rounding to the nearest value.
    const auto straight = [a](uint32_t c) { return static_cast<GLubyte>((c * 255 + a / 2) / a); };
    out.r = straight((word >> 16) & 0xff);
    out.g = straight((word >> 8) & 0xff);
    out.b = straight(word & 0xff);
    out.a = static_cast<GLubyte>(a);
    return out;
}

bool CCRenderImage::saveToPNG(const std::string& path) const
{
    if (isEmpty()) {
        CCLOG("cocos2d: CCRenderImage: nothing to write to %s", path.c_str());
        return false;
    }
    // Cairo only reads the words while writing.
    unsigned char* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(m_pixels.data()));
    cairo_surface_t* surface = drawLibs().cairo_image_surface_create_for_data(
        data, CAIRO_FORMAT_ARGB32, m_nWidth, m_nHeight, getStride());
    const cairo_status_t status = drawLibs().cairo_surface_write_to_png(surface, path.c_str());
    drawLibs().cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        CCLOG("cocos2d: CCRenderImage: cannot write %s: %s", path.c_str(),
              drawLibs().cairo_status_to_string(status));
        return false;
    }
    return true;
}

NS_CC_END

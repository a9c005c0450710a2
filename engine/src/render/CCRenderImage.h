#ifndef ENGINE_RENDER_CCRENDERIMAGE_H
#define ENGINE_RENDER_CCRENDERIMAGE_H

// [H] What a render produced: premultiplied 32-bit pixels (Cairo's ARGB32, one native-endian word per
// pixel, rows top to bottom). Copies share nothing; two renders of the same scene compare equal byte for
// byte.

#include "ccTypes.h"

#include <cstdint>
#include <string>
#include <vector>

NS_CC_BEGIN

class CCRenderImage
{
public:
    CCRenderImage() : m_nWidth(0), m_nHeight(0) {}
    CCRenderImage(int width, int height);

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    bool isEmpty() const { return m_pixels.empty(); }

    // The colour at a frame pixel counted from the bottom-left corner, as GL reads pixels; straight
    // (not premultiplied) channels. Outside the image: all zero.
    ccColor4B pixelAt(int x, int y) const;
    // The same with the row counted from the top, as the PNG stores it.
    ccColor4B pixelAtTopLeft(int x, int y) const;

    // False and a log line when the file cannot be written.
    bool saveToPNG(const std::string& path) const;

    const std::vector<uint32_t>& words() const { return m_pixels; }
    std::vector<uint32_t>& words() { return m_pixels; }
    int getStride() const { return m_nWidth * 4; }

    bool operator==(const CCRenderImage& other) const
    {
        return m_nWidth == other.m_nWidth && m_nHeight == other.m_nHeight && m_pixels == other.m_pixels;
    }
    bool operator!=(const CCRenderImage& other) const { return !(*this == other); }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<uint32_t> m_pixels;
};

NS_CC_END

#endif

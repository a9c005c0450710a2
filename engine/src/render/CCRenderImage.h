#ifndef ENGINE_RENDER_CCRENDERIMAGE_H
#define ENGINE_RENDER_CCRENDERIMAGE_H

// [H] What a render produced: premultiplied 32-bit pixels (Cairo's ARGB32, one native-endian word per
// pixel, rows top to bottom). Copies share nothing; two renders of the same scene compare equal byte for
// byte.

#include "ccTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

NS_CC_BEGIN

class CCRenderImage
{
public:
    CCRenderImage() : m_nWidth(0), m_nHeight(0), m_pixels(nullptr, WordsRelease{0}) {}
    // Transparent black.
    CCRenderImage(int width, int height);
    CCRenderImage(const CCRenderImage& other);
    CCRenderImage& operator=(const CCRenderImage& other);
    CCRenderImage(CCRenderImage&& other) noexcept;
    CCRenderImage& operator=(CCRenderImage&& other) noexcept;

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    bool isEmpty() const { return wordCount() == 0; }

    // The colour at a frame pixel counted from the bottom-left corner, as GL reads pixels; straight
    // (not premultiplied) channels. Outside the image: all zero.
    ccColor4B pixelAt(int x, int y) const;
    // The same with the row counted from the top, as the PNG stores it.
    ccColor4B pixelAtTopLeft(int x, int y) const;

    // False and a log line when the file cannot be written.
    bool saveToPNG(const std::string& path) const;

    // The words row after row, wordCount() of them.
    const uint32_t* words() const { return m_pixels.get(); }
    uint32_t* words() { return m_pixels.get(); }
    size_t wordCount() const { return static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight); }
    int getStride() const { return m_nWidth * 4; }

    bool operator==(const CCRenderImage& other) const;
    bool operator!=(const CCRenderImage& other) const { return !(*this == other); }

private:
    // Hands the words back for the next image of their size (see CCRenderImage.cpp).
    struct WordsRelease
    {
        size_t count;
        void operator()(uint32_t* words) const;
    };
    typedef std::unique_ptr<uint32_t[], WordsRelease> Words;
    // Words of the last image let go when it had that many, or fresh ones (`bZeroed`).
    static Words takeWords(size_t count, bool& bZeroed);

    int m_nWidth;
    int m_nHeight;
    // Cleared and copied whole (memset, memcpy): a frame is some 600,000 words, and a word at a time is a
    // checked store each under the sanitizers, most of a render's cost there.
    Words m_pixels;
};

NS_CC_END

#endif

#include "CCRenderImage.h"

#include "CCConsole.h"
#include "CCPixelMemory.h"
#include "CCPngWriter.h"

#include <cstring>
#include <mutex>
#include <new>
#include <utility>

NS_CC_BEGIN

namespace {

// The words of the last image let go, kept for the next image of the same size. A frame's 2.4 MB are
// mapped afresh by the allocator each time otherwise, a page fault per page and an unmapping that stops
// every core, while renders make and drop frame-sized images one after another. Never destroyed, so an
// image let go at exit still finds it.
struct SpareWords
{
    std::mutex mutex;
    uint32_t* words = nullptr;
    size_t count = 0;
};

SpareWords& spareWords()
{
    static SpareWords* s_pSpare = new SpareWords;
    return *s_pSpare;
}

}  // namespace

CCRenderImage::Words CCRenderImage::takeWords(size_t count, bool& bZeroed)
{
    SpareWords& spare = spareWords();
    {
        std::lock_guard<std::mutex> lock(spare.mutex);
        if (spare.words && spare.count == count) {
            uint32_t* words = spare.words;
            spare.words = nullptr;
            bZeroed = false;
            return Words(words, WordsRelease{count});
        }
    }
    uint32_t* words = static_cast<uint32_t*>(ccTakePixelMemory(count * sizeof(uint32_t)));
    if (!words) throw std::bad_alloc();
    bZeroed = true;
    return Words(words, WordsRelease{count});
}

void CCRenderImage::WordsRelease::operator()(uint32_t* words) const
{
    SpareWords& spare = spareWords();
    uint32_t* dropped = words;
    size_t droppedCount = count;
    {
        std::lock_guard<std::mutex> lock(spare.mutex);
        std::swap(dropped, spare.words);
        std::swap(droppedCount, spare.count);
    }
    ccGivePixelMemory(dropped, droppedCount * sizeof(uint32_t));
}

CCRenderImage::CCRenderImage(int width, int height)
    : m_nWidth(width > 0 ? width : 0),
      m_nHeight(height > 0 ? height : 0),
      m_pixels(nullptr, WordsRelease{0})
{
    if (wordCount() == 0) return;
    // Fresh words are zero already: cleared again, a frame's pages were all touched before its first paint.
    bool bZeroed = false;
    m_pixels = takeWords(wordCount(), bZeroed);
    if (!bZeroed) std::memset(m_pixels.get(), 0, wordCount() * sizeof(uint32_t));
}

CCRenderImage::CCRenderImage(const CCRenderImage& other)
    : m_nWidth(other.m_nWidth), m_nHeight(other.m_nHeight), m_pixels(nullptr, WordsRelease{0})
{
    if (wordCount() == 0) return;
    bool bZeroed = false;
    m_pixels = takeWords(wordCount(), bZeroed);
    std::memcpy(m_pixels.get(), other.m_pixels.get(), wordCount() * sizeof(uint32_t));
}

CCRenderImage& CCRenderImage::operator=(const CCRenderImage& other)
{
    if (this != &other) *this = CCRenderImage(other);
    return *this;
}

CCRenderImage::CCRenderImage(CCRenderImage&& other) noexcept
    : m_nWidth(other.m_nWidth), m_nHeight(other.m_nHeight), m_pixels(std::move(other.m_pixels))
{
    other.m_nWidth = 0;
    other.m_nHeight = 0;
}

CCRenderImage& CCRenderImage::operator=(CCRenderImage&& other) noexcept
{
    if (this == &other) return *this;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_pixels = std::move(other.m_pixels);
    other.m_nWidth = 0;
    other.m_nHeight = 0;
    return *this;
}

bool CCRenderImage::operator==(const CCRenderImage& other) const
{
    return m_nWidth == other.m_nWidth && m_nHeight == other.m_nHeight &&
           (wordCount() == 0 || std::memcmp(m_pixels.get(), other.m_pixels.get(), wordCount() * sizeof(uint32_t)) == 0);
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
    std::string error;
    if (!ccWritePng(path, m_pixels.get(), m_nWidth, m_nHeight, error)) {
        CCLOG("cocos2d: CCRenderImage: cannot write %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

NS_CC_END
